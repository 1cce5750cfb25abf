/*
 * Builds the line shown once a transfer window has closed. TransferSummary names the command, then
 * picks by result: an empty sentence while running, the done wording with the amount moved and the
 * time, the cancelled wording with the time, or for every other result the failed wording with the
 * time and a short reason.
 */
#include "model/radio/TransferSummary.h"

#include "model/memory/ChannelStore.h"
#include "model/radio/WriteStop.h"

#include <cmath>
#include <cstdio>

namespace larkspur {
namespace {

// What a completed transfer of `mode` moved: every channel slot, both menu banks, or both.
Sentence AmountOf(TransferMode mode)
{
    const Sentence channels = Plain(std::to_string(kChannelCount));
    switch (mode) {
    case TransferMode::All: return Say(kChannelsAndMenusMoved, {channels});
    case TransferMode::Memory: return Say(kChannelsMoved, {channels});
    case TransferMode::Menu: return Say(kBothMenus);
    }
    // Reached only for a mode value outside the enum; it falls back to the channels wording.
    return Say(kChannelsMoved, {channels});
}

// "38.6 s": tenths are what a user compares between two runs; a bad clock reads as 0.
Sentence Seconds(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    char text[32];
    // One decimal, so 38.64 becomes "38.6"; a number too long for the buffer is cut off by
    // snprintf.
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return Say(kSecondsTaken, {Plain(text)});
}

// The short reason of a transfer that did not complete; the full message was shown while it ran.
Sentence ReasonOf(TransferResult result, TransferDirection direction)
{
    switch (result) {
    case TransferResult::TimedOut: return Say(kNoAnswerReason);
    case TransferResult::InvalidRadio:
        // The same result has two reasons: a write also ends this way for a radio of another type.
        return Say(direction == TransferDirection::Write ? kOtherTypeReason : kUnknownRadioReason);
    case TransferResult::UnexpectedAnswer: return Say(kUnexpectedAnswerReason);
    case TransferResult::PortInvalid: return Say(kPortNotOpenedReason);
    case TransferResult::CommError: return Say(kLineFailedReason);
    case TransferResult::Refused: return Say(kRefusedTextReason);
    // TransferSummary handles these three before calling here, so the empty sentence below is not
    // reached from it.
    case TransferResult::Running:
    case TransferResult::Completed:
    case TransferResult::Cancelled: break;
    }
    return {};
}

}  // namespace

Sentence TransferCommandName(TransferDirection direction, TransferMode mode)
{
    const bool read = direction == TransferDirection::Read;
    switch (mode) {
    // All leaves the switch and takes the last return, which also serves a mode outside the enum.
    case TransferMode::All: break;
    case TransferMode::Memory: return Say(read ? kReadMemoryCommand : kWriteMemoryCommand);
    case TransferMode::Menu: return Say(read ? kReadMenuCommand : kWriteMenuCommand);
    }
    return Say(read ? kReadAllCommand : kWriteAllCommand);
}

Sentence TransferSummary(TransferDirection direction, TransferMode mode, TransferResult result,
                         double seconds)
{
    Sentence command = TransferCommandName(direction, mode);
    switch (result) {
    case TransferResult::Running: return {};
    case TransferResult::Completed:
        return Say(kTransferDoneSummary, {std::move(command), AmountOf(mode), Seconds(seconds)});
    case TransferResult::Cancelled:
        return Say(kTransferCancelledSummary, {std::move(command), Seconds(seconds)});
    // Every result not handled above counts as a failure and gets a reason from ReasonOf.
    default: break;
    }
    return Say(kTransferFailedSummary, {std::move(command), Seconds(seconds), ReasonOf(result, direction)});
}

}  // namespace larkspur
