/*
 * Turns a port name or device path into a SerialTarget. The device map gives the device file, the
 * speed number gives the bit rate, and a readable subject is built for port messages.
 */
#include "link/serial/SerialTarget.h"

namespace larkspur {

SerialTarget ResolveSerialTarget(const DeviceMap& map, const QString& portOrPath, int speed)
{
    SerialTarget target;
    target.baudRate = BaudRateOfSpeed(speed);
    target.devicePath = map.pathFor(portOrPath);
    const int port = ComPortOfDeviceName(portOrPath);
    // A path is shown exactly as typed, and so is text whose port number comes back as 0. Only a
    // real port name gets the "name (device)" form.
    if (portOrPath.startsWith(QLatin1Char('/')) || port == 0)
        target.subject = portOrPath;
    else
        target.subject = QStringLiteral("%1 (%2)").arg(ComShownName(port), target.devicePath);
    return target;
}

}  // namespace larkspur
