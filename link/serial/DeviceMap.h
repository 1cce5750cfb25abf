#pragma once
// Which device file a port name stands for. Each of the twenty ports (link/serial/PortNames.h) maps to
// a device path: first through the text of LARKSPUR_DEVICES ("COM1=/dev/pts/7,COM2=..."), which
// overrides the map for one run, then through the devices the user assigned (the settings group
// "Devices"), then to its default device. The map is handed both sources when it is made, so the serial
// layer neither reads the environment nor knows where the settings are kept.
#include "link/serial/PortNames.h"

#include <QString>
#include <functional>

namespace larkspur {

// The environment variable that points ports at devices for one run.
inline constexpr char kDeviceMapVariable[] = "LARKSPUR_DEVICES";

// Where the device path of a port comes from.
enum class DeviceSource { Environment, Settings, Default };

class DeviceMap {
public:
    // The device the user assigned to port 1..20, or an empty text.
    using AssignedDevices = std::function<QString(int port)>;

    // `environment` is the text of LARKSPUR_DEVICES (empty when it is not set); `assigned` may be empty
    // when no device is assigned.
    DeviceMap(QString environment, AssignedDevices assigned);

    // The device path of port 1..20; empty for a number outside.
    QString pathOf(int port) const;
    // The device path for a port name in either stored form ("COM3", "\\.\COM12") or a path, which
    // stands as it is when it starts with "/"; empty when the name is neither.
    QString pathFor(const QString& portOrPath) const;
    DeviceSource sourceOf(int port) const;

private:
    QString environmentPath(int port) const;
    QString assignedPath(int port) const;

    QString environment_;
    AssignedDevices assigned_;
};

}  // namespace larkspur
