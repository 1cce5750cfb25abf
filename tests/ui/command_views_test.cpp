// Every command of the main window leaves every view showing the document: the views follow the
// session's one notification, and no command redraws anything by hand.
#include "model/document/ChannelFile.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ViewsShowDocument.h"
#include "ui/main/FileCommands.h"

#include <QAbstractButton>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace larkspur {
namespace {

using test::PromptKind;

class CommandViewsTest : public test::MainWindowFixture {
protected:
    CommandViewsTest()
    {
        test::TempSettings::Store("CommPort", "COM4");
        // field_day.lkp holds channel 289 at 1294 MHz: the radio it belongs to has the 1200 MHz unit.
        test::TempSettings::Store("1200M", "1");
        QFile::copy(QStringLiteral(LARKSPUR_FIXTURES "/field_day.lkp"), Path("field_day.lkp"));
        QFile::copy(QStringLiteral(LARKSPUR_FIXTURES "/field_day.lkp"), Path("other.lkp"));
    }
    void Select(int channel) { Window().channelGrid()->selectChannel(channel); }

    test::PseudoTerminal pty;
    test::ScopedDeviceMap devices{"COM4", pty.Path()};
};

TEST_F(CommandViewsTest, EveryViewShowsTheDocumentAfterEachCommand)
{
    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"Open", [&] {
             prompts.ExpectOpenFile(Path("other.lkp"));
             Trigger("Open1");
         }},
        // The edits themselves, with their undo and redo, are the undo test's table, which checks the
        // views after each; here the commands that are no step of the history.
        {"Delete from the pop-up menu", [&] { Select(55); Trigger("Delete2"); }},
        {"Undo", [&] { Trigger("Undo1"); }},
        {"Redo", [&] { Trigger("Redo1"); }},
        {"1200MHz Unit off", [&] { Trigger("N1200MHzUnit1"); }},
        {"the Menu page on Menu B", [&] {
             Window().pages()->setCurrentWidget(&Page());
             Page().bankButton(1)->click();
             Page().selectRow(ListRow("45A"));
         }},
        {"a read from another radio type", [&] {
             prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No);  // unsaved changes
             OnRead([](Document& d) {
                 d.SetRadioType("E20");
                 d.channels.ClearAllChannels();
                 d.channels.SetRecord(7, ChannelSide::Receive, test::ChannelRecord('0', 7));
             });
             Trigger("ReadAll1");
         }},
        {"a read that fails", [&] {
             prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No);
             onModal = [](QDialog&) { return int(QDialog::Rejected); };
             Trigger("ReadAll1");
         }},
        {"Save As", [&] {
             prompts.ExpectSaveFile(Path("saved.lkp"));
             Trigger("Save2");
         }},
        {"1200MHz Unit on", [&] { Trigger("N1200MHzUnit1"); }},
        {"New", [&] { Trigger("New1"); }},
    };
    ASSERT_TRUE(Window().fileCommands().openCommandLine(Path("field_day.lkp")));
    test::ExpectViewsShowDocument(Window());
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        c.run();
        onModal = nullptr;
        EXPECT_TRUE(prompts.Done());
        test::ExpectViewsShowDocument(Window());
    }
}

// The command line's file starts the Menu page afresh (row 0 of Menu A), as a read does; Open keeps
// its row and bank, New its row with Menu A.
TEST_F(CommandViewsTest, TheMenuPageFollowsHowTheDocumentWasReplaced)
{
    ASSERT_TRUE(Window().fileCommands().openCommandLine(Path("field_day.lkp")));
    Window().pages()->setCurrentWidget(&Page());
    Page().selectRow(ListRow("45A"));
    Page().bankButton(1)->click();

    prompts.ExpectOpenFile(Path("other.lkp"));
    Trigger("Open1");
    EXPECT_EQ(Page().selectedRow(), ListRow("45A"));
    EXPECT_EQ(Page().selectedBank(), 1);

    Trigger("New1");
    EXPECT_EQ(Page().selectedRow(), ListRow("45A"));
    EXPECT_EQ(Page().selectedBank(), 0);

    Page().bankButton(1)->click();
    ASSERT_TRUE(Window().fileCommands().openCommandLine(Path("field_day.lkp")));
    EXPECT_EQ(Page().selectedRow(), 0);
    EXPECT_EQ(Page().selectedBank(), 0);
    test::ExpectViewsShowDocument(Window());
}

}  // namespace
}  // namespace larkspur
