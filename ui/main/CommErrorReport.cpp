/*
 * Gives SerialPort one handler that shows an escaping exception's what() text, decoded as local
 * 8-bit, as an error prompt.
 */
#include "ui/main/CommErrorReport.h"

#include "ui/common/Prompts.h"
#include "link/serial/SerialPort.h"

#include <QString>

namespace larkspur {

void ReportCommErrorsToUser()
{
    SerialPort::setExceptionReport(
        [](const std::exception& error) { CurrentPrompts().error(QString::fromLocal8Bit(error.what())); });
}

}  // namespace larkspur
