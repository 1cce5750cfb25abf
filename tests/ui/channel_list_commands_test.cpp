// File > Import CSV, Export CSV and Export PDF on the main window, driven through the scripted
// prompts: the report of refused and changed rows before the merge, the merge as one edit, Cancel
// leaving the document alone, the list and the print-out written to files; and the report dialog
// itself, whose every control has an accessible name and whose lines can be copied.
#include "ui/common/ReportDialog.h"

#include "model/edit/DocumentRuleInputs.h"
#include "model/interchange/ChannelCsv.h"
#include "tests/support/MainWindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <sstream>

namespace larkspur {
namespace {

using test::PromptKind;

class ChannelListCommandsTest : public test::MainWindowFixture {
protected:
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return Path(name);
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ChannelListCommandsTest, FileMenuOffersTheListsAndThePdfAfterSaveAs)
{
    QMenu* file = Window().menuBar()->findChild<QMenu*>("File1");
    ASSERT_NE(file, nullptr);
    QStringList captions;
    for (QAction* action : file->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(captions, (QStringList{"&New", "&Open...", "Recent Files", "&Save", "Save &As...", "Compare &With File\u2026", "Radio &Backups...", "-", "&Import CSV...",
                                     "&Export CSV...", "Export P&DF...", "-", "&Print...", "-", "E&xit"}));
}

TEST_F(ChannelListCommandsTest, ImportShowsTheReportThenMergesAsOneEdit)
{
    Window();
    Prepare([&](Document& d) {
        d.channels.SetRecord(2, ChannelSide::Receive, "000200145000000400080800000000600000000OLD");
        d.channels.SetRecord(9, ChannelSide::Receive, "000900007000000100080800000000600000000KEEP");
    });
    const QString list = WriteFile("repeaters.csv", "Location,Name,Frequency,Duplex,Offset,Mode\r\n"
                                                    "2,NEW,145.600000,-,0.600000,FM\r\n"
                                                    "3,FAR,999.000000,,,FM\r\n"
                                                    "4,A longer name,145.500000,,,FM\r\n"
                                                    "5,NARROW,145.550000,,,NFM\r\n"
                                                    "6,23CM,1294.500000,,,FM\r\n");
    prompts.ExpectOpenFile(list).Expect(PromptKind::Report, PromptAnswer::Ok);
    Trigger("ImportCsv1");

    ASSERT_EQ(prompts.Shown().size(), 2u);
    const test::ShownPrompt& report = prompts.Shown()[1];
    EXPECT_EQ(report.text, "3 channel(s) can be imported, 1 of them in place of channels in use.\n"
                           "2 row(s) refused, 2 warning(s).\nImport the channels into the document?");
    EXPECT_EQ(
        report.lines,
        (QStringList{"line 3: refused: Frequency 999.000000 MHz lies outside what the radio covers in FM",
                     "line 4: warning: Name \"A longer name\" cut to \"A longe\"",
                     "line 5: warning: Mode \"NFM\" is no mode of the radio: its nearest, FM, taken",
                     "line 6: refused: Frequency 1294.500000 MHz lies in the 1200 MHz band, which needs the 1200 "
                     "MHz unit: the radio is set up without it (Radio > 1200MHz Unit says the radio has it)"}));
    EXPECT_TRUE(Doc().Changed());
    EXPECT_EQ(Doc().channels.GetField(2, ChannelField::Name), "NEW");
    EXPECT_EQ(Doc().channels.GetField(2, ChannelField::Shift), "2");
    EXPECT_EQ(Doc().channels.GetField(4, ChannelField::Name), "A longe");
    EXPECT_EQ(Doc().channels.GetField(5, ChannelField::Mode), "4");
    EXPECT_FALSE(Doc().channels.InUse(6));
    EXPECT_FALSE(Doc().channels.InUse(3));
    EXPECT_EQ(Doc().channels.GetField(9, ChannelField::Name), "KEEP");
}

TEST_F(ChannelListCommandsTest, CancelInTheReportOrAFaultyFileLeavesTheDocumentAlone)
{
    Window();
    const QString list = WriteFile("list.csv", "Location,Frequency,Mode\n1,145.5,FM\n");
    const QString notAList = WriteFile("other.csv", "COMMENT\r\nfield day\r\n");
    prompts.ExpectOpenFile(list)
        .Expect(PromptKind::Report, PromptAnswer::Cancel)
        .ExpectOpenFile(notAList)
        .Expect(PromptKind::Error)
        .ExpectOpenFile(Path("missing.csv"))
        .Expect(PromptKind::Error)
        .ExpectOpenFile(std::nullopt);
    for (int i = 0; i < 4; ++i)
        Trigger("ImportCsv1");
    EXPECT_EQ(
        prompts.Shown()[3].text,
        "The channel list cannot be read: the first line names no Location, Frequency and Mode columns: not a "
        "channel list.");
    EXPECT_EQ(prompts.Shown()[5].text, "File Open error.");
    EXPECT_FALSE(Doc().Changed());
    EXPECT_FALSE(Doc().channels.InUse(1));
}

TEST_F(ChannelListCommandsTest, ExportWritesTheWholeListAndThePrintOut)
{
    Window();
    Prepare([&](Document& d) {
        d.channels.SetRecord(7, ChannelSide::Receive, "000700145500000400080800002000600000040RPT");
    });
    const QString csv = Path("out.csv"), pdf = Path("out.pdf");
    prompts.ExpectSaveFile(csv)
        .ExpectSaveFile(pdf)
        .ExpectSaveFile(Path("no/folder.csv"))
        .Expect(PromptKind::Error)
        .ExpectSaveFile(Path("no/folder.pdf"))
        .Expect(PromptKind::Error);
    Trigger("ExportCsv1");
    Trigger("ExportPdf1");
    Trigger("ExportCsv1");
    Trigger("ExportPdf1");
    EXPECT_EQ(prompts.Shown()[0].text, "channels.csv");
    EXPECT_EQ(prompts.Shown()[1].text, "channels.pdf");

    std::ostringstream expected;
    WriteChannelCsv(Doc().channels, FrequencyRuleInputsOf(Doc(), 0), expected);
    EXPECT_EQ(ReadFile(csv).toStdString(), expected.str());
    EXPECT_NE(expected.str().find("\r\n7,RPT,145.500000,-,0.600000,,88.5"), std::string::npos);
    EXPECT_TRUE(ReadFile(pdf).startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(Path("no/folder.csv")));
    EXPECT_EQ(prompts.Shown()[3].text, "File Open error.\n\nNo such folder: \"" + Path("no") + "\".");
    EXPECT_FALSE(QFile::exists(Path("no/folder.pdf")));
    EXPECT_EQ(prompts.Shown()[5].text,
              "The PDF file could not be written.\n\nNo such folder: \"" + Path("no") + "\".");
}

TEST(ReportDialog, EveryControlIsNamedAndTheLinesCanBeCopied)
{
    const QStringList lines{"line 3: refused: the radio has no mode \"NFM\"", "line 4: warning: Name cut"};
    ReportDialog dialog("2 row(s)", lines);
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&dialog) || control->focusPolicy() == Qt::NoFocus)
            continue;
        const QLabel* label = qobject_cast<QLabel*>(control);
        if (label && label->buddy())
            continue;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
    EXPECT_EQ(dialog.reportBox()->toPlainText(), lines.join('\n'));
    EXPECT_TRUE(dialog.reportBox()->isReadOnly());
    QApplication::clipboard()->clear();
    dialog.copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), lines.join('\n') + "\n");
}

}  // namespace
}  // namespace larkspur
