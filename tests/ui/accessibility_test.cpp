// What a screen reader finds in each window: every control a user can operate has a name on Qt's
// accessibility interface, and the main window's controls carry the names a sighted user reads.
#include "ui/main/AboutBox.h"
#include "ui/main/RegionDialog.h"
#include "ui/common/ReportDialog.h"
#include "ui/main/ImportReport.h"
#include "ui/radio/AssignDeviceDialog.h"
#include "ui/memory/ChannelEditor.h"
#include "model/memory/GridRows.h"
#include "ui/memory/ChangeChannelsDialog.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/FindDialog.h"
#include "ui/memory/SortDialog.h"
#include "ui/radio/ReadWindow.h"
#include "ui/radio/WriteWindow.h"
#include "tests/support/ChannelRecord.h"
#include "tests/support/MainWindowFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace larkspur {
namespace {

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QString AccessibleDescription(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QString();
}

// A control the user operates: it takes the focus, or it is a button (tool buttons take none).
// The inner editor of a spin box or combo box is reached through its owner and named by it. A
// hidden control is reached by nobody (the grid's corner button, the menu bar's overflow button):
// windows that hide controls by arrangement are walked in each arrangement.
bool Interactive(const QWidget* widget, const QWidget& window)
{
    if (!widget->isVisibleTo(&window))
        return false;
    if (const QWidget* owner = widget->parentWidget(); owner && owner->focusProxy() == widget)
        return false;
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(widget);
}

// Object names and classes of the interactive controls under `window` that have no accessible name.
QStringList UnnamedControls(QWidget& window)
{
    QStringList unnamed;
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (control->isWindow() && control != &window)
            continue;
        if (Interactive(control, window) && AccessibleName(control).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(control->objectName(),
                                                     control->metaObject()->className());
    }
    return unnamed;
}

// A key pressed on a control, as the keyboard sends it.
void Press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(control, &release);
}

class AccessibilityTest : public test::MainWindowFixture {};

TEST_F(AccessibilityTest, EveryInteractiveControlOfEveryWindowHasAName)
{
    DocumentSession session;
    const test::RecordFields fm{.frequency = "00145500000", .mode = '4', .shift = '1'};
    Prepare([&](Document& d) {
        d.channels.SetRecord(10, ChannelSide::Receive, test::ChannelRecord('0', 10, fm));
        d.channels.SetRecord(10, ChannelSide::Transmit, test::ChannelRecord('1', 10, fm));
        d.channels.SetRecord(295, ChannelSide::Receive, test::ChannelRecord('0', 295));
        d.channels.SetRecord(295, ChannelSide::Transmit, test::ChannelRecord('1', 295));
    });
    Window().channelGrid()->refresh();
    struct WindowCase {
        const char* window;
        std::function<QWidget&()> open;
    };
    std::unique_ptr<QWidget> owned;
    const WindowCase windows[] = {
        {"main window, Memory page", [&]() -> QWidget& { return Window(); }},
        {"main window, Menu page",
         [&]() -> QWidget& {
             Window().pages()->setCurrentWidget(Window().menuPage());
             return Window();
         }},
        {"channel editor on a split channel",
         [&]() -> QWidget& {
             Window().editChannel(10);
             return *Window().channelEditor();
         }},
        {"channel editor on a program-scan channel",
         [&]() -> QWidget& {
             Window().editChannel(295);
             return *Window().channelEditor();
         }},
        {"Change Selected Channels", [&]() -> QWidget& { return *Window().changeChannelsDialog(); }},
        {"Find", [&]() -> QWidget& { return *Window().findDialog(); }},
        {"region window", [&]() -> QWidget& { return *(owned = std::make_unique<RegionDialog>()); }},
        {"sort dialog", [&]() -> QWidget& { return *(owned = std::make_unique<SortDialog>(session)); }},
        {"about box", [&]() -> QWidget& { return *(owned = std::make_unique<AboutBox>()); }},
        {"read window", [&]() -> QWidget& { return *(owned = std::make_unique<ReadWindow>()); }},
        {"write window", [&]() -> QWidget& { return *(owned = std::make_unique<WriteWindow>()); }},
        {"CSV import report",
         [&]() -> QWidget& {
             return *(owned = std::make_unique<ReportDialog>(QStringLiteral("2 channels will be added."),
                                                             QStringList{QStringLiteral("Line 3: refused")}));
         }},
        {"CSV import report with the choice of place",
         [&]() -> QWidget& {
             auto report = std::make_unique<ReportDialog>(QString(), QStringList());
             report->offerChoice(ListPlaceLabel(), ListPlaceChoices(12), 0, [](int) {
                 return ReportContent{QStringLiteral("2 channels will be added."),
                                      {QStringLiteral("channel 002 is replaced by line 3")}, true};
             });
             return *(owned = std::move(report));
         }},
        {"Assign Device dialog with a device",
         [&]() -> QWidget& {
             SerialDevice adapter;
             adapter.path = QStringLiteral("/dev/ttyUSB0");
             adapter.product = QStringLiteral("FT232R USB UART");
             return *(owned = std::make_unique<AssignDeviceDialog>(
                          1, [adapter] { return std::vector<SerialDevice>{adapter}; }));
         }},
        {"Assign Device dialog without devices",
         [&]() -> QWidget& {
             return *(
                 owned = std::make_unique<AssignDeviceDialog>(1, [] { return std::vector<SerialDevice>{}; }));
         }},
    };
    for (const WindowCase& c : windows) {
        QWidget& window = c.open();
        window.show();  // the menu bar lays out (and hides its overflow button) once shown
        EXPECT_EQ(UnnamedControls(window), QStringList()) << c.window;
    }
}

