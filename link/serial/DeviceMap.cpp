#include "link/serial/DeviceMap.h"

#include "link/settings/SettingsStore.h"

#include <QStringList>

namespace larkspur {

namespace {

const QString kLongPrefix = QStringLiteral("\\\\.\\");

// The path LARKSPUR_DEVICES gives the port, or an empty text.
QString EnvironmentPath(int port)
{
    const QString map = qEnvironmentVariable("LARKSPUR_DEVICES");
    for (const QString& pair : map.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        if (ComPortOfDeviceName(pair.left(eq).trimmed()) == port)
            return pair.mid(eq + 1).trimmed();
    }
    return {};
}

const QString kDevicesGroup = QStringLiteral("Devices");

QString SettingsPath(int port)
{
    SettingsStore settings;
    settings.beginGroup(kDevicesGroup);
    return settings.value(ComShownName(port)).toString();
}

}  // namespace

QString ComShownName(int port)
{
    if (port < 1 || port > kComPortCount)
        port = 1;
    return QStringLiteral("COM%1").arg(port);
}

QString ComDeviceName(int port)
{
    if (port < 1 || port > kComPortCount)
        port = 1;
    return port < 10 ? ComShownName(port) : kLongPrefix + ComShownName(port);
}

int ComPortOfDeviceName(const QString& deviceName)
{
    QString name = deviceName;
    if (name.startsWith(kLongPrefix))
        name = name.mid(kLongPrefix.size());
    if (!name.startsWith(QLatin1String("COM")))
        return 0;
    const QString digits = name.mid(3);
    if (digits.isEmpty() || digits.size() > 2 || digits.startsWith(QLatin1Char('0')))
        return 0;
    bool ok = false;
    const int port = digits.toInt(&ok);
    return ok && port >= 1 && port <= kComPortCount ? port : 0;
}

QString DefaultDevicePath(int port)
{
    if (port >= 1 && port <= 10)
        return QStringLiteral("/dev/ttyUSB%1").arg(port - 1);
    if (port >= 11 && port <= 16)
        return QStringLiteral("/dev/ttyACM%1").arg(port - 11);
    if (port >= 17 && port <= kComPortCount)
        return QStringLiteral("/dev/ttyS%1").arg(port - 17);
    return {};
}

QString DevicePathFor(const QString& deviceName)
{
    if (deviceName.startsWith(QLatin1Char('/')))
        return deviceName;
    const int port = ComPortOfDeviceName(deviceName);
    if (port == 0)
        return {};
    if (QString path = EnvironmentPath(port); !path.isEmpty())
        return path;
    if (QString path = SettingsPath(port); !path.isEmpty())
        return path;
    return DefaultDevicePath(port);
}

DeviceSource DeviceSourceOf(int port)
{
    if (!EnvironmentPath(port).isEmpty())
        return DeviceSource::Environment;
    if (!SettingsPath(port).isEmpty())
        return DeviceSource::Settings;
    return DeviceSource::Default;
}

void AssignDevice(int port, const QString& path)
{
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
