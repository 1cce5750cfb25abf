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

Sentence ReadStopText(const TransferState& state, TransferMode mode)
{
    // A read cancelled between two steps stood at the one before.
    const Step step = state.step == Step::kCancelled ? state.stoppedAt : state.step;
    if (InChannels(step))
        return Say(kReadStoppedAtChannel,
                   {Plain(ChannelNumberText(state.counter)), Plain(std::to_string(kChannelCount))});
    if (InMenus(step)) {
        // The bank counter turns to B once Menu B's preparation is done; its three steps are B's too.
        const bool bankB = state.bank == 1 || step == Step::kSelectBankB ||
                           step == Step::kBankBTransceiverControl || step == Step::kBankBPresetBurst;
        return Say(bankB ? kReadStoppedInMenuB : kReadStoppedInMenuA);
    }
    return Say(mode == TransferMode::Menu ? kReadStoppedBeforeMenus : kReadStoppedBeforeChannels);
}

Sentence DocumentUnchangedParagraph(const TransferState& state, TransferMode mode)
{
    return Say(kDocumentUnchanged, {ReadStopText(state, mode)});
}

}  // namespace larkspur
