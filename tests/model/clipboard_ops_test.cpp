/*
 * Drives the channel clipboard. CopyChannel and CutChannel turn a channel into its receive record,
 * a carriage return and its transmit record. A ClipboardBuffer takes that text within a fixed size
 * and hands out its fields. UpdatePasteAvailability refreshes the buffer and decides whether a
 * paste is offered on the target, and PasteChannel writes both slots under the target's channel
 * number. Edits go through DocumentSession::Apply, which returns the edit's result and keeps the
 * step for undo, while program-scan targets need both edges in one band.
 */
#include "model/edit/ClipboardOps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/document/Document.h"
#include "model/session/DocumentSession.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

// The same frequency rule inputs serve every availability check, so only the clipboard text and
// the target vary.
const FrequencyRuleInputs kWideK{"K", true, false, false};

// A record as the radio reports it: frequency, mode, step and name; CTCSS 12, plus shift, group 3.
std::string MakeRecord(char kind, int channel, const char* hz, char mode, const char* step, const char* name)
{
    return test::ChannelRecord(kind, channel,
                               {.frequency = hz,
                                .mode = mode,
                                .toneType = '2',
                                .ctcssNumber = "12",
                                .shift = '1',
                                .step = step,
                                .group = '3',
                                .name = name});
}

struct SplitChannel {
    const char* rxHz;
    const char* txHz;
};

// The two sides differ in frequency, mode and step, so a paste that mixed the sides up would show
// in each of these fields.
void StoreSplit(Document& doc, int channel, SplitChannel c)
{
    doc.channels.SetRecord(channel, ChannelSide::Receive, MakeRecord('0', channel, c.rxHz, '4', "03", "RPT"));
    doc.channels.SetRecord(channel, ChannelSide::Transmit,
                           MakeRecord('1', channel, c.txHz, '2', "01", "RPT"));
}

TEST(ClipboardOps, CopyOfAnEmptyChannelOffersNoPaste)
{
    Document doc;
    const std::string text = CopyChannel(doc, 5);
    // An empty channel copies as the separator alone, because both of its records are empty.
    EXPECT_EQ(text, "\r");
    // Copying never marks the document changed.
    EXPECT_FALSE(doc.Changed());

    ClipboardBuffer buffer;
    // No target accepts it, regular or scan, at either end or in the middle of the channel range.
    for (const int target : {0, 120, 289, 290, 299})
        EXPECT_FALSE(UpdatePasteAvailability(buffer, text, target, kWideK)) << target;
    // The buffer still took the one-character text, even though no paste is offered.
    EXPECT_EQ(buffer.Text().size(), 1u);
}

TEST(ClipboardOps, CopyOrCutThenPasteMovesASplitChannel)
{
    for (const bool cut : {false, true}) {
        // Through the session, as the window's commands go.
        DocumentSession session;
        Document start;
        StoreSplit(start, 10, {"00145000000", "00145600000"});
        session.Replace(start);
        // This is a reference, so it follows the session's document through every Apply.
        const Document& doc = session.document();
        // A copy taken before the edits, used to compare the source channel afterwards.
        const Document before = doc;

        ClipboardBuffer buffer;
        // Cut runs as an undoable step and returns the same text Copy would, so both paths feed
        // the same paste.
        const std::string text = cut ? session.Apply(CutStep(),
                                                     [](Document& edited) { return CutChannel(edited, 10); })
                                     : CopyChannel(doc, 10);
        EXPECT_EQ(doc.Changed(), cut);
        ASSERT_TRUE(UpdatePasteAvailability(buffer, text, 20, kWideK));
        EXPECT_TRUE(session.Apply(PasteStep(),
                                  [&buffer](Document& edited) { return PasteChannel(edited, 20, buffer); }));

        EXPECT_TRUE(doc.Changed());
        // The pasted records carry the target's channel number in place of the source's.
        EXPECT_EQ(doc.channels.Record(20, ChannelSide::Receive),
                  MakeRecord('0', 20, "00145000000", '4', "03", "RPT"));
        EXPECT_EQ(doc.channels.Record(20, ChannelSide::Transmit),
                  MakeRecord('1', 20, "00145600000", '2', "01", "RPT"));
        // Copy leaves the source as it was; cut empties both of its slots.
        for (const ChannelSide side : {ChannelSide::Receive, ChannelSide::Transmit})
            EXPECT_EQ(doc.channels.Record(10, side), cut ? "" : before.channels.Record(10, side)) << cut;
    }
}

