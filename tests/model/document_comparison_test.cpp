// Comparing two documents: each channel field, menu row and the comment that differs is one line in
// the words of the program's views, and nothing that is the same is reported.
#include "model/edit/DocumentComparison.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/document/DocumentLifecycle.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::RecordFields;

// Baseline fields for one channel record. The expected lines below read them as 145.650000 MHz,
// FM, tone, minus shift, 25kHz step, group 2 and name RPT. Fields left out take the RecordFields
// defaults, which the expected lines read as tone 88.5Hz, CTCSS 88.5Hz, DCS 023, offset 600 kHz,
// lock-out off and reverse off.
RecordFields Repeater()
{
    return {.frequency = "00145650000",
            .mode = '4',
            .toneType = '1',
            .shift = '2',
            .step = "06",
            .group = '2',
            .name = "RPT"};
}

// The type is set before NewDocument so that the reset works from that type. The lifecycle tests
// show New keeping the type and loading that type's menu defaults. Types that lack menu rows
// change what is compared further down.
Document NewDoc(const char* type = "600")
{
    Document doc;
    doc.SetRadioType(type);
    NewDocument(doc);
    return doc;
}

// Compares the two documents and renders each difference as one line. A value-initialised
// ComparedParts still yields both channel and menu lines in the tests that use it.
std::vector<std::string> Lines(const Document& before, const Document& after, ComparedParts parts = {})
{
    return DifferenceLines(CompareDocuments(before, after, parts));
}

// Both sides of channel 290 are filled here, so a copy that matches on every side gives nothing,
// not just on the receive side.
TEST(DocumentComparison, SameDocumentsHaveNoDifference)
{
    Document doc = NewDoc();
    // In every call the first character given to ChannelRecord is '0' for a receive record and '1'
    // for a transmit record.
    doc.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, Repeater()));
    doc.channels.SetRecord(290, ChannelSide::Receive, ChannelRecord('0', 290, Repeater()));
    doc.channels.SetRecord(290, ChannelSide::Transmit, ChannelRecord('1', 290, Repeater()));
    doc.SetComment("Field day");
    // The copy is equal in every part the comparison reads, so only the file name set next
    // differs.
    Document copy = doc;
    // What is no part of the content does not count.
    copy.SetFileName("/elsewhere/other.lkp");
    EXPECT_TRUE(CompareDocuments(doc, copy).empty());
}

// One field of channel 005 changed; the line names the field with both values in the views' words.
struct FieldCase {
    // Becomes the generated test's name through the name generator at the end of the
    // instantiation, so it must stay a letters-and-digits identifier unique among the cases.
    const char* what;
    // Mutates a fresh copy of the Repeater fields, so each case differs from the baseline in just
    // the field it touches.
    std::function<void(RecordFields&)> change;
    // The one line expected, in the form "channel NNN: <field> <old> → <new>".
    const char* line;
};

class ChannelFieldDifference : public testing::TestWithParam<FieldCase> {};

// Before holds the baseline and after holds the changed record at the same channel and side.
// Exactly one line is expected, so a change to one field must never spill into a line for another
// field or into a whole-record line.
TEST_P(ChannelFieldDifference, NamesTheFieldWithBothValues)
{
    Document before = NewDoc(), after = NewDoc();
    RecordFields changed = Repeater();
    GetParam().change(changed);
    before.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, Repeater()));
    after.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, changed));
    EXPECT_EQ(Lines(before, after), std::vector<std::string>{GetParam().line});
}

