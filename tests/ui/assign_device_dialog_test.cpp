// Radio > Port Select > Assign Device...: the serial devices listed with what tells them apart, the
// chosen one stored for a port in the settings group "Devices" (by its stable name where it has one),
// the port's default restored, and the dialog worked from the keyboard alone.
#include "ui/radio/AssignDeviceDialog.h"
#include "link/settings/PortResolution.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ScopedEnvironment.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace larkspur {
namespace {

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
    for (int i = 0; i < 6; ++i) {
        Press(dialog.focusWidget(), Qt::Key_Tab);
        order << dialog.focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"deviceList", "refreshButton", "assignButton", "defaultButton",
                                  "cancelButton", "portList", "deviceList"}));
    const struct {
        QWidget* control;
        const char* name;
    } names[] = {
        {dialog.deviceList(), "Serial devices found"},
        {dialog.refreshButton(), "Refresh"},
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

TEST_F(AssignDeviceDialogTest, TheLastPortSelectItemOpensItOnTheChosenPort)
{
    noDeviceMap.unset();
    TempSettings::Store("CommPort", "\\\\.\\COM12");
    AssignDevice(12, QStringLiteral("/dev/ttyUSB9"));
    QAction* item = Window().item("AssignDevice1");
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
