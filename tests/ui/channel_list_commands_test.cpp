// File > Import CSV, Export CSV and Export PDF on the main window, driven through the scripted
// prompts: the report of refused and changed rows before the merge, the merge as one edit, Cancel
// leaving the document alone, the list and the print-out written to files; and the report dialog
// itself, whose every control has an accessible name and whose lines can be copied.
#include "ui/common/ReportDialog.h"

#include "model/edit/DocumentRuleInputs.h"
#include "model/interchange/ChannelCsv.h"
#include "model/interchange/ChannelListPlacement.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/main/ImportReport.h"
#include "ui/memory/ChannelGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <sstream>

namespace larkspur {
namespace {

using test::PromptKind;

class ChannelListCommandsTest : public test::MainWindowFixture {
protected:
    // Writes the bytes to Path(name) and returns that path, ready to hand to the scripted Open
    // prompt. The QFile closes as it leaves scope, so the data is on disk before a command reads
    // it. A failed open is only an EXPECT, so the test goes on.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return Path(name);
    }
    // Reads the whole file. A file that cannot be opened gives an empty array, so a missing export
    // fails the comparison instead of stopping the test.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Compares every File menu caption in order, with separators written as "-". This pins the import
// and export items as a group after Save As and before Print.
TEST_F(ChannelListCommandsTest, FileMenuOffersTheListsAndThePdfAfterSaveAs)
{
    // The menu is looked up by its object name, so renaming the caption alone does not break the
    // lookup.
    QMenu* file = Window().menuBar()->findChild<QMenu*>("File1");
    ASSERT_NE(file, nullptr);
    QStringList captions;
    for (QAction* action : file->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // The comparison is exact, character by character: the Compare caption ends in a single
    // ellipsis character where the others end in three dots.
    EXPECT_EQ(captions, (QStringList{"&New", "&Open...", "Recent Files", "&Save", "Save &As...", "Compare &With File\u2026", "Radio &Backups...", "-", "&Import CSV...",
                                     "&Export CSV...", "Export P&DF...", "-", "&Print...", "-", "E&xit"}));
}

TEST_F(ChannelListCommandsTest, ImportShowsTheReportThenMergesAsOneEdit)
{
    // Window() is called here only for its effect, before the document is prepared.
    Window();
    // Channel 2 is in use, so the list's row for location 2 must be reported as a replacement.
    // Channel 9 is not in the list, so it must come through the merge unchanged.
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
    // Prompt 0 is the Open dialog, answered with the list path; prompt 1 is the report, answered
    // OK.
    prompts.ExpectOpenFile(list).Expect(PromptKind::Report, PromptAnswer::Ok);
    Trigger("ImportCsv1");

    ASSERT_EQ(prompts.Shown().size(), 2u);
    const test::ShownPrompt& report = prompts.Shown()[1];
    // Of the 3 importable rows, only location 2 is in use, hence "1 of them in place of channels
    // in use".
    EXPECT_EQ(report.text, "3 channel(s) can be imported, 1 of them in place of channels in use.\n"
                           "2 row(s) refused, 2 warning(s).\nImport the channels into the document?");
    // Choice index 0 is the list's own locations, 1 is from the current channel, and 2 is empty
    // channels only; the other tests pick choices by these indexes. No channel is selected yet, so
    // the current channel shows as 000.
    EXPECT_EQ(report.choices,
              (QStringList{"at the list's own locations", "from the current channel on (000)", "into empty channels only"}));
    // The report's folder field carries the choice box's label, with & marking its mnemonic.
    EXPECT_EQ(report.folder, "P&lace the channels:");
    EXPECT_EQ(
        report.lines,
        (QStringList{"channel 002 \"OLD\" is replaced by line 2",
                     "line 3: refused: Frequency 999.000000 MHz lies outside what the radio covers in FM",
                     "line 4: warning: Name \"A longer name\" cut to \"A longe\"",
                     "line 5: warning: Mode \"NFM\" is no mode of the radio: its nearest, FM, taken",
                     "line 6: refused: Frequency 1294.500000 MHz lies in the 1200 MHz band, which needs the 1200 "
                     "MHz unit: the radio is set up without it (Radio > 1200MHz Unit says the radio has it)"}));
    EXPECT_TRUE(Doc().Changed());
    EXPECT_EQ(Doc().channels.GetField(2, ChannelField::Name), "NEW");
    EXPECT_EQ(Doc().channels.GetField(2, ChannelField::Shift), "2");
    EXPECT_EQ(Doc().channels.GetField(4, ChannelField::Name), "A longe");
    EXPECT_EQ(Doc().channels.GetField(5, ChannelField::Mode), "4");
    // Refused rows leave their locations empty: channels 6 and 3 stay unused.
    EXPECT_FALSE(Doc().channels.InUse(6));
    EXPECT_FALSE(Doc().channels.InUse(3));
    EXPECT_EQ(Doc().channels.GetField(9, ChannelField::Name), "KEEP");
}

// The report's choice of where the list lands: from the current channel on or into the empty channels,
// each naming the channels in use it replaces; a list that does not fit offers no OK.
TEST_F(ChannelListCommandsTest, TheReportChoosesWhereTheListLands)
{
    Window();
    Prepare([&](Document& d) {
        // Channels 0-3, 101 and 103 are in use, and only 101 has a name. From channel 100 on, the
        // rows land on 100 and 101, replacing 101. Empty-only placement skips to 4 and 5. Own
        // locations hit 1 and 2, which have no name to quote.
        for (int channel : {0, 1, 2, 3, 101, 103})
            d.channels.SetRecord(channel, ChannelSide::Receive,
                                 test::ChannelRecord('0', channel, 7000000, channel == 101 ? "HUNDRED" : ""));
    });
    const QString list = WriteFile("list.csv", "Location,Name,Frequency,Mode\r\n"
                                               "1,NEW A,145.500000,FM\r\n"
                                               "2,NEW B,145.525000,FM\r\n");
    // Each case selects current, picks report choice index choice, and answers with answer. landed
    // lists the channels that must end up holding NEW A and then NEW B; an empty landed means
    // nothing may change.
    struct Case {
        const char* what;
        int current;
        int choice;
        PromptAnswer answer;
        QString summary;
        QStringList lines;
        std::vector<int> landed;
    };
    // In the last case, rows from 289 would reach 290, a program-scan channel. Only 1 of 2 fits,
    // so the report offers nothing to import and Cancel is the way out.
    const std::vector<Case> cases = {
        {"from the current channel on", 100, 1, PromptAnswer::Ok,
         "2 channel(s) can be imported, 1 of them in place of channels in use.\n0 row(s) refused, 0 warning(s).\n"
         "Import the channels into the document?",
         {"channel 101 \"HUNDRED\" is replaced by line 3"},
         {100, 101}},
        {"into empty channels only", 0, 2, PromptAnswer::Ok,
         "2 channel(s) can be imported, 0 of them in place of channels in use.\n0 row(s) refused, 0 warning(s).\n"
         "Import the channels into the document?",
         {},
         {4, 5}},
        {"the list's own locations, unnamed channels", 0, 0, PromptAnswer::Ok,
         "2 channel(s) can be imported, 2 of them in place of channels in use.\n0 row(s) refused, 0 warning(s).\n"
         "Import the channels into the document?",
         {"channel 001 is replaced by line 2", "channel 002 is replaced by line 3"},
         {1, 2}},
        {"runs into the program-scan channels", 289, 1, PromptAnswer::Cancel,
         "2 channel(s) read, 0 row(s) refused, 0 warning(s).\nThe 2 channel(s) do not fit before the program-scan "
         "channels 290-299: from channel 289 on, 1 fit.\nNothing can be imported.",
         {},
         {}},
    };
    // The cases share one document; each merged case is undone, so every case starts from the
    // prepared channels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Channel 1's record is kept because the own-locations case replaces it; it is used to
        // check that Undo or Cancel restores the document.
        const std::string before = Doc().channels.Record(1, ChannelSide::Receive);
        Window().channelGrid()->selectChannel(c.current);
        // Clearing the shown prompts makes index 1 this round's report, not one from an earlier
        // case.
        prompts.ClearShown();
        prompts.ExpectOpenFile(list).ExpectReportChoice(c.choice, c.answer);
        Trigger("ImportCsv1");
        ASSERT_EQ(prompts.Shown().size(), 2u);
        EXPECT_EQ(prompts.Shown()[1].text, c.summary);
        EXPECT_EQ(prompts.Shown()[1].lines, c.lines);
        // The second caption shows the current channel padded to three digits: 0 gives "000" and
        // 289 gives "289".
        EXPECT_EQ(prompts.Shown()[1].choices[1],
                  QStringLiteral("from the current channel on (%1)").arg(c.current, 3, 10, QLatin1Char('0')));
        for (const int channel : c.landed)
            EXPECT_EQ(Doc().channels.GetField(channel, ChannelField::Name), channel == c.landed[0] ? "NEW A" : "NEW B");
        // With nothing landed, no edit exists to undo, so the document is compared directly.
        if (c.landed.empty()) {
            EXPECT_EQ(Doc().channels.Record(1, ChannelSide::Receive), before);
            continue;
        }
        // One Undo must revert the whole merge, restoring channel 1.
        Session().Undo();
        EXPECT_EQ(Doc().channels.Record(1, ChannelSide::Receive), before);
    }
}

// The report window itself: changing the choice words the report again, the replaced channels named
// with their names, and OK only where the list fits.
TEST(ImportReportWindow, ChangingTheChoiceRewordsTheReport)
{
    // Channel 5 lies at a row's own location, and channel 200 lies on the way from 199, so each of
    // the first two placements replaces exactly one named channel.
    Document doc;
    doc.channels.SetRecord(5, ChannelSide::Receive, test::ChannelRecord('0', 5, 7000000, "FIVE"));
    doc.channels.SetRecord(200, ChannelSide::Receive, test::ChannelRecord('0', 200, 7000000, "TWOHUND"));
    std::istringstream in("Location,Name,Frequency,Mode\r\n5,A,145.500000,FM\r\n6,B,145.525000,FM\r\n");
    // The CSV is read once; every choice then places the same parsed rows.
    const ChannelCsvImport import = ReadChannelCsv(in, FrequencyRuleInputsOf(doc, 0));
    // The lambda captures current by reference, so setting it to 289 further down changes what the
    // second dialog reports.
    int current = 199;
    // Turns a choice index into a ListPlacement and builds its report. Only FromChannel uses
    // current; the other placements pass 0.
    const auto report = [&](int choice) {
        const auto placement = static_cast<ListPlacement>(choice);
        return PlacedImportReport(import, {placement, placement == ListPlacement::FromChannel ? current : 0}, doc);
    };
    // The dialog starts with an empty summary and no lines; offerChoice fills both from the report
    // callback for the starting choice 0.
    ReportDialog dialog(QString(), {});
    dialog.offerChoice(ListPlaceLabel(), ListPlaceChoices(current), 0, report);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_NE(dialog.choiceBox(), nullptr);
    EXPECT_TRUE(dialog.choiceBox()->hasFocus());
    EXPECT_EQ(dialog.choiceBox()->accessibleName(), "Place the channels");

    const struct {
        int choice;
        QString firstSummaryLine;
        QString lines;
        bool ok;
    } steps[] = {
        {0, "2 channel(s) can be imported, 1 of them in place of channels in use.",
         "channel 005 \"FIVE\" is replaced by line 2", true},
        {1, "2 channel(s) can be imported, 1 of them in place of channels in use.",
         "channel 200 \"TWOHUND\" is replaced by line 3", true},
        {2, "2 channel(s) can be imported, 0 of them in place of channels in use.", "(none)", true},
    };
    // The steps run in ascending order, so pressing Down until the index is reached never needs
    // Up.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.choice);
        // The user moves through the box with the arrow keys, as a keyboard user does.
        while (dialog.choiceBox()->currentIndex() < step.choice)
            QTest::keyClick(dialog.choiceBox(), Qt::Key_Down);
        EXPECT_EQ(dialog.choice(), step.choice);
        EXPECT_EQ(dialog.summaryLabel()->text().section('\n', 0, 0), step.firstSummaryLine);
        EXPECT_EQ(dialog.reportBox()->toPlainText(), step.lines);
        EXPECT_EQ(dialog.okButton()->isEnabled(), step.ok);
    }
    // The clipboard is cleared first, so the text checked afterwards can only come from the copy.
    QApplication::clipboard()->clear();
    dialog.copyButton()->click();
    // Copy writes the report's lines, each followed by a newline, not the box's "(none)"
    // placeholder; with no lines that leaves a lone newline.
    EXPECT_EQ(QApplication::clipboard()->text(), "\n");  // the lines of the choice shown: none

