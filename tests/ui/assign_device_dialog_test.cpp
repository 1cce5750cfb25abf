// Radio > Port Select > Assign Device...: the serial devices listed with what tells them apart, the
// chosen one stored for a port in the settings group "Devices" (by its stable name where it has one),
// the port's default restored, and the dialog worked from the keyboard alone.
#include "ui/radio/AssignDeviceDialog.h"
#include "link/settings/PortResolution.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScriptedPrompts.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace larkspur {
namespace {

using test::PromptKind;
using test::ScriptedPrompts;
using test::TempSettings;

void Press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(control, &release);
}

QString StoredDevice(int port)
{
    return TempSettings::Stored(QStringLiteral("Devices/") + ComShownName(port));
}

// Two device files as /dev holds them: a USB adapter with its stable name under serial/by-id, and a
// UART without one.
class AssignDeviceDialogTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(files.path()).mkpath("serial/by-id"));
        for (const QString& name : {usb.path, uart.path}) {
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QFile::link(usb.path, usb.byIdPath));
    }

    AssignDeviceDialog::DeviceFinder Finder() const
    {
        return [this] { return devices; };
    }

    test::ScopedEnvironment noDeviceMap{"LARKSPUR_DEVICES"};  // unset below: the settings decide
    SerialDevice usb{.path = Path("ttyUSB0"),
                     .byIdPath = Path("serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"),
                     .product = "FT232R USB UART",
                     .manufacturer = "FTDI",
                     .serialNumber = "A50285BI"};
    SerialDevice uart{
        .path = Path("ttyS0"), .byIdPath = {}, .product = {}, .manufacturer = {}, .serialNumber = {}};
    std::vector<SerialDevice> devices{uart, usb};
};

