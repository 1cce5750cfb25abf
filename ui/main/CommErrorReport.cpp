#include "ui/main/CommErrorReport.h"

#include "ui/main/Prompts.h"
#include "link/serial/Kcomm.h"

#include <QString>

namespace larkspur {

void ReportCommErrorsToUser()
{
    TKComm::SetExceptionReport(
        [](const std::exception& error) { CurrentPrompts().Error(QString::fromLocal8Bit(error.what())); });
}

}  // namespace larkspur
