#include "model/radio/TransferSummary.h"

#include "model/memory/ChannelStore.h"

#include <cmath>
#include <cstdio>

namespace larkspur {
namespace {

// What a completed transfer of `mode` moved: every channel slot, both menu banks, or both.
std::string AmountOf(TransferMode mode)
{
    const std::string channels = std::to_string(kChannelCount) + " channels";
    switch (mode) {
    case TransferMode::All: return channels + ", both menus";
    case TransferMode::Memory: return channels;
    case TransferMode::Menu: return "both menus";
    }
    return channels;
}

// "38.6 s": tenths are what a user compares between two runs; a bad clock reads as 0.
std::string Seconds(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

// The short reason of a transfer that did not complete; the full message was shown while it ran.
const char* ReasonOf(TransferResult result, TransferDirection direction)
{
    switch (result) {
    case TransferResult::TimedOut: return "the radio did not answer";
    case TransferResult::InvalidRadio:
        return direction == TransferDirection::Write ? "the radio is of another type than the document"
                                                     : "the radio is not one this program knows";
    case TransferResult::UnexpectedAnswer: return "the radio sent an unexpected answer";
    case TransferResult::PortInvalid: return "the port could not be opened";
    case TransferResult::CommError: return "the serial line failed";
    case TransferResult::Refused: return "the document holds text the radio cannot take; nothing was sent";
    case TransferResult::Running:
    case TransferResult::Completed:
    case TransferResult::Cancelled: break;
    }
    return "";
}

}  // namespace

std::string TransferCommandName(TransferDirection direction, TransferMode mode)
{
    std::string name = direction == TransferDirection::Read ? "Read " : "Write ";
    switch (mode) {
    case TransferMode::All: return name + "All";
    case TransferMode::Memory: return name + "Memory";
    case TransferMode::Menu: return name + "Menu";
    }
    return name + "All";
}

std::string TransferSummary(TransferDirection direction, TransferMode mode, TransferResult result, double seconds)
{
    const std::string command = TransferCommandName(direction, mode);
    switch (result) {
    case TransferResult::Running: return "";
    case TransferResult::Completed: return command + ": " + AmountOf(mode) + ", " + Seconds(seconds);
    case TransferResult::Cancelled: return command + " cancelled after " + Seconds(seconds);
    default: break;
    }
    return command + " failed after " + Seconds(seconds) + ": " + ReasonOf(result, direction);
}

}  // namespace larkspur
