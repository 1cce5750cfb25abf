/*
 * Lists the serial devices by walking the tty class folder in sysfs. An entry is kept only when it
 * has a hardware device link, is not a UART reported as unfitted, and has a node under the dev
 * folder. Each kept device gets its by-id link by comparing canonical paths, and its USB facts by
 * climbing from the device link to the folder that holds idVendor. The list is sorted in natural
 * order. Each lookup below scans the folders again, and each compares canonical paths, so a link
 * and its target count as one device.
 */
#include "link/serial/SerialDevices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace larkspur {
namespace {

// The window program shows these words in its language.
struct Words {
    // Gives Words a static tr() in the context larkspur::SerialDevices, the context under which
    // these words are translated.
    Q_DECLARE_TR_FUNCTIONS(larkspur::SerialDevices)
};

}  // namespace
namespace {

// One line of a sysfs attribute; these are short, and a longer one is cut.
QString Attribute(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    // At most 256 bytes are read. A file that cannot be opened gives the same empty text as an
    // empty attribute.
    return QString::fromUtf8(in.read(256)).trimmed();
}

// A UART that the kernel knows of but that is not fitted reports the port type 0.
bool UnfittedUart(const QString& ttyEntry)
{
    const QString type = ttyEntry + QStringLiteral("/type");
    // An entry without a type file is kept; only the exact text "0" drops it.
    return QFileInfo::exists(type) && Attribute(type) == QLatin1String("0");
}

// The USB device above the tty's own device in the hardware tree: the folder with the vendor id.
void TakeUsbFacts(const QString& deviceLink, const QString& sysRoot, SerialDevice& device)
{
    // Both paths are canonical, so the prefix test compares resolved folders. The climb stops at
    // the sys root, so a device with no idVendor folder above it keeps empty USB fields.
    const QString root = QFileInfo(sysRoot).canonicalFilePath();
    QString folder = QFileInfo(deviceLink).canonicalFilePath();
    while (!folder.isEmpty() && folder.startsWith(root) && folder != root) {
        if (QFileInfo::exists(folder + QStringLiteral("/idVendor"))) {
            device.product = Attribute(folder + QStringLiteral("/product"));
            device.manufacturer = Attribute(folder + QStringLiteral("/manufacturer"));
            device.serialNumber = Attribute(folder + QStringLiteral("/serial"));
            return;
        }
        // path() is the parent folder, one step up the tree.
        folder = QFileInfo(folder).path();
    }
}

// Names in the order a person counts them: the letters first, then the number as a number.
bool NaturalLess(const QString& a, const QString& b)
{
    const auto split = [](const QString& name) {
        qsizetype digits = name.size();
        while (digits > 0 && name.at(digits - 1).isDigit())
            --digits;
        // "ttyUSB10" splits into ("ttyUSB", 10), so ttyUSB2 sorts before ttyUSB10. A name with no
        // trailing digits gets the number 0.
        return std::pair(name.left(digits), name.mid(digits).toLongLong());
    };
    return split(a) < split(b);
}

}  // namespace

std::vector<SerialDevice> FindSerialDevices(const SystemFolders& folders)
{
    const QString classFolder = folders.sys + QStringLiteral("/class/tty");
    const QStringList names = QDir(classFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);

    // The stable names, by the device each stands for.
    std::vector<std::pair<QString, QString>> byId;  // canonical device path, by-id path
    const QString byIdFolder = folders.dev + QStringLiteral("/serial/by-id");
    for (const QString& link : QDir(byIdFolder).entryList(QDir::Files | QDir::System)) {
        const QString path = byIdFolder + QLatin1Char('/') + link;
        // A broken link gives an empty canonical path. That can never equal a present device's
        // canonical path, so the link matches nothing.
        byId.emplace_back(QFileInfo(path).canonicalFilePath(), path);
    }

    std::vector<SerialDevice> devices;
    for (const QString& name : names) {
        const QString entry = classFolder + QLatin1Char('/') + name;
        const QString deviceLink = entry + QStringLiteral("/device");
        // Virtual consoles and pseudo-terminals have no hardware device.
        if (!QFileInfo::exists(deviceLink) || UnfittedUart(entry))
            continue;
        SerialDevice device;
        // The node path is built from the sysfs entry's name. An entry with no node of that name
        // is skipped.
        device.path = folders.dev + QLatin1Char('/') + name;
        if (!QFileInfo::exists(device.path))
            continue;
        TakeUsbFacts(deviceLink, folders.sys, device);
        const QString canonical = QFileInfo(device.path).canonicalFilePath();
        // When several by-id links lead to the same device, the first one listed is taken.
        for (const auto& [target, path] : byId) {
            if (target == canonical) {
                device.byIdPath = path;
                break;
            }
        }
        devices.push_back(device);
    }
    std::sort(devices.begin(), devices.end(),
              [](const SerialDevice& a, const SerialDevice& b) { return NaturalLess(a.path, b.path); });
    return devices;
}

std::optional<SerialDevice> FindSerialDevice(const QString& path, const SystemFolders& folders)
{
    // A path that does not resolve is not looked up at all.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return std::nullopt;
    for (const SerialDevice& device : FindSerialDevices(folders)) {
        if (QFileInfo(device.path).canonicalFilePath() == canonical)
            return device;
    }
    return std::nullopt;
}

std::vector<int> PortsOfDevice(const SerialDevice& device, const DeviceMap& map)
{
    const QString canonical = QFileInfo(device.path).canonicalFilePath();
    std::vector<int> ports;
    for (int port = 1; port <= kComPortCount; ++port) {
        // Unmapped ports are skipped, so their empty path never matches.
        const QString path = map.pathOf(port);
        if (path.isEmpty())
            continue;
        // A port matches by the same path text, by the by-id text, or by leading to the same
        // canonical file. The last test is skipped when the device's own path no longer resolves,
        // because an empty target would match every mapping that fails to resolve.
        if (path == device.path || (!device.byIdPath.isEmpty() && path == device.byIdPath) ||
            (!canonical.isEmpty() && QFileInfo(path).canonicalFilePath() == canonical))
            ports.push_back(port);
    }
    return ports;
}

QString AdapterDescription(const SerialDevice& device)
{
    QStringList details;
    if (!device.manufacturer.isEmpty())
        details << device.manufacturer;
    if (!device.serialNumber.isEmpty())
        details << Words::tr("serial %1").arg(device.serialNumber);
    QString text = device.product;
    // With product only: "FT232R USB UART"; with details only: "FTDI, serial A50285BI"; with both,
    // the details go in parentheses after the product.
    if (details.isEmpty())
        return text;
    if (text.isEmpty())
        return details.join(QStringLiteral(", "));
    return text + QStringLiteral(" (") + details.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString ShortDeviceName(const SerialDevice& device)
{
    if (device.product.isEmpty())
        return device.path;
    return device.path + QStringLiteral(" (") + device.product + QLatin1Char(')');
}

QString DescribeDevicePath(const QString& path, const SystemFolders& folders)
{
    if (path.isEmpty())
        return {};
    // A missing file is reported before any sysfs scan. An existing path that is no listed device,
    // or whose device reports nothing, is shown as the bare path.
    if (!QFileInfo::exists(path))
        return Words::tr("%1: not present").arg(path);
    if (const auto device = FindSerialDevice(path, folders)) {
        if (const QString adapter = AdapterDescription(*device); !adapter.isEmpty())
            return path + QStringLiteral(": ") + adapter;
    }
    return path;
}

}  // namespace larkspur
