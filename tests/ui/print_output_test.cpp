// The print-out drawn by the page renderer on a PDF printer: each page's text and line positions read
// back with pdftotext and compared with the model's page layout; the Print command's prompts, and its
// pages against the PDF of the command-line program.
#include "link/print/PageRenderer.h"
#include "link/print/PdfOutput.h"
#include "ui/main/PrintCommand.h"

#include "model/document/Document.h"
#include "model/print/PrintLayout.h"
#include "model/print/PrintLines.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/SpokenLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QPrinter>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace larkspur {
namespace {

using test::PromptKind;
using test::ScriptedPrompts;

constexpr int kResolution = 600;

struct PdfLine {
    double xMin;
    double yMin;
    double yMax;
    QString text;  // words joined by single blanks
};
using PdfPage = std::vector<PdfLine>;

QString Unescape(QString text)
{
    return text.replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&apos;", "'")
        .replace("&amp;", "&");
}

// The lines of every page with their boxes in points, as pdftotext finds them.
std::vector<PdfPage> ReadPdf(const QString& pdf)
{
    QProcess tool;
    tool.start("pdftotext", {"-bbox-layout", pdf, "-"});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) did not run: " << tool.errorString().toStdString();
        return {};
    }
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    std::vector<PdfPage> pages;
    static const QRegularExpression pageOrLine(
        R"re(<page\b|<line xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">(.*?)</line>)re",
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression word(R"re(<word[^>]*>(.*?)</word>)re");
    for (auto it = pageOrLine.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith("<page")) {
            pages.emplace_back();
            continue;
        }
        QStringList words;
        for (auto w = word.globalMatch(match.captured(4)); w.hasNext();)
            words << Unescape(w.next().captured(1));
        if (!pages.empty())
            // Typesetting may join letters into ligatures ("fi"); compatibility form splits them.
            pages.back().push_back({match.captured(1).toDouble(), match.captured(2).toDouble(),
                                    match.captured(3).toDouble(),
                                    words.join(' ').normalized(QString::NormalizationForm_KC)});
    }
    return pages;
}

