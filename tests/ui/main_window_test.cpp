// The main window's own behaviour: menu items and tool buttons, the page switch, the port, speed and
// unit items, the comment line and the questions before a transfer.
#include "ui/main/CommentEdit.h"
#include "ui/main/RadioCommands.h"
#include "ui/radio/ReadWindow.h"
#include "link/serial/SerialDevices.h"
#include "link/text/DocumentText.h"
#include "model/document/Document.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/ScopedEnvironment.h"

#include <QKeyEvent>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

namespace larkspur {
namespace {

using test::PromptKind;
using test::PseudoTerminal;
using test::ScopedDeviceMap;
using test::TempSettings;

class MainWindowTest : public test::MainWindowFixture {
protected:
    // A device path that no test here creates, so each port mapped to it fails to open and
    // produces the "does not exist" wording that the expected messages below spell out.
    std::string MissingDevice() const { return Path("no-such-tty").toStdString(); }
    // How the message about a missing device ends: the serial devices this computer has.
    static QString PresentDevices()
    {
        QStringList names;
        // The list is read from this computer when the test runs, so the expected tail of the
        // message is built here rather than written as fixed text.
        for (const SerialDevice& device : FindSerialDevices())
            names << ShortDeviceName(device);
        // With no devices the tail is a fixed sentence; otherwise the short names are joined with
        // ", " and end in a full stop, so two devices A and B give " Serial devices present: A,
        // B.".
        return names.isEmpty() ? QStringLiteral(" There is no serial device on this computer.")
                               : " Serial devices present: " + names.join(", ") + ".";
    }
};

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndShortcuts)
{
    // Each row gives an item's object name, its caption with the & mnemonic, and its shortcut; an
    // empty QKeySequence requires that the item has no shortcut at all.
    const struct {
        const char* item;
        const char* caption;
        QKeySequence shortcut;
    } items[] = {
        {"New1", "&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Open1", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Save1", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Save2", "Save &As...", QKeySequence()},
        {"Print1", "&Print...", QKeySequence()},
        {"Exit1", "E&xit", QKeySequence()},
        {"Cut1", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"Copy1", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"Paste1", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"Delete1", "&Delete", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {"MemorySort1", "Memory channel &Sort...", QKeySequence()},
        {"About1", "&About...", QKeySequence()},
        {"VerifyAfterWriting1", "&Verify After Writing", QKeySequence()},
        {"CompareRadio1", "&Compare With Radio\u2026", QKeySequence()},
        {"N1200MHzUnit1", "&1200MHz Unit", QKeySequence()},
        {"BackUpBeforeWriting1", "&Back Up Before Writing", QKeySequence()},
        {"RadioBackups1", "Radio &Backups...", QKeySequence()},
        // Each port with the device it stands for beside it (here the defaults).
        {"Com101", "Com1&0\t/dev/ttyUSB9", QKeySequence()},
        {"Com201", "Com20\t/dev/ttyS3", QKeySequence()},
        {"N57600bps1", "&57600bps", QKeySequence()},
    };
    for (const auto& it : items) {
        QAction* action = Item(it.item);
        // ASSERT rather than EXPECT, so the loop stops before it dereferences a missing item; the
        // streamed name identifies the failing row.
        ASSERT_NE(action, nullptr) << it.item;
        EXPECT_EQ(action->text(), it.caption) << it.item;
        EXPECT_EQ(action->shortcut(), it.shortcut) << it.item;
    }
    // Each row gives a tool button's number, its hint and its left edge. Every button is 25 by 25
    // at y 4, so New (4 to 29) touches Open at 29, while Save ends at 79 and Print starts at 92,
    // which leaves a 13-pixel gap between those groups.
    const struct {
        int number;
        const char* hint;
        int x;
    } buttons[] = {
        {7, "New", 4},     {6, "Open", 29}, {8, "Save", 54},  {9, "Print", 92},  {4, "Read", 132},
        {5, "Write", 157}, {2, "Cut", 196}, {1, "Copy", 221}, {3, "Paste", 246},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(ToolButton(b.number)->toolTip(), b.hint);
        EXPECT_EQ(ToolButton(b.number)->geometry(), QRect(b.x, 4, 25, 25)) << b.hint;
    }
    // The grid's pop-up menu offers the Edit menu's own items (Cut2 is Cut1), without their shortcuts.
    const QList<QAction*> popup = Window().gridPopupMenu()->actions();
    // Each pair is the pop-up's own object name followed by the Edit menu item that name must
    // resolve to.
    const char* popupItems[][2] = {{"Cut2", "Cut1"},
                                   {"Copy2", "Copy1"},
                                   {"Paste2", "Paste1"},
                                   {"Delete2", "Delete1"},
                                   {"ChangeChannels2", "ChangeChannels1"}};
    // After them, below a separator, the grid's extra columns.
    ASSERT_EQ(popup.size(), std::ssize(popupItems) + 2);
    for (std::size_t i = 0; i < std::size(popupItems); ++i) {
        // Comparing pointers proves that the pop-up holds the very same QAction objects, so
        // enabling or disabling an Edit item also changes the pop-up.
        EXPECT_EQ(popup[static_cast<qsizetype>(i)], Item(popupItems[i][1])) << popupItems[i][0];
        EXPECT_EQ(Item(popupItems[i][0]), Item(popupItems[i][1]));
        // The actions keep their shortcuts, but the context menu must not display them.
        EXPECT_FALSE(popup[static_cast<qsizetype>(i)]->isShortcutVisibleInContextMenu()) << popupItems[i][0];
    }
    EXPECT_TRUE(popup[std::ssize(popupItems)]->isSeparator());
    EXPECT_EQ(popup.back(), Window().columnsMenu()->menuAction());
    EXPECT_EQ(Window().commentEdit()->maxLength(), 50);
    EXPECT_EQ(Window().pages()->currentWidget(), Window().memoryPage());
    // The pages begin at y 32, just below the tool buttons, which end at 4 + 25 = 29.
    EXPECT_EQ(Window().pages()->geometry(), QRect(0, 32, 509, 325));
    // Designed size and smallest size; it may grow (its growing is tested with the window's size).
    EXPECT_EQ(Window().minimumSize(), Window().size());
    // The 399 pixels are checked as a sum because the split between the central widget and the
    // status bar is not fixed here.
    EXPECT_EQ(Window().centralWidget()->height() + Window().statusBar()->height(), 399);
    EXPECT_EQ(Window().centralWidget()->width(), 513);
}

TEST_F(MainWindowTest, PageSwitchDisablesEditingOnTheMenuPage)
{
    MainWindow& window = Window();
    window.pages()->setCurrentWidget(window.menuPage());
    // The Edit menu stays for Undo and Redo; its grid commands are disabled.
    EXPECT_TRUE(window.editMenu()->menuAction()->isEnabled());
    for (const char* item : {"Cut1", "Copy1", "Paste1", "Delete1", "MemorySort1"})
        EXPECT_FALSE(Item(item)->isEnabled()) << item;
    for (int button : {1, 2, 3})
        EXPECT_FALSE(ToolButton(button)->isEnabled()) << button;
    // On the Menu page all four status panels must be empty.
    for (int panel = 0; panel < 4; ++panel)
        EXPECT_TRUE(window.panelText(panel).isEmpty()) << panel;

    window.pages()->setCurrentWidget(window.memoryPage());
    // Paste is left out because its state is not set by the page switch alone; button 3 is only
    // required to match it.
    for (const char* item : {"Cut1", "Copy1", "Delete1", "MemorySort1"})
        EXPECT_TRUE(Item(item)->isEnabled()) << item;
    EXPECT_TRUE(ToolButton(1)->isEnabled());
    EXPECT_TRUE(ToolButton(2)->isEnabled());
    EXPECT_EQ(ToolButton(3)->isEnabled(), Item("Paste1")->isEnabled());
    // Switching pages leaves the document unchanged.
    EXPECT_FALSE(Doc().Changed());
}

TEST_F(MainWindowTest, PortChoicesFollowThePortCheck)
{
    // A pseudo-terminal gives COM3 a device that really opens, while COM1 and COM12 point at the
    // missing path.
    PseudoTerminal good;
    ASSERT_TRUE(good.Ok());
    const ScopedDeviceMap devices("COM3=" + good.Path() + ",COM1=" + MissingDevice() +
                                  ",COM12=" + MissingDevice());

    // A usable port is stored at once and becomes the only checked port item.
    Trigger("Com31");
    EXPECT_EQ(TempSettings::Stored("CommPort"), "COM3");
    EXPECT_EQ(Window().portMenu().portName(), "COM3");
    EXPECT_TRUE(Item("Com31")->isChecked());
    EXPECT_FALSE(Item("Com11")->isChecked());

    // A port that cannot be opened: its message, its item unchecked, the stored port kept.
    prompts.Expect(PromptKind::Warn);
    Trigger("Com121");
    // The full message: two fixed lines, a blank line, the port with its device path and the
    // reason, then the devices present.
    EXPECT_EQ(prompts.Texts().back(),
              "COM12 is invalid.\nPlease check comport status.\n\nCOM12 (" +
                  QString::fromStdString(MissingDevice()) +
                  ") does not exist: the radio's cable or its USB adapter may be unplugged." +
                  PresentDevices());
    EXPECT_FALSE(Item("Com121")->isChecked());
    EXPECT_TRUE(Item("Com31")->isChecked());
    EXPECT_EQ(TempSettings::Stored("CommPort"), "COM3");

    // The checked port itself fails: no item stays checked.
    TempSettings::Store("CommPort", "COM1");
    // This inner map overrides COM3 for the rest of the test, so the port that is currently
    // checked now fails.
    const ScopedDeviceMap gone("COM3=" + MissingDevice());
    prompts.Expect(PromptKind::Warn);
    Trigger("Com31");
    EXPECT_TRUE(prompts.Texts().back().startsWith("COM3 is invalid.\nPlease check comport status.\n\nCOM3 (" +
                                                  QString::fromStdString(MissingDevice()) +
                                                  ") does not exist"));
    // After the failure no port is checked at all, not even COM1, although COM1 stays the stored
    // setting.
    for (int port = 1; port <= kComPortCount; ++port)
        EXPECT_FALSE(Window().portMenu().portItem(port)->isChecked()) << port;
    EXPECT_EQ(TempSettings::Stored("CommPort"), "COM1");
    // The status tips are refreshed only by this call; COM3's tip then names its path as not
    // present.
    Window().portMenu().showDevicePaths();
    EXPECT_EQ(Window().portMenu().portItem(3)->statusTip(),
              QString::fromStdString(MissingDevice()) + ": not present");
}

TEST_F(MainWindowTest, SpeedAndUnitChoicesAreStoredAtOnce)
{
    // A speed is stored as its caption without the mnemonic, and picking one unchecks the others.
    Trigger("N38400bps1");
    EXPECT_EQ(TempSettings::Stored("CommSpeed"), "38400bps");
    EXPECT_TRUE(Item("N38400bps1")->isChecked());
    EXPECT_FALSE(Item("N9600bps1")->isChecked());

    // The unit item toggles: each trigger stores "1" or "0" and updates the document's flag, but
    // the document is not marked changed.
    Trigger("N1200MHzUnit1");
    EXPECT_EQ(TempSettings::Stored("1200M"), "1");
    EXPECT_TRUE(Item("N1200MHzUnit1")->isChecked());
    EXPECT_TRUE(Doc().Unit1200());
    Trigger("N1200MHzUnit1");
    EXPECT_EQ(TempSettings::Stored("1200M"), "0");
    EXPECT_FALSE(Item("N1200MHzUnit1")->isChecked());
    EXPECT_FALSE(Doc().Changed());
}

TEST_F(MainWindowTest, TransfersStopAtAnInvalidPort)
{
    const ScopedDeviceMap devices("COM1=" + MissingDevice());
    Edit();
    // Only warnings are queued, so both transfers must stop at the port check before any save
    // question is asked.
    prompts.Expect(PromptKind::Warn).Expect(PromptKind::Warn);
    Trigger("ReadMemory1");
    ToolButton(5)->click();  // Write All
    const QString why = "\n\nCOM1 (" + QString::fromStdString(MissingDevice()) + ") does not exist";
    ASSERT_EQ(prompts.Texts().size(), 2);
    // Read and write share the first line and the reason, but differ in the second line of the
    // message.
    EXPECT_TRUE(prompts.Texts()[0].startsWith("COM port is invalid.\nPlease check comport status." + why));
    EXPECT_TRUE(prompts.Texts()[1].startsWith("COM port is invalid.\nPlease check and try again." + why));
    // No modal dialog may open when the port is invalid.
    EXPECT_TRUE(shownModal.empty());
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Untitled]");
}

TEST_F(MainWindowTest, TransfersAskFirstAtAUsablePort)
{
    PseudoTerminal radio;
    const ScopedDeviceMap devices("COM1=" + radio.Path());
    Edit();
    // With a usable port, the read first asks to save (Cancel ends it) and the write asks to
    // confirm (No ends it).
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Cancel).Expect(PromptKind::YesNo, PromptAnswer::No);
    Trigger("ReadMenu1");
    Trigger("WriteMemory1");
    // The write question says what is written and where, on a line of its own.
    EXPECT_EQ(prompts.Texts(),
              (QStringList{"Data is changed.\nDo you want to save the changes?",
                           QString::fromStdString("Do you want to write the data to the radio?\nMemory channels to COM1, " +
                                                  radio.Path() + ".")}));
    EXPECT_TRUE(shownModal.empty());
    // Neither transfer ran and nothing was saved, so the edit still counts as a change.
    EXPECT_TRUE(Doc().Changed());
}

