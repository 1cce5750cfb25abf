#pragma once
// The line the write question adds under its own words: what is written and where to, so that nobody
// writes the menus into the radio on the wrong port ("Memory channels and both menus to COM1,
// /dev/ttyUSB0.").
#include <string>
#include <string_view>

#include "model/radio/TransferMode.h"

namespace larkspur {

// `portName` as stored ("COM1", "\\.\COM12") or empty when the port was given as a path;
// `devicePath` the device it stands for.
std::string WriteTargetLine(TransferMode mode, std::string_view portName, std::string_view devicePath);

}  // namespace larkspur
