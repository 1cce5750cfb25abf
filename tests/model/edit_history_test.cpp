// The undo and redo history: exact content after Undo and Redo, merging of typed edits, the bounds
// in steps and memory, and the content last opened or saved behind the changed flag.
#include "model/history/EditHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::FrequencyDigits;
using test::RecordFields;

// Menu 61 with every other address field at its default; recorded for bank 1 at the row labelled
// 61A, its step is named "Menu B 61A".
const MenuAddress kMenu61A{.menu = 61};

std::string Named(int channel, const std::string& name)
{
    // Each channel gets its own frequency, 12.5 kHz above the one before it. Channel 7, for
    // example, sits at 145,087,500, so the frequency alone tells the records of two channels
    // apart.
    return ChannelRecord('0', channel,
                         {.frequency = FrequencyDigits(145000000 + channel * 12500), .name = name});
}

// Every channel split and named, both banks and the comment set: the largest document there is.
Document FullDocument()
{
    Document doc;
    // Menu defaults for market E, so the menu part of the content is filled as well.
    doc.menus.LoadMenuDefaults("E");
    for (int channel = 0; channel < kChannelCount; ++channel) {
        doc.channels.SetRecord(channel, ChannelSide::Receive, Named(channel, "RX" + std::to_string(channel)));
        // Every channel also gets a transmit record, all at 435 MHz and named TX.
        doc.channels.SetRecord(
            channel, ChannelSide::Transmit,
            ChannelRecord('1', channel, {.frequency = FrequencyDigits(435000000), .name = "TX"}));
    }
    // A comment at full capacity, so no part of the content is left short.
    doc.SetComment(std::string(kCommentCapacity, 'c'));
    return doc;
}

// Looks for the code followed by a colon at the start of a label, so "61A" matches "61A:" but not
// a longer code that begins with 61A; gives -1 when no row matches.
int RowOf(const std::string& code)
{
    for (int row = 0; row < kMenuRowCount; ++row) {
        if (MenuRowLabel(row).rfind(code + ":", 0) == 0)
            return row;
    }
    return -1;
}

TEST(EditHistory, UndoAndRedoGiveBackEachContentExactly)
{
    Document doc;
    EditHistory history;
    history.Start(doc);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());

    // states[k] is the content after k steps, and states[0] is the content Start took.
    std::vector<DocumentContent> states{ContentOf(doc)};
    doc.channels.SetRecord(7, ChannelSide::Receive, Named(7, "CLUB"));
    ASSERT_TRUE(history.Record(doc, PasteStep()));
    states.push_back(ContentOf(doc));
    // Bank 1 is B in step names.
    doc.menus.SetMenuValue(1, kMenu61A, "2");
    ASSERT_TRUE(history.Record(doc, MenuValueStep(1, RowOf("61A"), kMenu61A)));
    states.push_back(ContentOf(doc));
    doc.SetComment("field day");
    ASSERT_TRUE(history.Record(doc, CommentStep()));
    states.push_back(ContentOf(doc));
    EXPECT_EQ(history.UndoName(), "Comment");

    const std::vector<std::string> undone{"Comment", "Menu B 61A", "Paste"};
    for (std::size_t i = 0; i < undone.size(); ++i) {
        EXPECT_EQ(history.UndoName(), undone[i]);
        ASSERT_TRUE(history.Undo(doc));
        // After the i-th undo the content is the one before the step just taken back. With four
        // states, the first undo gives states[2] and the third gives states[0].
        EXPECT_EQ(ContentOf(doc), states[states.size() - 2 - i]) << undone[i];
        EXPECT_EQ(history.RedoName(), undone[i]);
    }
    // Nothing lies before the started content, so a fourth undo fails.
    EXPECT_FALSE(history.Undo(doc));
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(history.Redo(doc));
        EXPECT_EQ(ContentOf(doc), states[i]);
    }
    // Redo past the last step fails and leaves the content as it is.
    EXPECT_FALSE(history.Redo(doc));
    EXPECT_EQ(ContentOf(doc), states.back());
}

