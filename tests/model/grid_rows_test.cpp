// The texts of the channel grid and the status panels, from records as the radio stores them.
#include "model/memory/GridRows.h"

#include "tests/support/ChannelRecord.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::RecordFields;

// Fills one channel of each kind in a single store, then checks each row whole. A row's eight
// texts are, in order: lock-out mark, three-digit number, group, receive frequency and mode,
// transmit frequency and mode, and name.
TEST(GridRows, RowsShowWhatEachKindOfChannelHolds)
{
    ChannelStore store;
    // Only group and name are set, so the other fields keep their RecordFields defaults; case 0
    // shows these read back as 14.195000 and USB.
    RecordFields simplex;
    simplex.group = '3';
    simplex.name = "HOME";
    store.SetRecord(0, ChannelSide::Receive, ChannelRecord('0', 0, simplex));

    RecordFields splitRx;
    // Frequencies are eleven digits in hertz and show as megahertz with six decimals: 00145500000
    // is 145,500,000 Hz, shown as 145.500000.
    splitRx.frequency = "00145500000";
    splitRx.mode = '4';
    // The transmit side copies the receive fields and changes only frequency and mode, so row 10
    // shows both modes, FM for '4' and AM for '5'.
    RecordFields splitTx = splitRx;
    splitTx.frequency = "00435000000";
    splitTx.mode = '5';
    store.SetRecord(10, ChannelSide::Receive, ChannelRecord('0', 10, splitRx));
    store.SetRecord(10, ChannelSide::Transmit, ChannelRecord('1', 10, splitTx));

    RecordFields lockedOut;
    lockedOut.lockOut = '1';
    lockedOut.mode = '8';  // not a mode: shown as LSB
    store.SetRecord(20, ChannelSide::Receive, ChannelRecord('0', 20, lockedOut));

    // Channel 295 holds its receive record as one edge and its transmit record as the other; the
    // grid still shows them in the receive and transmit columns.
    RecordFields open, close;
    open.frequency = "00144000000";
    close.frequency = "00146000000";
    store.SetRecord(295, ChannelSide::Receive, ChannelRecord('0', 295, open));
    store.SetRecord(295, ChannelSide::Transmit, ChannelRecord('1', 295, close));

    // Only a transmit record: not in use, so nothing but the number shows.
    store.SetRecord(30, ChannelSide::Transmit, ChannelRecord('1', 30, splitTx));

    struct Case {
        int channel;
        ChannelGridRow expected;
    };
    // Channel 299 is never set, so its row, like channel 30's, holds only the zero-padded number.
    const Case cases[] = {
        {0, {"", "000", "3", "14.195000", "USB", "", "", "HOME"}},
        {10, {"", "010", "0", "145.500000", "FM", "435.000000", "AM", ""}},
        {20, {"*", "020", "0", "14.195000", "LSB", "", "", ""}},
        {295, {"", "295", "0", "144.000000", "USB", "146.000000", "USB", ""}},
        {30, {"", "030", "", "", "", "", "", ""}},
        {299, {"", "299", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatChannelGridRow(store, c.channel), c.expected) << "channel " << c.channel;
}

// The ten-character name "ABCDEFGHIJ" keeps only its first seven characters, "ABCDEFG", in the
// name column.
TEST(GridRows, ANameLongerThanSevenCharactersIsCutAtTheField)
{
    ChannelStore store;
    RecordFields f;
    f.name = "ABCDEFGHIJ";
    store.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, f));
    EXPECT_EQ(FormatChannelGridRow(store, 5)[kNameColumn], "ABCDEFG");
}

// The three panel texts are, in order: the offset, the shift sign with the reverse mark, and the
// tone. Default fields give simplex with no tone, so all three are empty, and a plus shift alone
// shows the default offset as 600kHz.
TEST(GridRows, StatusPanelsDescribeShiftReverseAndTone)
{
    struct Case {
        const char* what;
        RecordFields fields;
        std::array<std::string, 3> expected;
    };
    // Builds a RecordFields from defaults and applies one lambda's changes, so each case states
    // only the fields it alters.
    auto with = [](auto change) {
        RecordFields f;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"simplex, no tone", RecordFields{}, {"", "", ""}},
        {"plus shift", with([](RecordFields& f) { f.shift = '1'; }), {"Offset : 600kHz", "+", ""}},
        {"minus shift, reverse, tone",
         with([](RecordFields& f) {
             // Shift '2' shows "-" and reverse adds " R" after it. Tone type '1' with the default
             // tone number shows 88.5Hz.
             f.shift = '2';
             f.reverse = '1';
             f.toneType = '1';
             // The nine-digit offset is in hertz: 005000000 is 5,000,000 Hz, shown as 5000kHz.
             f.offset = "005000000";
         }),
         {"Offset : 5000kHz", "- R", "T : 88.5Hz"}},
        {"special minus shift hides the offset",
         with([](RecordFields& f) { f.shift = '3'; }),
         {"", "- -", ""}},
        {"reverse on simplex", with([](RecordFields& f) { f.reverse = '1'; }), {"", " R", ""}},
        {"tone burst",
         with([](RecordFields& f) {
             f.toneType = '1';
             f.toneNumber = "39";
         }),
         {"", "", "T : 1750Hz"}},
        {"ctcss",
         with([](RecordFields& f) {
             f.toneType = '2';
             f.ctcssNumber = "38";
         }),
         {"", "", "CT : 250.3Hz"}},
        {"dcs",
         with([](RecordFields& f) {
             f.toneType = '3';
             f.dcsCode = "103";
         }),
         {"", "", "DCS : 754"}},
        // Numbers the radio never stores must not read outside a table.
        {"tone 00",
         with([](RecordFields& f) {
             f.toneType = '1';
             f.toneNumber = "00";
         }),
         {"", "", "T : ?"}},
        {"ctcss 39",
         with([](RecordFields& f) {
             f.toneType = '2';
             f.ctcssNumber = "39";
         }),
         {"", "", "CT : ?"}},
        {"dcs 104",
         with([](RecordFields& f) {
             f.toneType = '3';
             f.dcsCode = "104";
         }),
         {"", "", "DCS : ?"}},
        {"dcs garbage",
         with([](RecordFields& f) {
             f.toneType = '3';
             f.dcsCode = "1x3";
         }),
         {"", "", "DCS : ?"}},
    };
    // Each case gets a fresh store, so no field from an earlier case carries into the next.
    for (const Case& c : cases) {
        ChannelStore store;
        store.SetRecord(7, ChannelSide::Receive, ChannelRecord('0', 7, c.fields));
        EXPECT_EQ(FormatChannelStatus(store, 7), c.expected) << c.what;
    }
}

