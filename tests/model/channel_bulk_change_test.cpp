// Change Selected Channels: the ticked fields reach every selected channel in use through the channel
// editor's rules; a value a channel cannot take leaves that field as it was and is reported with the
// reason; empty channels are passed over; the session records the whole change as one step.
#include "model/channeleditor/ChannelBulkChange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/session/DocumentSession.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

using test::FrequencyDigits;
using test::RecordFields;

// An E market radio of the narrow kind: 144-146 and 430-440 MHz, the special shift on 430 MHz.
FrequencyRuleInputs NarrowE() { return {.marketCode = "E", .typeBit1Clear = false}; }
// This is the only other set of rule inputs, used by the receive-only split case.
FrequencyRuleInputs WideK() { return {.marketCode = "K", .typeBit1Clear = true}; }

// The mode is '4', the mode the Channels list below calls FM. Shift and step codes default to '0'
// and "00".
RecordFields Fm(long long hz, char shift = '0', const char* step = "00")
{
    return {.frequency = FrequencyDigits(hz), .mode = '4', .shift = shift, .step = step};
}

// 000 FM 145.500 simplex, 001 a repeater 145.750 minus 600 kHz, 002 USB 14.195, 003 FM 145.5125 on the
// 12.5 kHz step, 004 empty, 005 FM 433.000, 006 AM 127.500 (air band), 007 a repeater 145.800 plus 600
// kHz, 008 CW 7.0305.
ChannelStore Channels()
{
    // Each call builds a fresh store, so a later call is a pristine copy to compare against.
    ChannelStore channels;
    // Only receive records are written, so no channel in this store starts out split.
    const auto put = [&channels](int channel, RecordFields fields) {
        channels.SetRecord(channel, ChannelSide::Receive, test::ChannelRecord('0', channel, fields));
    };
    put(0, Fm(145'500'000));
    put(1, Fm(145'750'000, '2'));
    put(2, {.frequency = FrequencyDigits(14'195'000), .mode = '2'});
    put(3, Fm(145'512'500, '0', "03"));
    put(5, Fm(433'000'000));
    put(6, {.frequency = FrequencyDigits(127'500'000), .mode = '5', .step = "03"});
    put(7, Fm(145'800'000, '1'));
    put(8, {.frequency = FrequencyDigits(7'030'500), .mode = '3'});
    return channels;
}

// One field of one channel, read back with GetField and compared as the raw stored text.
struct FieldIs {
    int channel;
    ChannelField field;
    std::string value;
};

// `changed` counts the channels that took at least one field. `kept` lists each refused field with
// its reason, in the order the result reports them.
struct Case {
    const char* name;
    std::vector<int> selection;
    BulkChange change;
    int changed;
    std::vector<BulkKept> kept;
    std::vector<FieldIs> fields;  // what the changed channels hold afterwards
    FrequencyRuleInputs inputs = NarrowE();
    int emptySkipped = 0;
};

using enum BulkField;
using enum BulkRefusal;
using CF = ChannelField;