TEST(EditHistory, NewStepDropsWhatCouldBeRedoneAndNoChangeIsNoStep)
{
    Document doc;
    EditHistory history;
    history.Start(doc);
    doc.channels.SetRecord(3, ChannelSide::Receive, Named(3, "A"));
    ASSERT_TRUE(history.Record(doc, PasteStep()));
    // A paste with nothing to paste, a delete of an empty channel: no step to take back.
    EXPECT_FALSE(history.Record(doc, DeleteStep()));
    EXPECT_EQ(history.UndoName(), "Paste");

    ASSERT_TRUE(history.Undo(doc));
    doc.channels.SetRecord(4, ChannelSide::Receive, Named(4, "B"));
    // Recording after an undo discards the redo branch. Only this step is held, and the undone
    // paste of channel 3 cannot come back.
    ASSERT_TRUE(history.Record(doc, ChannelStoredStep(4)));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.StepCount(), 1u);
    // Undoing the single step returns to the started content, where neither channel was stored.
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_FALSE(doc.channels.InUse(3));
    EXPECT_FALSE(doc.channels.InUse(4));
}

TEST(EditHistory, TypingMergesUntilTheMergeEnds)
{
    Document doc;
    EditHistory history;
    history.Start(doc);
    const int row = RowOf("45A");
    const MenuAddress name0{.menu = 45, .entry = 0}, name1{.menu = 45, .entry = 1};

    // change() edits the document and returns the step to record; endMergeFirst calls EndMerge
    // before recording; stepsAfter is the count expected right after.
    struct Edit {
        const char* what;
        std::function<EditStep()> change;  // changes the document, names the step
        bool endMergeFirst;
        std::size_t stepsAfter;
    };
    // The two comment edits merge into one step. The first name edit adds a step and the second
    // merges into it. Another entry or another bank has its own merge key and adds a step. After
    // EndMerge, even the same key adds one, for five in all.
    const std::vector<Edit> edits{
        {"comment C",
         [&] {
             doc.SetComment("C");
             return CommentStep();
         },
         false, 1},
        {"comment CQ",
         [&] {
             doc.SetComment("CQ");
             return CommentStep();
         },
         false, 1},
        {"DTMF name of channel 0",
         [&] {
             doc.menus.SetMenuValue(0, name0, "H");
             return MenuValueStep(0, row, name0);
         },
         false, 2},
        {"more of the same name",
         [&] {
             doc.menus.SetMenuValue(0, name0, "HO");
             return MenuValueStep(0, row, name0);
         },
         false, 2},
        {"the name of channel 1",
         [&] {
             doc.menus.SetMenuValue(0, name1, "X");
             return MenuValueStep(0, row, name1);
         },
         false, 3},
        {"the same name in bank B",
         [&] {
             doc.menus.SetMenuValue(1, name1, "X");
             return MenuValueStep(1, row, name1);
         },
         false, 4},
        {"bank B again after the focus moved",
         [&] {
             doc.menus.SetMenuValue(1, name1, "XY");
             return MenuValueStep(1, row, name1);
         },
         true, 5},
    };
    for (const Edit& edit : edits) {
        if (edit.endMergeFirst)
            history.EndMerge();
        // change() is evaluated before Record runs, so Record sees the edited document together
        // with the step that names it.
        EXPECT_TRUE(history.Record(doc, edit.change())) << edit.what;
        EXPECT_EQ(history.StepCount(), edit.stepsAfter) << edit.what;
    }
    EXPECT_EQ(history.UndoName(), "Menu B 45A");

    // Undo ends the merge: typing after it is a step of its own, and what Undo took back is gone.
    ASSERT_TRUE(history.Undo(doc));
    doc.menus.SetMenuValue(1, name1, "XZ");
    ASSERT_TRUE(history.Record(doc, MenuValueStep(1, row, name1)));
    // The undo left four steps. The new edit does not merge into the step that was taken back, so
    // the count is five again.
    EXPECT_EQ(history.StepCount(), 5u);
    // These four undos take back the new bank B edit, bank B "X", the channel 1 name and the
    // channel 0 name, leaving only the merged comment step.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(doc.Comment(), "CQ");
    EXPECT_EQ(doc.menus.GetMenuValue(0, name0), "");
    // The last undo goes straight to the empty comment, not to "C", because "C" and "CQ" were one
    // step.
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(doc.Comment(), "");
    // Merged and dropped copies are no longer counted: the base and five steps at most.
    EXPECT_LE(history.HeldBytes(), 6 * ContentBytes(ContentOf(doc)));
}