TEST_F(MainWindowTest, AReadNamesTheRadioWhileItRunsAndOnlyAWholeReadStays)
{
    PseudoTerminal radio;
    const ScopedDeviceMap devices("COM1=" + radio.Path());
    int reads = 0;
    int outcome = QDialog::Rejected;
    QString captionDuringRead;
    // Stands in for every modal dialog. Only the read window is counted and given the outcome; any
    // other dialog is rejected.
    onModal = [&](QDialog& dialog) {
        ReadWindow* read = Window().readWindow();
        if (&dialog != read)
            return int(QDialog::Rejected);
        ++reads;
        captionDuringRead = Window().windowTitle();
        EXPECT_EQ(read->mode(), TransferMode::Memory);
        // Giving the read's own document a type shows whether that type is taken over, which
        // should happen only on acceptance.
        read->document().SetRadioType("682");  // the radio's own type
        return outcome;
    };

    // Yes to the save prompt with the save dialog cancelled: the read does not start.
    Edit();
    // Yes, followed by a cancelled save dialog, must stop before the read window opens.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::Yes).ExpectSaveFile(std::nullopt);
    Trigger("ReadMemory1");
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Untitled]");

    // Cancelled (or failed): the caption, the flag, the type and its setting are as before.
    const std::string typeBefore = Doc().RadioType();
    // No skips saving, so the read runs, but it is rejected because outcome is still Rejected.
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No);
    Trigger("ReadMemory1");
    EXPECT_EQ(reads, 1);
    // The caption names the radio only while the read runs, then goes back to the old name.
    EXPECT_EQ(captionDuringRead, "LARKSPUR [Radio]");
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Untitled]");
    EXPECT_TRUE(Doc().Changed());
    EXPECT_EQ(Doc().RadioType(), typeBefore);
    EXPECT_NE(TempSettings::Stored("Type"), "682");

    // An accepted read keeps the radio caption and stores the read type in the settings.
    outcome = QDialog::Accepted;
    prompts.Expect(PromptKind::YesNoCancel, PromptAnswer::No);
    Trigger("ReadMemory1");
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(Window().windowTitle(), "LARKSPUR [Radio]");
    EXPECT_TRUE(Doc().Changed());
    EXPECT_EQ(TempSettings::Stored("Type"), "682");
}

