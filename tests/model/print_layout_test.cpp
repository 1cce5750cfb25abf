#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/print/PrintLayout.h"
#include "model/print/PrintLines.h"
#include "tests/support/ChannelRecord.h"

namespace larkspur {
namespace {

const char kHeading[] = "LARKSPUR [test.lkp]";

// USB, no tone, simplex, step 00, group 0, named CHnnn.
std::string SimplexRecord(int channel)
{
    return test::ChannelRecord('0', channel, {.name = "CH" + std::to_string(1000 + channel).substr(1)});
}

void UseChannels(Document& doc, int first, int count)
{
    for (int channel = first; channel < first + count; ++channel)
        doc.channels.SetRecord(channel, ChannelSide::Receive, SimplexRecord(channel));
}

struct Place {
    int page = -1;
    int line = -1;
};

Place Find(const std::vector<PrintPage>& pages, const std::string& text)
{
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const PrintLine& l : pages[p])
            if (l.text == text)
                return {static_cast<int>(p), l.line};
    return {};
}

// What every page holds whatever the document: the heading on line 0, then lines going down the
// page without overlapping, never below the last line.
void ExpectWellFormed(const std::vector<PrintPage>& pages)
{
    ASSERT_FALSE(pages.empty());
    for (const PrintPage& page : pages) {
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(page.front().line, 0);
        EXPECT_EQ(page.front().text, kHeading);
        for (std::size_t i = 1; i < page.size(); ++i) {
            EXPECT_GT(page[i].line, page[i - 1].line);
            EXPECT_LT(page[i].line, kPrintLinesPerPage);
        }
    }
}

TEST(PrintLayout, NewDocumentPrintsHeadingChannelsTitleAndBothBanks)
{
    Document doc;
    const auto pages = LayOutPrintPages(doc, kHeading);
    ExpectWellFormed(pages);
    EXPECT_EQ(pages[0][1].line, 2);
    EXPECT_EQ(pages[0][1].text, "Memory Channel");
    EXPECT_EQ(pages[0][2].line, 4);
    EXPECT_EQ(pages[0][2].text, "Menu A");
    EXPECT_EQ(pages[0][3].line, 5);
    EXPECT_EQ(pages[0][3].text, "00:DISPLAY BRIGHTNESS : 3");

    // Every menu line of both banks, in print-row order, exactly once.
    std::vector<std::string> expected;
    for (int bank = 0; bank < 2; ++bank) {
        expected.push_back(bank == 0 ? "Menu A" : "Menu B");
        for (int row = 0; row < kMenuPrintRows; ++row)
            expected.push_back(FormatMenuPrintLine(doc.menus, doc.RadioType(), bank, row));
    }
    std::vector<std::string> got;
    for (const PrintPage& page : pages)
        for (std::size_t i = 1; i < page.size(); ++i)
            if (page[i].text != "Memory Channel")
                got.push_back(page[i].text);
    EXPECT_EQ(got, expected);
}

TEST(PrintLayout, CommentBlockOnlyWithAComment)
{
    Document doc;
    doc.SetComment("Field day");
    const auto withComment = LayOutPrintPages(doc, kHeading);
    ExpectWellFormed(withComment);
    EXPECT_EQ(Find(withComment, "Comment").line, 2);
    EXPECT_EQ(Find(withComment, "Field day").line, 3);
    EXPECT_EQ(Find(withComment, "Memory Channel").line, 5);

    doc.SetComment("");
    const auto without = LayOutPrintPages(doc, kHeading);
    EXPECT_EQ(Find(without, "Comment").page, -1);
    EXPECT_EQ(Find(without, "Memory Channel").line, 2);
}

TEST(PrintLayout, MenuTitleAfterTheLineCounterReaches57To59)
{
    // Without a comment the first channel sits on line 3, so n channels leave the counter at 3 + n.
    const struct {
        int counter;
        Place title, firstRow, secondRow;
    } cases[] = {
        {57, {0, 58}, {0, 59}, {1, 2}},
        {58, {1, 2}, {1, 3}, {1, 4}},
        {59, {1, 2}, {1, 3}, {1, 4}},
    };
    for (const auto& c : cases) {
        Document doc;
        UseChannels(doc, 0, c.counter - 3);
        const auto pages = LayOutPrintPages(doc, kHeading);
        ExpectWellFormed(pages);
        const Place title = Find(pages, "Menu A");
        const Place first = Find(pages, "00:DISPLAY BRIGHTNESS : 3");
        const Place second = Find(pages, "01:KEY ILLUMINATION : ON");
        EXPECT_EQ(title.page, c.title.page) << c.counter;
        EXPECT_EQ(title.line, c.title.line) << c.counter;
        EXPECT_EQ(first.page, c.firstRow.page) << c.counter;
        EXPECT_EQ(first.line, c.firstRow.line) << c.counter;
        EXPECT_EQ(second.page, c.secondRow.page) << c.counter;
        EXPECT_EQ(second.line, c.secondRow.line) << c.counter;
        // The last channel stays on the first page, on the line before the counter's.
        EXPECT_EQ(pages[0].back().line, c.counter == 57 ? 59 : c.counter - 1);
    }
}

TEST(PrintLayout, ChannelsBreakPagesAndSkipEmptyRecords)
{
    Document doc;
    UseChannels(doc, 0, 57);                                // lines 3..59 of the first page
    doc.channels.SetRecord(57, ChannelSide::Receive, "0");  // one character: prints nothing
    UseChannels(doc, 120, 1);
    const auto pages = LayOutPrintPages(doc, kHeading);
    ExpectWellFormed(pages);
    const Place last = Find(pages, FormatChannelPrintLine(doc.channels, 56));
    EXPECT_EQ(last.page, 0);
    EXPECT_EQ(last.line, 59);
    const Place next = Find(pages, FormatChannelPrintLine(doc.channels, 120));
    EXPECT_EQ(next.page, 1);
    EXPECT_EQ(next.line, 2);
    EXPECT_EQ(Find(pages, "Menu A").line, 4);
    for (const PrintPage& page : pages)
        for (const PrintLine& l : page)
            EXPECT_NE(l.text.rfind("057 ", 0), 0u);

    // The empty channels after a full page still test the counter: the new page begins there, so
    // "Menu A" follows its heading one line further down than a break before the title would put it.
    doc.channels.ClearChannel(120);
    const Place title = Find(LayOutPrintPages(doc, kHeading), "Menu A");
    EXPECT_EQ(title.page, 1);
    EXPECT_EQ(title.line, 3);
}

TEST(PrintLayout, ABreakBeforeRowsThatPrintNothingLeavesAHeadingOnlyPage)
{
    // Type E20 prints 90 of the 100 rows; 47 channels bring Menu B's last line onto line 59, and
    // the break test before the first row that prints nothing starts a page that stays empty.
    Document doc;
    doc.SetRadioType("E20");
    UseChannels(doc, 0, 47);
    const auto pages = LayOutPrintPages(doc, kHeading);
    ExpectWellFormed(pages);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages.back().size(), 1u);
    const PrintPage& before = pages[pages.size() - 2];
    EXPECT_EQ(before.back().line, 59);
    EXPECT_EQ(before.back().text, FormatMenuPrintLine(doc.menus, "E20", 1, 89));
}