// Worked example for offset: "005000000" reads as 5000 kHz, against the default that reads as 600
// kHz. An empty name is rendered as "(empty)", not as a blank.
INSTANTIATE_TEST_SUITE_P(
    EveryField, ChannelFieldDifference,
    testing::Values(
        FieldCase{"frequency", [](RecordFields& r) { r.frequency = "00145700000"; },
                  "channel 005: frequency 145.650000 MHz → 145.700000 MHz"},
        FieldCase{"mode", [](RecordFields& r) { r.mode = '5'; }, "channel 005: mode FM → AM"},
        FieldCase{"lockout", [](RecordFields& r) { r.lockOut = '1'; }, "channel 005: lock-out off → on"},
        FieldCase{"tonetype", [](RecordFields& r) { r.toneType = '3'; }, "channel 005: tone type tone → DCS"},
        FieldCase{"tone", [](RecordFields& r) { r.toneNumber = "39"; }, "channel 005: tone 88.5Hz → 1750Hz"},
        FieldCase{"ctcss", [](RecordFields& r) { r.ctcssNumber = "12"; }, "channel 005: CTCSS 88.5Hz → 100.0Hz"},
        FieldCase{"dcs", [](RecordFields& r) { r.dcsCode = "103"; }, "channel 005: DCS 023 → 754"},
        FieldCase{"reverse", [](RecordFields& r) { r.reverse = '1'; }, "channel 005: reverse off → on"},
        FieldCase{"shift", [](RecordFields& r) { r.shift = '3'; }, "channel 005: shift minus → special minus"},
        FieldCase{"offset", [](RecordFields& r) { r.offset = "005000000"; },
                  "channel 005: offset 600 kHz → 5000 kHz"},
        FieldCase{"step", [](RecordFields& r) { r.step = "02"; }, "channel 005: step 25kHz → 10kHz"},
        FieldCase{"group", [](RecordFields& r) { r.group = '7'; }, "channel 005: group 2 → 7"},
        FieldCase{"name", [](RecordFields& r) { r.name = "CHANGED"; }, "channel 005: name RPT → CHANGED"},
        FieldCase{"noname", [](RecordFields& r) { r.name = ""; }, "channel 005: name RPT → (empty)"},
        // Codes outside their tables read as the same words; the stored texts tell them apart.
        FieldCase{"unknowntones", [](RecordFields& r) { r.toneNumber = "77"; }, "channel 005: tone 88.5Hz → ?"},
        FieldCase{"unlisteddigit", [](RecordFields& r) { r.shift = '8'; }, "channel 005: shift minus → \"8\""}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.what); });

// Tones "77" and "99" both lie outside the table and both read as "?". Menu values "7" and "0"
// both read as OFF. Because the words alone would show no change, each line quotes the stored
// texts instead.
TEST(DocumentComparison, StoredTextsShownWhereTheWordsAreTheSame)
{
    Document before = NewDoc(), after = NewDoc();
    RecordFields damaged = Repeater(), otherwise = Repeater();
    damaged.toneNumber = "77";
    otherwise.toneNumber = "99";
    before.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, damaged));
    after.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, otherwise));
    before.menus.SetMenuValue(0, MenuAddress{.menu = 1}, "7");  // a code the row does not list: "OFF"
    after.menus.SetMenuValue(0, MenuAddress{.menu = 1}, "0");
    EXPECT_EQ(Lines(before, after), (std::vector<std::string>{
                                        "channel 005: tone \"77\" → \"99\"",
                                        "Menu A 01:KEY ILLUMINATION: \"7\" → \"0\"",
                                    }));
}

// Both documents carry the same receive record for channel 12, so the only difference is the
// transmit record that exists in after alone. Its lines carry the "transmit" prefix and "(empty)"
// for the side that had none.
TEST(DocumentComparison, TransmitSideOfASplitChannel)
{
    Document before = NewDoc(), after = NewDoc();
    RecordFields tx = Repeater();
    // Read as 7.100000 MHz in the expected line.
    tx.frequency = "00007100000";
    // Read as CW in the expected line.
    tx.mode = '3';
    for (Document* doc : {&before, &after})
        doc->channels.SetRecord(12, ChannelSide::Receive, ChannelRecord('0', 12, Repeater()));
    after.channels.SetRecord(12, ChannelSide::Transmit, ChannelRecord('1', 12, tx));
    EXPECT_EQ(Lines(before, after), (std::vector<std::string>{
                                        "channel 012: transmit frequency (empty) → 7.100000 MHz",
                                        "channel 012: transmit mode (empty) → CW",
                                        "channel 012: transmit step (empty) → 1kHz",
                                    }));
}

