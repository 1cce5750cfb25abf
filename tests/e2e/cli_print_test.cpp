// larkspur-cli print run as a separate process: a full document prints every line on the page and
// slot the line counter gives it, and a file that cannot be opened prints nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "model/print/PrintLines.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/CliRun.h"
#include "tests/support/ScratchFolderTest.h"

namespace larkspur {
namespace {

namespace fs = std::filesystem;
using test::RunResult;

std::string Digits(int value, std::size_t width)
{
    std::string text = std::to_string(value);
    return std::string(width - std::min(width, text.size()), '0') + text;
}

// A receive record in the radio's layout: FM with a tone on 145 MHz, or USB on 14 MHz.
std::string Record(char side, int channel, int kHz, bool fm, const std::string& name)
{
    return larkspur::test::ChannelRecord(side, channel,
                                         {.frequency = larkspur::test::FrequencyDigits(kHz * 1000LL),
                                          .mode = fm ? '4' : '2',
                                          .lockOut = channel % 7 == 0 ? '1' : '0',
                                          .toneType = fm ? '1' : '0',
                                          .shift = fm ? '2' : '0',
                                          .step = fm ? "06" : "00",
                                          .group = static_cast<char>('0' + channel % 10),
                                          .name = name});
}

class CliPrint : public test::ScratchFolderTest {
protected:
    RunResult Run(const std::vector<std::string>& args)
    {
        return test::RunProgram(LARKSPUR_CLI, args, folder_);
    }
};

// The output split at its form feed lines into pages, each a list of slot texts.
std::vector<std::vector<std::string>> Pages(const std::string& out)
{
    std::vector<std::vector<std::string>> pages(1);
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        const std::string line =
            out.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line == "\f")
            pages.emplace_back();
        else
            pages.back().push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return pages;
}

void Put(std::vector<std::vector<std::string>>& pages, std::size_t page, std::size_t slot,
         const std::string& text)
{
    if (pages.size() <= page)
        pages.resize(page + 1);
    if (pages[page].size() <= slot)
        pages[page].resize(slot + 1);
    pages[page][slot] = text;
}

TEST_F(CliPrint, FullDocumentPrintsEveryLineWhereTheCounterPutsIt)
{
    Document doc;
    doc.SetComment("Club station, 300 channels");
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const bool fm = channel % 2 == 1;
        const int kHz = fm ? 145000 + channel * 25 : 14000 + channel;
        doc.channels.SetRecord(channel, ChannelSide::Receive,
                               Record('0', channel, kHz, fm, "C" + Digits(channel, 3)));
        if (channel >= kFirstProgramScanChannel || channel % 50 == 3)
            doc.channels.SetRecord(channel, ChannelSide::Transmit, Record('1', channel, kHz + 500, fm, ""));
    }
    const fs::path file = folder_ / "club.lkp";
    ASSERT_TRUE(SaveChannelFile(doc, file.string()));

