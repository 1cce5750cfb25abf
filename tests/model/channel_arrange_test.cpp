// Insert Empty Channel, Delete and Move Up, Move Up and Move Down at the edges of the regular
// channels: channel 000, 289, a run that fills up to 289, and the program-scan channels beyond.
#include "model/edit/ChannelArrange.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/document/Document.h"
#include "model/session/DocumentSession.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

// Each used channel is named after the channel it started in ("C012"); every third one is split, and
// the program-scan channels hold both edges.
std::string OriginName(int origin)
{
    // Eight bytes hold "C", three digits and the terminator. Channel 7 gives "C007", and every
    // channel up to 299 fits.
    char name[8];
    std::snprintf(name, sizeof name, "C%03d", origin);
    return name;
}

// Each (first, last) run is inclusive. A record's frequency and name both come from the channel it
// is written to, so after a move a record still shows where it started.
void Fill(ChannelStore& channels, const std::vector<std::pair<int, int>>& runs)
{
    for (const auto& [first, last] : runs)
        for (int channel = first; channel <= last; ++channel) {
            // The frequency is 144 MHz plus 10 kHz per channel; channel 12 gives 144,120,000 Hz.
            // The 10000LL keeps the product in long long.
            const long long hz = 144000000 + 10000LL * channel;
            channels.SetRecord(channel, ChannelSide::Receive,
                               test::ChannelRecord('0', channel, hz, OriginName(channel)));
            // Channel 0 counts as a multiple of 3, so it is split too. Every program-scan channel
            // gets a transmit record 600 kHz above its receive one.
            if (channel % 3 == 0 || IsProgramScanChannel(channel))
                channels.SetRecord(channel, ChannelSide::Transmit,
                                   test::ChannelRecord('1', channel, hz + 600000, OriginName(channel)));
        }
}

// The channel as it should stand after a move from `origin`: the same records, renumbered.
void ExpectMovedHere(const ChannelStore& after, const ChannelStore& before, int channel, int origin)
{
    SCOPED_TRACE("channel " + std::to_string(channel) + " from " + std::to_string(origin));
    // A negative origin means the channel should end empty, transmit record included.
    if (origin < 0) {
        EXPECT_FALSE(after.InUse(channel));
        EXPECT_EQ(after.Record(channel, ChannelSide::Transmit), "");
        return;
    }
    // Both sides are compared, so a split channel must carry its transmit record along with its
    // receive one.
    for (const ChannelSide side : {ChannelSide::Receive, ChannelSide::Transmit}) {
        const std::string& was = before.Record(origin, side);
        const std::string& is = after.Record(channel, side);
        // A side that was empty at the origin must still be empty at the new channel; a move must
        // not invent a transmit record.
        if (was.empty()) {
            EXPECT_EQ(is, "");
            continue;
        }
        // The record is expected to begin with the side tag and a three-digit channel number, and
        // only those four characters may change. Moving "0012..." to channel 13 expects "0013..."
        // with the rest unchanged.
        char front[8];
        std::snprintf(front, sizeof front, "%c%03d", side == ChannelSide::Receive ? '0' : '1', channel);
        EXPECT_EQ(is, front + was.substr(4));
    }
}

// One arrangement and its outcome. Only the channels listed in `moved` are checked one by one; the
// program-scan channels are checked for every case after it.
struct ArrangeCase {
    const char* what;
    std::vector<std::pair<int, int>> used;  // runs of used channels, first and last
    std::function<ArrangeRefusal(ChannelStore&)> arrange;
    ArrangeRefusal refusal;
    std::vector<std::pair<int, int>> moved;  // channel -> the channel it came from (-1: emptied)
};

