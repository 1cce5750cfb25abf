#pragma once
// The line the write question adds under its own words: what is written and where to, so that nobody
// writes the menus into the radio on the wrong port ("Memory channels and both menus to COM1,
// /dev/ttyUSB0.").
#include <string_view>

#include "model/radio/TransferMode.h"
#include "model/text/Sentence.h"

namespace larkspur {

// The wordings, which the window translates: %1 what is written, %2 the port and device.
inline constexpr char kWriteTargetLine[] = "%1 to %2.";
inline constexpr char kMemoryWritten[] = "Memory channels";
inline constexpr char kMenusWritten[] = "Both menus";
inline constexpr char kAllWritten[] = "Memory channels and both menus";

// `portName` as stored ("COM1", "\\.\COM12") or empty when the port was given as a path;
// `devicePath` the device it stands for.
Sentence WriteTargetLine(TransferMode mode, std::string_view portName, std::string_view devicePath);

}  // namespace larkspur