TEST(ClipboardOps, PasteReplacesTheWholeTargetChannel)
{
    Document doc;
    doc.channels.SetRecord(1, ChannelSide::Receive, MakeRecord('0', 1, "00007050000", '1', "00", "DX"));
    StoreSplit(doc, 30, {"00145000000", "00145600000"});

    ClipboardBuffer buffer;
    buffer.Take(CopyChannel(doc, 1));
    // The source has no transmit record, so the paste empties the target's old one instead of
    // leaving it beside the new receive record.
    ASSERT_TRUE(PasteChannel(doc, 30, buffer));
    EXPECT_EQ(doc.channels.Record(30, ChannelSide::Receive),
              MakeRecord('0', 30, "00007050000", '1', "00", "DX"));
    EXPECT_EQ(doc.channels.Record(30, ChannelSide::Transmit), "");
}

TEST(ClipboardOps, ProgramScanChannelsTakeOnlyBothEdgesInOneBand)
{
    struct Case {
        const char* what;
        const char* rxHz;
        const char* txHz;
        int target;
        bool offered;
    };
    // 145 and 146 MHz count as one band, while 145 and 435 MHz do not, and a simplex channel gives
    // no second edge. On regular channel 100, cross-band split and simplex are both still offered.
    const Case cases[] = {
        {"split in one band", "00145000000", "00146000000", 295, true},
        {"split across bands", "00145000000", "00435000000", 295, false},
        {"simplex", "00145000000", nullptr, 295, false},
        {"split across bands, regular target", "00145000000", "00435000000", 100, true},
        {"simplex, regular target", "00145000000", nullptr, 100, true},
    };
    for (const Case& c : cases) {
        Document doc;
        if (c.txHz)
            StoreSplit(doc, 10, {c.rxHz, c.txHz});
        else
            doc.channels.SetRecord(10, ChannelSide::Receive, MakeRecord('0', 10, c.rxHz, '4', "03", "RPT"));
        ClipboardBuffer buffer;
        EXPECT_EQ(UpdatePasteAvailability(buffer, CopyChannel(doc, 10), c.target, kWideK), c.offered)
            << c.what;
    }
}

TEST(ClipboardOps, PastedScanEdgesKeepTheReceiveSettings)
{
    Document doc;
    StoreSplit(doc, 10, {"00145000000", "00146000000"});
    ClipboardBuffer buffer;
    buffer.Take(CopyChannel(doc, 10));

    // The open edge is the copied receive record, unchanged except for the channel number.
    ASSERT_TRUE(PasteChannel(doc, 295, buffer));
    EXPECT_EQ(doc.channels.Record(295, ChannelSide::Receive),
              MakeRecord('0', 295, "00145000000", '4', "03", "RPT"));
    // The close edge: the copied receive record at the copied transmit frequency.
    EXPECT_EQ(doc.channels.Record(295, ChannelSide::Transmit),
              MakeRecord('1', 295, "00146000000", '4', "03", "RPT"));

    // Pasted back onto a regular channel, the scan channel becomes a split channel ending at its close edge.
    buffer.Take(CopyChannel(doc, 295));
    // The scan channel's close edge becomes the transmit record, so the split ends at 146 MHz with
    // the receive side's mode 4 and step 03.
    ASSERT_TRUE(PasteChannel(doc, 7, buffer));
    EXPECT_EQ(doc.channels.Record(7, ChannelSide::Transmit),
              MakeRecord('1', 7, "00146000000", '4', "03", "RPT"));
}

