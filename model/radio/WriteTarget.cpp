#include "model/radio/WriteTarget.h"

#include <string>

namespace larkspur {

Sentence WriteTargetLine(TransferMode mode, std::string_view portName, std::string_view devicePath)
{
    std::string_view what = kAllWritten;
    switch (mode) {
    case TransferMode::Memory: what = kMemoryWritten; break;
    case TransferMode::Menu: what = kMenusWritten; break;
    case TransferMode::All: break;
    }
    // Ports from COM10 on are stored with the device prefix "\\.\", which no user calls them by.
    constexpr std::string_view kDevicePrefix = "\\\\.\\";
    if (portName.starts_with(kDevicePrefix))
        portName.remove_prefix(kDevicePrefix.size());
    std::string where(portName);
    if (!devicePath.empty() && devicePath != portName)
        where += (where.empty() ? "" : ", ") + std::string(devicePath);
    return Say(kWriteTargetLine, {Say(what), Plain(std::move(where))});
}

}  // namespace larkspur
