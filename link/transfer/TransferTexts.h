#pragma once
// The window's texts around a transfer of the radio: the model's messages that larkspur-cli says as well
// (kWriteQuestion before a write; kPortInvalidMessage, "COM port is invalid.\nPlease check and try
// again.", when a transfer cannot open its port and when a write cannot start), which become Qt texts
// through ModelText, and the port messages of the Radio menu.
#include "link/text/DocumentText.h"
#include "model/radio/TransferIo.h"

#include <QCoreApplication>
#include <QString>

namespace larkspur {

// "COM3 is invalid.\nPlease check comport status.": `port` is the port's shown name when a Port Select
// item's port cannot be opened, "COM port" when a read cannot start.
inline QString PortStatusMessage(const QString& port)
{
    return QCoreApplication::translate("larkspur::TransferTexts",
                                       "%1 is invalid.\nPlease check comport status.")
        .arg(port);
}
inline QString ReadPortMessage()
{
    return PortStatusMessage(QCoreApplication::translate("larkspur::TransferTexts", "COM port"));
}

}  // namespace larkspur