TEST(ClipboardOps, ForeignOrBrokenClipboardDataStaysBounded)
{
    ClipboardBuffer buffer;
    // Longer text is cut to one character under the buffer size.
    buffer.Take(std::string(150, '7'));
    EXPECT_EQ(buffer.Text().size(), kClipboardBufferSize - 1);
    EXPECT_EQ(buffer.Field(ChannelField::RxRecord), "");  // no separator: no fields

    // The NUL ends the buffer's text, so the tail never reaches a field.
    buffer.Take(std::string("0001\r1001") + '\0' + "tail");
    EXPECT_EQ(buffer.Text(), "0001\r1001");

    // A receive part longer than a slot gives no more than a whole-record copy.
    const std::string longReceive(80, '5');
    buffer.Take(longReceive + "\r");
    EXPECT_EQ(buffer.Field(ChannelField::RxRecord), longReceive.substr(0, kWholeRecordLength));

    // Without a separator nothing is pasted, but the document still counts as edited, with no step
    // to undo.
    DocumentSession session;
    const Document& doc = session.document();
    buffer.Take("no separator here");
    // Availability on a regular target does not look for the separator, yet PasteChannel refuses
    // the text and returns false.
    EXPECT_TRUE(PasteAvailable(buffer, 3, kWideK));
    EXPECT_FALSE(session.Apply(PasteStep(),
                               [&buffer](Document& edited) { return PasteChannel(edited, 3, buffer); }));
    EXPECT_TRUE(doc.Changed());
    EXPECT_FALSE(session.history().CanUndo());
    EXPECT_FALSE(doc.channels.InUse(3));

    // Long enough for a scan channel but with no transmit record: not offered there.
    buffer.Take(std::string(60, '0') + "\r");
    // A scan target needs a transmit part, and sixty zeros before the separator make only a
    // receive part.
    EXPECT_FALSE(PasteAvailable(buffer, 290, kWideK));
}

// Another program's data with a transmit part too short to hold a whole frequency: a close edge made
// of it would have every field after the frequency moved. Not offered on a scan channel; pasted all
// the same, only the open edge is stored.
TEST(ClipboardOps, ShortTransmitPartMakesNoScanEdge)
{
    // The record is stored under channel 292 and pasted onto 291, so the rewritten channel number
    // shows in the result.
    const std::string receive = MakeRecord('0', 292, "00014000000", '2', "00", "M");
    for (const std::string& transmit :
         {std::string("1292000"), std::string("1292"), std::string("12920001400")}) {
        SCOPED_TRACE(transmit);
        ClipboardBuffer buffer;
        EXPECT_FALSE(UpdatePasteAvailability(buffer, receive + "\r" + transmit, 291, kWideK));
        Document doc;
        // The paste still succeeds on the scan channel: it stores the receive record and leaves
        // the transmit slot empty.
        ASSERT_TRUE(PasteChannel(doc, 291, buffer));
        EXPECT_EQ(doc.channels.Record(291, ChannelSide::Receive),
                  MakeRecord('0', 291, "00014000000", '2', "00", "M"));
        EXPECT_EQ(doc.channels.Record(291, ChannelSide::Transmit), "");
    }
}

TEST(ClipboardOps, BufferKeepsTheLastChannelWhenTheClipboardHasNone)
{
    Document doc;
    StoreSplit(doc, 10, {"00145000000", "00145600000"});
    ClipboardBuffer buffer;
    ASSERT_TRUE(UpdatePasteAvailability(buffer, CopyChannel(doc, 10), 0, kWideK));
    // With no clipboard text, the buffer keeps the last channel it took and still offers it.
    EXPECT_TRUE(UpdatePasteAvailability(buffer, std::nullopt, 0, kWideK));
    EXPECT_EQ(buffer.Field(ChannelField::TxFrequency), "00145600000");
}

TEST(ClipboardOps, DeleteEmptiesTheSelectedChannels)
{
    DocumentSession session;
    Document start;
    for (const int channel : {4, 5, 6})
        StoreSplit(start, channel, {"00145000000", "00145600000"});
    session.Replace(start);
    const Document& doc = session.document();
    session.Apply(DeleteStep(),
                  [](Document& edited) { DeleteChannels(edited, 5, 6); });
    EXPECT_TRUE(doc.Changed());
    EXPECT_TRUE(doc.channels.InUse(4));
    for (const int channel : {5, 6}) {
        EXPECT_EQ(doc.channels.Record(channel, ChannelSide::Receive), "");
        EXPECT_EQ(doc.channels.Record(channel, ChannelSide::Transmit), "");
    }

    DocumentSession emptySession;
    // Past the last channel: nothing to clear there, and still an edit.
    emptySession.Apply(DeleteStep(),
                       [](Document& edited) { DeleteChannels(edited, 298, 400); });
    EXPECT_TRUE(emptySession.document().Changed());
}

}  // namespace
}  // namespace larkspur
