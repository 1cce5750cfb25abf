#pragma once
// The line that tells what a transfer with the radio did once its window has closed: which command,
// how much of the document it moved and how long it took ("Read All: 300 channels, both menus, 38.6 s"),
// or how it ended when it did not finish ("Write Memory failed after 2.0 s: the radio did not answer").
#include "model/radio/TransferMode.h"
#include "model/radio/TransferIo.h"
#include "model/text/Sentence.h"

#include <string>

namespace larkspur {

enum class TransferDirection { Read, Write };

// The wordings of the line and its parts, which the window translates.
inline constexpr char kReadAllCommand[] = "Read All";
inline constexpr char kReadMemoryCommand[] = "Read Memory";
inline constexpr char kReadMenuCommand[] = "Read Menu";
inline constexpr char kWriteAllCommand[] = "Write All";
inline constexpr char kWriteMemoryCommand[] = "Write Memory";
inline constexpr char kWriteMenuCommand[] = "Write Menu";
// %1 the command, %2 what it moved, %3 the time.
inline constexpr char kTransferDoneSummary[] = "%1: %2, %3";
// %1 the command, %2 the time (, %3 the reason).
inline constexpr char kTransferCancelledSummary[] = "%1 cancelled after %2";
inline constexpr char kTransferFailedSummary[] = "%1 failed after %2: %3";
inline constexpr char kChannelsAndMenusMoved[] = "%1 channels, both menus";
inline constexpr char kChannelsMoved[] = "%1 channels";
inline constexpr char kSecondsTaken[] = "%1 s";
inline constexpr char kNoAnswerReason[] = "the radio did not answer";
inline constexpr char kOtherTypeReason[] = "the radio is of another type than the document";
inline constexpr char kUnknownRadioReason[] = "the radio is not one this program knows";
inline constexpr char kUnexpectedAnswerReason[] = "the radio sent an unexpected answer";
inline constexpr char kPortNotOpenedReason[] = "the port could not be opened";
inline constexpr char kLineFailedReason[] = "the serial line failed";
inline constexpr char kRefusedTextReason[] =
    "the document holds text the radio cannot take; nothing was sent";

// "Read All", "Write Memory", "Read Menu".
Sentence TransferCommandName(TransferDirection direction, TransferMode mode);

// `seconds` is the time from the start of the transfer to its end; `result` is how it ended (a
// transfer still running has no summary: nothing said).
Sentence TransferSummary(TransferDirection direction, TransferMode mode, TransferResult result,
                         double seconds);

}  // namespace larkspur
