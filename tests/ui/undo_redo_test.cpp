// Edit > Undo and Redo in the main window: every command that changes the document is one step that
// Undo takes back to the very bytes of the channel file and Redo repeats; the items' texts, keys and
// states on both pages; typing that merges; the changed flag against the content last opened or
// saved; and what the window shows after a step.
#include "model/document/ChannelFile.h"
#include "model/memory/GridRows.h"
#include "model/menu/MenuPageRules.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ViewsShowDocument.h"
#include "ui/main/CommentEdit.h"
#include "ui/main/FileCommands.h"
#include "ui/main/RadioCommands.h"
#include "ui/memory/ChannelEditor.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/SortDialog.h"
#include "ui/menu/MenuPage.h"
#include "ui/common/DocumentTextBox.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <sstream>

namespace larkspur {
namespace {

using test::PromptKind;

constexpr MenuAddress kMenu01{.menu = 1};

class UndoRedoTest : public test::MainWindowFixture {
protected:
    UndoRedoTest()
    {
        test::TempSettings::Store("CommPort", "COM4");
        // field_day.lkp holds channel 289 at 1294 MHz: the radio it belongs to has the 1200 MHz unit.
        test::TempSettings::Store("1200M", "1");
        // A channel file with channels 0, 1, 2, 10, 55, 289 and 290, opened as from the command line.
        QFile::copy(QStringLiteral(LARKSPUR_FIXTURES "/field_day.lkp"), Path("field_day.lkp"));
        EXPECT_TRUE(Window().fileCommands().openCommandLine(Path("field_day.lkp")));
    }

    // The document as the channel file writer puts it, byte for byte.
    std::string FileText()
    {
        std::ostringstream out;
        WriteChannelFile(Doc(), out);
        return out.str();
    }
    QString ItemText(const char* name) { return Item(name)->text(); }
    bool Enabled(const char* name) { return Item(name)->isEnabled(); }
    void Select(int channel) { Window().channelGrid()->selectChannel(channel); }
    void ShowActive()
    {
        Window().show();
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }
    // Every row of the grid as the model formats the document's channels, the comment, the menu
    // list of the radio type (kept in the settings too).
    void ExpectWindowShowsDocument()
    {
        test::ExpectViewsShowDocument(Window());
        EXPECT_EQ(Window().commentEdit()->text().toStdString(), Doc().Comment());
        EXPECT_EQ(static_cast<std::size_t>(Page().rowList()->count()),
                  ListedMenuRows(Doc().RadioType()).size());
        EXPECT_EQ(test::TempSettings::Stored("Type").toStdString(), Doc().RadioType());
        for (int channel = 0; channel < kChannelCount; ++channel) {
            const ChannelGridRow row = FormatChannelGridRow(Doc().channels, channel);
            for (int column : {kRxFrequencyColumn, kTxFrequencyColumn, kNameColumn})
                ASSERT_EQ(Window().channelGrid()->cellText(channel, column).toStdString(),
                          row[static_cast<std::size_t>(column)])
                    << "channel " << channel << " column " << column;
        }
    }

