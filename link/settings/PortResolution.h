#pragma once
// The user's device map and the resolution of a port through it, as the window and larkspur-cli use
// them: LARKSPUR_DEVICES as this run's environment holds it, then the devices assigned in the settings
// group "Devices" (keys "COM1" ... "COM20"), then the defaults. Nothing here changes the environment:
// a device path given for one transfer is resolved as it stands and leaves the map as it was.
#include "link/serial/DeviceMap.h"
#include "link/serial/PortDiagnosis.h"
#include "link/serial/SerialTarget.h"

#include <QString>

namespace larkspur {

// The device map as it stands at this moment.
DeviceMap UserDeviceMap();
// The map of the assigned and the default devices alone, as a run without LARKSPUR_DEVICES has it.
DeviceMap SettingsDeviceMap();

// What the serial port opens for a port name or a device path at speed 1 to 4.
SerialTarget ResolvePort(const QString& portOrPath, int speed = 1);

// The window's transfers: the stored port and speed names (anything but one of the twenty port names
// as they are stored is COM1, an unknown speed 9600 bit/s).
SerialTarget ResolveStoredPort(const QString& portName, const QString& speedName);

// The diagnosis of a port name or a device path, and a port message with it as its further paragraph.
PortDiagnosis DiagnosePort(const QString& portOrPath);
QString WithDiagnosis(const QString& message, const QString& portOrPath);

// Stores `path` as the device of port 1..20; an empty path removes the entry, so the port stands for
// its default device again.
void AssignDevice(int port, const QString& path);

}  // namespace larkspur
