#include "model/radio/WriteTarget.h"

namespace larkspur {

std::string WriteTargetLine(TransferMode mode, std::string_view portName, std::string_view devicePath)
{
    std::string what;
    switch (mode) {
    case TransferMode::Memory: what = "Memory channels"; break;
    case TransferMode::Menu: what = "Both menus"; break;
    case TransferMode::All: what = "Memory channels and both menus"; break;
    }
    // Ports from COM10 on are stored with the device prefix "\\.\", which no user calls them by.
    constexpr std::string_view kDevicePrefix = "\\\\.\\";
    if (portName.starts_with(kDevicePrefix))
        portName.remove_prefix(kDevicePrefix.size());
    std::string where(portName);
    if (!devicePath.empty() && devicePath != portName)
        where += (where.empty() ? "" : ", ") + std::string(devicePath);
    return what + " to " + where + ".";
}

}  // namespace larkspur