// The printer as the print dialog leaves it when the user prints to a file: its resolution untouched.
void PrintToFile(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

void UsePdf(QPrinter& printer, const QString& path)
{
    printer.setResolution(kResolution);
    PrintToFile(printer, path);
}

// An FM side on 144 MHz plus 12.5 kHz per channel: step 06, group 1, 600 kHz offset.
std::string Record(char kind, int channel, const std::string& name)
{
    return test::ChannelRecord(kind, channel,
                               {.frequency = test::FrequencyDigits(144'000'000 + channel * 12'500),
                                .mode = '4',
                                .step = "06",
                                .group = '1',
                                .name = name});
}

class PrintOutputTest : public ::testing::Test {
protected:
    PrintOutputTest()
    {
        doc.menus.LoadMenuDefaults(doc.Market());
        doc.SetFileName("/tmp/field day.lkp");
    }

    QString PdfPath() const { return dir.filePath("out.pdf"); }

    QTemporaryDir dir;
    Document doc;
};

TEST_F(PrintOutputTest, PagesCarryTheLayoutsLinesAtTheirPositions)
{
    doc.SetComment("Club station \xE9t\xE9");  // Windows-1252 bytes
    for (int channel = 0; channel < kChannelCount; channel += 2)
        doc.channels.SetRecord(channel, ChannelSide::Receive,
                               Record('0', channel, channel == 4 ? "Caf\xE9" : "CH"));
    doc.channels.SetRecord(0, ChannelSide::Transmit, Record('1', 0, ""));

    QPrinter printer(QPrinter::HighResolution);
    UsePdf(printer, PdfPath());
    ASSERT_TRUE(RenderPrintPages(doc, printer));

    const std::vector<PrintPage> expected = LayOutPrintPages(doc, doc.Caption());
    const std::vector<PdfPage> pages = ReadPdf(PdfPath());
    ASSERT_GT(expected.size(), 2u);
    ASSERT_EQ(pages.size(), expected.size());

    const double pitch = (printer.height() / kPrintLinesPerPage) * 72.0 / kResolution;
    const double left =
        printer.pageLayout().paintRect(QPageLayout::Point).left() + kPrintLeftPixels * 72.0 / kResolution;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PrintPage& layout = expected[p];
        const PdfPage& page = pages[p];
        ASSERT_EQ(page.size(), layout.size()) << "page " << p;
        for (std::size_t i = 0; i < layout.size(); ++i) {
            const QString want =
                QString::fromLatin1(layout[i].text.data(), static_cast<qsizetype>(layout[i].text.size()))
                    .simplified();
            EXPECT_EQ(page[i].text.toStdString(),
                      (i == 0 && layout[i].line == 0 ? QStringLiteral("LARKSPUR [/tmp/field day.lkp]") : want)
                          .toStdString())
                << "page " << p << " line " << layout[i].line;
            // Each text sits on its own line slot, a sixtieth of the page apart, at the same left edge.
            EXPECT_EQ(std::lround((page[i].yMin - page[0].yMin) / pitch), layout[i].line)
                << "page " << p << " item " << i;
            EXPECT_NEAR(page[i].xMin, left, 1.5) << "page " << p << " item " << i;
            EXPECT_LT(page[i].yMax - page[i].yMin, pitch);
        }
    }
}

QString PdfTitle(const QString& pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    if (!info.waitForFinished(60000))
        return {};
    const QRegularExpressionMatch title =
        QRegularExpression("Title:\\s+(.*)\\n").match(QString::fromUtf8(info.readAllStandardOutput()));
    return title.captured(1);
}

TEST_F(PrintOutputTest, TheWindowsPrintOutHasThePagesOfThePdf)
{
    doc.SetComment("Field day");
    for (int channel = 0; channel < 120; ++channel)
        doc.channels.SetRecord(channel, ChannelSide::Receive, Record('0', channel, "CH"));

    const QString pdf = dir.filePath("cli.pdf");
    ASSERT_TRUE(WritePrintPdf(doc, QFile::encodeName(pdf).toStdString()).Empty());
    const QString printed = dir.filePath("printed.pdf");
    ScriptedPrompts prompts;
    prompts.ExpectPrinter(true);
    PrintCommand(doc, {[] { return true; }, [&](QPrinter& printer) { PrintToFile(printer, printed); }})
        .print();

    // Same margin, same font, same line slots: every line's box in the same place on the same page.
    const std::vector<PdfPage> want = ReadPdf(pdf);
    const std::vector<PdfPage> got = ReadPdf(printed);
    ASSERT_GT(want.size(), 1u);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t p = 0; p < want.size(); ++p) {
        ASSERT_EQ(got[p].size(), want[p].size()) << "page " << p;
        for (std::size_t i = 0; i < want[p].size(); ++i) {
            EXPECT_EQ(got[p][i].text.toStdString(), want[p][i].text.toStdString())
                << "page " << p << " line " << i;
            EXPECT_NEAR(got[p][i].xMin, want[p][i].xMin, 0.01) << "page " << p << " line " << i;
            EXPECT_NEAR(got[p][i].yMin, want[p][i].yMin, 0.01) << "page " << p << " line " << i;
            EXPECT_NEAR(got[p][i].yMax, want[p][i].yMax, 0.01) << "page " << p << " line " << i;
        }
    }
    // Both jobs carry the program's name as title.
    EXPECT_EQ(PdfTitle(pdf), "LARKSPUR");
    EXPECT_EQ(PdfTitle(printed), "LARKSPUR");
}

TEST_F(PrintOutputTest, APdfThatCannotBeWrittenSaysWhy)
{
    const std::string folder = QFile::encodeName(dir.filePath("no such folder")).toStdString();
    EXPECT_EQ(English(WritePrintPdf(doc, folder + "/out.pdf")), "No such folder: \"" + folder + "\".");
    EXPECT_FALSE(QFile::exists(dir.filePath("no such folder")));
}

TEST_F(PrintOutputTest, APdfReplacesTheOldFileWholeAndKeepsItsLink)
{
    // The old file's contents are longer than any PDF of an empty document: a write in place that
    // did not cut it would leave its tail behind.
    const QString target = dir.filePath("old.pdf"), link = dir.filePath("link.pdf");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray("OLD CONTENTS ").repeated(1 << 18));
    }
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(WritePrintPdf(doc, QFile::encodeName(link).toStdString()).Empty());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_FALSE(bytes.contains("OLD CONTENTS"));
    // Nothing was left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2);
}