TEST(ChannelBulkChange, TickedFieldsReachTheChannelsThatTakeThemAndTheOthersKeepTheirOwn)
{
    // In the first case the selection has seven channels, including the empty 004, so 6 change and
    // 1 is skipped. In the tone case, toneIndex 12 is stored as CTCSS number "13", one above the
    // index.
    const std::vector<Case> cases{
        {"group and lock-out reach every channel in use; the empty one is passed over",
         {0, 1, 2, 3, 4, 5, 7},
         {.group = 5, .lockOut = true},
         6,
         {},
         {{0, CF::Group, "5"}, {2, CF::LockOut, "1"}, {7, CF::Group, "5"}, {7, CF::Frequency, "00145800000"}},
         NarrowE(),
         1},
        {"a step only the FM list has stays away from the USB channel",
         {0, 2},
         {.step = "12.5kHz"},
         1,
         {{2, Step, StepNotForMode}},
         {{0, CF::Step, "03"}}},
        {"a coarser step moves no frequency: the channel off its raster keeps its step",
         {0, 3},
         {.step = "25kHz"},
         1,
         {{3, Step, FrequencyWouldMove}},
         {{0, CF::Step, "06"}, {3, CF::Step, "03"}}},
        {"FM takes the USB channel onto the FM step list, not the CW one off the 5 kHz raster",
         {2, 8},
         {.mode = 3},
         1,
         {{8, Mode, FrequencyWouldMove}},
         {{2, CF::Mode, "4"}, {2, CF::Frequency, "00014195000"}, {8, CF::Mode, "3"}}},
        {"the special shift only where the band and the mode offer it",
         {0, 2, 5},
         {.shift = ShiftChoice::SpecialMinus},
         1,
         {{0, Shift, ShiftNotOffered}, {2, Shift, ShiftNotOffered}},
         {{5, CF::Shift, "3"}}},
        {"Reverse needs a shifted FM channel whose reversed frequency stays in the band",
         {0, 1, 2, 7},
         {.reverse = true},
         1,
         {{0, Reverse, ReverseNotOffered}, {2, Reverse, ReverseNotOffered}, {7, Reverse, ReverseLeavesBand}},
         {{1, CF::Reverse, "1"}, {7, CF::Reverse, "0"}}},
        {"the shift is set before Reverse, which then finds it",
         {0, 7},
         {.shift = ShiftChoice::Minus, .reverse = true},
         2,
         {},
         {{0, CF::Shift, "2"}, {0, CF::Reverse, "1"}, {7, CF::Shift, "2"}, {7, CF::Reverse, "1"}}},
        {"an offset is normalised as the offset box does",
         {1},
         {.offset = "1020"},
         1,
         {},
         {{1, CF::Offset, "001000000"}}},
        {"a CTCSS tone goes to both kinds of channel",
         {0, 2},
         {.tone = ToneKind::Ctcss, .toneIndex = 12},
         2,
         {},
         {{0, CF::ToneType, "2"},
          {0, CF::CtcssNumber, "13"},
          {2, CF::ToneType, "2"},
          {2, CF::CtcssNumber, "13"}}},
        {"the 1750 Hz burst is no CTCSS tone",
         {0},
         {.tone = ToneKind::Ctcss, .toneIndex = 38},
         0,
         {{0, Tone, ValueNotOffered}},
         {{0, CF::ToneType, "0"}}},
        {"a channel the editor would move into the band is left to the editor",
         {0, 6},
         {.group = 3, .lockOut = true},
         1,
         {{6, Group, NeedsChannelEditor}},
         {{0, CF::Group, "3"}, {6, CF::Group, "0"}, {6, CF::Frequency, "00127500000"}}},
        {"split is not offered in a receive-only range",
         {5, 6},
         {.shift = ShiftChoice::Split},
         1,
         {{6, Shift, ShiftNotOffered}},
         {{6, CF::Shift, "0"}, {6, CF::TxRecord, ""}},
         WideK()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChannelStore before = Channels();
        ChannelStore channels = before;
        // This overload works on a bare store with the case's inputs, so no session or history is
        // involved.
        const BulkChangeResult result = ChangeChannels(channels, c.selection, c.change, c.inputs);
        EXPECT_EQ(result.changed, c.changed);
        EXPECT_EQ(result.emptySkipped, c.emptySkipped);
        EXPECT_EQ(result.kept, c.kept);
        for (const FieldIs& is : c.fields)
            EXPECT_EQ(channels.GetField(is.channel, is.field), is.value) << "channel " << is.channel;
        // A channel outside the selection is exactly as it was, and so is the empty one.
        for (int channel = 0; channel < kChannelCount; ++channel) {
            // A channel is checked unchanged if it lies outside the selection or was empty. Only
            // the receive record is compared, since no channel here has a transmit one.
            if (std::find(c.selection.begin(), c.selection.end(), channel) == c.selection.end() ||
                !before.InUse(channel)) {
                EXPECT_EQ(channels.Record(channel, ChannelSide::Receive),
                          before.Record(channel, ChannelSide::Receive))
                    << "channel " << channel;
            }
        }
    }
}

TEST(ChannelBulkChange, TheSessionRecordsOneStepNamedByTheChannelsChangedAndUndoesIt)
{
    struct StepCase {
        std::vector<int> selection;
        const char* undoName;
    };
    for (const StepCase& c :
         {StepCase{{0, 1, 3, 4, 7}, "Change 4 Channels"}, StepCase{{2, 4}, "Change 1 Channel"}}) {
        SCOPED_TRACE(c.undoName);
        DocumentSession session;
        Document doc;
        doc.channels = Channels();
        session.Replace(doc);
        // Channel 4 is empty in both selections, so 4 and 1 channels change. The step name follows
        // that count, including the singular "Channel".
        const BulkChangeResult result = ChangeChannels(session, c.selection, {.group = 9}, 0);
        EXPECT_EQ(result.emptySkipped, 1);
        EXPECT_EQ(session.history().UndoName(), c.undoName);
        EXPECT_TRUE(session.document().Changed());
        ASSERT_TRUE(session.Undo());
        // The undo must bring back every channel exactly as a fresh Channels() builds it.
        EXPECT_EQ(session.document().channels, Channels());
        EXPECT_FALSE(session.history().CanUndo());
    }
}

}  // namespace
}  // namespace larkspur