// A channel in use on one side only yields one summary line instead of a line per field. The
// summary shows the group in brackets, the frequency, mode, step, shift sign with offset, tone and
// name, against "(empty)".
TEST(DocumentComparison, ChannelInUseOnOneSideIsOneLineWithTheWholeChannel)
{
    Document before = NewDoc(), after = NewDoc();
    before.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, Repeater()));
    after.channels.SetRecord(7, ChannelSide::Receive, ChannelRecord('0', 7, Repeater()));
    EXPECT_EQ(Lines(before, after), (std::vector<std::string>{
                                        "channel 005: [2] 145.650000MHz FM 25kHz -:600kHz T:88.5Hz RPT → (empty)",
                                        "channel 007: (empty) → [2] 145.650000MHz FM 25kHz -:600kHz T:88.5Hz RPT",
                                    }));
}

TEST(DocumentComparison, RecordsThatDifferOutsideEveryFieldAreShownWhole)
{
    Document before = NewDoc(), after = NewDoc();
    RecordFields named = Repeater();
    named.name = "REPEATR";
    // One string is used for both documents so that the appended character is the only difference.
    const std::string record = ChannelRecord('0', 5, named);
    before.channels.SetRecord(5, ChannelSide::Receive, record);
    after.channels.SetRecord(5, ChannelSide::Receive, record + "X");  // after the name's 7 characters
    // No field covers the extra character, so the line names the side and shows both raw records
    // unconverted.
    EXPECT_EQ(Lines(before, after),
              std::vector<std::string>{"channel 005: receive record " + record + " → " + record + "X"});
}

// The values are set in the order A, B, B, A, yet the lines come out as bank A (index 0) before
// bank B (index 1), and by row within a bank. A sub index of 1, 2 or 4 becomes the letter B, C or
// E after the menu number, and a missing sub gives a bare "01".
TEST(DocumentComparison, MenuRowsOfBothBanksByTheirLabels)
{
    Document before = NewDoc(), after = NewDoc();
    after.menus.SetMenuValue(0, MenuAddress{.menu = 1}, "0");              // 01 in Menu A: ON → OFF
    after.menus.SetMenuValue(1, MenuAddress{.menu = 6, .sub = 1}, "1");    // 06B in Menu B
    after.menus.SetMenuValue(1, MenuAddress{.menu = 51, .sub = 4}, "99");  // 51E, a PF key
    after.menus.SetMenuValue(0, MenuAddress{.menu = 62, .sub = 2}, "39");  // 62C: label ends in a blank
    EXPECT_EQ(Lines(before, after), (std::vector<std::string>{
                                        "Menu A 01:KEY ILLUMINATION: ON → OFF",
                                        "Menu A 62C:FARLINK TONE FREQUENCY: 88.5Hz → 1750Hz",
                                        "Menu B 06B:TEMPORARY FREQUENCY CHANGE AFTER MEMORY RECALL: OFF → ON",
                                        "Menu B 51E:MIC PF4 KEY PROGRAM: RX MONI → OFF",
                                    }));
}

// The two bank A entries come out as a single line for one row, with both values in it. The bank B
// row is shown in quotes, as in the stored-text case above.
TEST(DocumentComparison, EachDtmfMemoryIsARowOfItsOwn)
{
    Document before = NewDoc(), after = NewDoc();
    after.menus.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 3}, "HOME");
    after.menus.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 13}, "123");
    after.menus.SetMenuValue(1, MenuAddress{.menu = 45, .entry = 9}, "NAME");  // a name without a code
    EXPECT_EQ(Lines(before, after), (std::vector<std::string>{
                                        "Menu A 45A:DTMF NUMBER MEMORY STORE: 3ch → 3ch 123 Name:HOME",
                                        "Menu B 45A:DTMF NUMBER MEMORY STORE: \" Name:\" → \" Name:NAME\"",
                                    }));
}