    test::PseudoTerminal pty;
    test::ScopedDeviceMap devices{"COM4", pty.Path()};
};

TEST_F(UndoRedoTest, EveryCommandIsOneStepThatUndoTakesBackAndRedoRepeats)
{
    const QString list = Path("repeaters.csv");
    {
        QFile csv(list);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("Location,Name,Frequency,Duplex,Offset,Mode\r\n2,NEW,145.600000,-,0.600000,FM\r\n"
                  "20,OTHER,433.500000,,,FM\r\n");
    }
    struct Case {
        const char* name;
        std::function<void()> command;
    };
    const Case cases[] = {
        {"Cut",
         [&] {
             Select(1);
             Trigger("Cut1");
         }},
        {"Paste",
         [&] {
             Select(10);
             Trigger("Copy1");
             Select(30);
             Trigger("Paste1");
         }},
        {"Delete",
         [&] {
             Select(289);
             Trigger("Delete1");
         }},
        {"Sort",
         [&] {
             onModal = [](QDialog& dialog) {
                 auto& sort = dynamic_cast<SortDialog&>(dialog);
                 sort.rxFrequencyButton()->setChecked(true);
                 sort.sortButton()->click();
                 return dialog.result();
             };
             Trigger("MemorySort1");
         }},
        {"Channel 012",
         [&] {
             onModal = [](QDialog& dialog) {
                 auto* rx = dialog.findChild<QLineEdit*>("Edit1");
                 rx->setText("21.2");
                 emit rx->textEdited("21.2");
                 dialog.findChild<QAbstractButton*>("Button2")->click();  // OK
                 return dialog.result();
             };
             Window().editChannel(12);
         }},
        {"Channel 012",  // Yes to the question before the editor moves on to channel 13
         [&] {
             prompts.Expect(PromptKind::YesNo, PromptAnswer::Yes);
             onModal = [](QDialog& dialog) {
                 auto* name = dialog.findChild<QLineEdit*>("Edit2");
                 name->setText("NET");
                 emit name->textEdited("NET");
                 auto* number = dialog.findChild<QLineEdit*>("Edit5");
                 number->setText("13");
                 emit number->textEdited("13");
                 dialog.findChild<QAbstractButton*>("Button1")->click();  // Close
                 return dialog.result();
             };
             Window().editChannel(12);
         }},
        {"Menu A 45A",
         [&] {
             Window().pages()->setCurrentWidget(&Page());
             Page().selectRow(ListRow("45A"));
             QTest::keyClicks(Page().dtmfNameEdit(), "CQ");  // two keys, one step
         }},
        {"Comment", [&] { QTest::keyClicks(Window().commentEdit(), " 73"); }},
        {"Read from Radio",
         [&] {
             // The read window's work: the radio's type, channels and menus in place of the file's.
             OnRead([](Document& d) {
                 d.SetRadioType("682");
                 d.channels.ClearAllChannels();
                 d.channels.SetRecord(7, ChannelSide::Receive, test::ChannelRecord('0', 7));
                 d.menus.SetMenuValue(1, kMenu01, "3");
             });
             Trigger("ReadAll1");
         }},
        {"Import CSV",
         [&] {
             prompts.ExpectOpenFile(list).Expect(PromptKind::Report, PromptAnswer::Ok);
             Trigger("ImportCsv1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Window().fileCommands().openCommandLine(Path("field_day.lkp")));
        Window().pages()->setCurrentWidget(Window().memoryPage());
        EXPECT_FALSE(Enabled("Undo1"));
        const std::string opened = FileText();
        const std::string openedType = Doc().RadioType();

        c.command();
        onModal = nullptr;
        // The command's change as every view shows it, then taken back and repeated.
        ExpectWindowShowsDocument();
        const std::string changed = FileText();
        const std::string changedType = Doc().RadioType();
        ASSERT_TRUE(changed != opened);
        EXPECT_TRUE(Doc().Changed());
        EXPECT_EQ(ItemText("Undo1"), QStringLiteral("&Undo ") + c.name);
        EXPECT_TRUE(Enabled("Undo1"));
        EXPECT_EQ(ItemText("Redo1"), "&Redo");
        EXPECT_FALSE(Enabled("Redo1"));

        Trigger("Undo1");
        EXPECT_EQ(FileText(), opened);
        EXPECT_EQ(Doc().RadioType(), openedType);
        // Back to the content opened: nothing to save any more.
        EXPECT_FALSE(Doc().Changed());
        EXPECT_EQ(ItemText("Undo1"), "&Undo");
        EXPECT_FALSE(Enabled("Undo1"));
        EXPECT_EQ(ItemText("Redo1"), QStringLiteral("&Redo ") + c.name);
        ExpectWindowShowsDocument();

        Trigger("Redo1");
        EXPECT_EQ(FileText(), changed);
        EXPECT_EQ(Doc().RadioType(), changedType);
        EXPECT_TRUE(Doc().Changed());
        EXPECT_EQ(ItemText("Undo1"), QStringLiteral("&Undo ") + c.name);
        EXPECT_FALSE(Enabled("Redo1"));
        ExpectWindowShowsDocument();
    }
}

TEST_F(UndoRedoTest, EditMenuOffersUndoAndRedoFirstOnBothPages)
{
    QStringList captions;
    for (QAction* action : Window().editMenu()->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(captions, (QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "&Delete",
                                     "C&hange Selected Channels...", "-", "&Find...", "Find &Next",
                                     "Find Pre&vious", "-", "&Insert Empty Channel",
                                     "Delete &and Move Up", "&Move Up", "Move Do&wn", "-",
                                     "Memory channel &Sort..."}));
    EXPECT_EQ(Item("Undo1")->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    EXPECT_EQ(Item("Redo1")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    EXPECT_FALSE(Enabled("Undo1"));
    EXPECT_FALSE(Enabled("Redo1"));

    Select(0);
    Trigger("Delete1");
    // The Menu page keeps the Edit menu for Undo and Redo only.
    Window().pages()->setCurrentWidget(&Page());
    EXPECT_TRUE(Window().editMenu()->menuAction()->isEnabled());
    EXPECT_TRUE(Enabled("Undo1"));
    for (const char* item : {"Cut1", "Copy1", "Paste1", "Delete1", "MemorySort1"})
        EXPECT_FALSE(Enabled(item)) << item;
    for (int button : {1, 2, 3})
        EXPECT_FALSE(ToolButton(button)->isEnabled()) << button;

    // Ctrl+Z on the Menu page takes back the grid's Delete; Ctrl+Y repeats it.
    ShowActive();
    Page().rowList()->setFocus();
    QTest::keyClick(Page().rowList(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Doc().channels.InUse(0));
    EXPECT_EQ(ItemText("Redo1"), "&Redo Delete");
    QTest::keyClick(Page().rowList(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(Doc().channels.InUse(0));
    QTest::keyClick(Page().rowList(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Page().rowList(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Doc().channels.InUse(0));

    Window().pages()->setCurrentWidget(Window().memoryPage());
    for (const char* item : {"Cut1", "Copy1", "Delete1", "MemorySort1"})
        EXPECT_TRUE(Enabled(item)) << item;
}

TEST_F(UndoRedoTest, ChangedFlagFollowsTheContentLastSaved)
{
    prompts.ExpectSaveFile(Path("saved.lkp"));
    Select(0);
    Trigger("Delete1");
    Trigger("Save2");  // Save As
    EXPECT_FALSE(Doc().Changed());
    Select(1);
    Trigger("Delete1");

    struct Move {
        const char* item;
        bool changedAfter;
    };
    // Back over the saved content to the opened one (which is no longer on disk), and forward.
    for (const Move& move : {Move{"Undo1", false}, Move{"Undo1", true}, Move{"Redo1", false},
                             Move{"Redo1", true}, Move{"Undo1", false}}) {
        Trigger(move.item);
        EXPECT_EQ(Doc().Changed(), move.changedAfter) << move.item;
    }
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("LARKSPUR [%1]").arg(Path("saved.lkp")));
    // Back as saved: New asks nothing (an unexpected question would fail the test) and starts afresh.
    Trigger("New1");
    EXPECT_FALSE(Enabled("Undo1"));
    EXPECT_FALSE(Enabled("Redo1"));
}

TEST_F(UndoRedoTest, SaveBeforeAReadMakesItsUndoComeBackUnchanged)
{
    Select(2);
    Trigger("Delete1");
    OnRead([](Document& d) { d.channels.ClearAllChannels(); });
    // Yes to the save question before the read: its Save As writes the edited document.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Yes).ExpectSaveFile(Path("before_read.lkp"));
    Trigger("ReadMemory1");
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Radio]");
    EXPECT_TRUE(Doc().Changed());
    Trigger("Undo1");
    EXPECT_TRUE(Doc().channels.InUse(0));
    EXPECT_FALSE(Doc().channels.InUse(2));
    EXPECT_FALSE(Doc().Changed());
    EXPECT_EQ(ItemText("Undo1"), "&Undo Delete");
}

TEST_F(UndoRedoTest, UndoKeepsTheCurrentRowAndItsStatus)
{
    Select(1);  // RPT 2M: a shift and a tone
    QStringList panels;
    for (int panel = 0; panel < 3; ++panel)
        panels << Window().panelText(panel);
    ASSERT_FALSE(panels[0].isEmpty());
    Trigger("Cut1");
    EXPECT_TRUE(Window().panelText(0).isEmpty());
    Trigger("Undo1");
    EXPECT_EQ(Window().channelGrid()->currentChannel(), 1);
    for (int panel = 0; panel < 3; ++panel)
        EXPECT_EQ(Window().panelText(panel), panels[panel]) << panel;
}

TEST_F(UndoRedoTest, TypingInTheCommentMergesUntilTheFocusLeaves)
{
    ShowActive();
    CommentEdit* comment = Window().commentEdit();
    const QString opened = comment->text();
    comment->setFocus();
    QTest::keyClicks(comment, " QRV");
    Window().channelGrid()->setFocus();
    comment->setFocus();
    QTest::keyClicks(comment, "!");
    EXPECT_EQ(comment->text(), opened + " QRV!");

    // Ctrl+Z in the box takes back the document's step, not the box's own typing.
    QTest::keyClick(comment, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(comment->text(), opened + " QRV");
    EXPECT_EQ(Doc().Comment(), (opened + " QRV").toStdString());
    QTest::keyClick(comment, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(comment->text(), opened);
    EXPECT_FALSE(Enabled("Undo1"));
    EXPECT_FALSE(Doc().Changed());
}

TEST_F(UndoRedoTest, MenuPageTypingMergesUntilTheValueChanges)
{
    Window().pages()->setCurrentWidget(&Page());
    Page().selectRow(ListRow("45A"));
    const MenuAddress name0{.menu = 45, .entry = 0}, name1{.menu = 45, .entry = 1};
    const std::string opened = Doc().menus.GetMenuValue(0, name0);  // "HOME"
    const auto typeName = [this](int channel, const char* text) {
        Page().dtmfChannelList()->setCurrentIndex(channel);
        emit Page().dtmfChannelList()->activated(channel);
        QTest::keyClicks(Page().dtmfNameEdit(), text);
    };
    typeName(0, "AB");
    typeName(0, "C");
    typeName(1, "D");
    Page().bankButton(1)->click();
    typeName(1, "E");
    EXPECT_EQ(ItemText("Undo1"), "&Undo Menu B 45A");

    Trigger("Undo1");
    EXPECT_EQ(Doc().menus.GetMenuValue(1, name1), "");
    EXPECT_EQ(Doc().menus.GetMenuValue(0, name1), "D");
    Trigger("Undo1");
    EXPECT_EQ(Doc().menus.GetMenuValue(0, name1), "");
    EXPECT_EQ(Doc().menus.GetMenuValue(0, name0), opened + "ABC");
    // The page shows the bank and channel it was on, with the value as it now is.
    Page().bankButton(0)->click();
    Page().dtmfChannelList()->setCurrentIndex(0);
    emit Page().dtmfChannelList()->activated(0);
    EXPECT_EQ(Page().dtmfNameEdit()->text().toStdString(), opened + "ABC");
    Trigger("Undo1");
    EXPECT_EQ(Doc().menus.GetMenuValue(0, name0), opened);
    EXPECT_EQ(Page().dtmfNameEdit()->text().toStdString(), opened);
    EXPECT_FALSE(Enabled("Undo1"));
}

TEST_F(UndoRedoTest, NewAndOpenStartAFreshHistory)
{
    Select(0);
    Trigger("Delete1");
    Trigger("Undo1");
    EXPECT_TRUE(Enabled("Redo1"));
    Trigger("Delete1");
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No);
    Trigger("New1");
    EXPECT_FALSE(Enabled("Undo1"));
    EXPECT_FALSE(Enabled("Redo1"));

    QTest::keyClicks(Window().commentEdit(), "x");
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No).ExpectOpenFile(Path("field_day.lkp"));
    Trigger("Open1");
    EXPECT_FALSE(Enabled("Undo1"));
    EXPECT_EQ(Doc().Comment(), "Field day 2026, club station");
}

}  // namespace
}  // namespace larkspur
