#pragma once
// The serial devices this computer has, as the kernel lists them in sysfs: each terminal device that
// sits on real hardware (a USB adapter, a modem interface, a UART that is fitted), with its stable
// name under /dev/serial/by-id and, for USB adapters, the product, maker and serial number the adapter
// reports. The user tells the radio's cable from the others by these.
#include "link/serial/DeviceMap.h"

#include <QString>

#include <optional>
#include <vector>

namespace larkspur {

struct SerialDevice {
    QString path;          // "/dev/ttyUSB0"
    QString byIdPath;      // "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", or empty
    QString product;       // USB adapters: "FT232R USB UART"
    QString manufacturer;  // USB adapters: "FTDI"
    QString serialNumber;  // USB adapters: "A50285BI"
};

// Where the kernel's views are; tests point them at a tree of their own.
struct SystemFolders {
    QString sys = QStringLiteral("/sys");
    QString dev = QStringLiteral("/dev");
};

// Every serial device present, ordered by path (ttyACM0 before ttyACM1 before ttyS0 before ttyUSB0).
std::vector<SerialDevice> FindSerialDevices(const SystemFolders& folders = {});

// The device behind `path` (a symbolic link such as a by-id name is followed) when it is one of the
// serial devices present.
std::optional<SerialDevice> FindSerialDevice(const QString& path, const SystemFolders& folders = {});

// The ports (1 ... 20) that stand for `device` in `map`: mapped to its path, to its by-id name or to any
// other link that leads to it.
std::vector<int> PortsOfDevice(const SerialDevice& device, const DeviceMap& map);

// "FT232R USB UART (FTDI, serial A50285BI)"; empty when the device reports nothing of itself.
QString AdapterDescription(const SerialDevice& device);

// "/dev/ttyUSB0 (FT232R USB UART)": the path, and the product where there is one.
QString ShortDeviceName(const SerialDevice& device);

// How a port's menu item names its device: "/dev/ttyUSB0: FT232R USB UART (FTDI, serial A50285BI)"
// for a USB adapter, "/dev/ttyUSB0: not present" for a device that is not there, else the path.
QString DescribeDevicePath(const QString& path, const SystemFolders& folders = {});

}  // namespace larkspur
