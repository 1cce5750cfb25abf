// larkspur-cli print --pdf: the pages drawn into a PDF carry the same lines, page for page, as the
// text print-out of the same file; also without any display, and with an output that cannot be made.
// The program draws its pages without the Widgets library: it never loads it.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/CliRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchFolderTest.h"

namespace {

namespace fs = std::filesystem;
using larkspur::test::RunProgram;
using larkspur::test::RunResult;

using Pages = std::vector<QStringList>;

// Non-empty lines of each page, blanks runs folded (text extraction joins words with one blank) and
// typeset ligatures split again.
Pages SplitPages(const std::string& text)
{
    Pages pages(1);
    for (const QString& line : QString::fromUtf8(text).split('\n')) {
        QString rest = line;
        while (rest.startsWith('\f')) {
            pages.emplace_back();
            rest.remove(0, 1);
        }
        rest = rest.normalized(QString::NormalizationForm_KC).simplified();
        if (!rest.isEmpty())
            pages.back() << rest;
    }
    while (pages.size() > 1 && pages.back().isEmpty())
        pages.pop_back();
    return pages;
}

class CliPrintPdf : public larkspur::test::ScratchFolderTest {
protected:
    RunResult Cli(const std::vector<std::string>& args)
    {
        return RunProgram(LARKSPUR_CLI, args, folder_ / "cli");
    }

    const std::string fixture_ = std::string(LARKSPUR_FIXTURES) + "/field_day.lkp";
};

TEST_F(CliPrintPdf, PdfPagesHoldTheLinesOfTheTextPrintOut)
{
    // No display at all: the command draws offscreen by itself.
    larkspur::test::ScopedEnvironment platform("QT_QPA_PLATFORM"), display("DISPLAY"),
        wayland("WAYLAND_DISPLAY");
    platform.unset();
    display.unset();
    wayland.unset();

    const std::string pdf = (folder_ / "out.pdf").string();
    const RunResult drawn = Cli({"print", "--pdf", pdf, fixture_});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    EXPECT_TRUE(drawn.out.empty());

    const RunResult text = Cli({"print", fixture_});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const RunResult extracted = RunProgram("/usr/bin/pdftotext", {pdf, "-"}, folder_ / "pdftotext");
    ASSERT_EQ(extracted.exitCode, 0) << "pdftotext (poppler-utils) is needed: " << extracted.err;

    const Pages want = SplitPages(text.out);
    const Pages got = SplitPages(extracted.out);
    ASSERT_GT(want.size(), 1u);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t page = 0; page < want.size(); ++page)
        EXPECT_EQ(got[page].join('\n').toStdString(), want[page].join('\n').toStdString()) << "page " << page;
}

TEST_F(CliPrintPdf, AnOutputThatCannotBeWrittenFails)
{
    const RunResult run = Cli({"print", "--pdf", (folder_ / "missing" / "out.pdf").string(), fixture_});
    EXPECT_EQ(run.exitCode, 1);
    // Qt may say something of its own first (a runtime folder it had to choose).
    const std::string reason = "larkspur-cli print: cannot write the PDF file: No such folder: \"" +
                               (folder_ / "missing").string() + "\".\n";
    EXPECT_TRUE(run.err.ends_with(reason)) << run.err;

    const RunResult empty = Cli({"print", "--pdf=", fixture_});
    EXPECT_EQ(empty.exitCode, 2);
}

TEST_F(CliPrintPdf, TheProgramLoadsNoWidgetsOrPrinterLibrary)
{
    const RunResult libraries = RunProgram("/usr/bin/ldd", {LARKSPUR_CLI}, folder_ / "ldd");
    ASSERT_EQ(libraries.exitCode, 0) << libraries.err;
    EXPECT_NE(libraries.out.find("libQt6Gui"), std::string::npos) << libraries.out;
    EXPECT_EQ(libraries.out.find("libQt6Widgets"), std::string::npos) << libraries.out;
    EXPECT_EQ(libraries.out.find("libQt6PrintSupport"), std::string::npos) << libraries.out;
}

}  // namespace