    const RunResult run = Run({"print", file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");

    // Where the rules put each text: the comment block on lines 2 to 3 and "Memory Channel" on 5, so
    // the first page takes channels 000..053 on lines 6..59; each later page 58 channels on lines
    // 2..59. 300 = 54 + 4 x 58 + 14: page 5 holds 14 channels (lines 2..15), "Menu A" on 17 and its
    // first 42 lines on 18..59; page 6 the other 58. The counter then stands at 60, so "Menu B" opens
    // page 7 on line 2, its first 57 lines on 3..59 and the last 43 on page 8, lines 2..44.
    const std::string heading = "LARKSPUR [" + file.string() + "]";
    std::vector<std::vector<std::string>> expected;
    for (std::size_t page = 0; page < 9; ++page)
        Put(expected, page, 0, heading);
    Put(expected, 0, 2, "Comment");
    Put(expected, 0, 3, "Club station, 300 channels");
    Put(expected, 0, 5, "Memory Channel");
    // Texts that follow one another go down the page and continue on line 2 of the next.
    struct Cursor {
        std::size_t page, slot;
    };
    const auto placeDown = [&](Cursor& at, const std::string& text) {
        if (at.slot >= 60)
            at = {at.page + 1, 2};
        Put(expected, at.page, at.slot++, text);
    };
    Cursor channels{0, 6};
    for (int channel = 0; channel < kChannelCount; ++channel)
        placeDown(channels, FormatChannelPrintLine(doc.channels, channel));
    EXPECT_EQ(channels.page, 5u);
    EXPECT_EQ(channels.slot, 16u);
    const struct {
        const char* title;
        Cursor titleAt, rows;
    } banks[] = {{"Menu A", {5, 17}, {5, 18}}, {"Menu B", {7, 2}, {7, 3}}};
    for (int bank = 0; bank < 2; ++bank) {
        Put(expected, banks[bank].titleAt.page, banks[bank].titleAt.slot, banks[bank].title);
        Cursor rows = banks[bank].rows;
        for (int row = 0; row < kMenuPrintRows; ++row)
            placeDown(rows, FormatMenuPrintLine(doc.menus, "600", bank, row));
    }

    const auto pages = Pages(run.out);
    ASSERT_EQ(pages.size(), expected.size());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        EXPECT_LE(pages[page].size(), 60u);
        EXPECT_EQ(pages[page], expected[page]) << "page " << page;
    }
    // Spot checks on the texts themselves: a locked-out simplex channel, a split channel, and a
    // program-scan edge pair.
    EXPECT_EQ(expected[0][6], "000 [0] 14.000000MHz USB 1kHz C000 *");
    EXPECT_EQ(expected[0][6 + 3],
              "003 [3] 145.075000MHz FM 25kHz 145.575000MHz FM 25kHz -:600kHz T:88.5Hz C003");
    EXPECT_EQ(expected[5][2 + 299 - 286],
              "299 [9] 152.475000MHz FM 25kHz 152.975000MHz FM 25kHz -:600kHz T:88.5Hz C299");
}

TEST_F(CliPrint, RadioTypeChoosesTheMenuRows)
{
    Document doc;
    const fs::path file = folder_ / "empty.LKP";
    ASSERT_TRUE(SaveChannelFile(doc, file.string()));
    const RunResult run = Run({"print", "--type", "E20", "--unit1200", "1", file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("61A:"), std::string::npos);
    EXPECT_NE(run.out.find("60:DETACHABLE-PANEL DISPLAY REVERSAL : NEGATIVE\n"), std::string::npos);
    const auto pages = Pages(run.out);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0][2], "Memory Channel");
    EXPECT_EQ(pages[0][4], "Menu A");
}

TEST_F(CliPrint, RefusalsPrintNothing)
{
    const fs::path text = folder_ / "list.txt";
    std::ofstream(text) << "COMMENT\r\n\r\n";
    const fs::path none = folder_ / "none.lkp", commentOnly = folder_ / "comment.lkp";
    std::ofstream(commentOnly) << "COMMENT\r\nno sections follow\r\n";
    const struct {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
        std::string err;  // the whole of standard error, or "" for a one-line usage hint
    } cases[] = {
        {"another extension", {"print", text.string()}, 1, "File Open error.\n"},
        {"missing file", {"print", none.string()}, 1, "File Open error.\n\nNo such file: \"" + none.string() + "\".\n"},
        {"a folder", {"print", folder_.string() + "/"}, 1, "File Open error.\n"},
        {"no channel data", {"print", commentOnly.string()}, 1, "\"" + commentOnly.string() + "\" holds no channel data.\n"},
        {"no file", {"print"}, 2, ""},
        {"two files", {"print", text.string(), text.string()}, 2, ""},
        {"bad unit flag", {"print", "--unit1200", "2", text.string()}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, "");
        if (c.exitCode == 1)
            EXPECT_EQ(run.err, c.err);
        else
            EXPECT_FALSE(run.err.empty());
    }
}

}  // namespace
}  // namespace larkspur
