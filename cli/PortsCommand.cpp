/*
 * Prints the ports report: the serial devices found on the system, then every COM port with its
 * device and diagnosis. RunPorts reads the device map once and passes it to both lists, so the
 * port shown under a device matches that port's own line.
 */
#include "cli/PortsCommand.h"

#include <QString>
#include <QStringList>

#include <iostream>
#include <string>

#include "cli/Subcommands.h"
#include "link/serial/SerialDevices.h"
#include "link/settings/PortResolution.h"

namespace larkspur::cli {

namespace {

// Qt text goes out in the local 8-bit encoding, as the terminal expects.
std::string Text(const QString& text) { return text.toLocal8Bit().toStdString(); }

const char* SourceName(DeviceSource source)
{
    switch (source) {
    case DeviceSource::Environment: return "LARKSPUR_DEVICES";
    case DeviceSource::Settings: return "settings";
    case DeviceSource::Default: return "default";
    }
    // Reached only for a value outside the enumeration, which leaves the source column empty.
    return "";
}

const char* StateName(PortState state)
{
    switch (state) {
    case PortState::Ready: return "ready";
    case PortState::Unassigned: return "no device";
    case PortState::Missing: return "missing";
    case PortState::PermissionDenied: return "no permission";
    case PortState::InUse: return "in use";
    case PortState::NotSerial: return "not a serial line";
    case PortState::Failed: return "cannot be opened";
    }
    return "";
}

// "COM1, COM4": the ports that stand for this device.
QStringList PortsOf(const SerialDevice& device, const DeviceMap& map)
{
    QStringList ports;
    // A device can stand for several ports or for none; an empty list makes the caller print
    // "none".
    for (const int port : PortsOfDevice(device, map))
        ports << ComShownName(port);
    return ports;
}

void ListDevices(std::ostream& out, const DeviceMap& map)
{
    out << "Serial devices:\n";
    const std::vector<SerialDevice> devices = FindSerialDevices();
    if (devices.empty())
        out << "  none found\n";
    for (const SerialDevice& device : devices) {
        out << "  " << Text(device.path) << '\n';
        if (!device.byIdPath.isEmpty())
            out << "    by-id:   " << Text(device.byIdPath) << '\n';
        if (const QString adapter = AdapterDescription(device); !adapter.isEmpty())
            out << "    adapter: " << Text(adapter) << '\n';
        const QStringList ports = PortsOf(device, map);
        out << "    port:    "
            << (ports.isEmpty() ? std::string("none") : Text(ports.join(QStringLiteral(", ")))) << '\n';
    }
}

void ListPorts(std::ostream& out, const DeviceMap& map)
{
    out << "Ports:\n";
    // Ports are numbered from 1 to kComPortCount inclusive.
    for (int port = 1; port <= kComPortCount; ++port) {
        const QString name = ComShownName(port);
        const DeviceSource source = map.sourceOf(port);
        const PortDiagnosis diagnosis = DiagnoseTarget(ResolveSerialTarget(map, name, 1));
        // The name is padded to 6 characters and the device path to 22 so the columns line up; a
        // longer path pushes the rest of its line to the right.
        std::string line = "  " + Text(name.leftJustified(6)) + Text(diagnosis.devicePath.leftJustified(22)) +
                           ' ' + std::string("(") + SourceName(source) + ")";
        out << line << "  " << StateName(diagnosis.state) << '\n';
        // A default device that is simply not there is the usual case and needs no words; a port the
        // user pointed somewhere, or a device that is there and still fails, gets its reason.
        const bool ordinary = diagnosis.state == PortState::Ready ||
                              (source == DeviceSource::Default && diagnosis.state == PortState::Missing);
        // For example, a default port whose device is absent prints only "missing", while the same
        // state on a port from settings also prints the explanation.
        if (!ordinary)
            out << "        " << Text(diagnosis.explanation) << '\n';
    }
}

}  // namespace

int RunPorts(const std::vector<std::string>& args)
{
    if (!args.empty())
        return UsageError("ports", "ports takes no arguments");
    // One map for the whole list, so both halves tell the same.
    const DeviceMap map = UserDeviceMap();
    ListDevices(std::cout, map);
    std::cout << '\n';
    ListPorts(std::cout, map);
    return 0;
}

}  // namespace larkspur::cli
