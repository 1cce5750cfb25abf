#pragma once
// The line that tells what a transfer with the radio did once its window has closed: which command,
// how much of the document it moved and how long it took ("Read All: 300 channels, both menus, 38.6 s"),
// or how it ended when it did not finish ("Write Memory failed after 2.0 s: the radio did not answer").
#include "model/radio/TransferMode.h"
#include "model/radio/TransferIo.h"

#include <string>

namespace larkspur {

enum class TransferDirection { Read, Write };

// "Read All", "Write Memory", "Read Menu".
std::string TransferCommandName(TransferDirection direction, TransferMode mode);

// `seconds` is the time from the start of the transfer to its end; `result` is how it ended (a
// transfer still running has no summary: the empty text).
std::string TransferSummary(TransferDirection direction, TransferMode mode, TransferResult result, double seconds);

}  // namespace larkspur