TEST(DocumentComparison, MenuRowsTheRadioTypesLackAreLeftOut)
{
    // E20 has no menus 61 and 62; 682 (Japanese market) has 61A and 61B only.
    for (const char* type : {"E20", "682"}) {
        Document before = NewDoc(type), after = NewDoc(type);
        // Sub 0 is the 62A row, as the expected line further down shows.
        after.menus.SetMenuValue(0, MenuAddress{.menu = 62, .sub = 0}, "W1AW");
        EXPECT_TRUE(CompareDocuments(before, after).empty()) << type;
    }
    // Compared when the row exists for either document's type.
    Document before = NewDoc("600"), after = NewDoc("600");
    // Before keeps the 600 menus but now reports type E20, which lacks row 62. After's type, 600,
    // has the row, so it is compared, and its 600 default NOCALL appears as the old value.
    before.SetRadioType("E20");
    after.menus.SetMenuValue(0, MenuAddress{.menu = 62, .sub = 0}, "W1AW");
    EXPECT_EQ(Lines(before, after), std::vector<std::string>{"Menu A 62A:COMMANDER CALLSIGN: NOCALL → W1AW"});
}

// Channels 299 and 0 are stored in that order, and the menu rows bank B first. The result still
// runs comment, then channels by ascending number, then menus bank A before bank B.
TEST(DocumentComparison, CommentFirstThenChannelsThenMenusAndOnlyThePartsAsked)
{
    Document before = NewDoc(), after = NewDoc();
    before.SetComment("Field day");
    after.channels.SetRecord(299, ChannelSide::Receive, ChannelRecord('0', 299, Repeater()));
    after.channels.SetRecord(0, ChannelSide::Receive, ChannelRecord('0', 0, Repeater()));
    after.menus.SetMenuValue(1, MenuAddress{.menu = 0}, "1");
    after.menus.SetMenuValue(0, MenuAddress{.menu = 62, .sub = 4}, "2");
    const std::vector<DocumentDifference> all = CompareDocuments(before, after);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].Line(), "comment: Field day → (empty)");
    // Channel differences are checked by their channel field, not their line, so the order test
    // does not depend on how whole channels are rendered.
    EXPECT_EQ(all[1].channel, 0);
    EXPECT_EQ(all[2].channel, 299);
    EXPECT_EQ(all[3].Line(), "Menu A 62E:TRANSCEIVER DEFINE: OFF → COMMAND");
    EXPECT_EQ(all[4].Line(), "Menu B 00:DISPLAY BRIGHTNESS: 3 → 1");

    // Maps each difference to a letter: 'c' for a channel, 'm' for a menu, and 't' for any other
    // place, which here is the comment.
    const auto places = [&](ComparedParts parts) {
        std::string found;
        for (const DocumentDifference& d : CompareDocuments(before, after, parts))
            found += d.place == DocumentDifference::Place::Channel ? 'c'
                     : d.place == DocumentDifference::Place::Menu  ? 'm'
                                                                   : 't';
        return found;
    };
    // With comment off, the comment line drops out and the channel and menu differences keep their
    // order.
    EXPECT_EQ(places({.channels = true, .menus = false, .comment = false}), "cc");
    EXPECT_EQ(places({.channels = false, .menus = true, .comment = false}), "mm");
    EXPECT_EQ(places({.channels = true, .menus = true, .comment = false}), "ccmm");
}

// DifferenceLines takes a conversion for text that comes from the documents. Marking its output
// with angle brackets shows that the comment and the channel name pass through it. The program's
// own words, such as "(empty)", the menu values and the row labels, do not.
TEST(DocumentComparison, OnlyTheDocumentsBytesGoThroughTheTextConversion)
{
    Document before = NewDoc(), after = NewDoc();
    // Non-ASCII bytes go in as they are, to show that they reach the conversion untouched.
    before.SetComment("caf\xe9");
    RecordFields named = Repeater();
    named.name = "\xc4RGER";
    before.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, Repeater()));
    after.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, named));
    after.menus.SetMenuValue(0, MenuAddress{.menu = 1}, "0");
    const auto marked = [](std::string_view bytes) { return "<" + std::string(bytes) + ">"; };
    EXPECT_EQ(DifferenceLines(CompareDocuments(before, after), marked),
              (std::vector<std::string>{
                  "comment: <caf\xe9> → (empty)",
                  "channel 005: name <RPT> → <\xc4RGER>",
                  "Menu A 01:KEY ILLUMINATION: ON → OFF",
              }));
}

}  // namespace
}  // namespace larkspur
