// Cut, Copy, Paste and Delete of several channels: a run pasted from the current channel on, never
// into or out of the program-scan channels, and the run as CSV rows for spreadsheets and back.
#include "model/edit/ChannelRunClipboard.h"
#include "model/interchange/ChannelListText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/interchange/ChannelCsv.h"
#include "model/session/DocumentSession.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

// Frequency rules shared by every paste check and CSV read in this file, so the cases differ only
// in their channels.
const FrequencyRuleInputs kWideK{"K", true, false, false};

// FM sides with the plain tone, shift and step values, as the channel editor writes them.
std::string Side(char side, int channel, long long hz, const std::string& name)
{
    // Every record of the file is built here, so two records differ only in side, channel,
    // frequency and name; the checks below compare records by their text from the fifth character
    // on, since the first four hold the side and the channel number.
    return test::ChannelRecord(side, channel, {.frequency = test::FrequencyDigits(hz), .mode = '4', .name = name});
}

void StoreSimplex(Document& doc, int channel, long long hz, const std::string& name)
{
    doc.channels.SetRecord(channel, ChannelSide::Receive, Side('0', channel, hz, name));
}

// For channels 290 and 291 the two sides are the scan edges: the open edge on receive and the
// close edge on transmit.
void StoreTwoSides(Document& doc, int channel, long long rxHz, long long txHz)
{
    StoreSimplex(doc, channel, rxHz, "TWO");
    doc.channels.SetRecord(channel, ChannelSide::Transmit, Side('1', channel, txHz, "TWO"));
}

// Channels 10 (simplex), 11 (empty), 12 (split); scan channels 290 and 291; simplex 280-289.
Document Sample()
{
    // Channel 11 is left empty so a copied run can hold a channel not in use.
    Document doc;
    StoreSimplex(doc, 10, 145500000, "TEN");
    StoreTwoSides(doc, 12, 145000000, 145600000);
    StoreTwoSides(doc, 290, 144000000, 146000000);
    StoreTwoSides(doc, 291, 430000000, 440000000);
    // Fills 280-289 with distinct frequencies, e.g. channel 280 gets 433000000 + 25000 * 280 =
    // 440000000 Hz.
    for (int channel = 280; channel < 290; ++channel)
        StoreSimplex(doc, channel, 433000000 + 25000LL * channel, "LOW");
    return doc;
}

// fitting is checked only for the two refusals that run past an end, and channel only for
// NoScanEdges.
struct RunPasteCase {
    const char* what;
    std::vector<int> copied;
    int first;
    RunPasteRefusal refusal;
    int fitting;
    int channel;
};

TEST(ChannelRunClipboard, APasteStaysOnItsSideOfTheProgramScanChannels)
{
    const Document doc = Sample();
    // The channels fitting before a limit are counted from first: three channels from 288 need
    // 288-290, so two fit; two channels from 299 need 299 and 300, so one fits. For {12, 280} from
    // 294, channel 12 has two sides and takes 294, but simplex 280 lands on 295, which is the
    // channel named.
    const std::vector<RunPasteCase> cases = {
        {"three regular channels", {10, 11, 12}, 20, RunPasteRefusal::None, 0, -1},
        {"ending on 289", {10, 11, 12}, 287, RunPasteRefusal::None, 0, -1},
        {"one past 289", {10, 11, 12}, 288, RunPasteRefusal::PastProgramScan, 2, -1},
        {"from 289", {280, 281}, 289, RunPasteRefusal::PastProgramScan, 1, -1},
        {"scan channels among scan channels", {290, 291}, 298, RunPasteRefusal::None, 0, -1},
        {"past 299", {290, 291}, 299, RunPasteRefusal::PastLastChannel, 1, -1},
        {"scan channels onto regular ones", {290, 291}, 0, RunPasteRefusal::None, 0, -1},
        // The run goes in channel order: simplex 10 first, which no scan channel takes.
        {"a simplex channel onto a scan channel", {290, 10}, 295, RunPasteRefusal::NoScanEdges, 0, 295},
        {"a simplex channel further on", {12, 280}, 294, RunPasteRefusal::NoScanEdges, 0, 295},
        {"edges in two bands onto a scan channel", {12, 290}, 294, RunPasteRefusal::None, 0, -1},
        {"nothing copied", {}, 5, RunPasteRefusal::Nothing, 0, -1},
    };
    for (const RunPasteCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The run is copied from a const document, so the check works on the run alone and changes
        // nothing.
        const RunPasteCheck check = CheckRunPaste(CopyChannelRun(doc, c.copied), c.first, kWideK);
        EXPECT_EQ(check.refusal, c.refusal);
        if (c.refusal == RunPasteRefusal::PastProgramScan || c.refusal == RunPasteRefusal::PastLastChannel) {
            EXPECT_EQ(check.fitting, c.fitting);
        }
        if (c.refusal == RunPasteRefusal::NoScanEdges) {
            EXPECT_EQ(check.channel, c.channel);
        }
    }
    // 145.0 and 145.6 MHz lie in one band; 430 and 440 MHz in another from 144 MHz.
    Document mixed;
    // Both sides exist here, so the refusal comes from the bands alone, unlike {12, 290} above,
    // which is accepted.
    StoreTwoSides(mixed, 1, 145000000, 435000000);
    EXPECT_EQ(CheckRunPaste(CopyChannelRun(mixed, {1}), 290, kWideK).refusal, RunPasteRefusal::NoScanEdges);
}

