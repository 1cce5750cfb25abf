// The document session: every change through one call that marks the document changed, records the
// step and tells the listeners once what changed; Undo, Redo, New, Open, Save and a read through it
// as well.
#include "model/session/DocumentSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/document/ChannelFile.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/ScratchFolderTest.h"

namespace larkspur {
namespace {

namespace fs = std::filesystem;

const MenuAddress kMenu01{.menu = 1};

// A session with every notification it sends kept in order.
struct HeardSession {
    DocumentSession session;
    std::vector<DocumentChange> heard;
    std::size_t listener = session.Listen([this](DocumentChange what) { heard.push_back(what); });

    const Document& Doc() const { return session.document(); }
    void StoreChannel(int channel, const char* name)
    {
        session.Apply(ChannelStoredStep(channel), [&](Document& doc) {
            doc.channels.SetRecord(channel, ChannelSide::Receive,
                                   test::ChannelRecord('0', channel, {.name = name}));
        });
    }
};

TEST(DocumentSession, AnEditIsOneStepOneNotificationAndTheChangedFlag)
{
    HeardSession s;
    EXPECT_FALSE(s.Doc().Changed());
    const int result = s.session.Apply(CutStep(), [](Document& doc) {
        doc.channels.SetRecord(4, ChannelSide::Receive, test::ChannelRecord('0', 4));
        return 42;
    });
    EXPECT_EQ(result, 42) << "the edit's own result is passed on";
    EXPECT_TRUE(s.Doc().Changed());
    EXPECT_TRUE(s.Doc().channels.InUse(4));
    EXPECT_EQ(s.session.history().UndoName(), "Cut");
    EXPECT_EQ(s.heard, std::vector<DocumentChange>{DocumentChange::Channels});

    // An edit that moved nothing still counts as an edit, but leaves nothing to undo or redraw.
    HeardSession quiet;
    quiet.session.Apply(PasteStep(), [](Document&) {});
    EXPECT_TRUE(quiet.Doc().Changed());
    EXPECT_FALSE(quiet.session.history().CanUndo());
    EXPECT_TRUE(quiet.heard.empty());
}

TEST(DocumentSession, TypingMergesUntilTheMergeEnds)
{
    HeardSession s;
    for (const char* text : {"7", "73"})
        s.session.Apply(CommentStep(),
                        [text](Document& doc) { doc.SetComment(text); });
    EXPECT_EQ(s.session.history().StepCount(), 1u);
    s.session.EndMerge();
    s.session.Apply(CommentStep(), [](Document& doc) { doc.SetComment("73!"); });
    EXPECT_EQ(s.session.history().StepCount(), 2u);
    EXPECT_EQ(s.heard.size(), 3u) << "one notification per change, merged or not";
}

TEST(DocumentSession, UndoAndRedoTellWhatTheyMovedAndFollowTheSavedContent)
{
    HeardSession s;
    s.StoreChannel(3, "A");
    s.heard.clear();

    ASSERT_TRUE(s.session.Undo());
    EXPECT_FALSE(s.Doc().channels.InUse(3));
    EXPECT_FALSE(s.Doc().Changed()) << "back to the content the session started with";
    ASSERT_TRUE(s.session.Redo());
    EXPECT_TRUE(s.Doc().Changed());
    EXPECT_EQ(s.heard, (std::vector<DocumentChange>{DocumentChange::Channels, DocumentChange::Channels}));

    // Nothing to take back or repeat: no change and no notification.
    s.heard.clear();
    EXPECT_FALSE(s.session.Redo());
    EXPECT_TRUE(s.heard.empty());

    // A read taken back brings its radio type back along.
    Document read = s.session.ReadCopy();
    read.SetRadioType("E20");
    s.session.ApplyRead(read, s.Doc().RadioType());
    s.heard.clear();
    ASSERT_TRUE(s.session.Undo());
    EXPECT_EQ(s.Doc().RadioType(), "600");
    EXPECT_EQ(s.heard, std::vector<DocumentChange>{DocumentChange::RadioType});
}

TEST(DocumentSession, AReadIsAppliedInOneStepWithItsRadioType)
{
    HeardSession s;
    s.session.Apply(CommentStep(), [](Document& doc) { doc.SetComment("mine"); });
    s.heard.clear();

    s.session.BeginRead();
    EXPECT_EQ(s.Doc().Caption(), "LARKSPUR [Radio]");
    Document read = s.session.ReadCopy();
    read.SetRadioType("682");
    read.channels.SetRecord(9, ChannelSide::Receive, test::ChannelRecord('0', 9));
    read.menus.SetMenuValue(1, kMenu01, "3");
    EXPECT_FALSE(s.Doc().channels.InUse(9)) << "the read works on a copy until it is applied";

    s.session.ApplyRead(read, "600");
    EXPECT_EQ(s.Doc().RadioType(), "682");
    EXPECT_TRUE(s.Doc().channels.InUse(9));
    EXPECT_EQ(s.Doc().menus.GetMenuValue(1, kMenu01), "3");
    EXPECT_EQ(s.Doc().Comment(), "mine");
    EXPECT_TRUE(s.Doc().Changed());
    EXPECT_EQ(s.session.history().UndoName(), "Read from Radio");
    EXPECT_EQ(s.heard, (std::vector<DocumentChange>{DocumentChange::File, DocumentChange::Everything}));
}

TEST(DocumentSession, AnAbandonedReadLeavesEverythingAsItWasButTheCaptionsWayBack)
{
    // Two starting points, each of a caption the read's own replaces: an opened file with an edit, and
    // a new document never saved (its name is the read's, but not its caption).
    for (const bool opened : {true, false}) {
        SCOPED_TRACE(opened ? "an opened file" : "a new document");
        HeardSession s;
        if (opened) {
            Document file;
            file.SetFileName("/tmp/club.lkp");
            s.session.Replace(std::move(file));
        }
        s.StoreChannel(4, "MINE");
        const std::string caption = s.Doc().Caption();
        const std::string fileName = s.Doc().FileName();
        const std::string undoName = s.session.history().UndoName();
        s.heard.clear();

        EXPECT_EQ(caption, opened ? "LARKSPUR [/tmp/club.lkp]" : "LARKSPUR [Untitled]");
        s.session.BeginRead();
        EXPECT_EQ(s.Doc().Caption(), "LARKSPUR [Radio]");
        s.session.AbandonRead();
        EXPECT_EQ(s.Doc().Caption(), caption);
        EXPECT_EQ(s.Doc().FileName(), fileName);
        EXPECT_TRUE(s.Doc().Changed());
        EXPECT_EQ(s.session.history().UndoName(), undoName);
        EXPECT_TRUE(s.Doc().channels.InUse(4));
        EXPECT_EQ(s.heard, (std::vector<DocumentChange>{DocumentChange::File, DocumentChange::File}));

        // Nothing to abandon once the read is over.
        s.session.AbandonRead();
        EXPECT_EQ(s.heard.size(), 2u);
    }
}

using DocumentSessionFiles = test::ScratchFolderTest;

TEST_F(DocumentSessionFiles, NewOpenAndSaveStartAfreshOrMarkTheSavedContent)
{
    Document source;
    source.SetComment("club net");
    const fs::path file = folder_ / "club.lkp";
    ASSERT_TRUE(SaveChannelFile(source, file.string()));

    HeardSession s;
    s.StoreChannel(1, "X");
    s.heard.clear();
    ASSERT_TRUE(s.session.Open(file.string(), OpenMenus::AsHeld).Done());
    EXPECT_FALSE(s.Doc().Changed());
    EXPECT_FALSE(s.session.history().CanUndo());
    EXPECT_EQ(s.Doc().Comment(), "club net");
    EXPECT_EQ(s.heard, std::vector<DocumentChange>{DocumentChange::Everything});

    // A file that cannot be opened changes nothing and tells nothing.
    s.StoreChannel(2, "Y");
    s.heard.clear();
    EXPECT_FALSE(s.session.Open((folder_ / "missing.lkp").string(), OpenMenus::AsHeld).Done());
    EXPECT_TRUE(s.Doc().Changed());
    EXPECT_EQ(s.session.history().UndoName(), "Channel 002");
    EXPECT_TRUE(s.heard.empty());

    // Save: unchanged, the step stays, and undoing it makes the document differ from the file.
    ASSERT_TRUE(s.session.Save(file.string()).Done());
    EXPECT_FALSE(s.Doc().Changed());
    EXPECT_EQ(s.session.history().UndoName(), "Channel 002");
    EXPECT_EQ(s.heard, std::vector<DocumentChange>{DocumentChange::File});
    ASSERT_TRUE(s.session.Undo());
    EXPECT_TRUE(s.Doc().Changed());

    // A failed save leaves the flag.
    s.heard.clear();
    EXPECT_FALSE(s.session.Save((folder_ / "no" / "such.lkp").string()).Done());
    EXPECT_TRUE(s.Doc().Changed());
    EXPECT_TRUE(s.heard.empty());

    // New: no channels, no history, unchanged.
    s.session.New();
    EXPECT_FALSE(s.Doc().Changed());
    EXPECT_FALSE(s.Doc().channels.InUse(2));
    EXPECT_FALSE(s.session.history().CanUndo());
    EXPECT_EQ(s.heard, std::vector<DocumentChange>{DocumentChange::Everything});
}

TEST(DocumentSession, BeginTakesTheTypeWithItsMenuDefaultsAndTheUnit)
{
    HeardSession s;
    s.StoreChannel(5, "Z");
    s.session.Begin("E20", true);
    EXPECT_EQ(s.Doc().RadioType(), "E20");
    EXPECT_TRUE(s.Doc().Unit1200());
    EXPECT_FALSE(s.Doc().Changed());
    EXPECT_FALSE(s.session.history().CanUndo());
    MenuStore defaults;
    defaults.LoadMenuDefaults("E");
    EXPECT_EQ(s.Doc().menus, defaults);

    // The unit switched in the Radio menu is no edit.
    s.heard.clear();
    s.session.SetUnit1200(false);
    EXPECT_FALSE(s.Doc().Unit1200());
    EXPECT_FALSE(s.Doc().Changed());
    EXPECT_FALSE(s.session.history().CanUndo());
    EXPECT_EQ(s.heard, std::vector<DocumentChange>{DocumentChange::RadioType});
}

TEST(DocumentSession, AListenerThatStoppedHearsNothingAndOthersGoOnHearing)
{
    HeardSession s;
    int other = 0;
    const std::size_t second = s.session.Listen([&other](DocumentChange) { ++other; });
    s.StoreChannel(1, "A");
    s.session.StopListening(second);
    s.StoreChannel(2, "B");
    EXPECT_EQ(other, 1);
    EXPECT_EQ(s.heard.size(), 2u);

    // A listener may stop listening while it is told; the others of that change are told still.
    std::size_t self = 0;
    int once = 0;
    self = s.session.Listen([&](DocumentChange) {
        ++once;
        s.session.StopListening(self);
    });
    s.StoreChannel(3, "C");
    s.StoreChannel(4, "D");
    EXPECT_EQ(once, 1);
    EXPECT_EQ(s.heard.size(), 4u);
}

}  // namespace
}  // namespace larkspur
