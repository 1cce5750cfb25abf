/*
 * Checks the one-line print text of a channel and of a menu row. FormatChannelPrintLine reads a
 * channel's records from a ChannelStore built with test::ChannelRecord. FormatMenuPrintLine reads
 * one print row of one bank from a MenuStore for a given radio type. The cases cover tone codes
 * inside and outside their tables, a short record, value fall-backs, the DTMF memory rows and
 * which rows each radio type prints.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/menu/MenuStore.h"
#include "model/print/PrintLines.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::RecordFields;

// A repeater-style record on top of RecordFields defaults. The expected line shows it as group
// [2], FM with 25kHz step, -:600kHz, T:88.5Hz, the name RPT and a trailing star.
RecordFields Repeater()
{
    RecordFields r;
    r.frequency = "00145650000";
    r.mode = '4';
    r.lockOut = '1';
    r.toneType = '1';
    r.shift = '2';
    r.offset = "000600000";
    r.step = "06";
    r.group = '2';
    r.name = "RPT";
    return r;
}

TEST(ChannelPrintLine, ExampleChannels)
{
    ChannelStore channels;
    RecordFields simplex;
    simplex.name = "NAME";
    // A default-built record is 43 characters long; the short-record test below uses a far shorter
    // one.
    ASSERT_EQ(ChannelRecord('0', 0, simplex).size(), 43u);
    channels.SetRecord(0, ChannelSide::Receive, ChannelRecord('0', 0, simplex));
    channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, Repeater()));
    // With no transmit side, only the channel number, group, receive frequency, mode, step and
    // name print.
    EXPECT_EQ(FormatChannelPrintLine(channels, 0), "000 [0] 14.195000MHz USB 1kHz NAME");
    EXPECT_EQ(FormatChannelPrintLine(channels, 5), "005 [2] 145.650000MHz FM 25kHz -:600kHz T:88.5Hz RPT *");
}

TEST(ChannelPrintLine, TransmitSideAndReverse)
{
    ChannelStore channels;
    RecordFields rx = Repeater();
    rx.reverse = '1';
    rx.shift = '1';
    rx.lockOut = '0';
    rx.toneType = '0';
    rx.name = "";
    RecordFields tx = rx;
    tx.frequency = "00007100000";
    tx.mode = '3';
    tx.step = "02";
    channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, rx));
    channels.SetRecord(5, ChannelSide::Transmit, ChannelRecord('1', 5, tx));
    // The transmit frequency, mode and step follow the receive ones, and reverse adds R to the +
    // shift mark. Tone type 0 drops the tone suffix and lock-out 0 drops the star.
    EXPECT_EQ(FormatChannelPrintLine(channels, 5),
              "005 [2] 145.650000MHz FM 25kHz 7.100000MHz CW 5kHz +R:600kHz");
}

// Each tone type reads only its own field. Type 1 uses the tone number (01..39, where 39 gives
// 1750Hz), type 2 the CTCSS number (up to 38) and type 3 the DCS code (000..103). A code outside
// its table, including non-digits, prints ?, and types 0 and 4 add nothing.
TEST(ChannelPrintLine, SignallingCodesInsideAndOutsideTheirTables)
{
    const struct {
        char type;
        std::string tone, ctcss, dcs;
        const char* suffix;
    } cases[] = {
        {'1', "01", "08", "000", " T:67.0Hz"}, {'1', "39", "08", "000", " T:1750Hz"},
        {'1', "00", "08", "000", " T:?"},      {'1', "40", "08", "000", " T:?"},
        {'1', "9x", "08", "000", " T:?"},      {'2', "08", "38", "000", " CT:250.3Hz"},
        {'2', "08", "39", "000", " CT:?"},  // CTCSS has no 1750 Hz burst
        {'2', "08", "00", "000", " CT:?"},     {'3', "08", "08", "000", " DCS:023"},
        {'3', "08", "08", "103", " DCS:754"},  {'3', "08", "08", "104", " DCS:?"},
        {'3', "08", "08", "999", " DCS:?"},    {'0', "00", "00", "999", ""},
        {'4', "08", "08", "000", ""},
    };
    for (const auto& c : cases) {
        RecordFields r;
        r.toneType = c.type;
        r.toneNumber = c.tone;
        r.ctcssNumber = c.ctcss;
        r.dcsCode = c.dcs;
        ChannelStore channels;
        channels.SetRecord(0, ChannelSide::Receive, ChannelRecord('0', 0, r));
        EXPECT_EQ(FormatChannelPrintLine(channels, 0),
                  "000 [0] 14.195000MHz USB 1kHz" + std::string(c.suffix))
            << c.type << " " << c.tone << " " << c.ctcss << " " << c.dcs;
    }
}

TEST(ChannelPrintLine, ShortRecordPrintsWithoutReadingPastIt)
{
    ChannelStore channels;
    channels.SetRecord(3, ChannelSide::Receive, "0003001");
    const std::string line = FormatChannelPrintLine(channels, 3);
    // A seven-character record still gives a line that starts with the channel number and an empty
    // group bracket.
    EXPECT_EQ(line.rfind("003 [] ", 0), 0u) << line;
}

class MenuPrintLineTest : public ::testing::Test {
protected:
    // Every test starts from the K-market defaults. Line prints bank A for type 600, which prints
    // all kMenuPrintRows rows.
    void SetUp() override { menus.LoadMenuDefaults("K"); }
    std::string Line(int printRow, int bank = 0, const char* type = "600")
    {
        return FormatMenuPrintLine(menus, type, bank, printRow);
    }
    MenuStore menus;
};

TEST_F(MenuPrintLineTest, DefaultsAsTheyPrint)
{
    EXPECT_EQ(Line(0), "00:DISPLAY BRIGHTNESS : 3");
    EXPECT_EQ(Line(kMenuPrintRows - 1), "62E:TRANSCEIVER DEFINE : OFF");
    // Print rows 62.. are menu rows 53..: the PF keys are menu rows 67..71.
    const char* pf[] = {" : VOICE1", " : A/B", " : SPLIT", " : VFO/M", " : RX MONI"};
    for (int i = 0; i < 5; ++i) {
        // MenuRowLabel takes a menu row, so the label comes from row 67+i while the print row is 9
        // further on.
        const std::string line = Line(67 + 9 + i);
        EXPECT_EQ(line, MenuRowLabel(67 + i) + pf[i]);
    }
    EXPECT_EQ(Line(88 + 9), "62C:FARLINK TONE FREQUENCY  : 88.5Hz");
    EXPECT_EQ(Line(36), "29B:PLAYBACK INTERVAL : 10s");
    EXPECT_EQ(Line(38), "31:CW RX PITCH/TX SIDETONE FREQUENCY : 800Hz");
    EXPECT_EQ(Line(40), "33:CW WEIGHTING : OFF");
    EXPECT_EQ(Line(79 + 9), "59:PANEL DISPLAY CONTRAST : 8");
    EXPECT_EQ(Line(83 + 9), "61C:REMOTE CONTROL ID CODE : 859");
    EXPECT_EQ(Line(86 + 9), "62A:COMMANDER CALLSIGN : NOCALL");
    EXPECT_EQ(Line(49), "42:FM TONE TYPE : CONST");
    EXPECT_EQ(Line(54 + 9), "45C:PAUSE DURATION FOR STORED DTMF NUMBER : 500ms");
}

TEST_F(MenuPrintLineTest, ValuesAndTheirFallBacks)
{
    // Each row sets one value in bank B and gives the text it prints. Out-of-table values fall
    // back differently per menu: OFF, ?, a bracketed raw value, the raw text itself, or a default
    // such as 1.2 or 0s.
    const struct {
        int menu, sub;
        const char* value;
        int printRow;
        const char* text;
    } cases[] = {
        {0, 0, "4", 0, "00:DISPLAY BRIGHTNESS [4]"},
        {0, 0, "7", 0, "00:DISPLAY BRIGHTNESS : OFF"},
        {0, 0, "", 0, "00:DISPLAY BRIGHTNESS : OFF"},
        {1, 0, "7", 1, "01:KEY ILLUMINATION : OFF"},
        {13, 0, "9", 14, "13:SIDETONE VOLUME : 9"},
        {16, 0, "7", 17, "16:OUTPUT CONFIGURATION FOR SP2 OR HEADPHONES : 7"},
        {29, 1, "9", 36, "29B:PLAYBACK INTERVAL : 9s"},
        {29, 1, "", 36, "29B:PLAYBACK INTERVAL : 0s"},
        {31, 0, "12", 38, "31:CW RX PITCH/TX SIDETONE FREQUENCY : 1000Hz"},
        {33, 0, "01", 40, "33:CW WEIGHTING : 2.5"},
        {33, 0, "16", 40, "33:CW WEIGHTING : 4.0"},
        {33, 0, "99", 40, "33:CW WEIGHTING : 1.2"},
        {42, 0, "0", 49, "42:FM TONE TYPE : BURST"},
        {45, 2, "0", 63, "45C:PAUSE DURATION FOR STORED DTMF NUMBER : 100sm"},
        {45, 2, "6", 63, "45C:PAUSE DURATION FOR STORED DTMF NUMBER : 2000ms"},
        {50, 1, "x", 71, "50B:AF INPUT LEVEL FOR PACKET : x"},
        {50, 5, "1", 75, "50F:DATA TRANSFER RATE; EXTERNAL TNC : 9600bps"},
        {51, 0, "99", 76, "51A:FRONT PANEL PF KEY PROGRAM : OFF"},
        {51, 1, "91", 77, "51B:MIC PF1 KEY PROGRAM : OFF"},
        {51, 2, "05", 78, "51C:MIC PF2 KEY PROGRAM : MENU 05"},
        {59, 0, "15", 88, "59:PANEL DISPLAY CONTRAST : 16"},
        {61, 0, "2", 90, "61A:REPEATER MODE SELECT : CROSS"},
        {62, 2, "39", 97, "62C:FARLINK TONE FREQUENCY  : 1750Hz"},
        {62, 2, "40", 97, "62C:FARLINK TONE FREQUENCY  : ?"},
        {62, 2, "00", 97, "62C:FARLINK TONE FREQUENCY  : ?"},
        {62, 2, "", 97, "62C:FARLINK TONE FREQUENCY  : ?"},
        {62, 4, "3", 99, "62E:TRANSCEIVER DEFINE : T-PORTER"},
    };
    for (const auto& c : cases) {
        menus.SetMenuValue(1, MenuAddress{.menu = c.menu, .sub = c.sub}, c.value);
        EXPECT_EQ(Line(c.printRow, 1), c.text) << c.menu << "/" << c.sub << " = '" << c.value << "'";
        EXPECT_NE(Line(c.printRow, 0), c.text);  // bank A kept its own value
    }
}

// A printed DTMF channel n joins two entries: the code from entry n+10 and the name from entry n.
// With no code, the line ends after the channel number even when a name is set, as entry 4 shows.
// Print rows 52..61 hold channels 0..9.
TEST_F(MenuPrintLineTest, DtmfMemoryLines)
{
    menus.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 3}, "HOME");
    menus.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 13}, "0123456789ABCD*#");
    menus.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 4}, "NOCODE");
    EXPECT_EQ(Line(52 + 3), "45A:DTMF NUMBER MEMORY STORE : 3ch 0123456789ABCD*# Name:HOME");
    EXPECT_EQ(Line(52 + 4), "45A:DTMF NUMBER MEMORY STORE : 4ch ");
    EXPECT_EQ(Line(52), "45A:DTMF NUMBER MEMORY STORE : 0ch ");
    EXPECT_EQ(Line(61), "45A:DTMF NUMBER MEMORY STORE : 9ch ");
    // Row 62 is the first print row after the DTMF channels, 45B.
    EXPECT_EQ(Line(62), "45B:TX SPEED FOR STORED DTMF NUMBER : FAST");
}

TEST_F(MenuPrintLineTest, RowsThatExistForTheRadioType)
{
    // Counts the non-empty rows per radio type: 600 prints all 100, while the others leave some
    // rows empty.
    const struct {
        const char* type;
        int lines;
    } cases[] = {{"600", 100}, {"682", 92}, {"E20", 90}, {"F82", 90}};
    for (const auto& c : cases) {
        int lines = 0;
        for (int row = 0; row < kMenuPrintRows; ++row)
            lines += Line(row, 0, c.type).empty() ? 0 : 1;
        EXPECT_EQ(lines, c.lines) << c.type;
    }
    // Rows outside 0..kMenuPrintRows-1 print as empty text rather than failing.
    EXPECT_EQ(Line(-1), "");
    EXPECT_EQ(Line(kMenuPrintRows), "");
    EXPECT_EQ(Line(90, 0, "E20"), "");
    // On 682, row 91 still prints and row 92 is the first empty one.
    EXPECT_EQ(Line(91, 0, "682"), "61B:TX HOLD; REPEATER : OFF");
    EXPECT_EQ(Line(92, 0, "682"), "");
}

}  // namespace
}  // namespace larkspur
