/*
 * Builds device maps from the environment and the "Devices" settings group. Every port resolution,
 * port diagnosis and device assignment goes through one such map.
 */
#include "link/settings/PortResolution.h"

#include "link/settings/SettingsStore.h"

namespace larkspur {
namespace {

const QString kDevicesGroup = QStringLiteral("Devices");

// Reads the key "COMn" in "Devices". A port with no assigned device reads as empty text.
QString AssignedDevice(int port)
{
    SettingsStore settings;
    settings.beginGroup(kDevicesGroup);
    return settings.value(ComShownName(port)).toString();
}

}  // namespace

// The environment variable's text is given to the map together with the settings lookup.
// SettingsDeviceMap passes empty text instead.
DeviceMap UserDeviceMap() { return DeviceMap(qEnvironmentVariable(kDeviceMapVariable), AssignedDevice); }

DeviceMap SettingsDeviceMap() { return DeviceMap(QString(), AssignedDevice); }

SerialTarget ResolvePort(const QString& portOrPath, int speed)
{
    return ResolveSerialTarget(UserDeviceMap(), portOrPath, speed);
}

SerialTarget ResolveStoredPort(const QString& portName, const QString& speedName)
{
    // The stored name is turned into a number and then back into a device name, so an unknown name
    // resolves as port 1.
    return ResolvePort(ComDeviceName(CommPortNumber(portName)), CommSpeedNumber(speedName));
}

PortDiagnosis DiagnosePort(const QString& portOrPath) { return DiagnoseTarget(ResolvePort(portOrPath)); }

QString WithDiagnosis(const QString& message, const QString& portOrPath)
{
    return WithDiagnosis(message, DiagnosePort(portOrPath));
}

void AssignDevice(int port, const QString& path)
{
    // A port number outside 1..kComPortCount is ignored, and nothing is written.
    if (port < 1 || port > kComPortCount)
        return;
    SettingsStore settings;
    settings.beginGroup(kDevicesGroup);
    if (path.isEmpty())
        settings.remove(ComShownName(port));
    else
        settings.setValue(ComShownName(port), path);
}

}  // namespace larkspur
