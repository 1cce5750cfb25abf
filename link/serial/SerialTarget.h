#pragma once
// The one resolution of the user's choice of port and speed into what the serial port opens. A port is
// given by its name in either stored form ("COM3", "\\.\COM12") or as a device path, which stands as it
// is when it starts with "/"; the device map decides which device a name stands for. The window and
// larkspur-cli both start their transfers, port checks and port messages from the result.
#include "link/serial/DeviceMap.h"
#include "link/serial/LineSettings.h"

#include <QString>

namespace larkspur {

struct SerialTarget {
    // The device file the serial port opens; empty when the port was neither a port name nor a path.
    QString devicePath;
    // How port messages name it: "COM12 (/dev/ttyACM1)" for a port, the path itself for a path, the
    // text as given when it was neither.
    QString subject;
    BaudRate baudRate = BaudRate::Bps9600;

    bool valid() const { return !devicePath.isEmpty(); }
};

// `speed` is the Port Speed number, 1 to 4; anything outside is 9600 bit/s.
SerialTarget ResolveSerialTarget(const DeviceMap& map, const QString& portOrPath, int speed);

}  // namespace larkspur
