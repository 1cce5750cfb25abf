/*
 * Shows exceptions that the radio link passes to its report hook to the user as error prompts.
 */
#include "app/CommErrorReport.h"

#include "app/Prompts.h"
#include "radio/Kcomm.h"

#include <QString>

namespace larkspur {

void ReportCommErrorsToUser()
{
    // Prompts are looked up when each error arrives, and the message is decoded as local 8-bit
    // text.
    TKComm::SetExceptionReport(
        [](const std::exception& error) { CurrentPrompts().Error(QString::fromLocal8Bit(error.what())); });
}

}  // namespace larkspur
