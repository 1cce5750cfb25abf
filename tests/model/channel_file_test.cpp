/*
 * Tests the channel file writer and reader through in-memory text. It checks the fixed lines and
 * per-type menu line counts a new document saves, the order of channel and menu lines, and how the
 * reader treats line ends, Ctrl-Z, tabs, long lines, bad channel numbers, repeated sections and
 * surplus menu lines. Round trips check that a saved document read back is the same, apart from
 * the menu 51 sub-values. Each document starts from ResetForType, so values the file does not set
 * can be compared with that type's defaults.
 */
#include "model/document/ChannelFile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/document/Document.h"
#include "model/menu/MenuWalk.h"
#include "tests/model/channel_file_helpers.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

using test::LinesOf;
using test::ReadText;
using test::ResetForType;
using test::SavedText;

// An FM record of the given side and channel (minus shift, 600 kHz), with an optional name.
std::string Record(char side, int channel, const std::string& name = "")
{
    return test::ChannelRecord(side, channel,
                               {.frequency = "00145500000", .mode = '4', .shift = '2', .name = name});
}

TEST(ChannelFile, NewDocumentHasItsFixedLinesAndOneMenuLinePerCarriedValue)
{
    // A file is five fixed lines (COMMENT, the comment, MEMORY DATA, MENU A DATA, MENU B DATA)
    // plus menuLines values for each bank: for 600, 5 + 2 * 106 = 217 lines.
    const struct {
        const char* type;
        std::size_t menuLines;
    } cases[] = {{"600", 106}, {"682", 98}, {"E20", 96}, {"E10", 96}, {"F82", 96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Document doc;
        ResetForType(doc, c.type);
        const std::string text = SavedText(doc);

        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        // With the text ending in CR LF, LF and CR counts must match, as they do when every line
        // ends in CR LF.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));
        const auto lines = LinesOf(text);
        ASSERT_EQ(lines.size(), 5 + 2 * c.menuLines);
        EXPECT_EQ(lines[0], "COMMENT");
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "MEMORY DATA");
        EXPECT_EQ(lines[3], "MENU A DATA");
        EXPECT_EQ(lines[4], "3");  // menu 00, display brightness
        EXPECT_EQ(lines[4 + c.menuLines], "MENU B DATA");
        // Both banks carry the same defaults.
        EXPECT_TRUE(
            std::equal(lines.begin() + 4, lines.begin() + 4 + c.menuLines, lines.begin() + 5 + c.menuLines));
    }
}

TEST(ChannelFile, MenuSixtyOneAndSixtyTwoLinesFollowTheRadioType)
{
    Document doc;
    ResetForType(doc, "600");
    auto lines = LinesOf(SavedText(doc));
    // The Menu A section ends with 61A..61E and 62A..62E.
    const std::vector<std::string> tail(lines.begin() + 100, lines.begin() + 110);
    EXPECT_EQ(tail,
              (std::vector<std::string>{"0", "0", "859", "0", "0", "NOCALL", "NOCALL", "08", "0", "0"}));

    ResetForType(doc, "682");
    doc.menus.SetMenuValue(0, MenuAddress{.menu = 61}, "2");
    doc.menus.SetMenuValue(0, MenuAddress{.menu = 61, .sub = 1}, "1");
    lines = LinesOf(SavedText(doc));
    EXPECT_EQ(lines[100], "2");
    EXPECT_EQ(lines[101], "1");
    EXPECT_EQ(lines[102], "MENU B DATA");
}