TEST(PrintLayout, ArbitraryRecordsAndMenuValuesNeverBreakThePrintOut)
{
    // Records and values from a file written by hand may hold any bytes of any length the slots
    // keep; every code outside its table prints a fall-back and nothing reads outside a field.
    std::mt19937 random(880);
    const auto text = [&](std::size_t maxLength) {
        std::string bytes(random() % (maxLength + 1), '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() % 3 == 0 ? '0' + random() % 10 : 1 + random() % 255);
        return bytes;
    };
    for (int round = 0; round < 20; ++round) {
        Document doc;
        doc.SetRadioType(round % 2 ? "682" : "600");
        for (int channel = 0; channel < kChannelCount; ++channel) {
            doc.channels.SetRecord(channel, ChannelSide::Receive, text(kSlotCapacity));
            doc.channels.SetRecord(channel, ChannelSide::Transmit, text(kSlotCapacity));
        }
        for (int bank = 0; bank < 2; ++bank) {
            MenuAddress at;
            do {
                doc.menus.SetMenuValue(bank, at, text(20));
            } while (NextMenuAddress(at, MenuWalkKind::Radio));
        }
        ExpectWellFormed(LayOutPrintPages(doc, kHeading));
    }
}

TEST(PrintLayout, TextPagesHaveOneLinePerSlotAndFormFeedsBetween)
{
    const std::vector<PrintPage> pages = {
        {{0, "H"}, {2, "Memory Channel"}, {3, "000"}},
        {{0, "H"}, {2, "Menu A"}},
    };
    std::ostringstream out;
    WritePrintPagesAsText(pages, out);
    EXPECT_EQ(out.str(), "H\n\nMemory Channel\n000\n\f\nH\n\nMenu A\n");
}

}  // namespace
}  // namespace larkspur