TEST_F(AccessibilityTest, MainWindowControlsCarryTheNamesUsersRead)
{
    struct Expected {
        const char* objectName;
        const char* name;
    };
    const Expected expected[] = {
        {"SpeedButton7", "New"},
        {"SpeedButton6", "Open"},
        {"SpeedButton8", "Save"},
        {"SpeedButton9", "Print"},
        {"SpeedButton4", "Read"},
        {"SpeedButton5", "Write"},
        {"SpeedButton2", "Cut"},
        {"SpeedButton1", "Copy"},
        {"SpeedButton3", "Paste"},
        {"StringGrid1", "Memory channels"},
        {"Edit2", "Comment"},
        {"Panel0", "Offset"},
        {"Panel1", "Shift and reverse"},
        {"Panel2", "Tone"},
    };
    for (const Expected& e : expected) {
        auto* control = Window().findChild<QWidget*>(QString::fromLatin1(e.objectName));
        ASSERT_NE(control, nullptr) << e.objectName;
        EXPECT_EQ(AccessibleName(control), e.name) << e.objectName;
    }
    // The Read and Write buttons say what they move, beyond their one-word names.
    EXPECT_EQ(AccessibleDescription(ToolButton(4)), "Read all channels and menus from the radio");
}

TEST_F(AccessibilityTest, StatusPanelsAreReachableAndDescribeTheCurrentChannel)
{
    Prepare([&](Document& d) {
        d.channels.SetRecord(
            3, ChannelSide::Receive,
            test::ChannelRecord('0', 3,
                                {.frequency = "00145650000", .mode = '4', .toneType = '1', .shift = '2'}));
    });
    Window().channelGrid()->refresh();
    Window().channelGrid()->selectChannel(3);
    Window().showChannelStatus();

    // The status bar is in the accessibility tree of the window, so a screen reader can read it.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Window().statusBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->childCount(), 4);
    EXPECT_EQ(AccessibleDescription(Window().findChild<QLabel*>(QStringLiteral("Panel1"))), "-");
    EXPECT_EQ(AccessibleDescription(Window().findChild<QLabel*>(QStringLiteral("Panel2"))), "T : 88.5Hz");

    // On the Menu page the panels are blank and say so.
    Window().pages()->setCurrentWidget(Window().menuPage());
    EXPECT_EQ(AccessibleDescription(Window().findChild<QLabel*>(QStringLiteral("Panel2"))), "empty");
}

