/*
 * Maps the radio's port numbers 1 to 20 to the names the user sees, the names the program stores
 * and the default Linux device files, and speed numbers 1 to 4 to their stored names, bit rates
 * and line rates. Numbers out of range fall back to port 1 or speed 1, and the parsers give 0 or 1
 * for text they do not recognise, so callers always get a usable value.
 */
#include "link/serial/PortNames.h"

namespace larkspur {
namespace {

const QString kLongPrefix = QStringLiteral("\\\\.\\");

// Speed 1 stands in for any number outside the menu.
const PortSpeed& SpeedEntry(int speed)
{
    // Speed 3 gives index 2 (38400 bit/s); speed 0 or 5 gives index 0 (9600 bit/s).
    const int index = speed >= 1 && speed <= kSpeedCount ? speed - 1 : 0;
    return kPortSpeeds[static_cast<std::size_t>(index)];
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
    // Port 7 gives "COM7"; port 12 gets the long prefix.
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
    // A leading zero or a third digit is refused, so "COM01" and "COM007" are 0; "COM21" parses
    // but fails the range test below.
    if (digits.isEmpty() || digits.size() > 2 || digits.startsWith(QLatin1Char('0')))
        return 0;
    bool ok = false;
    const int port = digits.toInt(&ok);
    return ok && port >= 1 && port <= kComPortCount ? port : 0;
}

int CommPortNumber(const QString& portName)
{
    // Only the name the program stores counts: "COM12" is not how port 12 is stored.
    const int port = ComPortOfDeviceName(portName);
    // "COM12" parses to 12, but ComDeviceName(12) carries the long prefix, so the names differ and
    // the result is 1; "\\.\COM5" is 1 for the same reason.
    return port != 0 && ComDeviceName(port) == portName ? port : 1;
}

QString DefaultDevicePath(int port)
{
    // Port 10 gives /dev/ttyUSB9, port 11 /dev/ttyACM0 and port 17 /dev/ttyS0.
    if (port >= 1 && port <= 10)
        return QStringLiteral("/dev/ttyUSB%1").arg(port - 1);
    if (port >= 11 && port <= 16)
        return QStringLiteral("/dev/ttyACM%1").arg(port - 11);
    if (port >= 17 && port <= kComPortCount)
        return QStringLiteral("/dev/ttyS%1").arg(port - 17);
    return {};
}

QString SpeedName(int speed) { return QStringLiteral("%1bps").arg(SpeedEntry(speed).bitsPerSecond); }

int CommSpeedNumber(const QString& speedName)
{
    // The search starts at 2 because speed 1 is also the answer when nothing matches.
    for (int speed = 2; speed <= kSpeedCount; ++speed) {
        if (speedName == SpeedName(speed))
            return speed;
    }
    return 1;
}

int SpeedOfBitRate(std::string_view digits)
{
    for (int speed = 1; speed <= kSpeedCount; ++speed) {
        // The digits must match exactly: "019200" or "19200bps" gives 0.
        if (digits == std::to_string(SpeedEntry(speed).bitsPerSecond))
            return speed;
    }
    return 0;
}

BaudRate BaudRateOfSpeed(int speed) { return SpeedEntry(speed).baudRate; }

namespace {

// The bit rates in order, `between` before each but the first and the last, `beforeLast` before that.
std::string JoinedBitRates(std::string_view between, std::string_view beforeLast)
{
    std::string joined;
    for (int speed = 1; speed <= kSpeedCount; ++speed) {
        // With four speeds this adds `between` before the second and third rates and `beforeLast`
        // before the fourth.
        if (speed > 1)
            joined += speed == kSpeedCount ? beforeLast : between;
        joined += std::to_string(SpeedEntry(speed).bitsPerSecond);
    }
    return joined;
}

}  // namespace

std::string BitRateList() { return JoinedBitRates(", ", " or "); }

std::string BitRateChoices() { return JoinedBitRates("|", "|"); }

}  // namespace larkspur