// Only channels 3, 10 and 299 are written, the transmit side right after its receive side; the
// four-byte record of channel 4 is skipped, so the memory lines are 3 to 7 and Menu A follows at
// 8.
TEST(ChannelFile, ChannelLinesInChannelOrderReceiveFirst)
{
    Document doc;
    ResetForType(doc, "600");
    doc.channels.SetRecord(10, ChannelSide::Receive, Record('0', 10, "SPLIT"));
    doc.channels.SetRecord(10, ChannelSide::Transmit, Record('1', 10, "SPLIT"));
    doc.channels.SetRecord(3, ChannelSide::Receive, Record('0', 3));
    doc.channels.SetRecord(4, ChannelSide::Receive, "0004");  // too short to be a channel
    doc.channels.SetRecord(299, ChannelSide::Receive, Record('0', 299));
    doc.channels.SetRecord(299, ChannelSide::Transmit, Record('1', 299));
    const auto lines = LinesOf(SavedText(doc));
    const std::vector<std::string> memory(lines.begin() + 3, lines.begin() + 8);
    EXPECT_EQ(memory,
              (std::vector<std::string>{Record('0', 3), Record('0', 10, "SPLIT"), Record('1', 10, "SPLIT"),
                                        Record('0', 299), Record('1', 299)}));
    EXPECT_EQ(lines[8], "MENU A DATA");
}

// Reading the saved text back shows the bytes were dropped: "twolines", "AB" and "XY". Channel 2
// and the bank B value after them arrive intact, so no line was split or cut short.
TEST(ChannelFile, BytesThatWouldBreakALineAreNotWritten)
{
    // A line break or Ctrl-Z inside a text would shift or end everything after it when read back.
    Document doc;
    ResetForType(doc, "600");
    doc.SetComment("two\r\nlines\x1a");
    doc.channels.SetRecord(1, ChannelSide::Receive, Record('0', 1, "A\nB\x1a"));
    doc.channels.SetRecord(2, ChannelSide::Receive, Record('0', 2));
    doc.menus.SetMenuValue(0, MenuAddress{.menu = 45}, "X\rY");
    doc.menus.SetMenuValue(1, MenuAddress{.menu = 0}, "0");

    Document copy;
    ResetForType(copy, "600");
    ReadText(copy, SavedText(doc));
    EXPECT_EQ(copy.Comment(), "twolines");
    EXPECT_EQ(copy.channels.Record(1, ChannelSide::Receive), Record('0', 1, "AB"));
    EXPECT_EQ(copy.channels.Record(2, ChannelSide::Receive), Record('0', 2));
    EXPECT_EQ(copy.menus.GetMenuValue(0, MenuAddress{.menu = 45}), "XY");
    EXPECT_EQ(copy.menus.GetMenuValue(1, MenuAddress{.menu = 0}), "0");
}

