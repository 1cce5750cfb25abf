// File > Compare With File… on the main window, driven through the scripted prompts: the differences
// from the document to a channel file in one report, the document itself untouched, a file that
// cannot be opened reported with its reason; and the report window for differences.
#include "ui/common/ReportDialog.h"

#include "model/document/ChannelFile.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace larkspur {
namespace {

using test::ChannelRecord;
using test::PromptKind;

class CompareCommandsTest : public test::MainWindowFixture {
protected:
    // The document as it stands, saved as another file, then the document changed.
    QString SavedCopy(const QString& name)
    {
        // Writes the document as it stands now, so the tests can change the document afterwards
        // and compare it with this copy. EXPECT_TRUE is used rather than ASSERT_TRUE because
        // gtest's ASSERT macros only work in functions that return void.
        const QString path = Path(name);
        EXPECT_TRUE(SaveChannelFile(Doc(), path.toStdString()));
        return path;
    }
};

// The file keeps the comment "club", the name RPT and the default menu. The document is then given
// three edits, and each edit should show up as exactly one line of the report.
TEST_F(CompareCommandsTest, ListsEveryDifferenceFromTheDocumentToTheFileAndLeavesTheDocumentAlone)
{
    // Called only for its effect, so that the main window exists before the document is prepared.
    Window();
    test::RecordFields rpt{.frequency = "00145650000", .mode = '4', .name = "RPT"};
    Prepare([&](Document& doc) {
        doc.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, rpt));
        doc.SetComment("club");
    });
    const QString file = SavedCopy("club.lkp");
    // The same record fields are reused, so the saved channel and the edited channel differ in
    // nothing but the name.
    rpt.name = "\xc4RGER";  // Windows-1252: the document's bytes are shown as the grid shows them
    // Edit, unlike Prepare, leaves the document changed, which the check of Changed() further down
    // relies on.
    Edit([&](Document& doc) {
        doc.channels.SetRecord(5, ChannelSide::Receive, ChannelRecord('0', 5, rpt));
        // Bank index 1 is reported as "Menu B". Its value "0" is reported as OFF, against ON in
        // the file.
        doc.menus.SetMenuValue(1, MenuAddress{.menu = 1}, "0");
        doc.SetComment("");
    });
    // A copy of the document is taken before the compare, so the checks below can show that the
    // compare altered nothing.
    const Document before = Doc();

    // The prompts are scripted in order: first the file dialog returns the saved copy, then the
    // differences report is shown.
    prompts.ExpectOpenFile(file).Expect(PromptKind::Differences);
    Trigger("CompareFile1");
    // ASSERT rather than EXPECT, so that indexing Shown()[1] below cannot run past the end.
    ASSERT_EQ(prompts.Shown().size(), 2u);
    EXPECT_EQ(prompts.Shown()[1].text, "3 difference(s) between the document and \"" + file +
                                           "\", each from the document's value to the file's:");
    // The report lists the comment first, then the channel, then the menu. Each line reads from
    // the document's value to the file's value.
    EXPECT_EQ(prompts.Shown()[1].lines, (QStringList{
                                            "comment: (empty) → club",
                                            "channel 005: name \u00c4RGER → RPT",
                                            "Menu B 01:KEY ILLUMINATION: OFF → ON",
                                        }));
    // The compare must not change the contents, the file name, the changed flag or the caption.
    EXPECT_TRUE(Doc().channels == before.channels && Doc().menus == before.menus);
    EXPECT_EQ(Doc().Comment(), "");
    EXPECT_EQ(Doc().FileName(), before.FileName());
    EXPECT_TRUE(Doc().Changed());
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Untitled]");
}

// The copy is saved from the unchanged document, so the report has a heading but no lines.
TEST_F(CompareCommandsTest, TheSameContentsHaveNoDifference)
{
    Window();
    Prepare([](Document& doc) {
        doc.channels.SetRecord(7, ChannelSide::Receive, ChannelRecord('0', 7, 145500000, "SAME"));
    });
    const QString file = SavedCopy("same.lkp");
    prompts.ExpectOpenFile(file).Expect(PromptKind::Differences);
    Trigger("CompareFile1");
    ASSERT_EQ(prompts.Shown().size(), 2u);
    EXPECT_EQ(prompts.Shown()[1].text, "The document and \"" + file + "\" hold the same.");
    EXPECT_TRUE(prompts.Shown()[1].lines.isEmpty());
}

TEST_F(CompareCommandsTest, AFileThatCannotBeComparedSaysWhyAndCancelDoesNothing)
{
    Window();
    const QString missing = Path("missing.lkp");
    // The first trigger cancels the file dialog (nullopt) and shows nothing more. The second
    // trigger picks a path that does not exist and gets an error. That makes three prompts in all.
    prompts.ExpectOpenFile(std::nullopt).ExpectOpenFile(missing).Expect(PromptKind::Error);
    Trigger("CompareFile1");
    Trigger("CompareFile1");
    ASSERT_EQ(prompts.Shown().size(), 3u);
    EXPECT_EQ(prompts.Shown()[2].text, "File Open error.\n\nNo such file: \"" + missing + "\".");
}

// The dialog is built on its own here, without the main window. With an empty list it shows a
// placeholder text, and it offers only a Close button.
TEST(DifferencesReport, SaysNoDifferencesAndOffersCloseAndCopy)
{
    ReportDialog empty("The document and \"a.lkp\" hold the same.", {}, ReportUse::ShowDifferences);
    EXPECT_EQ(empty.reportBox()->toPlainText(), "No differences.");
    auto* buttons = empty.findChild<QDialogButtonBox*>("reportButtons");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Close);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Close)->accessibleName(), "Close");

    const QStringList lines{"channel 005: name RPT → CLUB", "Menu A 01:KEY ILLUMINATION: OFF → ON"};
    ReportDialog report("2 difference(s)", lines, ReportUse::ShowDifferences);
    EXPECT_EQ(report.reportBox()->toPlainText(), lines.join('\n'));
    EXPECT_EQ(report.reportBox()->accessibleName(), "Differences");
    // The clipboard is cleared first, so text left over from earlier cannot make the check pass.
    QApplication::clipboard()->clear();
    report.copyButton()->click();
    // Copy joins the lines with newlines and ends the text with one more newline.
    EXPECT_EQ(QApplication::clipboard()->text(), lines.join('\n') + "\n");
}

}  // namespace
}  // namespace larkspur
