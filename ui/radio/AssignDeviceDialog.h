#pragma once
// "Assign Device": lists the serial devices this computer has (path, stable /dev/serial/by-id name,
// USB product and serial number, the ports that stand for each now) and stores the chosen one as the
// device of a port in the settings group "Devices". The stable name is stored where the device has
// one, so the port keeps its cable when the adapter is plugged into another socket. "Use Default"
// removes the port's entry, so it stands for its default device again. "Other Device…" takes a typed
// path for a device the list cannot show (a simulator's link, a Bluetooth serial device): it is looked
// at as a port is before it is stored, and stored as typed, since such a link is what stays put.
#include "link/serial/SerialDevices.h"

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace larkspur {

class AssignDeviceDialog : public QDialog {
    Q_OBJECT
public:
    using DeviceFinder = std::function<std::vector<SerialDevice>()>;
    using DeviceMapSource = std::function<DeviceMap()>;

    // Opens on `port` (1 ... 20); the devices are listed by `findDevices`, by default the ones the
    // kernel lists, and the ports they stand for are looked up in `deviceMap`, by default the user's
    // map at that moment (link/settings/PortResolution.h).
    explicit AssignDeviceDialog(int port, DeviceFinder findDevices = {}, QWidget* parent = nullptr,
                                DeviceMapSource deviceMap = {});

    // The columns of the device list.
    enum Column { kPathColumn, kStableNameColumn, kProductColumn, kSerialNumberColumn, kPortsColumn };

    int port() const;
    QComboBox* portList() const { return portList_; }             // "&Port:"
    QLabel* currentDeviceLabel() const { return currentLabel_; }  // what the port stands for now
    QTreeWidget* deviceList() const { return deviceList_; }       // "Serial &devices found:"
    QLabel* noteLabel() const { return noteLabel_; }
    QPushButton* assignButton() const { return assignButton_; }    // "&Assign"
    QPushButton* defaultButton() const { return defaultButton_; }  // "Use &Default"
    QPushButton* refreshButton() const { return refreshButton_; }  // "&Refresh"
    QPushButton* cancelButton() const { return cancelButton_; }    // "Cancel"
    QPushButton* otherButton() const { return otherButton_; }      // "&Other Device…"
    QLineEdit* otherPathEdit() const { return otherPathEdit_; }    // "Device &path:", shown by Other Device…

    // The path stored for a device: its stable name where it has one.
    static QString AssignedPath(const SerialDevice& device);

    // Lists the devices again (a cable plugged in while the dialog is open).
    void refresh();

private:
    void showPort();
    void selectCurrentDevice();
    void assign();
    void useDefault();
    void chooseOther();
    void assignTypedPath();
    bool typingPath() const;

    DeviceFinder findDevices_;
    DeviceMapSource deviceMap_;
    std::vector<SerialDevice> devices_;
    QComboBox* portList_;
    QLabel* currentLabel_;
    QLabel* devicesLabel_;
    QTreeWidget* deviceList_;
    QLabel* noteLabel_;
    QPushButton* assignButton_;
    QPushButton* defaultButton_;
    QPushButton* refreshButton_;
    QPushButton* cancelButton_;
    QPushButton* otherButton_;
    QLabel* otherPathLabel_;
    QLineEdit* otherPathEdit_;
};

}  // namespace larkspur