    // From a channel too near 290 the list does not fit: no OK, and back at the list's own locations
    // the report and OK return.
    current = 289;
    ReportDialog nearEnd(QString(), {});
    // This dialog opens on choice 1 with current at 289: the rows would land on 289 and 290, and
    // only 289 comes before the program-scan channels.
    nearEnd.offerChoice(ListPlaceLabel(), ListPlaceChoices(current), 1, report);
    EXPECT_EQ(nearEnd.choiceBox()->currentText(), "from the current channel on (289)");
    EXPECT_TRUE(nearEnd.summaryLabel()->text().contains("from channel 289 on, 1 fit.\nNothing can be imported."));
    EXPECT_FALSE(nearEnd.okButton()->isEnabled());
    // Setting the index from code rewords the report just as the key presses did, and OK comes
    // back because own locations do not depend on current.
    nearEnd.choiceBox()->setCurrentIndex(0);
    EXPECT_TRUE(nearEnd.okButton()->isEnabled());
    EXPECT_EQ(nearEnd.reportBox()->toPlainText(), "channel 005 \"FIVE\" is replaced by line 2");
    nearEnd.copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "channel 005 \"FIVE\" is replaced by line 2\n");
}

// Four imports in turn: Cancel in the report, a file that is not a channel list, a missing file,
// and Cancel in the Open dialog (nullopt). Prompts alternate between Open and Report or Error, so
// indexes 3 and 5 are the two errors.
TEST_F(ChannelListCommandsTest, CancelInTheReportOrAFaultyFileLeavesTheDocumentAlone)
{
    Window();
    // The list uses bare LF line ends and still reaches the report.
    const QString list = WriteFile("list.csv", "Location,Frequency,Mode\n1,145.5,FM\n");
    // The first line names none of the required Location, Frequency and Mode columns, so the file
    // is refused before any report.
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
    // Channel 1 would be in use if the cancelled list had been merged.
    EXPECT_FALSE(Doc().channels.InUse(1));
}