TEST(ChannelRunClipboard, CopyAndPasteARunAsOneStep)
{
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "copy");
        DocumentSession session;
        Document start = Sample();
        // Channel 21 is in use so that the empty channel 11, which lands on 21, can be seen to
        // empty it.
        StoreSimplex(start, 21, 7000000, "GONE");
        session.Replace(start);
        // Taken after Replace, so the final comparison includes channel 21.
        const Document before = session.document();
        std::vector<std::string> run;
        // The cut goes through Apply to become an undo step named "Cut"; the copy only reads the
        // document. The run is asked for as {12, 10, 11}, but 10 lands on 20 and 12 on 22, so the
        // run is taken in channel order.
        if (cut)
            run = session.Apply(CutStep(), [](Document& doc) { return CutChannelRun(doc, {12, 10, 11}); });
        else
            run = CopyChannelRun(session.document(), {12, 10, 11});
        // Through the clipboard's data and back.
        run = SplitChannelRun(JoinChannelRun(run));
        // The empty channel 11 survives the round trip as an entry of its own.
        ASSERT_EQ(run.size(), 3u);
        session.Apply(PasteStep(), [&run](Document& doc) { PasteChannelRun(doc, 20, run); });
        const ChannelStore& after = session.document().channels;
        EXPECT_EQ(after.Record(20, ChannelSide::Receive), "0020" + before.channels.Record(10, ChannelSide::Receive).substr(4));
        EXPECT_EQ(after.Record(20, ChannelSide::Transmit), "");
        EXPECT_FALSE(after.InUse(21));  // the empty channel of the run empties its target
        EXPECT_EQ(after.Record(22, ChannelSide::Transmit), "1022" + before.channels.Record(12, ChannelSide::Transmit).substr(4));
        EXPECT_EQ(after.InUse(10), !cut);
        EXPECT_EQ(after.InUse(12), !cut);
        EXPECT_EQ(session.history().UndoName(), "Paste");
        // The paste is undone first and the cut after it, and only then do the channels match
        // those from before the cut or copy.
        ASSERT_TRUE(session.Undo());
        if (cut) {
            EXPECT_EQ(session.history().UndoName(), "Cut");
            ASSERT_TRUE(session.Undo());
        }
        EXPECT_EQ(session.document().channels, before.channels);
    }
}

TEST(ChannelRunClipboard, DeleteEmptiesEverySelectedChannel)
{
    Document doc = Sample();
    // The numbers 400 and -1 lie outside the channels; the listed channels are still emptied, and
    // 291, not listed, stays in use.
    DeleteChannelRun(doc, {290, 10, 12, 400, -1});
    for (const int channel : {10, 12, 290})
        EXPECT_FALSE(doc.channels.InUse(channel)) << channel;
    // Deleting a scan channel also clears its transmit side, which holds the close edge.
    EXPECT_EQ(doc.channels.Record(290, ChannelSide::Transmit), "");
    EXPECT_TRUE(doc.channels.InUse(291));
}

