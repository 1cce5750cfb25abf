#pragma once
// Why a serial port cannot be opened, in words a user can act on: the device is missing (and which
// serial devices there are), the account lacks the group that grants access, another program holds
// the line, or the path is no serial line at all. The window program adds this as a further paragraph
// to its port messages; larkspur-cli prints it.
#include <QString>

#include "link/serial/SerialDevices.h"
#include "link/serial/SerialTarget.h"

namespace larkspur {

enum class PortState {
    Ready,             // the device can be opened now
    Unassigned,        // no device path at all
    Missing,           // no such device, or no hardware answers behind its node
    PermissionDenied,  // the account may not open it
    InUse,             // another holder has it
    NotSerial,         // a file, a folder or another device that is no serial line
    Failed,            // any other reason the system gives
};

struct PortDiagnosis {
    PortState state = PortState::Ready;
    QString devicePath;
    QString explanation;  // one paragraph naming the device path
};

// Looks at the device now. `subject` is how the explanation names it (by default the path itself,
// e.g. "COM1 (/dev/ttyUSB0)" for a port). Opening the device to look leaves it as it was.
PortDiagnosis DiagnoseDevice(const QString& path, const QString& subject = QString(),
                             const SystemFolders& folders = {});

// The diagnosis of a resolved port, named as its messages name it ("COM1 (/dev/ttyUSB0)").
PortDiagnosis DiagnoseTarget(const SerialTarget& target);

// The text of a port message with the diagnosis as its further paragraph.
QString WithDiagnosis(const QString& message, const PortDiagnosis& diagnosis);

}  // namespace larkspur