TEST(EditHistory, TypingBackToTheStartLeavesNoStep)
{
    Document doc;
    // The comment is set before Start, so "73" is part of the base content.
    doc.SetComment("73");
    EditHistory history;
    history.Start(doc);
    doc.SetComment("73 ");
    ASSERT_TRUE(history.Record(doc, CommentStep()));
    doc.SetComment("73");
    // Typing back to "73" merges into the open step. The step then equals the base and is dropped,
    // so nothing is left to undo.
    ASSERT_TRUE(history.Record(doc, CommentStep()));
    EXPECT_FALSE(history.CanUndo());
    doc.SetComment("7");
    // A new edit after that is a step of its own, and undoing it returns to the base.
    ASSERT_TRUE(history.Record(doc, CommentStep()));
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(doc.Comment(), "73");
}

TEST(EditHistory, OldestStepsGoWhenTheStepLimitIsReached)
{
    Document doc;
    // Only the step limit is given; the memory bound keeps its default.
    EditHistory history({.steps = 3});
    history.Start(doc);
    for (int channel = 0; channel < 5; ++channel) {
        doc.channels.SetRecord(channel, ChannelSide::Receive, Named(channel, "N"));
        ASSERT_TRUE(history.Record(doc, ChannelStoredStep(channel)));
    }
    // Five records under a limit of three keep the last three steps. The content after the first
    // two steps becomes the oldest one that can be reached.
    EXPECT_EQ(history.StepCount(), 3u);
    while (history.Undo(doc)) {}
    // Channels 0 and 1 were stored by steps no longer kept.
    for (int channel = 0; channel < 5; ++channel)
        EXPECT_EQ(doc.channels.InUse(channel), channel < 2) << channel;
    // That oldest content holds channels 0 and 1 and differs from the started content, so the
    // document stays changed.
    EXPECT_TRUE(doc.Changed());
}

TEST(EditHistory, FullDocumentsStayWithinTheDefaultBounds)
{
    Document doc = FullDocument();
    EditHistory history;
    history.Start(doc);
    // Default-constructed limits are the bounds that the history above uses.
    const EditHistory::Limits limits;
    // i % kChannelCount wraps the channel number, so all 250 records change a channel that is
    // already filled.
    for (int i = 0; i < 250; ++i) {
        doc.channels.SetRecord(i % kChannelCount, ChannelSide::Receive,
                               Named(i % kChannelCount, std::to_string(i)));
        ASSERT_TRUE(history.Record(doc, ChannelStoredStep(i % kChannelCount)));
        ASSERT_LE(history.HeldBytes(), limits.bytes);
    }
    EXPECT_EQ(history.StepCount(), limits.steps);
    // The kept steps together hold more than half of the step limit times a full content.
    EXPECT_GT(history.HeldBytes(), limits.steps * ContentBytes(ContentOf(doc)) / 2);

    // A tight memory bound keeps fewer steps, but always the last one.
    EditHistory tight({.steps = 200, .bytes = 5 * ContentBytes(ContentOf(doc))});
    tight.Start(doc);
    for (int i = 0; i < 20; ++i) {
        doc.SetComment(std::to_string(i));
        // Only the comment changes here; the step's name does not decide what is kept.
        ASSERT_TRUE(tight.Record(doc, ChannelStoredStep(i)));
    }
    EXPECT_LE(tight.HeldBytes(), 5 * ContentBytes(ContentOf(doc)));
    EXPECT_EQ(tight.StepCount(), 4u);
    // A one-byte bound is below any single copy, yet the newest step is still kept.
    EditHistory tiny({.steps = 200, .bytes = 1});
    tiny.Start(doc);
    doc.SetComment("last");
    ASSERT_TRUE(tiny.Record(doc, CommentStep()));
    ASSERT_TRUE(tiny.Undo(doc));
    // "19" is the comment this history started from, left by the loop above.
    EXPECT_EQ(doc.Comment(), "19");
}

