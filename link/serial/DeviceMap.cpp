/*
 * Resolves a port number or name to a device path in a fixed order: the environment text, then the
 * assigned-devices callback, then the default path. sourceOf reports which of those the path would
 * come from, using the same two lookups in the same order.
 */
#include "link/serial/DeviceMap.h"

#include <QStringList>

namespace larkspur {

DeviceMap::DeviceMap(QString environment, AssignedDevices assigned)
    : environment_(std::move(environment)), assigned_(std::move(assigned))
{}

QString DeviceMap::environmentPath(int port) const
{
    // The text is parsed again on every call. Pairs without '=', or with nothing before it, are
    // skipped, and the first pair naming the port wins: "COM1=/dev/a,COM1=/dev/b" gives /dev/a.
    for (const QString& pair : environment_.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        if (ComPortOfDeviceName(pair.left(eq).trimmed()) == port)
            return pair.mid(eq + 1).trimmed();
    }
    return {};
}

// An empty callback means that no port has an assigned device.
QString DeviceMap::assignedPath(int port) const { return assigned_ ? assigned_(port) : QString(); }

QString DeviceMap::pathOf(int port) const
{
    if (port < 1 || port > kComPortCount)
        return {};
    if (QString path = environmentPath(port); !path.isEmpty())
        return path;
    if (QString path = assignedPath(port); !path.isEmpty())
        return path;
    return DefaultDevicePath(port);
}

QString DeviceMap::pathFor(const QString& portOrPath) const
{
    // A name starting with "/" is taken as a path as it stands. Anything else becomes a port
    // number and goes through pathOf, which returns empty outside 1..kComPortCount.
    if (portOrPath.startsWith(QLatin1Char('/')))
        return portOrPath;
    return pathOf(ComPortOfDeviceName(portOrPath));
}

DeviceSource DeviceMap::sourceOf(int port) const
{
    if (!environmentPath(port).isEmpty())
        return DeviceSource::Environment;
    if (!assignedPath(port).isEmpty())
        return DeviceSource::Settings;
    return DeviceSource::Default;
}

}  // namespace larkspur
