/*
 * Turns the editor state into what OK stores. The receive box is limited into its band and
 * rounded, and Reverse is checked against that result. The receive record is built from these
 * values. A program-scan channel always gets a close-edge record; any other channel gets a
 * transmit record only when its shift is Split.
 */
#include "model/channeleditor/EditorSave.h"

#include "model/channeleditor/EditorRecord.h"
#include "model/memory/ChannelStore.h"
#include "model/memory/ChannelTables.h"

namespace larkspur {

std::optional<SavedChannel> SaveChannelState(const EditorState& state, const FrequencyRuleInputs& inputs)
{
    const std::optional<std::string> rx = ParseFrequencyText(state.rxFrequency);
    const std::optional<std::string> tx = ParseFrequencyText(state.txFrequency);
    if (!rx || !tx)
        return std::nullopt;

    SavedChannel saved;
    // Normalised once, so the Reverse check and the stored record both use the same offset text.
    saved.offset = NormalizeOffset(state.offset);
    // Stays as the box text when no transmit side is limited below.
    saved.txFrequency = state.txFrequency;

    const int band = BandOf(*rx, inputs);
    const LimitedFrequency limitedRx = LimitReceiveFrequency(*rx, band, state.rxMode, state.rxStep, inputs);
    saved.rounded = limitedRx.rounded;
    saved.rxRounded = limitedRx.rounded;
    saved.rxClamped = limitedRx.clamped;
    saved.rxFrequency = FormatMHz(limitedRx.frequency);
    saved.reverse = state.reverse;
    if (!CheckReverse(limitedRx.frequency, band, state.rxMode, state.shift, state.reverse, saved.offset,
                      inputs)) {
        saved.reverse = false;
        saved.reverseInvalid = true;
    }

    ReceiveRecordFields fields;
    fields.channel = state.channel;
    fields.frequencyHz = limitedRx.frequency;
    fields.modeIndex = state.rxMode;
    fields.lockOut = state.lockOut;
    fields.tone = state.tone;
    fields.toneIndex = state.toneIndex;
    fields.ctcssIndex = state.ctcssIndex;
    fields.dcsIndex = state.dcsIndex;
    fields.reverse = saved.reverse;
    fields.shift = state.shift;
    fields.offsetKHz = saved.offset;
    fields.step = state.rxStep;
    fields.group = state.group;
    fields.name = state.name;
    saved.receive = BuildReceiveRecord(fields);

    std::optional<LimitedFrequency> limitedTx;
    // For simplex, plus and minus shifts no transmit record is built, so transmit stays empty.
    if (!IsProgramScanChannel(state.channel)) {
        if (state.shift == ShiftChoice::Split) {
            limitedTx = LimitTransmitFrequency(*tx, BandOf(*tx, inputs), state.txMode, state.txStep, inputs);
            saved.transmit =
                BuildSplitTransmitRecord(saved.receive, limitedTx->frequency, state.txMode, state.txStep);
        }
    } else {
        // The close edge is limited in the open edge's band, mode and step.
        limitedTx = LimitReceiveFrequency(*tx, BandOf(limitedRx.frequency, inputs), state.rxMode,
                                          state.rxStep, inputs);
        saved.transmit = BuildCloseEdgeRecord(saved.receive, limitedTx->frequency);
    }
    if (limitedTx) {
        // rounded covers both sides, while rxRounded and txRounded keep them apart.
        saved.rounded = saved.rounded || limitedTx->rounded;
        saved.txRounded = limitedTx->rounded;
        saved.txClamped = limitedTx->clamped;
        saved.txFrequency = FormatMHz(limitedTx->frequency);
    }
    return saved;
}

}  // namespace larkspur