TEST_F(AssignDeviceDialogTest, ListsTheDevicesAndOpensOnTheDeviceThePortStandsFor)
{
    noDeviceMap.unset();
    AssignDevice(3, usb.path);
    AssignDeviceDialog dialog(3, Finder());

    EXPECT_EQ(dialog.windowTitle(), "Assign Device");
    EXPECT_EQ(dialog.portList()->currentText(), "COM3");
    QTreeWidget& list = *dialog.deviceList();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    const struct {
        int row;
        const char* path;
        const char* stableName;
        const char* product;
        const char* serialNumber;
        const char* ports;
    } rows[] = {
        {0, "ttyS0", "", "", "", ""},
        {1, "ttyUSB0", "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "FT232R USB UART", "A50285BI", "COM3"},
    };
    for (const auto& r : rows) {
        const QTreeWidgetItem* item = list.topLevelItem(r.row);
        EXPECT_EQ(item->text(AssignDeviceDialog::kPathColumn), Path(r.path)) << r.row;
        EXPECT_EQ(item->text(AssignDeviceDialog::kStableNameColumn), r.stableName) << r.row;
        EXPECT_EQ(item->text(AssignDeviceDialog::kProductColumn), r.product) << r.row;
        EXPECT_EQ(item->text(AssignDeviceDialog::kSerialNumberColumn), r.serialNumber) << r.row;
        EXPECT_EQ(item->text(AssignDeviceDialog::kPortsColumn), r.ports) << r.row;
    }
    // The port's device is the current row, and what the port stands for is said beside it.
    EXPECT_EQ(list.currentItem(), list.topLevelItem(1));
    EXPECT_EQ(dialog.currentDeviceLabel()->text(), "COM3 stands for the assigned device " + usb.path +
                                                       ": FT232R USB UART (FTDI, serial A50285BI).");

    // Another port: its default device, and the first row.
    dialog.portList()->setCurrentIndex(3);
    EXPECT_EQ(dialog.port(), 4);
    EXPECT_TRUE(
        dialog.currentDeviceLabel()->text().startsWith("COM4 stands for its default device, /dev/ttyUSB3"));
    EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
    EXPECT_TRUE(dialog.assignButton()->isEnabled());

    // A port that LARKSPUR_DEVICES sets for this run says that an assignment waits for the next start.
    noDeviceMap.set("COM4=" + Path("ttyS0").toStdString());
    dialog.refresh();
    EXPECT_EQ(dialog.currentDeviceLabel()->text(),
              "COM4 stands for " + uart.path +
                  " in this run (LARKSPUR_DEVICES); an assignment is used from the next start.");
    EXPECT_EQ(list.topLevelItem(0)->text(AssignDeviceDialog::kPortsColumn), "COM4");
}

TEST_F(AssignDeviceDialogTest, EachWayOutStoresWhatItSays)
{
    noDeviceMap.unset();
    struct Case {
        const char* what;
        int row;  // the device chosen in the list
        std::function<void(AssignDeviceDialog&)> act;
        int result;
        QString stored;  // Devices/COM5 afterwards ("" when there is no entry)
    };
    const Case cases[] = {
        {"Assign on the adapter", 1, [](AssignDeviceDialog& d) { d.assignButton()->click(); },
         QDialog::Accepted, usb.byIdPath},
        {"Enter on the UART", 0, [](AssignDeviceDialog& d) { Press(d.deviceList(), Qt::Key_Return); },
         QDialog::Accepted, uart.path},
        {"Use Default", 1, [](AssignDeviceDialog& d) { d.defaultButton()->click(); }, QDialog::Accepted, ""},
        {"Cancel", 1, [](AssignDeviceDialog& d) { d.cancelButton()->click(); }, QDialog::Rejected,
         "/dev/ttyUSB7"},
        {"Esc", 0, [](AssignDeviceDialog& d) { Press(d.deviceList(), Qt::Key_Escape); }, QDialog::Rejected,
         "/dev/ttyUSB7"},
    };
    for (const Case& c : cases) {
        AssignDevice(5, QStringLiteral("/dev/ttyUSB7"));
        AssignDeviceDialog dialog(5, Finder());
        dialog.show();
        dialog.deviceList()->setCurrentItem(dialog.deviceList()->topLevelItem(c.row));
        c.act(dialog);
        EXPECT_EQ(dialog.result(), c.result) << c.what;
        EXPECT_FALSE(dialog.isVisible()) << c.what;
        EXPECT_EQ(StoredDevice(5), c.stored) << c.what;
        // The other ports are left as they were.
        EXPECT_FALSE(TempSettings::Has("Devices/COM1")) << c.what;
    }
    // With the adapter stored by its stable name, the port finds it wherever it is plugged in.
    AssignDevice(5, usb.byIdPath);
    EXPECT_EQ(PortsOfDevice(usb, UserDeviceMap()), std::vector<int>{5});
}

TEST_F(AssignDeviceDialogTest, WithoutDevicesNothingCanBeAssignedUntilOneIsPluggedIn)
{
    noDeviceMap.unset();
    std::vector<SerialDevice> none;
    AssignDeviceDialog dialog(2, [&] { return none; });
    dialog.show();
    EXPECT_EQ(dialog.deviceList()->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog.assignButton()->isEnabled());
    EXPECT_FALSE(dialog.deviceList()->isEnabled());
    EXPECT_EQ(dialog.noteLabel()->text(),
              "No serial devices found. Plug in the radio's cable and choose Refresh.");
    EXPECT_EQ(dialog.focusWidget(), dialog.portList());
    // Enter on the port does not store anything either.
    Press(dialog.portList(), Qt::Key_Return);
    EXPECT_FALSE(TempSettings::Has("Devices/COM2"));

    // The cable is plugged in: Refresh lists it and goes to the list.
    none = {usb};
    dialog.show();
    dialog.refreshButton()->setFocus();
    dialog.refreshButton()->click();
    ASSERT_EQ(dialog.deviceList()->topLevelItemCount(), 1);
    EXPECT_TRUE(dialog.assignButton()->isEnabled());
    EXPECT_EQ(dialog.focusWidget(), dialog.deviceList());
    Press(dialog.deviceList(), Qt::Key_Return);
    EXPECT_EQ(StoredDevice(2), usb.byIdPath);
}

TEST_F(AssignDeviceDialogTest, TabGoesThroughTheNamedControlsInTheOrderTheyStand)
{
    noDeviceMap.unset();
    AssignDeviceDialog dialog(1, Finder());
    dialog.show();
    ASSERT_EQ(dialog.focusWidget(), dialog.deviceList());
    QStringList order{dialog.focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        Press(dialog.focusWidget(), Qt::Key_Tab);
        order << dialog.focusWidget()->objectName();
    }
    // The path box is passed over while it is hidden.
    EXPECT_EQ(order, (QStringList{"deviceList", "refreshButton", "otherButton", "assignButton", "defaultButton",
                                  "cancelButton", "portList", "deviceList"}));
    const struct {
        QWidget* control;
        const char* name;
    } names[] = {
        {dialog.deviceList(), "Serial devices found"},
        {dialog.refreshButton(), "Refresh"},
        {dialog.otherButton(), "Other Device\u2026"},
        {dialog.otherPathEdit(), "Device path"},
        {dialog.assignButton(), "Assign"},
        {dialog.defaultButton(), "Use Default"},
        {dialog.cancelButton(), "Cancel"},
    };
    for (const auto& n : names) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(n.control);
        ASSERT_NE(face, nullptr) << n.name;
        EXPECT_EQ(face->text(QAccessible::Name), n.name) << n.name;
    }
    // A list box is named by its value on this desktop and labelled by the label before it.
    QAccessibleInterface* port = QAccessible::queryAccessibleInterface(dialog.portList());
    EXPECT_EQ(port->text(QAccessible::Name), "COM1");
    const auto labels = port->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Port:");
    // The port says what it stands for now.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(dialog.portList())
                    ->text(QAccessible::Description)
                    .startsWith("COM1 stands for its default device, /dev/ttyUSB0"));
}