// Typing into the comment line: characters go in as the market's bytes, others are refused.
TEST_F(MainWindowTest, CommentTypingRespectsEncodingAndLength)
{
    CommentEdit& edit = *Window().commentEdit();
    // Key code 0 with only text, so the edit has to act on the text the event carries.
    auto type = [&edit](const QString& text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(&edit, &key);
    };
    type(QString::fromUtf8("é"));
    // The character becomes a single byte in the document rather than UTF-8.
    EXPECT_EQ(Doc().Comment(), "\xE9");
    EXPECT_TRUE(Doc().Changed());
    // The refused character leaves the stored comment as it was.
    type(QString::fromUtf8("日"));  // no such character in Windows-1252
    EXPECT_EQ(Doc().Comment(), "\xE9");
    // One byte is already stored, so only 49 of the 60 x's fit: 1 + 49 = 50 bytes in the document
    // and 50 characters in the edit.
    for (int i = 0; i < 60; ++i)
        type(QStringLiteral("x"));
    EXPECT_EQ(Doc().Comment().size(), 50u);
    EXPECT_EQ(edit.text().size(), 50);
}

// EncodeDocumentText returns whether the text fits the market's encoding and capacity, writing the
// bytes to its last argument.
TEST(CommentEncoding, BytesPerMarket)
{
    // Each case is UTF-8 input, a market code, whether encoding succeeds, and the bytes it
    // produces.
    const struct {
        const char* utf8;
        const char* market;
        bool ok;
        const char* bytes;
    } cases[] = {
        {"CQ DX", "K", true, "CQ DX"},
        {"\xE2\x82\xAC", "E", true, "\x80"},      // euro sign in Windows-1252
        {"\xE6\x97\xA5", "K", false, ""},         // a kanji has no Windows-1252 byte
        {"\xE6\x97\xA5", "J", true, "\x93\xfa"},  // ... but two Shift_JIS bytes
        {"\xEF\xBF\xBD", "K", true, "?"},         // an unreadable byte stays editable
    };
    for (const auto& c : cases) {
        std::string bytes;
        EXPECT_EQ(EncodeDocumentText(QString::fromUtf8(c.utf8), c.market, kCommentCapacity, bytes), c.ok) << c.utf8;
        // Bytes are compared only when encoding succeeds; on failure the output is not checked.
        if (c.ok) {
            EXPECT_EQ(bytes, c.bytes) << c.utf8;
        }
    }
    std::string bytes;
    // 26 kanji are 52 Shift_JIS bytes: more than the comment holds.
    EXPECT_FALSE(EncodeDocumentText(QString(26, QChar(0x65E5)), "J", kCommentCapacity, bytes));
    EXPECT_TRUE(EncodeDocumentText(QString(25, QChar(0x65E5)), "J", kCommentCapacity, bytes));
}

}  // namespace
}  // namespace larkspur
