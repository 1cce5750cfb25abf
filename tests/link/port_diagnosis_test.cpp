// Why a port cannot be opened, over real situations made here: a missing path, a path whose
// permissions keep the account out, a pseudo-terminal that another process holds, a regular file and a
// folder; and the serial devices listed from a sysfs tree laid out as the kernel lays it.
#include "link/serial/PortDiagnosis.h"
#include "link/settings/PortResolution.h"
#include "link/serial/SerialDevices.h"
#include "link/serial/SerialLine.h"
#include "tests/support/OtherUser.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace larkspur {
namespace {


bool MakeFile(const QString& path, const QByteArray& bytes = {})
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool MakeLink(const QString& target, const QString& link)
{
    return ::symlink(target.toLocal8Bit().constData(), link.toLocal8Bit().constData()) == 0;
}

// A process of its own that opens the device as the program does (flock and TIOCEXCL) and keeps
// it until the object goes away.
class DeviceHolder {
public:
    explicit DeviceHolder(const std::string& path)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(release_) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release_[1]);
            const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            const char ok =
                fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::ioctl(fd, TIOCEXCL) == 0 ? 1 : 0;
            [[maybe_unused]] auto written = ::write(ready[1], &ok, 1);
            char byte;
            [[maybe_unused]] auto got = ::read(release_[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        char ok = 0;
        holding_ = ::read(ready[0], &ok, 1) == 1 && ok == 1;
        ::close(ready[0]);
    }
    ~DeviceHolder()
    {
        if (pid_ <= 0)
            return;
        ::close(release_[1]);
        ::waitpid(pid_, nullptr, 0);
        ::close(release_[0]);
    }
    DeviceHolder(const DeviceHolder&) = delete;
    DeviceHolder& operator=(const DeviceHolder&) = delete;

    bool Holding() const { return holding_; }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int release_[2] = {-1, -1};
    bool holding_ = false;
};

// Runs the diagnosis as the unprivileged account "nobody" without supplementary groups, in a
// process of its own, so that permissions apply even when the tests run as root.
std::optional<PortDiagnosis> DiagnoseAsNobody(const QString& path)
{
    const std::optional<std::string> text = test::AsOtherUser([&] {
        const PortDiagnosis diagnosis = DiagnoseDevice(path);
        return (QByteArray::number(static_cast<int>(diagnosis.state)) + '\n' + diagnosis.explanation.toUtf8())
            .toStdString();
    });
    const std::size_t eol = text ? text->find('\n') : std::string::npos;
    if (eol == std::string::npos)
        return std::nullopt;
    return PortDiagnosis{static_cast<PortState>(std::stoi(text->substr(0, eol))), path,
                         QString::fromStdString(text->substr(eol + 1))};
}

class PortDiagnosisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Reachable for the unprivileged account as well.
        ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(PortDiagnosisTest, TellsWhyEachKindOfPathCannotBeOpened)
{
    test::PseudoTerminal freeLine;
    test::PseudoTerminal heldLine;
    ASSERT_TRUE(freeLine.Ok() && heldLine.Ok());
    DeviceHolder holder(heldLine.Path());
    ASSERT_TRUE(holder.Holding());
    ASSERT_TRUE(MakeFile(Path("capture.txt"), "not a radio"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_TRUE(MakeLink(Path("gone"), Path("dangling")));

    struct Case {
        const char* situation;
        QString path;
        PortState state;
        std::vector<QString> said;
    };
    const QString held = QString::fromStdString(heldLine.Path());
    const std::vector<Case> cases = {
        {"missing path",
         Path("ttyUSB7"),
         PortState::Missing,
         {Path("ttyUSB7") + " does not exist", "unplugged"}},
        {"link to a device that went away", Path("dangling"), PortState::Missing, {"does not exist"}},
        {"regular file",
         Path("capture.txt"),
         PortState::NotSerial,
         {"is not a serial line: it is a regular file"}},
        {"folder", Path("folder"), PortState::NotSerial, {"it is a folder"}},
        {"free pseudo-terminal",
         QString::fromStdString(freeLine.Path()),
         PortState::Ready,
         {"can be opened now"}},
        {"pseudo-terminal held by another process",
         held,
         PortState::InUse,
         {held + " is in use by ", QStringLiteral("(process %1)").arg(holder.Pid()), "Close that program"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const PortDiagnosis diagnosis = DiagnoseDevice(c.path);
        EXPECT_EQ(diagnosis.state, c.state) << diagnosis.explanation.toStdString();
        EXPECT_EQ(diagnosis.devicePath, c.path);
        for (const QString& words : c.said)
            EXPECT_TRUE(diagnosis.explanation.contains(words)) << diagnosis.explanation.toStdString();
    }

    // Looking leaves the free line as it was: the program can still take it.
    const int fd = OpenDeviceExclusive(QString::fromStdString(freeLine.Path()));
    EXPECT_GE(fd, 0);
    CloseDevice(fd);
}

TEST_F(PortDiagnosisTest, PermissionNamesTheGroupThatGrantsAccess)
{
    // A file nobody may open, and a serial device node of the group dialout (made with the numbers of
    // /dev/ttyS0, which only root can do), both looked at by an account that is in neither group.
    const QString closed = Path("closed");
    ASSERT_TRUE(MakeFile(closed));
    ASSERT_EQ(::chmod(closed.toLocal8Bit().constData(), 0), 0);
    std::optional<PortDiagnosis> closedFile;
    std::optional<PortDiagnosis> groupDevice;
    if (::geteuid() != 0) {
        closedFile = DiagnoseDevice(closed);
    } else {
        closedFile = DiagnoseAsNobody(closed);
        const group* dialout = ::getgrnam("dialout");
        const QString node = Path("ttyS9");
        if (dialout && ::mknod(node.toLocal8Bit().constData(), S_IFCHR | 0660, makedev(4, 64)) == 0 &&
            ::chown(node.toLocal8Bit().constData(), 0, dialout->gr_gid) == 0 &&
            ::chmod(node.toLocal8Bit().constData(), 0660) == 0)
            groupDevice = DiagnoseAsNobody(node);
    }

    ASSERT_TRUE(closedFile.has_value());
    EXPECT_EQ(closedFile->state, PortState::PermissionDenied);
    EXPECT_TRUE(closedFile->explanation.contains("may not open " + closed + ": its permissions (mode 0000"))
        << closedFile->explanation.toStdString();

    if (::geteuid() != 0)
        GTEST_SKIP() << "a device node of another group can only be made as root";
    ASSERT_TRUE(groupDevice.has_value());
    EXPECT_EQ(groupDevice->state, PortState::PermissionDenied);
    EXPECT_EQ(groupDevice->explanation.toStdString(),
              ("Your account (nobody) may not open " + Path("ttyS9") +
               ": the device belongs to the group \"dialout\", and your account is not in it. Add it (sudo "
               "usermod -aG dialout nobody), then log out and log in again.")
                  .toStdString());
}

TEST_F(PortDiagnosisTest, PortsAreNamedWithTheirDevice)
{
    test::TempSettings settings;
    const test::ScopedDeviceMap devices("COM12", Path("missing").toStdString());
    const PortDiagnosis diagnosis = DiagnosePort("\\\\.\\COM12");
    EXPECT_EQ(diagnosis.state, PortState::Missing);
    EXPECT_TRUE(diagnosis.explanation.startsWith("COM12 (" + Path("missing") + ") does not exist"));
    EXPECT_TRUE(WithDiagnosis("COM port is invalid.\nPlease check comport status.", Path("missing"))
                    .startsWith("COM port is invalid.\nPlease check comport status.\n\n" + Path("missing") +
                                " does not exist"));
}

// A sysfs and /dev as the kernel lays them out for a USB serial adapter (with its by-id name), a
// USB modem interface, a fitted and an unfitted UART and a virtual console.
class SerialDeviceTreeTest : public PortDiagnosisTest {
protected:
    void SetUp() override
    {
        PortDiagnosisTest::SetUp();
        folders.sys = Path("sys");
        folders.dev = Path("dev");
        QDir root(dir.path());
        for (const char* folder :
             {"sys/class/tty", "dev/serial/by-id", "sys/devices/virtual/tty/tty1",
              "sys/devices/platform/serial8250/tty/ttyS0", "sys/devices/platform/serial8250/tty/ttyS1",
              "sys/devices/pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0/tty/ttyUSB0",
              "sys/devices/pci0000:00/usb1/1-2/1-2:1.0/tty/ttyACM0"})
            ASSERT_TRUE(root.mkpath(folder));
        const QString usb = Path("sys/devices/pci0000:00/usb1/");
        ASSERT_TRUE(MakeFile(usb + "1-1/idVendor", "0403\n"));
        ASSERT_TRUE(MakeFile(usb + "1-1/product", "FT232R USB UART\n"));
        ASSERT_TRUE(MakeFile(usb + "1-1/manufacturer", "FTDI\n"));
        ASSERT_TRUE(MakeFile(usb + "1-1/serial", "A50285BI\n"));
        ASSERT_TRUE(MakeFile(usb + "1-2/idVendor", "2341\n"));
        ASSERT_TRUE(MakeFile(usb + "1-2/product", "Radio Interface\n"));
        ASSERT_TRUE(MakeFile(Path("sys/devices/platform/serial8250/tty/ttyS0/type"), "4\n"));
        ASSERT_TRUE(MakeFile(Path("sys/devices/platform/serial8250/tty/ttyS1/type"), "0\n"));
        struct Entry {
            const char* name;
            const char* device;    // the class entry's folder, relative to sys/devices
            const char* hardware;  // where its "device" link points, relative to that folder
        };
        for (const Entry& e :
             {Entry{"ttyUSB0", "pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0/tty/ttyUSB0", "../../../ttyUSB0"},
              Entry{"ttyACM0", "pci0000:00/usb1/1-2/1-2:1.0/tty/ttyACM0", "../../../1-2:1.0"},
              Entry{"ttyS0", "platform/serial8250/tty/ttyS0", "../../../serial8250"},
              Entry{"ttyS1", "platform/serial8250/tty/ttyS1", "../../../serial8250"},
              Entry{"tty1", "virtual/tty/tty1", nullptr}}) {
            const QString folder = Path("sys/devices/") + e.device;
            ASSERT_TRUE(MakeLink(folder, Path("sys/class/tty/") + e.name));
            if (e.hardware) {
                ASSERT_TRUE(MakeLink(e.hardware, folder + "/device"));
            }
            ASSERT_TRUE(MakeFile(Path("dev/") + e.name));
        }
        ASSERT_TRUE(
            MakeLink("../../ttyUSB0", Path("dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0")));
    }

    SystemFolders folders;
};

TEST_F(SerialDeviceTreeTest, ListsTheHardwareSerialDevicesWithTheirAdapters)
{
    const std::vector<SerialDevice> devices = FindSerialDevices(folders);
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[0].path, Path("dev/ttyACM0"));
    EXPECT_EQ(devices[0].product, "Radio Interface");
    EXPECT_EQ(devices[0].byIdPath, "");
    EXPECT_EQ(AdapterDescription(devices[0]), "Radio Interface");
    EXPECT_EQ(devices[1].path, Path("dev/ttyS0"));
    EXPECT_EQ(AdapterDescription(devices[1]), "");
    EXPECT_EQ(devices[2].path, Path("dev/ttyUSB0"));
    EXPECT_EQ(devices[2].byIdPath, Path("dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"));
    EXPECT_EQ(AdapterDescription(devices[2]), "FT232R USB UART (FTDI, serial A50285BI)");

    // A by-id name leads to its device.
    const auto found = FindSerialDevice(devices[2].byIdPath, folders);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->path, Path("dev/ttyUSB0"));
    EXPECT_FALSE(FindSerialDevice(Path("dev/tty1"), folders).has_value());

    // How a port item names its device.
    EXPECT_EQ(DescribeDevicePath(devices[2].byIdPath, folders),
              devices[2].byIdPath + ": FT232R USB UART (FTDI, serial A50285BI)");
    EXPECT_EQ(DescribeDevicePath(Path("dev/ttyS0"), folders), Path("dev/ttyS0"));
    EXPECT_EQ(DescribeDevicePath(Path("dev/ttyUSB1"), folders), Path("dev/ttyUSB1") + ": not present");

    // A missing device's diagnosis names the ones that are there.
    const PortDiagnosis missing = DiagnoseDevice(Path("dev/ttyUSB1"), {}, folders);
    EXPECT_TRUE(missing.explanation.endsWith(" Serial devices present: " + Path("dev/ttyACM0") +
                                             " (Radio Interface), " + Path("dev/ttyS0") + ", " +
                                             Path("dev/ttyUSB0") + " (FT232R USB UART)."))
        << missing.explanation.toStdString();
}

}  // namespace
}  // namespace larkspur
