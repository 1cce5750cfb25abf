// Every command of the main window changes the document through its session: afterwards the changed
// flag, the step Undo would take back and the notifications the views heard (what changed) are as the
// command makes them, one table over all commands.
#include "link/document/DocumentSignals.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/ScopedEnvironment.h"
#include "ui/main/CommentEdit.h"
#include "ui/main/FileCommands.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/SortDialog.h"
#include "ui/menu/MenuPage.h"
#include "ui/common/DocumentTextBox.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <fstream>
#include <functional>
#include <vector>

namespace larkspur {
namespace {

using test::PromptKind;

// Menu 1 of bank 1 is the value that the read case's radio sends.
constexpr MenuAddress kMenu01{.menu = 1};

class DocumentChangesTest : public test::MainWindowFixture {
protected:
    DocumentChangesTest()
    {
        test::TempSettings::Store("CommPort", "COM4");
        // field_day.lkp holds channel 289 at 1294 MHz: the radio it belongs to has the 1200 MHz unit.
        test::TempSettings::Store("1200M", "1");
        QFile::copy(QStringLiteral(LARKSPUR_FIXTURES "/field_day.lkp"), Path("field_day.lkp"));
        // Records each documentChanged notification in the order it arrives. Window() is the
        // context object, so the connection ends when the window is destroyed.
        QObject::connect(&Window().documentSignals(), &DocumentSignals::documentChanged, &Window(),
                         [this](DocumentChange what) { heard.push_back(what); });
    }
    void Select(int channel) { Window().channelGrid()->selectChannel(channel); }

    // Must be declared before devices: members are initialised in declaration order, and devices
    // reads pty.Path().
    test::PseudoTerminal pty;
    test::ScopedDeviceMap devices{"COM4", pty.Path()};
    std::vector<DocumentChange> heard;
};

TEST_F(DocumentChangesTest, EveryCommandSetsTheFlagNamesItsStepAndTellsWhatChanged)
{
    const QString list = Path("repeaters.csv");
    // A CSV file with one data row, used by the import case.
    std::ofstream(QFile::encodeName(list).toStdString()) << "Location,Frequency,Mode\n20,145.6,FM\n";
    const QString other = Path("other.lkp");
    QFile::copy(Path("field_day.lkp"), other);

    // arrange runs before the notification list is cleared and act runs after it, so only act's
    // notifications are compared. heard is compared as an ordered list.
    struct Case {
        const char* command;
        std::function<void()> arrange;  // before the command, not heard
        std::function<void()> act;
        bool changed;
        const char* undoName;  // "" when there is nothing to undo
        std::vector<DocumentChange> heard;
    };
    const std::function<void()> nothing = [] {};
    // Shared by the delete, undo, redo and save cases, so each of them starts from a Delete step
    // on channel 2.
    const auto deleteChannel = [this] {
        Select(2);
        Trigger("Delete1");
    };
    const Case cases[] = {
        {"cut",
         nothing,
         [&] {
             Select(1);
             Trigger("Cut1");
         },
         true,
         "Cut",
         {DocumentChange::Channels}},
        {"paste",
         [&] {
             Select(1);
             Trigger("Copy1");
             Select(30);
         },
         [&] { Trigger("Paste1"); },
         true,
         "Paste",
         {DocumentChange::Channels}},
        {"delete", nothing, deleteChannel, true, "Delete", {DocumentChange::Channels}},
        {"sort",
         [&] {
             // Stands in for running the modal Sort dialog: it chooses sorting by receive
             // frequency, presses Sort and returns the dialog's result, as exec would.
             onModal = [](QDialog& dialog) {
                 auto& sort = dynamic_cast<SortDialog&>(dialog);
                 sort.rxFrequencyButton()->setChecked(true);
                 sort.sortButton()->click();
                 return dialog.result();
             };
         },
         [&] { Trigger("MemorySort1"); },
         true,
         "Sort",
         {DocumentChange::Channels}},
        {"editor store",
         [&] {
             // setText does not emit textEdited, so the signal is emitted by hand, as typing the
             // text would emit it.
             onModal = [](QDialog& dialog) {
                 auto* rx = dialog.findChild<QLineEdit*>("Edit1");
                 rx->setText("21.2");
                 emit rx->textEdited("21.2");
                 dialog.findChild<QAbstractButton*>("Button2")->click();  // OK
                 return dialog.result();
             };
         },
         [&] { Window().editChannel(12); },
         true,
         "Channel 012",
         {DocumentChange::Channels}},
        {"menu value",
         [&] {
             // The row is chosen in arrange, so selecting it adds nothing to heard. The single
             // keystroke then produces one Menus notification.
             Window().pages()->setCurrentWidget(Window().menuPage());
             Window().menuPage()->selectRow(ListRow("45A"));
         },
         [&] { QTest::keyClicks(Window().menuPage()->dtmfNameEdit(), "Q"); },
         true,
         "Menu A 45A",
         {DocumentChange::Menus}},
        {"comment edit",
         nothing,
         [&] { QTest::keyClicks(Window().commentEdit(), "7"); },
         true,
         "Comment",
         {DocumentChange::Comment}},
        {"CSV import",
         [&] { prompts.ExpectOpenFile(list).Expect(PromptKind::Report, PromptAnswer::Ok); },
         [&] { Trigger("ImportCsv1"); },
         true,
         "Import CSV",
         {DocumentChange::Channels}},
        {"read",
         [&] {
             // What the scripted read loads into the document: a radio type and one menu value.
             OnRead([](Document& d) {
                 d.SetRadioType("682");
                 d.menus.SetMenuValue(1, kMenu01, "3");
             });
         },
         [&] { Trigger("ReadMenu1"); },
         true,
         "Read from Radio",
         // The caption names the radio while the read runs; the read comes in as one step.
         {DocumentChange::File, DocumentChange::Everything}},
        // Undo and Redo tell what they moved: here the deleted channel.
        {"undo", deleteChannel, [&] { Trigger("Undo1"); }, false, "", {DocumentChange::Channels}},
        {"redo",
         [&] {
             // Deleting and then undoing leaves a step for Redo to take again, so afterwards the
             // undo name is "Delete" once more.
             deleteChannel();
             Trigger("Undo1");
         },
         [&] { Trigger("Redo1"); },
         true,
         "Delete",
         {DocumentChange::Channels}},
        {"new", nothing, [&] { Trigger("New1"); }, false, "", {DocumentChange::Everything}},
        {"open",
         [&] { prompts.ExpectOpenFile(other); },
         [&] { Trigger("Open1"); },
         false,
         "",
         {DocumentChange::Everything}},
        {"save", deleteChannel, [&] { Trigger("Save1"); }, false, "Delete", {DocumentChange::File}},
    };
    // Each case reopens field_day.lkp with the memory page shown, so no case depends on the cases
    // before it. In the save case the flag clears, but the Delete step stays in the history.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(Window().fileCommands().openCommandLine(Path("field_day.lkp")));
        Window().pages()->setCurrentWidget(Window().memoryPage());
        c.arrange();
        // Cleared after arrange, so that only the command under test is heard.
        heard.clear();

        c.act();
        EXPECT_EQ(Doc().Changed(), c.changed);
        EXPECT_EQ(Window().history().UndoName(), c.undoName);
        EXPECT_EQ(heard, c.heard);
        // Reset after each case, so a dialog handler or a shown prompt from one case cannot affect
        // the next.
        onModal = nullptr;
        prompts.ClearShown();
    }
}

}  // namespace
}  // namespace larkspur
