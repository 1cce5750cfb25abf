#pragma once
// Which device file a port name stands for. The program keeps the radio's port as "COM1" ... "COM9"
// or "\\.\COM10" ... "\\.\COM20"; on Linux each maps to a device path through the settings group
// "Devices" (keys COM1 ... COM20), with defaults COM1-10 -> /dev/ttyUSB0-9, COM11-16 -> /dev/ttyACM0-5,
// COM17-20 -> /dev/ttyS0-3. The environment variable LARKSPUR_DEVICES ("COM1=/dev/pts/7,COM2=...")
// overrides the map for one run without touching the settings. A name starting with "/" is a path.
#include <QString>

namespace larkspur {

inline constexpr int kComPortCount = 20;

// The port's name as the user reads it, "COM1" ... "COM20"; "COM1" for a number outside.
QString ComShownName(int port);

// The radio's port name of port 1..20: "COM1" ... "COM9", "\\.\COM10" ... "\\.\COM20"; "COM1"
// for a number outside.
QString ComDeviceName(int port);

// 1..20 for "COMn" or "\\.\COMn" (either form, any n in range); 0 for anything else.
int ComPortOfDeviceName(const QString& deviceName);

// The device path used when neither the environment nor the settings name one.
QString DefaultDevicePath(int port);

// The device path for a port name or a path; empty when the name is neither.
QString DevicePathFor(const QString& deviceName);

// Where the device path of port 1..20 comes from at this moment.
enum class DeviceSource { Environment, Settings, Default };
DeviceSource DeviceSourceOf(int port);

// Stores `path` as the device of port 1..20 in the settings group "Devices"; an empty path removes
// the entry, so the port stands for its default device again.
void AssignDevice(int port, const QString& path);

}  // namespace larkspur
