#pragma once
// The port items of the Radio menu: Port Select (Com1 ... Com20, then Assign Device... to choose the
// device a port stands for) and Port Speed (9600 ... 57600 bit/s). Each choice
// is written to the settings at once.
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QMenu;

namespace larkspur {

struct UserSettings;

class PortMenu : public QObject {
    Q_OBJECT
public:
    // Tells whether a port (by its stored name, "COM1" or "\\.\COM12") can be opened right now.
    using PortCheck = std::function<bool(const QString& deviceName)>;
    // A port's device path as the status tip of its item shows it.
    using DeviceDescription = std::function<QString(const QString& deviceName)>;

    PortMenu(QMenu& portSelect, QMenu& portSpeed, PortCheck check, DeviceDescription describe,
             QObject* parent = nullptr);

    // Takes the loaded port and speed and checks their items.
    void load(const UserSettings& settings);

    const QString& portName() const { return portName_; }
    const QString& speedName() const { return speedName_; }
    QAction* portItem(int port) const { return ports_[static_cast<std::size_t>(port - 1)]; }
    QAction* assignDeviceItem() const { return assignItem_; }
    QAction* speedItem(int speed) const { return speeds_[static_cast<std::size_t>(speed - 1)]; }

    // Each port item's status tip names the device its port stands for at this moment.
    void showDevicePaths();

    void choosePort(int port);    // Com11Click ... Com201Click
    void chooseSpeed(int speed);  // N9600bps1Click ... N57600bps1Click
    // Assign Device...: the device of the chosen port (or another) in the Assign Device dialog.
    void assignDevice();

private:
    void checkOnly(const std::array<QAction*, 20>& items, int count, int chosen);

    PortCheck check_;
    DeviceDescription describe_;
    std::array<QAction*, 20> ports_{};
    QAction* assignItem_ = nullptr;
    std::array<QAction*, 20> speeds_{};
    QString portName_;
    QString speedName_;
};

}  // namespace larkspur