// A serial line held by another open file with the program's own kind of lock: "in use".
class HeldLine {
public:
    explicit HeldLine(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC))
    {
        locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldLine()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    HeldLine(const HeldLine&) = delete;
    HeldLine& operator=(const HeldLine&) = delete;
    bool Locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

TEST_F(AssignDeviceDialogTest, OtherDeviceStoresATypedPathOnlyWhenItIsASerialLine)
{
    noDeviceMap.unset();
    test::PseudoTerminal line;
    ASSERT_TRUE(line.Ok());
    const QString pty = QString::fromStdString(line.Path());
    // A simulator's link to its line: stored as the link, which stays while the line's number changes.
    const QString link = Path("rq880");
    ASSERT_TRUE(QFile::link(pty, link));
    const QString plainFile = Path("notes.txt");
    {
        QFile file(plainFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString missing = Path("rfcomm0");

    struct Case {
        const char* what;
        QString typed;
        std::vector<PromptKind> prompts;  // what the user is shown, in order
        PromptAnswer answer;              // to a question
        const char* said;                 // in the last prompt's text
        QString stored;                   // Devices/COM6 afterwards ("" for no entry)
    };
    const Case cases[] = {
        {"a pseudo-terminal", pty, {}, PromptAnswer::Ok, "", pty},
        {"a link to one, with spaces typed around", "  " + link + " ", {}, PromptAnswer::Ok, "", link},
        {"nothing typed", "", {PromptKind::Warn}, PromptAnswer::Ok, "Type the path of the device for COM6", ""},
        {"a relative name", "ttyUSB0", {PromptKind::Warn}, PromptAnswer::Ok, "is not a device path", ""},
        {"a device that is not there", missing, {PromptKind::Warn}, PromptAnswer::Ok, "does not exist", ""},
        {"a plain file", plainFile, {PromptKind::Warn}, PromptAnswer::Ok, "is not a serial line", ""},
    };
    for (const Case& c : cases) {
        AssignDevice(6, QString());
        ScriptedPrompts prompts;
        for (const PromptKind kind : c.prompts)
            prompts.Expect(kind, c.answer);
        AssignDeviceDialog dialog(6, Finder());
        dialog.show();
        dialog.otherButton()->click();
        ASSERT_TRUE(dialog.otherPathEdit()->isVisible()) << c.what;
        EXPECT_EQ(dialog.focusWidget(), dialog.otherPathEdit()) << c.what;
        EXPECT_EQ(dialog.deviceList()->currentItem(), nullptr) << c.what;
        QTest::keyClicks(dialog.otherPathEdit(), c.typed);
        // Enter in the path box is the dialog's Assign.
        Press(dialog.otherPathEdit(), Qt::Key_Return);
        EXPECT_EQ(StoredDevice(6), c.stored) << c.what;
        EXPECT_EQ(dialog.isVisible(), c.stored.isEmpty()) << c.what;
        if (!c.prompts.empty()) {
            ASSERT_FALSE(prompts.Texts().isEmpty()) << c.what;
            EXPECT_TRUE(prompts.Texts().back().contains(QString::fromUtf8(c.said)))
                << c.what << ": " << prompts.Texts().back().toStdString();
            // Refused: the path stays to be mended.
            EXPECT_EQ(dialog.focusWidget(), dialog.otherPathEdit()) << c.what;
        }
    }
}

TEST_F(AssignDeviceDialogTest, AnOtherDeviceInUseIsStoredOnlyWhenTheUserSaysSo)
{
    noDeviceMap.unset();
    test::PseudoTerminal line;
    ASSERT_TRUE(line.Ok());
    HeldLine held(line.Path());
    ASSERT_TRUE(held.Locked());
    const QString pty = QString::fromStdString(line.Path());
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        AssignDevice(7, QString());
        ScriptedPrompts prompts;
        prompts.Expect(PromptKind::YesNo, answer);
        AssignDeviceDialog dialog(7, Finder());
        dialog.show();
        dialog.otherButton()->click();
        dialog.otherPathEdit()->setText(pty);
        dialog.assignButton()->click();
        ASSERT_EQ(prompts.Texts().size(), 1);
        EXPECT_TRUE(prompts.Texts().front().contains("is in use by")) << prompts.Texts().front().toStdString();
        EXPECT_TRUE(prompts.Texts().front().endsWith("Assign " + pty + " to COM7 all the same?"));
        EXPECT_EQ(StoredDevice(7), answer == PromptAnswer::Yes ? pty : QString());
        EXPECT_EQ(dialog.isVisible(), answer == PromptAnswer::No);
    }
}

TEST_F(AssignDeviceDialogTest, OtherDeviceWorksWithoutListedDevicesAndGivesWayToAListedOne)
{
    noDeviceMap.unset();
    test::PseudoTerminal line;
    ASSERT_TRUE(line.Ok());
    const QString pty = QString::fromStdString(line.Path());
    {
        // No device listed (a Bluetooth line is not one the kernel lists as hardware): the typed one.
        std::vector<SerialDevice> none;
        AssignDeviceDialog dialog(8, [&] { return none; });
        dialog.show();
        EXPECT_FALSE(dialog.assignButton()->isEnabled());
        dialog.otherButton()->click();
        EXPECT_TRUE(dialog.assignButton()->isEnabled());
        dialog.otherPathEdit()->setText(pty);
        dialog.assignButton()->click();
        EXPECT_EQ(StoredDevice(8), pty);
    }
    {
        // A device picked in the list after a path was typed: the device, not the path.
        AssignDeviceDialog dialog(9, Finder());
        dialog.show();
        dialog.otherButton()->click();
        dialog.otherPathEdit()->setText(pty);
        dialog.deviceList()->setCurrentItem(dialog.deviceList()->topLevelItem(0));
        dialog.assignButton()->click();
        EXPECT_EQ(StoredDevice(9), uart.path);
    }
}

TEST_F(AssignDeviceDialogTest, TheLastPortSelectItemOpensItOnTheChosenPort)
{
    noDeviceMap.unset();
    TempSettings::Store("CommPort", "\\\\.\\COM12");
    AssignDevice(12, QStringLiteral("/dev/ttyUSB9"));
    QAction* item = Item("AssignDevice1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("&Assign Device\u2026"));
    auto* portSelect = Window().findChild<QMenu*>(QStringLiteral("PortSelect1"));
    ASSERT_NE(portSelect, nullptr);
    EXPECT_EQ(portSelect->actions().back(), item);

    int openedOn = 0;
    onModal = [&](QDialog& dialog) {
        auto* assign = qobject_cast<AssignDeviceDialog*>(&dialog);
        if (!assign)
            return int(QDialog::Rejected);
        openedOn = assign->port();
        assign->defaultButton()->click();
        return assign->result();
    };
    item->trigger();
    EXPECT_EQ(shownModal, std::vector<QString>{"AssignDeviceDialog"});
    EXPECT_EQ(openedOn, 12);
    EXPECT_FALSE(TempSettings::Has("Devices/COM12"));
    // The port's item names its device as it stands now.
    EXPECT_TRUE(Window().portMenu().portItem(12)->statusTip().startsWith("/dev/ttyACM1"));
}

}  // namespace
}  // namespace larkspur
