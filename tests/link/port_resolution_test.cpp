// The resolution of a port name or a device path plus a speed into what the serial port opens: the
// port and speed names, the device map's order (this run's environment, the assigned devices, the
// defaults), how messages name the port, and that resolving never changes the map.
#include "link/serial/DeviceMap.h"
#include "link/serial/PortNames.h"
#include "link/serial/SerialTarget.h"
#include "link/settings/PortResolution.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempSettings.h"

#include <gtest/gtest.h>

#include <map>

namespace larkspur {
namespace {

TEST(PortNames, StoredAndShownNamesAndDefaultDevices)
{
    const struct {
        int port;
        const char* stored;
        const char* shown;
        const char* device;
    } cases[] = {
        {1, "COM1", "COM1", "/dev/ttyUSB0"},           {9, "COM9", "COM9", "/dev/ttyUSB8"},
        {10, "\\\\.\\COM10", "COM10", "/dev/ttyUSB9"}, {11, "\\\\.\\COM11", "COM11", "/dev/ttyACM0"},
        {16, "\\\\.\\COM16", "COM16", "/dev/ttyACM5"}, {17, "\\\\.\\COM17", "COM17", "/dev/ttyS0"},
        {20, "\\\\.\\COM20", "COM20", "/dev/ttyS3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComDeviceName(c.port), c.stored) << c.port;
        EXPECT_EQ(ComShownName(c.port), c.shown) << c.port;
        EXPECT_EQ(DefaultDevicePath(c.port), c.device) << c.port;
        EXPECT_EQ(ComPortOfDeviceName(QString::fromLatin1(c.stored)), c.port) << c.port;
        EXPECT_EQ(ComPortOfDeviceName(QString::fromLatin1(c.shown)), c.port) << c.port;
    }
    for (const char* bad : {"COM0", "COM21", "COM01", "COM", "COM1x", "LPT1", "", "/dev/ttyUSB0"})
        EXPECT_EQ(ComPortOfDeviceName(QString::fromLatin1(bad)), 0) << bad;
    for (const int outside : {0, 21, -1})
        EXPECT_EQ(DefaultDevicePath(outside), QString()) << outside;
}

TEST(PortNames, SpeedsByMenuNumberStoredNameAndBitRate)
{
    const struct {
        int speed;
        const char* name;
        const char* digits;
        BaudRate rate;
    } speeds[] = {
        {1, "9600bps", "9600", BaudRate::Bps9600},
        {2, "19200bps", "19200", BaudRate::Bps19200},
        {3, "38400bps", "38400", BaudRate::Bps38400},
        {4, "57600bps", "57600", BaudRate::Bps57600},
    };
    for (const auto& s : speeds) {
        EXPECT_EQ(SpeedName(s.speed), s.name) << s.speed;
        EXPECT_EQ(SpeedOfBitRate(s.digits), s.speed) << s.digits;
        EXPECT_EQ(BaudRateOfSpeed(s.speed), s.rate) << s.speed;
    }
    // The command line takes the digits alone.
    for (const char* odd : {"", "9600bps", "115200", "4800", " 9600", "09600"})
        EXPECT_EQ(SpeedOfBitRate(odd), 0) << odd;
    for (const int outside : {0, 5, -1}) {
        EXPECT_EQ(BaudRateOfSpeed(outside), BaudRate::Bps9600) << outside;
        EXPECT_EQ(SpeedName(outside), "9600bps") << outside;
    }
    EXPECT_EQ(BitRateList(), "9600, 19200, 38400 or 57600");
}

// A map whose assigned devices are a table of the test's own, as the settings would give them.
DeviceMap MapOf(const char* environment, std::map<int, QString> assigned)
{
    return DeviceMap(QString::fromLatin1(environment), [assigned](int port) {
        return assigned.contains(port) ? assigned.at(port) : QString();
    });
}

TEST(SerialTarget, NamesAndPathsResolveThroughTheMap)
{
    const std::map<int, QString> assigned{{3, "/dev/serial/by-id/usb-FTDI-port0"}, {5, "/dev/ttyUSB7"}};
    const struct {
        const char* environment;
        const char* given;
        const char* device;
        const char* subject;
        DeviceSource source;  // of the port a name stands for (none for a path or other text)
    } cases[] = {
        // Nothing set for the port: its default device.
        {"", "COM1", "/dev/ttyUSB0", "COM1 (/dev/ttyUSB0)", DeviceSource::Default},
        {"", "\\\\.\\COM20", "/dev/ttyS3", "COM20 (/dev/ttyS3)", DeviceSource::Default},
        // The assigned device, unless this run's environment names another.
        {"", "COM3", "/dev/serial/by-id/usb-FTDI-port0", "COM3 (/dev/serial/by-id/usb-FTDI-port0)",
         DeviceSource::Settings},
        {"COM3=/dev/pts/5", "COM3", "/dev/pts/5", "COM3 (/dev/pts/5)", DeviceSource::Environment},
        {"COM1=/dev/pts/5", "COM5", "/dev/ttyUSB7", "COM5 (/dev/ttyUSB7)", DeviceSource::Settings},
        // The environment names a port in either form, with spaces around its pairs.
        {"COM2=/dev/pts/77, \\\\.\\COM12=/dev/pts/78", "\\\\.\\COM12", "/dev/pts/78", "COM12 (/dev/pts/78)",
         DeviceSource::Environment},
        {"COM2=/dev/pts/77, \\\\.\\COM12=/dev/pts/78", "COM12", "/dev/pts/78", "COM12 (/dev/pts/78)",
         DeviceSource::Environment},
        {"COM2=/dev/pts/77, \\\\.\\COM12=/dev/pts/78", "COM2", "/dev/pts/77", "COM2 (/dev/pts/77)",
         DeviceSource::Environment},
        // Pairs without a port or without a device count for nothing.
        {"=/dev/pts/1,COM4,COM4=,LPT1=/dev/pts/2", "COM4", "/dev/ttyUSB3", "COM4 (/dev/ttyUSB3)",
         DeviceSource::Default},
        // A path stands as it is, whatever the map says of COM1.
        {"COM1=/dev/pts/5", "/dev/ttyX", "/dev/ttyX", "/dev/ttyX", DeviceSource::Environment},
        {"", "/dev/serial/by-id/a,b=c", "/dev/serial/by-id/a,b=c", "/dev/serial/by-id/a,b=c",
         DeviceSource::Default},
        // Neither a port name nor a path: nothing to open, named as given.
        {"COM1=/dev/pts/5", "LPT1", "", "LPT1", DeviceSource::Environment},
        {"", "COM21", "", "COM21", DeviceSource::Default},
        {"", "dev/ttyUSB0", "", "dev/ttyUSB0", DeviceSource::Default},
        {"", "", "", "", DeviceSource::Default},
    };
    for (const auto& c : cases) {
        const DeviceMap map = MapOf(c.environment, assigned);
        const QString given = QString::fromLatin1(c.given);
        const SerialTarget target = ResolveSerialTarget(map, given, 1);
        EXPECT_EQ(target.devicePath, c.device) << c.given << " with " << c.environment;
        EXPECT_EQ(target.subject, c.subject) << c.given << " with " << c.environment;
        EXPECT_EQ(target.valid(), *c.device != '\0') << c.given;
        EXPECT_EQ(map.pathFor(given), c.device) << c.given;
        if (const int port = ComPortOfDeviceName(given); port != 0) {
            EXPECT_EQ(map.sourceOf(port), c.source) << c.given << " with " << c.environment;
        }
    }
}

TEST(SerialTarget, SpeedSetsTheBitRate)
{
    const DeviceMap map = MapOf("", {});
    const std::pair<int, BaudRate> speeds[] = {{1, BaudRate::Bps9600},  {2, BaudRate::Bps19200},
                                               {3, BaudRate::Bps38400}, {4, BaudRate::Bps57600},
                                               {0, BaudRate::Bps9600},  {5, BaudRate::Bps9600}};
    for (const auto& [speed, rate] : speeds)
        EXPECT_EQ(ResolveSerialTarget(map, QStringLiteral("COM2"), speed).baudRate, rate) << speed;
}

TEST(SerialTarget, TheUsersMapIsTheEnvironmentOverTheSettings)
{
    test::TempSettings settings;
    test::ScopedEnvironment environment(kDeviceMapVariable);
    environment.unset();
    AssignDevice(3, QStringLiteral("/dev/ttyACM4"));
    EXPECT_EQ(ResolvePort(QStringLiteral("COM3")).devicePath, "/dev/ttyACM4");
    EXPECT_EQ(test::TempSettings::Stored("Devices/COM3"), "/dev/ttyACM4");

    environment.set("COM3=/dev/pts/31");
    EXPECT_EQ(ResolvePort(QStringLiteral("COM3")).devicePath, "/dev/pts/31");
    EXPECT_EQ(UserDeviceMap().sourceOf(3), DeviceSource::Environment);
    // A run without the variable: the assignment.
    EXPECT_EQ(SettingsDeviceMap().pathOf(3), "/dev/ttyACM4");
    EXPECT_EQ(SettingsDeviceMap().sourceOf(3), DeviceSource::Settings);

    environment.unset();
    AssignDevice(3, QString());
    EXPECT_FALSE(test::TempSettings::Has("Devices/COM3"));
    EXPECT_EQ(ResolvePort(QStringLiteral("\\\\.\\COM3")).devicePath, "/dev/ttyUSB2");
    // A port outside is never stored.
    AssignDevice(21, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_FALSE(test::TempSettings::Has("Devices/COM21"));
    EXPECT_FALSE(test::TempSettings::Has("Devices/COM1"));
}

TEST(SerialTarget, WindowsStoredNamesStandForThePortItsMenuChecks)
{
    test::TempSettings settings;
    const test::ScopedEnvironment environment(kDeviceMapVariable, "COM1=/dev/pts/1,COM12=/dev/pts/12");
    const struct {
        const char* port;
        const char* speed;
        const char* device;
        BaudRate rate;
    } cases[] = {
        {"\\\\.\\COM12", "38400bps", "/dev/pts/12", BaudRate::Bps38400},
        {"COM1", "57600bps", "/dev/pts/1", BaudRate::Bps57600},
        // Names the program never stores are port 1, unknown speeds 9600 bit/s.
        {"COM12", "19200", "/dev/pts/1", BaudRate::Bps9600},
        {"/dev/pts/12", "", "/dev/pts/1", BaudRate::Bps9600},
        {"", "115200bps", "/dev/pts/1", BaudRate::Bps9600},
    };
    for (const auto& c : cases) {
        const SerialTarget target =
            ResolveStoredPort(QString::fromLatin1(c.port), QString::fromLatin1(c.speed));
        EXPECT_EQ(target.devicePath, c.device) << c.port;
        EXPECT_EQ(target.baudRate, c.rate) << c.port << ' ' << c.speed;
    }
}

TEST(SerialTarget, ResolvingADevicePathLeavesTheMapAsItWas)
{
    test::TempSettings settings;
    test::ScopedEnvironment environment(kDeviceMapVariable);
    // With the user's own map, and with none at all.
    for (const char* before : {"COM1=/dev/pts/41", static_cast<const char*>(nullptr)}) {
        if (before)
            environment.set(before);
        else
            environment.unset();
        const QString expected = before ? QStringLiteral("/dev/pts/41") : DefaultDevicePath(1);
        EXPECT_EQ(ResolvePort(QStringLiteral("/dev/pts/99"), 4).devicePath, "/dev/pts/99");
        EXPECT_EQ(qEnvironmentVariableIsSet(kDeviceMapVariable), before != nullptr);
        if (before) {
            EXPECT_EQ(qEnvironmentVariable(kDeviceMapVariable), before);
        }
        // Later in the same run, COM1 is still what the user made it.
        EXPECT_EQ(ResolvePort(QStringLiteral("COM1")).devicePath, expected);
        EXPECT_EQ(DiagnosePort(QStringLiteral("COM1")).devicePath, expected);
        EXPECT_FALSE(test::TempSettings::Has("Devices/COM1"));
    }
}

}  // namespace
}  // namespace larkspur