TEST_F(PrintOutputTest, WithoutAPrinterTheCommandOnlyWarns)
{
    ScriptedPrompts prompts;
    prompts.Expect(PromptKind::Warn);
    bool prepared = false;
    PrintCommand command(doc, {[] { return false; }, [&](QPrinter&) { prepared = true; }});
    command.print();
    ASSERT_EQ(prompts.Texts().size(), 1);
    const QStringList paragraphs = prompts.Texts().front().split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 2);
    EXPECT_EQ(paragraphs[0], "There is no default printer.");
    // The second paragraph names the menu item that is really there, so the way it points to exists.
    EXPECT_TRUE(paragraphs[1].contains(QStringLiteral("File > Export PDF..."))) << paragraphs[1].toStdString();
    EXPECT_FALSE(prepared);
}

TEST_F(PrintOutputTest, TheDialogDecidesWhetherAnythingIsPrinted)
{
    const QString path = PdfPath();
    PrintCommand command(doc, {[] { return true; }, [&](QPrinter& printer) { PrintToFile(printer, path); }});
    {
        ScriptedPrompts prompts;
        prompts.ExpectPrinter(false);
        command.print();
        EXPECT_FALSE(QFile::exists(path));
    }
    {
        ScriptedPrompts prompts;
        prompts.ExpectPrinter(true);
        command.print();
        EXPECT_EQ(ReadPdf(path).size(), LayOutPrintPages(doc, doc.Caption()).size());
    }
}

TEST_F(PrintOutputTest, TheWindowsPrintOutHeadsItsPartsInTheWindowsLanguageAndKeepsTheRadiosWords)
{
    doc.SetComment("Field day");
    doc.channels.SetRecord(5, ChannelSide::Receive, Record('0', 5, "CH"));
    const auto texts = [](const QString& pdf) {
        QStringList lines;
        for (const PdfPage& page : ReadPdf(pdf))
            for (const PdfLine& line : page)
                lines << line.text;
        return lines;
    };
    // In English the window's headings are the model's own, as larkspur-cli prints them.
    const PrintHeadings english = PrintCommand::headings();
    const PrintHeadings model;
    EXPECT_EQ(english.comment, model.comment);
    EXPECT_EQ(english.channels, model.channels);
    EXPECT_EQ(english.menuA, model.menuA);
    EXPECT_EQ(english.menuB, model.menuB);

    test::SpokenLanguageScope spoken("de");
    const QString path = PdfPath();
    PrintCommand command(doc, {[] { return true; }, [&](QPrinter& printer) { PrintToFile(printer, path); }});
    ScriptedPrompts prompts;
    prompts.ExpectPrinter(true);
    command.print();
    const QStringList printed = texts(path);
    for (const char* heading : {"Kommentar", "Speicherkanal", "Menü A", "Menü B"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(heading))) << heading;
    // The radio's words stay: the channel line and the menu rows as the radio shows them.
    EXPECT_TRUE(printed.contains(QString::fromStdString(FormatChannelPrintLine(doc.channels, 5)).simplified()))
        << printed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(printed.filter(QStringLiteral("01:KEY ILLUMINATION")).size(), 2)
        << printed.join(QLatin1Char('\n')).toStdString();

    // The PDF of larkspur-cli keeps the English headings whatever the window speaks.
    const QString cli = dir.filePath("cli.pdf");
    ASSERT_TRUE(WritePrintPdf(doc, QFile::encodeName(cli).toStdString()).Empty());
    const QStringList cliPrinted = texts(cli);
    for (const char* heading : {"Comment", "Memory Channel", "Menu A", "Menu B"})
        EXPECT_TRUE(cliPrinted.contains(QString::fromUtf8(heading))) << heading;
}

TEST_F(PrintOutputTest, AJobThePrinterRefusesIsReported)
{
    ScriptedPrompts prompts;
    prompts.ExpectPrinter(true).Expect(PromptKind::Error);
    const QString unwritable = dir.filePath("no such folder/out.pdf");
    PrintCommand command(doc,
                         {[] { return true; }, [&](QPrinter& printer) { PrintToFile(printer, unwritable); }});
    command.print();
    EXPECT_EQ(prompts.Texts().last(), "The print job could not be started.");
}

}  // namespace
}  // namespace larkspur