TEST(ChannelArrange, MovesRunsWithinTheRegularChannelsOnly)
{
    // insert, close and drag each build a closure over a ChannelStore that returns only the
    // refusal, so every case runs through the single `arrange` signature.
    const auto insert = [](int c) { return [c](ChannelStore& s) { return InsertEmptyChannel(s, c); }; };
    const auto close = [](int c) { return [c](ChannelStore& s) { return DeleteAndMoveUp(s, c); }; };
    // The selection is captured by value, so the vector lives as long as the closure that uses it.
    const auto drag = [](std::vector<int> selection, int from, int to) {
        return [=](ChannelStore& s) { return DragChannels(s, selection, from, to).refusal; };
    };
    // These cases have only the channels 290 to 299 in use.
    const std::vector<std::pair<int, int>> scan{{290, 299}};
    // For the first case, with 5-7 and 9 in use, insert(5) empties 5 and shifts 5, 6, 7 to 6, 7,
    // 8. It stops at the empty 8, so 9 stays put. The same case with 287-288 shows an insert may
    // fill 289 but never spills into 290.
    const std::vector<ArrangeCase> cases = {
        {"insert opens a gap down to the next empty channel", {{5, 7}, {9, 9}, {290, 299}}, insert(5),
         ArrangeRefusal::None, {{5, -1}, {6, 5}, {7, 6}, {8, 7}, {9, 9}}},
        {"insert at channel 000", {{0, 3}}, insert(0), ArrangeRefusal::None, {{0, -1}, {1, 0}, {2, 1}, {3, 2}, {4, 3}}},
        {"insert on an empty channel moves nothing", {{5, 7}}, insert(4), ArrangeRefusal::None, {{4, -1}, {5, 5}}},
        {"insert fills 289 and leaves the scan channels", {{287, 288}, {290, 299}}, insert(287),
         ArrangeRefusal::None, {{287, -1}, {288, 287}, {289, 288}, {290, 290}}},
        {"insert refused on a full run to 289", {{280, 289}, {290, 299}}, insert(280),
         ArrangeRefusal::NoEmptyChannelBelow, {{280, 280}, {289, 289}}},
        {"insert refused on 289 in use", {{289, 289}}, insert(289), ArrangeRefusal::NoEmptyChannelBelow, {{289, 289}}},
        {"insert refused on a scan channel", scan, insert(290), ArrangeRefusal::ProgramScanChannel, {{290, 290}}},
        {"delete and move up closes the run", {{5, 7}, {9, 9}}, close(5), ArrangeRefusal::None,
         {{5, 6}, {6, 7}, {7, -1}, {8, -1}, {9, 9}}},
        {"delete and move up at channel 000", {{0, 2}}, close(0), ArrangeRefusal::None, {{0, 1}, {1, 2}, {2, -1}}},
        {"delete and move up on a full run to 289", {{280, 289}, {290, 299}}, close(280), ArrangeRefusal::None,
         {{280, 281}, {288, 289}, {289, -1}, {290, 290}}},
        {"delete and move up at 289", {{288, 299}}, close(289), ArrangeRefusal::None, {{288, 288}, {289, -1}, {290, 290}}},
        {"delete and move up refused on a scan channel", scan, close(299), ArrangeRefusal::ProgramScanChannel,
         {{299, 299}}},
        {"move up a block", {{2, 4}}, [](ChannelStore& s) { return MoveChannels(s, {3, 4}, MoveDirection::Up).refusal; },
         ArrangeRefusal::None, {{2, 3}, {3, 4}, {4, 2}}},
        {"move down separate channels", {{3, 6}},
         [](ChannelStore& s) { return MoveChannels(s, {5, 3}, MoveDirection::Down).refusal; }, ArrangeRefusal::None,
         {{3, 4}, {4, 3}, {5, 6}, {6, 5}}},
        {"move up into an empty channel", {{7, 7}},
         [](ChannelStore& s) { return MoveChannels(s, {7}, MoveDirection::Up).refusal; }, ArrangeRefusal::None,
         {{6, 7}, {7, -1}}},
        {"move up refused at channel 000", {{0, 1}},
         [](ChannelStore& s) { return MoveChannels(s, {0, 1}, MoveDirection::Up).refusal; },
         ArrangeRefusal::AtFirstChannel, {{0, 0}, {1, 1}}},
        {"move down refused at 289", {{288, 290}},
         [](ChannelStore& s) { return MoveChannels(s, {288, 289}, MoveDirection::Down).refusal; },
         ArrangeRefusal::AtLastChannel, {{288, 288}, {289, 289}, {290, 290}}},
        {"move refused for a scan channel", {{289, 291}},
         [](ChannelStore& s) { return MoveChannels(s, {290}, MoveDirection::Up).refusal; },
         ArrangeRefusal::ProgramScanChannel, {{289, 289}, {290, 290}}},
        {"move refused without a selection", {{1, 1}},
         [](ChannelStore& s) { return MoveChannels(s, {}, MoveDirection::Down).refusal; },
         ArrangeRefusal::NothingSelected, {{1, 1}}},
        // Dragging the selection from one row to another: as many Move Up or Move Down as rows between.
        {"drag a block three rows down", {{2, 8}}, drag({3, 4}, 4, 7), ArrangeRefusal::None,
         {{2, 2}, {3, 5}, {4, 6}, {5, 7}, {6, 3}, {7, 4}, {8, 8}}},
        {"drag separate channels up", {{3, 9}}, drag({6, 8}, 8, 5), ArrangeRefusal::None,
         {{3, 6}, {4, 3}, {5, 8}, {6, 4}, {7, 5}, {8, 7}, {9, 9}}},
        {"drag down to channel 289 past empty channels", {{280, 280}, {290, 299}}, drag({280}, 280, 289),
         ArrangeRefusal::None, {{280, -1}, {288, -1}, {289, 280}, {290, 290}}},
        {"drag up to channel 000", {{0, 0}, {5, 6}}, drag({5, 6}, 5, 0), ArrangeRefusal::None,
         {{0, 5}, {1, 6}, {2, 0}, {5, -1}, {6, -1}}},
        {"drop onto a program-scan channel refused", {{285, 299}}, drag({285}, 285, 290),
         ArrangeRefusal::ProgramScanChannel, {{285, 285}, {290, 290}}},
        {"drag of a scan channel refused", {{289, 299}}, drag({289, 295}, 295, 280), ArrangeRefusal::ProgramScanChannel,
         {{289, 289}, {295, 295}}},
        {"drag that would push the block past 289 refused", {{284, 289}}, drag({284, 285}, 284, 289),
         ArrangeRefusal::AtLastChannel, {{284, 284}, {289, 289}}},
        {"drag that would push the block above 000 refused", {{1, 3}}, drag({1, 3}, 3, 1),
         ArrangeRefusal::AtFirstChannel, {{1, 1}, {3, 3}}},
        {"drop on the row dragged from moves nothing", {{1, 3}}, drag({1, 2}, 2, 2), ArrangeRefusal::None,
         {{1, 1}, {2, 2}, {3, 3}}},
    };
    for (const ArrangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelStore before;
        Fill(before, c.used);
        // The arrangement works on a copy, so `before` keeps the original records to compare
        // against.
        ChannelStore after = before;
        EXPECT_EQ(c.arrange(after), c.refusal);
        for (const auto& [channel, origin] : c.moved)
            ExpectMovedHere(after, before, channel, origin);
        // A refusal moves nothing, and no arrangement touches the program-scan channels.
        if (c.refusal != ArrangeRefusal::None) {
            // A refusal must leave the whole store unchanged, not just the channels listed.
            EXPECT_EQ(after, before);
        }
        // Whatever a case did, each program-scan channel in use must still hold its own records,
        // and each empty one must stay empty.
        for (int channel = kFirstProgramScanChannel; channel < kChannelCount; ++channel)
            ExpectMovedHere(after, before, channel, before.InUse(channel) ? channel : -1);
    }
}