TEST_F(AccessibilityTest, TheGridAnnouncesTheCurrentRowAsOneSentence)
{
    Prepare([&](Document& d) {
        d.channels.SetRecord(5, ChannelSide::Receive,
                             test::ChannelRecord('0', 5,
                                                 {.frequency = "00145650000",
                                                  .mode = '4',
                                                  .lockOut = '1',
                                                  .toneType = '1',
                                                  .shift = '2',
                                                  .group = '2',
                                                  .name = "RPT"}));
    });
    ChannelGrid& grid = *Window().channelGrid();
    grid.refresh();
    Window().show();
    grid.setFocus();
    grid.selectChannel(4);
    Press(&grid, Qt::Key_Down);

    // The focused cell is the one a screen reader speaks: it reads the whole row.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(table, nullptr);
    QAccessibleInterface* focused = table->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name),
              "Channel 005, group 2, 145.650000 MHz FM, minus shift 600 kHz, tone 88.5 Hz, RPT, locked out");

    // Left, Right and Home keep the current cell where the row is read.
    Press(&grid, Qt::Key_Right);
    Press(&grid, Qt::Key_Left);
    Press(&grid, Qt::Key_Left);
    Press(&grid, Qt::Key_Home);
    Press(&grid, Qt::Key_Down);
    Press(&grid, Qt::Key_Down);
    Press(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.currentIndex().column(), kNumberColumn);
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name), "Channel 006, empty");

    // A later edit is heard too: the sentence follows the document on refresh.
    Prepare([&](Document& d) { d.channels.ClearChannel(5); });
    grid.refresh();
    EXPECT_EQ(table->tableInterface()->cellAt(5, kNumberColumn)->text(QAccessible::Name),
              "Channel 005, empty");
}

TEST_F(AccessibilityTest, TheMenuKeyAndShiftF10OpenTheGridsPopUpMenuOnTheCurrentRow)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {{"Menu key", Qt::Key_Menu, Qt::NoModifier},
                          {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}};
    Window().show();
    ChannelGrid& grid = *Window().channelGrid();
    for (const Case& c : cases) {
        grid.selectChannel(42);
        Press(&grid, c.key, c.modifiers);
        EXPECT_TRUE(Window().gridPopupMenu()->isVisible()) << c.what;
        EXPECT_EQ(grid.currentChannel(), 42) << c.what;
        Window().gridPopupMenu()->hide();
    }
    // F10 alone is not the pop-up menu.
    Press(&grid, Qt::Key_F10);
    EXPECT_FALSE(Window().gridPopupMenu()->isVisible());
}

// What a screen reader hears of the read and write windows' progress: the bar is named by the
// window's line and carries the transfer's position as its value. (That the value's changes are
// sent on the desktop bus is seen by the end-to-end test of the demo radio: the offscreen platform
// has no accessibility bridge to send them to.)
TEST_F(AccessibilityTest, TheTransferWindowsAnnounceTheirProgress)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<TransferWindow>()> make;
        const char* name;
    };
    const Case cases[] = {
        {"read", [] { return std::make_unique<ReadWindow>(); }, "Reading data from the Radio."},
        {"write", [] { return std::make_unique<WriteWindow>(); }, "Writing data to the Radio."},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<TransferWindow> window = c.make();
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->progressBar());
        ASSERT_NE(bar, nullptr) << c.what;
        EXPECT_EQ(bar->text(QAccessible::Name), c.name) << c.what;
        ASSERT_NE(bar->valueInterface(), nullptr) << c.what;
        // Cancel has the focus when the window opens. (Shown without an event loop, the transfer
        // that showing starts never runs here.)
        window->show();
        EXPECT_EQ(window->focusWidget(), static_cast<QWidget*>(window->cancelButton())) << c.what;

        for (const int position : {41, 410}) {
            emit window->runner().progressChanged(position, 820);
            EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), position) << c.what;
        }
        EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), 820) << c.what;
    }
}

}  // namespace
}  // namespace larkspur
