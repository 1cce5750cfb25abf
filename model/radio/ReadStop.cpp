#include "model/radio/ReadStop.h"

#include "model/memory/ChannelStore.h"
#include "model/memory/GridRows.h"

namespace larkspur {
namespace {

bool InChannels(Step step) { return step == Step::kReceiveSide || step == Step::kTransmitSide; }

bool InMenus(Step step)
{
    switch (step) {
    case Step::kBankQuery:
    case Step::kSelectBankA:
    case Step::kBankATransceiverControl:
    case Step::kBankAPresetBurst:
    case Step::kSelectBankB:
    case Step::kBankBTransceiverControl:
    case Step::kBankBPresetBurst:
    case Step::kMenuValue:
    case Step::kRestoreBank: return true;
    default: return false;
    }
}

}  // namespace

std::string ReadStopText(const TransferState& state, TransferMode mode)
{
    // A read cancelled between two steps stood at the one before.
    const Step step = state.step == Step::kCancelled ? state.stoppedAt : state.step;
    if (InChannels(step))
        return "The read stopped at channel " + ChannelNumberText(state.counter) + " of " +
               std::to_string(kChannelCount) + ".";
    if (InMenus(step)) {
        // The bank counter turns to B once Menu B's preparation is done; its three steps are B's too.
        const bool bankB = state.bank == 1 || step == Step::kSelectBankB ||
                           step == Step::kBankBTransceiverControl || step == Step::kBankBPresetBurst;
        return std::string("The read stopped in Menu ") + (bankB ? "B" : "A") + ".";
    }
    return mode == TransferMode::Menu ? "The read stopped before the first menu."
                                      : "The read stopped before the first channel.";
}

std::string DocumentUnchangedParagraph(const TransferState& state, TransferMode mode)
{
    return "The document is unchanged. " + ReadStopText(state, mode);
}

}  // namespace larkspur