TEST(ChannelRunClipboard, ClipboardDataIsBounded)
{
    // Texts without their separator end the run; longer texts are cut as the single buffer cuts them.
    const std::string longText = "0001" + std::string(200, '7') + "\r1001";
    // The first text has 4 + 200 + 5 = 209 characters and is cut to 99. The bare "\r" between the
    // two line ends is a text of its own, and the run ends before "no separator", so "0002x" never
    // enters it.
    const std::vector<std::string> run = SplitChannelRun(longText + "\n\r\nno separator\n0002x\r\n");
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[0].size(), 99u);
    EXPECT_EQ(run[1], "\r");
    std::string many;
    // However many separators arrive, the run holds no more than kChannelCount entries.
    for (int i = 0; i < 400; ++i)
        many += "\r\n";
    EXPECT_EQ(SplitChannelRun(many).size(), static_cast<std::size_t>(kChannelCount));
}

ChannelCsvImport ImportText(const std::string& text, int first)
{
    // The pasted text is first turned into CSV and read with the same rules as a file; the rows
    // are renumbered from first only after that reading.
    std::istringstream in(ChannelListTextAsCsv(text));
    ChannelCsvImport import = ReadChannelCsv(in, kWideK);
    PlaceImportFrom(import, first);
    return import;
}

TEST(ChannelRunClipboard, CsvRowsReadBackFromTheCurrentChannelOn)
{
    const Document doc = Sample();
    // The empty channel 11 gives no row, and rows follow channel order, so row 0 comes from 10 and
    // row 1 from 12.
    const std::string csv = ChannelRowsCsv(doc.channels, {12, 10, 11}, kWideK);
    // A header and the two channels in use.
    EXPECT_EQ(csv.rfind("Location,Name,Frequency", 0), 0u);
    const ChannelCsvImport import = ImportText(csv, 100);
    ASSERT_TRUE(import.fileError.empty()) << import.fileError;
    ASSERT_EQ(import.channels.size(), 2u);
    // Unlike the run paste, where 11 emptied channel 21, the rows here are numbered 100 and 101
    // with no gap.
    EXPECT_EQ(import.channels[0].channel, 100);
    EXPECT_EQ(import.channels[0].receive, "0100" + doc.channels.Record(10, ChannelSide::Receive).substr(4));
    EXPECT_EQ(import.channels[1].channel, 101);
    EXPECT_EQ(import.channels[1].transmit, "1101" + doc.channels.Record(12, ChannelSide::Transmit).substr(4));
    const std::vector<std::string> run = ImportAsRun(import);
    EXPECT_EQ(CheckRunPaste(run, 100, kWideK).refusal, RunPasteRefusal::None);
    // Two entries from 289 would need 289 and 290, the first program-scan channel.
    EXPECT_EQ(CheckRunPaste(run, 289, kWideK).refusal, RunPasteRefusal::PastProgramScan);
}

struct SpreadsheetCase {
    const char* what;
    std::string text;
    std::vector<std::string> names;  // the channels that land, from channel 40 on
};

TEST(ChannelRunClipboard, SpreadsheetRowsGoThroughTheListRules)
{
    // The refused row at 9999.0 is left out, so GOOD lands on 40 and not on 41.
    const std::vector<SpreadsheetCase> cases = {
        {"tab-separated with a header",
         "Location\tName\tFrequency\tMode\r\n7\tRPT, A\t145.500000\tFM\r\n8\tSIMPLEX\t145.550000\tFM\r\n",
         {"RPT, A", "SIMPLEX"}},
        {"comma rows without a header, in the column order", "3,ALPHA,145.600000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM\n",
         {"ALPHA"}},
        {"a refused row is left out", "Location\tName\tFrequency\tMode\n1\tBAD\t9999.0\tFM\n2\tGOOD\t14.195\tUSB\n",
         {"GOOD"}},
    };
    for (const SpreadsheetCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ChannelCsvImport import = ImportText(c.text, 40);
        ASSERT_TRUE(import.fileError.empty()) << import.fileError;
        ASSERT_EQ(import.channels.size(), c.names.size());
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            // The landing channels depend only on the row order from 40 on; the Location column (7
            // and 8, 3, or 2) is not used.
            EXPECT_EQ(import.channels[i].channel, 40 + static_cast<int>(i));
            // For i = 0 this builds "40" with "0" put in front, which is "040".
            EXPECT_EQ(ExtractField(import.channels[i].receive, ChannelField::Number),
                      std::to_string(40 + static_cast<int>(i)).insert(0, "0"));
            EXPECT_EQ(ExtractField(import.channels[i].receive, ChannelField::Name), c.names[i]);
        }
    }
}

}  // namespace
}  // namespace larkspur