TEST(ChannelArrange, MoveReportsWhereTheSelectionLands)
{
    // One store serves every call below, and only the selection each call returns is checked.
    ChannelStore channels;
    Fill(channels, {{10, 20}});
    // The selection comes back sorted, without the duplicate 12, and each channel one up: 12, 13,
    // 14 become 11, 12, 13.
    EXPECT_EQ(MoveChannels(channels, {14, 12, 13, 12}, MoveDirection::Up).selection, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(MoveChannels(channels, {11, 13}, MoveDirection::Down).selection, (std::vector<int>{12, 14}));
    // Channel 0 cannot move up, so the refused move returns the selection as given.
    EXPECT_EQ(MoveChannels(channels, {0, 5}, MoveDirection::Up).selection, (std::vector<int>{0, 5}));
    // A drag from row 12 to row 16 moves the whole selection four rows down: 12 to 16 and 15 to
    // 19, reported sorted.
    EXPECT_EQ(DragChannels(channels, {15, 12}, 12, 16).selection, (std::vector<int>{16, 19}));
    // Dropping on the row dragged from moves nothing but still returns the selection sorted.
    EXPECT_EQ(DragChannels(channels, {15, 12}, 15, 15).selection, (std::vector<int>{12, 15}));
    // A drop onto program-scan channel 290 is refused, and the selection comes back in its
    // original, unsorted order.
    EXPECT_EQ(DragChannels(channels, {15, 12}, 15, 290).selection, (std::vector<int>{15, 12}));
}

TEST(ChannelArrange, EachArrangementIsOneUndoStep)
{
    DocumentSession session;
    Document doc;
    Fill(doc.channels, {{0, 4}});
    // Loading through Replace must leave no undo step. The check after the undo below relies on
    // that.
    session.Replace(doc);
    const ChannelStore before = session.document().channels;
    // The lambda's returned refusal is not checked here; the step's name is what the history
    // shows.
    session.Apply(InsertEmptyChannelStep(), [](Document& d) { return InsertEmptyChannel(d.channels, 1); });
    EXPECT_EQ(session.history().UndoName(), "Insert Empty Channel");
    EXPECT_TRUE(session.document().Changed());
    EXPECT_FALSE(session.document().channels.InUse(1));
    // A single undo must restore every channel the insert shifted.
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.document().channels, before);
    // Nothing is left to undo, so the insert was exactly one step.
    EXPECT_FALSE(session.history().CanUndo());
}

}  // namespace
}  // namespace larkspur