TEST(GridRows, ShortRecordsGiveEmptyPanelsWithoutReadingPastTheirEnd)
{
    ChannelStore store;
    // Channel 0 has no record at all, so all three panels are empty.
    EXPECT_EQ(FormatChannelStatus(store, 0), (std::array<std::string, 3>{"", "", ""}));
    // A record cut off inside the offset: a plus shift with a one-digit offset shows no offset.
    // clang-format off
    store.SetRecord(1, ChannelSide::Receive,
                    std::string("0001") + "00014195000" +
                        "2" "0" "0" "08" "08" "000" "0" "1" "0");
    // clang-format on
    EXPECT_EQ(FormatChannelStatus(store, 1), (std::array<std::string, 3>{"", "+", ""}));
}

// Each sentence starts with the channel number, group, receive frequency and mode. It then adds,
// after commas, only the parts that apply, in this order: transmit side, shift, reverse, tone,
// name and lock-out.
TEST(GridRows, ARowReadsAsOneSentence)
{
    auto with = [](auto change) {
        RecordFields f;
        change(f);
        return f;
    };
    struct Case {
        const char* what;
        int channel;
        RecordFields receive;
        const char* transmitFrequency;  // nullptr: no transmit side
        const char* expected;
    };
    const Case cases[] = {
        {"repeater channel", 5, with([](RecordFields& f) {
             // Shift '2' with no offset set reads as minus shift 600 kHz, the same default the
             // status panel shows.
             f.frequency = "00145650000";
             f.mode = '4';
             f.group = '2';
             f.shift = '2';
             f.toneType = '1';
             f.name = "RPT";
             f.lockOut = '1';
         }),
         nullptr,
         "Channel 005, group 2, 145.650000 MHz FM, minus shift 600 kHz, tone 88.5 Hz, RPT, locked out"},
        {"plain simplex", 0, RecordFields{}, nullptr, "Channel 000, group 0, 14.195000 MHz USB"},
        {"split with plus shift and reverse", 10, with([](RecordFields& f) {
             f.frequency = "00145500000";
             f.mode = '4';
             f.shift = '1';
             f.reverse = '1';
         }),
         "00435000000",
         "Channel 010, group 0, 145.500000 MHz FM, transmit 435.000000 MHz FM, plus shift 600 kHz, reverse"},
        {"program-scan edges", 295, with([](RecordFields& f) { f.frequency = "00144000000"; }), "00146000000",
         "Channel 295, group 0, open 144.000000 MHz USB, close 146.000000 MHz USB"},
        {"special minus shift, CTCSS", 7, with([](RecordFields& f) {
             // Shift '3' reads as special minus shift with no offset, matching the "- -" panel.
             f.shift = '3';
             f.toneType = '2';
             f.ctcssNumber = "38";
         }),
         nullptr, "Channel 007, group 0, 14.195000 MHz USB, special minus shift, CTCSS 250.3 Hz"},
        {"DCS", 8, with([](RecordFields& f) {
             f.toneType = '3';
             f.dcsCode = "103";
         }),
         nullptr, "Channel 008, group 0, 14.195000 MHz USB, DCS 754"},
        // Numbers outside the tables read as unknown instead of reading past them.
        {"tone outside the table", 9, with([](RecordFields& f) {
             f.toneType = '1';
             f.toneNumber = "00";
         }),
         nullptr, "Channel 009, group 0, 14.195000 MHz USB, tone unknown"},
        {"damaged DCS code", 11, with([](RecordFields& f) {
             f.toneType = '3';
             f.dcsCode = "1x3";
         }),
         nullptr, "Channel 011, group 0, 14.195000 MHz USB, DCS unknown"},
    };
    for (const Case& c : cases) {
        ChannelStore store;
        store.SetRecord(c.channel, ChannelSide::Receive, ChannelRecord('0', c.channel, c.receive));
        if (c.transmitFrequency) {
            // The transmit record copies the receive fields and changes only the frequency, so its
            // mode matches the receive mode. On channel 295 the pair reads as open and close
            // instead of a transmit side.
            RecordFields tx = c.receive;
            tx.frequency = c.transmitFrequency;
            store.SetRecord(c.channel, ChannelSide::Transmit, ChannelRecord('1', c.channel, tx));
        }
        EXPECT_EQ(DescribeChannelRow(store, c.channel), c.expected) << c.what;
    }

    // A channel not in use, and one with only a transmit record, say so.
    ChannelStore store;
    // A transmit record on its own still leaves the channel empty, the same as channel 299, which
    // has no record at all.
    store.SetRecord(30, ChannelSide::Transmit, ChannelRecord('1', 30));
    EXPECT_EQ(DescribeChannelRow(store, 30), "Channel 030, empty");
    EXPECT_EQ(DescribeChannelRow(store, 299), "Channel 299, empty");
}

}  // namespace
}  // namespace larkspur