TEST_F(ChannelListCommandsTest, ExportWritesTheWholeListAndThePrintOut)
{
    Window();
    Prepare([&](Document& d) {
        d.channels.SetRecord(7, ChannelSide::Receive, "000700145500000400080800002000600000040RPT");
    });
    const QString csv = Path("out.csv"), pdf = Path("out.pdf");
    // Four saves in order: CSV, then PDF, then each again into a missing folder, each of those
    // followed by an error. Prompts 0 and 1 are the two save dialogs, and 3 and 5 are the errors.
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
    // A save prompt's text is the file name it suggests.
    EXPECT_EQ(prompts.Shown()[0].text, "channels.csv");
    EXPECT_EQ(prompts.Shown()[1].text, "channels.pdf");

    std::ostringstream expected;
    // The expected text comes from WriteChannelCsv with the same inputs, so the exported file must
    // match it byte for byte.
    WriteChannelCsv(Doc().channels, FrequencyRuleInputsOf(Doc(), 0), expected);
    EXPECT_EQ(ReadFile(csv).toStdString(), expected.str());
    // A spot check: channel 7's row appears in the export, starting right after a CRLF line end.
    EXPECT_NE(expected.str().find("\r\n7,RPT,145.500000,-,0.600000,,88.5"), std::string::npos);
    // Only the PDF header is checked, since the rest of the file is not fixed by this test.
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
    // Looks at every visible, focusable child widget. A label with a buddy is skipped, since its
    // text names the buddy.
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&dialog) || control->focusPolicy() == Qt::NoFocus)
            continue;
        const QLabel* label = qobject_cast<QLabel*>(control);
        if (label && label->buddy())
            continue;
        // The object name is printed so a failure shows which control lacks a name.
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
    EXPECT_EQ(dialog.reportBox()->toPlainText(), lines.join('\n'));
    EXPECT_TRUE(dialog.reportBox()->isReadOnly());
    QApplication::clipboard()->clear();
    dialog.copyButton()->click();
    // As in the import report, the copy ends with one newline after the last line.
    EXPECT_EQ(QApplication::clipboard()->text(), lines.join('\n') + "\n");
}

}  // namespace
}  // namespace larkspur
