// Checking a write by reading it back: a write of each mode into the simulated radio reads back
// without a difference, a channel the radio lost is the one difference, and only the written part
// counts (never the comment, nor the menu rows every read sets itself).
#include "model/edit/RadioComparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/radio/ReadEngine.h"
#include "model/radio/WriteEngine.h"
#include "sim/RadioModel.h"
#include "tests/support/TransferScript.h"

namespace larkspur {
namespace {

using test::ChannelRecord;

constexpr MenuAddress kMenu61A{.menu = 61}, kMenu61E{.menu = 61, .sub = 4}, kMenu62E{.menu = 62, .sub = 4};

// Channels of every shape the read treats apart (simplex, split, a transmit side that repeats the
// receive side, a program-scan edge) and menus that hold no "0" anywhere, the preset rows included.
Document Written()
{
    Document doc;
    doc.channels.SetRecord(0, ChannelSide::Receive, ChannelRecord('0', 0, 14'195'000, "HOME"));
    doc.channels.SetRecord(2, ChannelSide::Receive, ChannelRecord('0', 2, 145'500'000, "RPT"));
    doc.channels.SetRecord(2, ChannelSide::Transmit, ChannelRecord('1', 2, 144'900'000, "RPT"));
    doc.channels.SetRecord(7, ChannelSide::Receive, ChannelRecord('0', 7, 430'000'000, "UHF"));
    doc.channels.SetRecord(7, ChannelSide::Transmit, ChannelRecord('1', 7, 430'000'000, "UHF"));
    doc.channels.SetRecord(290, ChannelSide::Receive, ChannelRecord('0', 290, 7'000'000));
    doc.channels.SetRecord(290, ChannelSide::Transmit, ChannelRecord('1', 290, 7'200'000));
    for (int bank = 0; bank < 2; ++bank) {
        MenuAddress at;
        int i = 0;
        do
            doc.menus.SetMenuValue(bank, at, std::to_string((i++ * 5 + bank) % 9 + 1));
        while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
    doc.SetComment("never in the radio");
    return doc;
}

// A radio that holds channels the document does not.
RadioModel UsedRadio()
{
    RadioModel radio;
    radio.setChannel(2, 0, ChannelRecord('0', 2, 3'500'000));
    radio.setChannel(150, 0, ChannelRecord('0', 150, 28'000'000));
    return radio;
}

// Writes `doc` in `mode` into `radio`, then reads the same part back into a copy of it, as the
// program checks a write.
Document WriteAndReadBack(RadioModel& radio, const Document& doc, TransferMode mode)
{
    test::TransferRig<WriteEngine> write;
    write.radio = radio;
    write.doc = doc;
    EXPECT_EQ(write.Transfer(mode), TransferResult::Completed);
    test::TransferRig<ReadEngine> read;
    read.radio = write.radio;
    read.doc = doc;
    EXPECT_EQ(read.Transfer(mode), TransferResult::Completed);
    radio = read.radio;
    return read.doc;
}

std::vector<std::string> Lines(const std::vector<DocumentDifference>& differences)
{
    return DifferenceLines(differences);
}

TEST(RadioComparison, EachModeWrittenIntoTheRadioReadsBackWithoutADifference)
{
    for (const test::ModeCase& c : test::kModeCases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        RadioModel radio = UsedRadio();
        const Document written = Written();
        const Document readBack = WriteAndReadBack(radio, written, c.mode);
        EXPECT_EQ(Lines(CompareWithRadio(written, readBack, c.mode)), std::vector<std::string>{});
        // Compared as they stand, what the read-back cannot see would be reported although the write
        // put the document's values there: the transmit side of channel 7 that repeats its receive
        // side (three fields), and the three preset rows of each bank, which the read-back itself set
        // to "0" before it read the bank.
        const std::vector<std::string> plain =
            Lines(CompareDocuments(written, readBack, TransferredParts(c.mode)));
        EXPECT_EQ(plain.size(), (c.channels ? 3u : 0u) + (c.menus ? 6u : 0u)) << ::testing::PrintToString(plain);
        if (c.menus) {
            for (int bank = 0; bank < 2; ++bank)
                for (const MenuAddress& at : {kMenu61A, kMenu61E, kMenu62E})
                    EXPECT_EQ(radio.menuValue(bank, at), "0");
        }
    }
}

TEST(RadioComparison, AChannelTheRadioDidNotStoreIsTheDifference)
{
    struct Case {
        TransferMode mode;
        int dropped;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // The radio keeps its old channel 2, a plain 80 m channel, where the split 2 m repeater went.
        {TransferMode::Memory, 2,
         {"channel 002: frequency 145.500000 MHz \u2192 3.500000 MHz", "channel 002: name RPT \u2192 (empty)",
          "channel 002: transmit frequency 144.900000 MHz \u2192 (empty)",
          "channel 002: transmit mode FM \u2192 (empty)", "channel 002: transmit step 5kHz \u2192 (empty)"}},
        // Channel 0 was empty in the radio and stays so: the whole channel is the difference.
        {TransferMode::All, 0, {"channel 000: [0] 14.195000MHz FM 5kHz HOME \u2192 (empty)"}},
        // Menus only: the channels were not written, so no channel counts.
        {TransferMode::Menu, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        RadioModel radio = UsedRadio();
        radio.setFaults(RadioFaults{.dropWriteChannel = c.dropped});
        const Document written = Written();
        const Document readBack = WriteAndReadBack(radio, written, c.mode);
        const std::vector<std::string> lines = Lines(CompareWithRadio(written, readBack, c.mode));
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(RadioComparison, OnlyTheWrittenPartIsCompared)
{
    Document written = Written();
    written.menus.SetMenuValue(1, MenuAddress{.menu = 1}, "1");
    Document readBack = written;
    readBack.channels.SetRecord(9, ChannelSide::Receive, ChannelRecord('0', 9, 50'100'000));
    readBack.menus.SetMenuValue(1, MenuAddress{.menu = 1}, "0");
    readBack.SetComment("");
    // What every read does by itself: the preset rows at "0", the repeated transmit side not kept.
    for (int bank = 0; bank < 2; ++bank)
        for (const MenuAddress& at : {kMenu61A, kMenu61E, kMenu62E})
            readBack.menus.SetMenuValue(bank, at, "0");
    readBack.channels.SetRecord(7, ChannelSide::Transmit, "");

    struct Case {
        TransferMode mode;
        bool channel;
        bool menu;
    };
    for (const Case& c : {Case{TransferMode::All, true, true}, Case{TransferMode::Memory, true, false},
                          Case{TransferMode::Menu, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const std::vector<std::string> lines = Lines(CompareWithRadio(written, readBack, c.mode));
        std::vector<std::string> expected;
        if (c.channel)
            expected.push_back("channel 009: (empty) \u2192 [0] 50.100000MHz FM 5kHz");
        if (c.menu)
            expected.push_back("Menu B 01:KEY ILLUMINATION: ON \u2192 OFF");
        EXPECT_EQ(lines, expected);
    }
}

}  // namespace
}  // namespace larkspur