TEST(EditHistory, ChangedFlagFollowsTheContentLastOpenedOrSaved)
{
    Document doc;
    EditHistory history;
    history.Start(doc);
    // Stores one receive channel and records it as one step.
    const auto edit = [&](int channel) {
        doc.channels.SetRecord(channel, ChannelSide::Receive, Named(channel, "E"));
        ASSERT_TRUE(history.Record(doc, ChannelStoredStep(channel)));
    };
    edit(1);
    edit(2);
    history.MarkSaved(doc);  // the file holds channels 1 and 2
    edit(3);

    struct Move {
        bool undo;
        bool changedAfter;
    };
    // Back over the saved content to the opened one and forward again.
    const Move moves[] = {{true, false},  {true, true},  {true, true}, {false, true},
                          {false, false}, {false, true}, {true, false}};
    // Starting from the content after channel 3, undo reaches the saved content (clean), then
    // channel 1 only, then the opened base. Both of these are changed, because only the saved
    // content is clean now. Redo then climbs back over the saved content, and a final undo lands
    // on it again.
    for (const Move& move : moves) {
        ASSERT_TRUE(move.undo ? history.Undo(doc) : history.Redo(doc));
        EXPECT_EQ(doc.Changed(), move.changedAfter);
    }

    // A new start (New, Open) makes its content the clean one.
    history.Start(doc);
    edit(9);
    // Undoing the only step since the new start gives back the content that Start took, so the
    // flag clears and nothing is left to undo.
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_FALSE(doc.Changed());
    EXPECT_FALSE(history.CanUndo());
}

TEST(EditHistory, ReadStepCarriesTheRadioTypeAndOtherStepsLeaveIt)
{
    Document doc;
    // Type 600 is the one that the read step below names as its type before the read.
    doc.SetRadioType("600");
    EditHistory history;
    history.Start(doc);
    doc.SetComment("mine");
    ASSERT_TRUE(history.Record(doc, CommentStep()));

    // The read brings the radio's type and its channels.
    doc.SetRadioType("682");
    doc.channels.SetRecord(0, ChannelSide::Receive, Named(0, "RADIO"));
    // The argument is the type before the read; undo brings it back.
    ASSERT_TRUE(history.Record(doc, ReadFromRadioStep("600")));
    EXPECT_EQ(history.UndoName(), "Read from Radio");
    // A region chosen afterwards is a setting: not a step, and not undone by the steps before it.
    ASSERT_TRUE(history.Undo(doc));
    // Undoing the read gives back both the earlier type and the empty channel 0.
    EXPECT_EQ(doc.RadioType(), "600");
    EXPECT_FALSE(doc.channels.InUse(0));
    ASSERT_TRUE(history.Redo(doc));
    EXPECT_EQ(doc.RadioType(), "682");
    doc.SetRadioType("6A0");
    // For an ordinary step a type set by hand is no change of content, so this record adds
    // nothing.
    EXPECT_FALSE(history.Record(doc, CommentStep()));
    ASSERT_TRUE(history.Undo(doc));
    // Undoing the read puts 600 back over 6A0; the next undo takes back the comment step.
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(doc.Comment(), "");
    ASSERT_TRUE(history.Redo(doc));
    // Redoing the comment step leaves the type where the undone read put it.
    EXPECT_EQ(doc.RadioType(), "600");

    // A read that only changed the type is a step as well; one that changed nothing is none.
    ASSERT_TRUE(history.Redo(doc));
    doc.SetRadioType("630");
    // Only the type moved, from 682 to 630, and a read step still records that.
    EXPECT_TRUE(history.Record(doc, ReadFromRadioStep("682")));
    // The type is already 630 and nothing else changed, so this makes no step.
    EXPECT_FALSE(history.Record(doc, ReadFromRadioStep("630")));
    // Undoing the type-only read gives back the 682 that it carried.
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(doc.RadioType(), "682");
    // The read that changed only the type holds no copy of its own.
    EXPECT_LE(history.HeldBytes(), 3 * ContentBytes(ContentOf(doc)));
}