// The line after COMMENT is always the comment, even when it reads like a header. It is cut to 50
// bytes, keeps its tab, and the real header after it still opens the memory section.
TEST(ChannelFile, CommentLine)
{
    const std::string fifty(50, 'c');
    const struct {
        std::string written;  // line index 1 of the file
        std::string read;
    } cases[] = {
        {fifty, fifty}, {fifty + "overflow", fifty}, {"MEMORY DATA", "MEMORY DATA"}, {"a\tb", "a\tb"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        Document doc;
        ResetForType(doc, "600");
        ReadText(doc, "COMMENT\r\n" + c.written + "\r\nMEMORY DATA\r\n" + Record('0', 1) + "\r\n");
        EXPECT_EQ(doc.Comment(), c.read);
        EXPECT_TRUE(doc.channels.InUse(1));

        Document copy;
        ResetForType(copy, "600");
        ReadText(copy, SavedText(doc));
        EXPECT_EQ(copy.Comment(), c.read);
    }
}

// Inside data lines a tab is read as a comma, unlike the comment line, which keeps its tabs.
TEST(ChannelFile, TabsInDataLinesReadAsCommas)
{
    Document doc;
    ResetForType(doc, "600");
    ReadText(doc, "COMMENT\r\n\r\nMEMORY DATA\r\n" + Record('0', 7, "A\tB") + "\r\nMENU A DATA\r\n\t\r\n");
    EXPECT_EQ(doc.channels.Record(7, ChannelSide::Receive), Record('0', 7, "A,B"));
    EXPECT_EQ(doc.menus.GetMenuValue(0, MenuAddress{.menu = 0}), ",");
}

// A 682 file carries only 61A and 61B per bank. Read into any of these types, it sets just those
// four values; 61C to 61E and all of 62 keep the 7 and 9 placed here, because the reader clears
// nothing.
TEST(ChannelFile, TwoLinesForMenuSixtyOneFillOnlySixtyOneAAndB)
{
    Document source;
    ResetForType(source, "682");
    source.menus.SetMenuValue(0, MenuAddress{.menu = 61}, "2");
    source.menus.SetMenuValue(1, MenuAddress{.menu = 61, .sub = 1}, "1");
    const std::string text = SavedText(source);

    for (const char* type : {"600", "682", "E20"}) {
        SCOPED_TRACE(type);
        Document doc;
        ResetForType(doc, type);
        for (int bank = 0; bank < 2; ++bank) {
            for (int sub = 0; sub < 5; ++sub) {
                doc.menus.SetMenuValue(bank, MenuAddress{.menu = 61, .sub = sub}, "7");
                doc.menus.SetMenuValue(bank, MenuAddress{.menu = 62, .sub = sub}, "9");
            }
        }
        ReadText(doc, text);
        EXPECT_EQ(doc.menus.GetMenuValue(0, MenuAddress{.menu = 61}), "2");
        EXPECT_EQ(doc.menus.GetMenuValue(0, MenuAddress{.menu = 61, .sub = 1}), "0");
        EXPECT_EQ(doc.menus.GetMenuValue(1, MenuAddress{.menu = 61}), "0");
        EXPECT_EQ(doc.menus.GetMenuValue(1, MenuAddress{.menu = 61, .sub = 1}), "1");
        for (int bank = 0; bank < 2; ++bank) {
            for (int sub = 2; sub < 5; ++sub)
                EXPECT_EQ(doc.menus.GetMenuValue(bank, MenuAddress{.menu = 61, .sub = sub}), "7");
            for (int sub = 0; sub < 5; ++sub)
                EXPECT_EQ(doc.menus.GetMenuValue(bank, MenuAddress{.menu = 62, .sub = sub}), "9");
        }
    }
}

// Each header restarts its section: the second MENU A DATA puts "2" back at menu 00, over the
// earlier "4", and the later memory lines replace channel 20's earlier record.
TEST(ChannelFile, SectionsInAnyOrderAndRepeated)
{
    Document doc;
    ResetForType(doc, "600");
    ReadText(doc, "COMMENT\r\nnote\r\n"
                  "MENU B DATA\r\n1\r\n0\r\n"
                  "MEMORY DATA\r\n" +
                      Record('0', 20) +
                      "\r\n"
                      "MENU A DATA\r\n4\r\n"
                      "MENU A DATA\r\n2\r\n"
                      "MEMORY DATA\r\n" +
                      Record('0', 20, "LATER") + "\r\n" + Record('1', 20) + "\r\n");
    EXPECT_EQ(doc.menus.GetMenuValue(1, MenuAddress{.menu = 0}), "1");
    EXPECT_EQ(doc.menus.GetMenuValue(1, MenuAddress{.menu = 1}), "0");
    EXPECT_EQ(doc.menus.GetMenuValue(0, MenuAddress{.menu = 0}), "2");  // the second header started afresh
    EXPECT_EQ(doc.menus.GetMenuValue(0, MenuAddress{.menu = 1}), "1");  // untouched default
    EXPECT_EQ(doc.channels.Record(20, ChannelSide::Receive), Record('0', 20, "LATER"));
    EXPECT_EQ(doc.channels.Record(20, ChannelSide::Transmit), Record('1', 20));
}

// A CR is dropped wherever it stands, so "h\ri" reads as "hi" and a record split by a CR joins up
// again. A Ctrl-Z ends the input even inside a line, so "h\x1ai" leaves the comment "h" and no
// channels. An unterminated last line is still read.
TEST(ChannelFile, TextModeLineEnds)
{
    const std::string rec5 = Record('0', 5), rec6 = Record('0', 6);
    const struct {
        const char* what;
        std::string text;
        const char* comment;
        bool channel5;
        bool channel6;
    } cases[] = {
        {"LF only", "COMMENT\nhi\nMEMORY DATA\n" + rec5 + "\n" + rec6 + "\n", "hi", true, true},
        {"CR anywhere",
         "COMMENT\r\nh\ri\r\r\nMEMORY\r DATA\r\n" + rec5.substr(0, 9) + "\r" + rec5.substr(9) + "\r\n", "hi",
         true, false},
        {"Ctrl-Z ends the file", "COMMENT\r\nhi\r\nMEMORY DATA\r\n" + rec5 + "\r\n\x1a" + rec6 + "\r\n", "hi",
         true, false},
        {"Ctrl-Z inside a line", "COMMENT\r\nh\x1ai\r\nMEMORY DATA\r\n" + rec5 + "\r\n", "h", false, false},
        {"no final line end", "COMMENT\r\nhi\r\nMEMORY DATA\r\n" + rec5 + "\r\n" + rec6, "hi", true, true},
        {"empty file", "", "", false, false},
        {"first line only", "COMMENT", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        ResetForType(doc, "600");
        ReadText(doc, c.text);
        EXPECT_EQ(doc.Comment(), c.comment);
        EXPECT_EQ(doc.channels.Record(5, ChannelSide::Receive), c.channel5 ? rec5 : "");
        EXPECT_EQ(doc.channels.Record(6, ChannelSide::Receive), c.channel6 ? rec6 : "");
    }
}

// The first four bytes must name a slot: side 0 or 1, then a channel of three digits up to 299.
// "2005", "0300", "0x05", the short "005", the leading space and a bare "MEMORY" set nothing.
TEST(ChannelFile, MemoryLinesThatNameNoSlotAreIgnored)
{
    const std::string ignored[] = {
        "2005" + Record('0', 5).substr(4),  // no such table
        "0300" + Record('0', 5).substr(4),  // no such channel
        "0x05" + Record('0', 5).substr(4), "005", " 005" + Record('0', 5).substr(4), "MEMORY",
    };
    for (const std::string& line : ignored) {
        SCOPED_TRACE(line);
        Document doc;
        ResetForType(doc, "600");
        ReadText(doc, "COMMENT\r\n\r\nMEMORY DATA\r\n" + line + "\r\n");
        for (int channel = 0; channel < kChannelCount; ++channel) {
            EXPECT_EQ(doc.channels.Record(channel, ChannelSide::Receive), "");
            EXPECT_EQ(doc.channels.Record(channel, ChannelSide::Transmit), "");
        }
    }
}

// Lines between the comment and the first header belong to no section, so channel 8 and the "5"
// are ignored. Too long a record is cut to kSlotCapacity; 200 fours are cut to the one byte menu
// 00 holds, and menu 01 keeps its default "1".
TEST(ChannelFile, DataBeforeTheFirstHeaderIsIgnoredAndLongLinesAreCut)
{
    Document doc;
    ResetForType(doc, "600");
    const std::string longRecord = Record('0', 9, std::string(30, 'N'));
    ReadText(doc, "COMMENT\r\n\r\n" + Record('0', 8) +
                      "\r\n5\r\n"
                      "MEMORY DATA\r\n" +
                      longRecord +
                      "\r\n"
                      "MENU A DATA\r\n" +
                      std::string(200, '4') + "\r\n");
    EXPECT_FALSE(doc.channels.InUse(8));
    EXPECT_EQ(doc.channels.Record(9, ChannelSide::Receive), longRecord.substr(0, kSlotCapacity));
    EXPECT_EQ(doc.menus.GetMenuValue(0, MenuAddress{.menu = 0}), "4");
    EXPECT_EQ(doc.menus.GetMenuValue(0, MenuAddress{.menu = 1}), "1");
}

// Two surplus Menu A lines after 62E change neither 62E nor menu 00 (default "3"), so they are
// ignored rather than wrapping around. Channel 0, set before reading, survives a file with no
// memory lines.
TEST(ChannelFile, LinesAfterMenuSixtyTwoAreIgnored)
{
    Document source;
    ResetForType(source, "600");
    std::string text = SavedText(source);
    const std::size_t menuB = text.find("MENU B DATA");
    text.insert(menuB, "5\r\n6\r\n");  // two lines too many in Menu A
    Document doc;
    ResetForType(doc, "600");
    doc.channels.SetRecord(0, ChannelSide::Receive, Record('0', 0));
    ReadText(doc, text);
    EXPECT_EQ(doc.menus.GetMenuValue(0, MenuAddress{.menu = 62, .sub = 4}), "0");
    EXPECT_EQ(doc.menus.GetMenuValue(0, MenuAddress{.menu = 0}), "3");
    EXPECT_EQ(doc.channels.Record(0, ChannelSide::Receive), Record('0', 0));  // the reader clears nothing
}

// Every value of a bank a different text, each as long as its room allows.
void FillEveryMenuValue(Document& doc)
{
    // n counts values across both banks, so every value starts at a different letter and fills its
    // whole room; a value read into the wrong address or cut short then shows as a mismatch.
    int n = 0;
    for (int bank = 0; bank < 2; ++bank) {
        MenuAddress at;
        do {
            std::string text;
            for (std::size_t i = 0; i < MenuValueCapacity(at); ++i)
                text += static_cast<char>('A' + (n + i) % 26);
            doc.menus.SetMenuValue(bank, at, text);
            ++n;
        } while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
}

TEST(ChannelFile, RoundTripKeepsEveryChannelAndEveryMenuValueButThePfMicKeys)
{
    Document doc;
    ResetForType(doc, "600");
    // The bytes 0x82 and 0xA0 check that non-ASCII comment bytes survive the round trip.
    doc.SetComment("Field day \x82\xa0 list");
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const std::string name(channel % 11, static_cast<char>('a' + channel % 26));  // up to 10: past 46
        doc.channels.SetRecord(channel, ChannelSide::Receive, Record('0', channel, name));
        if (channel % 3 == 0)
            doc.channels.SetRecord(channel, ChannelSide::Transmit, Record('1', channel, name));
    }
    FillEveryMenuValue(doc);

    Document copy;
    ResetForType(copy, "600");
    ReadText(copy, SavedText(doc));

    EXPECT_EQ(copy.Comment(), doc.Comment());
    for (int channel = 0; channel < kChannelCount; ++channel) {
        EXPECT_EQ(copy.channels.Record(channel, ChannelSide::Receive),
                  doc.channels.Record(channel, ChannelSide::Receive));
        EXPECT_EQ(copy.channels.Record(channel, ChannelSide::Transmit),
                  doc.channels.Record(channel, ChannelSide::Transmit));
    }
    Document defaults;
    ResetForType(defaults, "600");
    for (int bank = 0; bank < 2; ++bank) {
        MenuAddress at;
        do {
            // Menu 51's sub-values are the PF mic keys. The copy must hold its own defaults for
            // them, while every other value matches the filled document.
            const bool micKey = at.menu == 51 && at.sub > 0;
            const Document& expected = micKey ? defaults : doc;
            EXPECT_EQ(copy.menus.GetMenuValue(bank, at), expected.menus.GetMenuValue(bank, at))
                << bank << " " << at.menu << " " << at.sub << " " << at.entry;
        } while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
}

TEST(ChannelFile, ExtensionTest)
{
    // The check ignores case and looks only at the last extension: ".lkp" alone passes, while
    // "lkp" with no dot, "a.lk" and "a.lkpx" fail.
    const std::pair<const char*, bool> cases[] = {
        {"a.lkp", true},      {"/x/y/B.LKP", true}, {"c.Lkp", true}, {".lkp", true}, {"a.txt", false},
        {"a.lkp.txt", false}, {"lkp", false},       {"a.lk", false}, {"", false},    {"a.lkpx", false},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(HasChannelFileExtension(path), expected) << path;
}

}  // namespace
}  // namespace larkspur