TEST(EditHistory, StepNames)
{
    struct Case {
        EditStep step;
        const char* name;
        bool merges;
    };
    // Channel numbers are padded to three digits, and the count chooses between Channel and
    // Channels.
    const Case cases[] = {
        {CutStep(), "Cut", false},
        {PasteStep(), "Paste", false},
        {DeleteStep(), "Delete", false},
        {SortStep(), "Sort", false},
        {ImportCsvStep(), "Import CSV", false},
        {InsertEmptyChannelStep(), "Insert Empty Channel", false},
        {DeleteAndMoveUpStep(), "Delete and Move Up", false},
        {MoveUpStep(), "Move Up", false},
        {MoveDownStep(), "Move Down", false},
        {ChangeChannelsStep(1), "Change 1 Channel", false},
        {ChangeChannelsStep(20), "Change 20 Channels", false},
        {ChannelStoredStep(12), "Channel 012", false},
        {ChannelStoredStep(299), "Channel 299", false},
        {MenuValueStep(0, RowOf("45A"), {.menu = 45, .entry = 3}), "Menu A 45A", true},
        {MenuValueStep(1, RowOf("00"), {.menu = 0}), "Menu B 00", true},
        {CommentStep(), "Comment", true},
        {ReadFromRadioStep("600"), "Read from Radio", false},
    };
    // A non-empty mergeKey is what lets one step absorb the next one with the same key.
    for (const Case& c : cases) {
        EXPECT_EQ(English(c.step.name), c.name);
        EXPECT_EQ(!c.step.mergeKey.empty(), c.merges) << c.name;
    }
    // Merge keys differ by menu entry and by bank, so typing in another entry or bank starts a new
    // step.
    EXPECT_NE(MenuValueStep(0, RowOf("45A"), {.menu = 45, .entry = 3}).mergeKey,
              MenuValueStep(0, RowOf("45A"), {.menu = 45, .entry = 13}).mergeKey);
    EXPECT_NE(MenuValueStep(0, RowOf("00"), {.menu = 0}).mergeKey,
              MenuValueStep(1, RowOf("00"), {.menu = 0}).mergeKey);
}

TEST(EditHistory, RecordBeforeAnyStartBeginsTheHistory)
{
    Document doc;
    EditHistory history;
    doc.SetComment("x");
    // Before any Start the first record has nothing to compare with. It reports no step and takes
    // this content as the base.
    EXPECT_FALSE(history.Record(doc, CommentStep()));
    EXPECT_FALSE(history.Undo(doc));
    doc.SetComment("y");
    // The second record is a step away from that base.
    ASSERT_TRUE(history.Record(doc, CommentStep()));
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(doc.Comment(), "x");
    // Nothing was opened or saved yet: the content is not known to be on disk.
    EXPECT_TRUE(doc.Changed());
}

}  // namespace
}  // namespace larkspur
