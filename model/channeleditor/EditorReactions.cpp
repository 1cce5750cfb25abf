#include "model/channeleditor/EditorReactions.h"

#include <optional>
#include <string>
#include <utility>

#include "model/channeleditor/EditorArrangement.h"
#include "model/memory/ChannelStore.h"
#include "model/memory/ChannelTables.h"

namespace larkspur {

namespace {

// The receive box's text as the arrangement takes it: 11 digits of Hz when it reads as a frequency,
// otherwise the text itself (its leading number counts).
std::string ArrangementFrequency(const std::string& boxText)
{
    return ParseFrequencyText(boxText).value_or(boxText);
}

// Writes a box the way the program does; a different text counts as a change.
void SetBox(std::string& box, std::string text, EditorNotices& notices)
{
    if (box != text) {
        box = std::move(text);
        notices.changed = true;
    }
}

EditorNotices ChooseRxMode(EditorState& state, int modeIndex, const FrequencyRuleInputs& inputs)
{
    EditorNotices notices;
    if (modeIndex == state.rxMode)
        return notices;
    // The frequency is rounded on the new mode's raster at the position the step list had.
    std::string frequency = state.rxFrequency;
    if (const std::optional<std::string> hz = ParseFrequencyText(frequency)) {
        const LimitedFrequency limited =
            LimitReceiveFrequency(*hz, BandOf(*hz, inputs), modeIndex, state.rxStep, inputs);
        frequency = limited.frequency;
        notices.rounded = limited.rounded;
        SetBox(state.rxFrequency, FormatMHz(frequency), notices);
    }
    // A text that does not read as a frequency stays in the box, so that the save reports it.
    state.rxMode = modeIndex;
    ArrangeControls(state, frequency, inputs);
    RebuildStepList(state.rxSteps, state.rxStep, modeIndex);
    notices.changed = true;
    return notices;
}

}  // namespace

EditorNotices StoreFieldNumber(EditorState& state, const EditorFieldEntry& fieldEntry, int value,
                               const FrequencyRuleInputs& inputs)
{
    EditorNotices notices;
    switch (fieldEntry.reaction) {
    case FieldReaction::RoundForRxMode: return ChooseRxMode(state, value, inputs);
    case FieldReaction::ArrangeForShift:
        if (value == fieldEntry.number(state))
            return notices;
        fieldEntry.setNumber(state, value);
        ArrangeControls(state, ArrangementFrequency(state.rxFrequency), inputs);
        if (state.reverse)
            notices = RecheckFrequencies(state, inputs);
        notices.changed = true;
        return notices;
    case FieldReaction::RebuildTxSteps:
        fieldEntry.setNumber(state, value);
        RebuildStepList(state.txSteps, state.txStep, value);
        notices.changed = true;
        return notices;
    case FieldReaction::RecheckWhenOn:
        fieldEntry.setNumber(state, value);
        if (value != 0)
            notices = RecheckFrequencies(state, inputs);
        notices.changed = true;
        return notices;
    case FieldReaction::None:
    case FieldReaction::PickChannel:
        fieldEntry.setNumber(state, value);
        notices.changed = true;
        return notices;
    }
    return notices;
}

EditorNotices RecheckFrequencies(EditorState& state, const FrequencyRuleInputs& inputs)
{
    EditorNotices notices;
    const std::optional<std::string> rx = ParseFrequencyText(state.rxFrequency);
    const std::optional<std::string> tx = ParseFrequencyText(state.txFrequency);
    if (!rx || !tx) {
        notices.invalidFrequency = true;
        return notices;
    }
    SetBox(state.offset, NormalizeOffset(state.offset), notices);

    int band = BandOf(*rx, inputs);
    const LimitedFrequency limitedRx = LimitReceiveFrequency(*rx, band, state.rxMode, state.rxStep, inputs);
    notices.rounded = limitedRx.rounded;
    SetBox(state.rxFrequency, FormatMHz(limitedRx.frequency), notices);
    RefreshSpecialShift(state, *rx, inputs);
    ArrangeControls(state, limitedRx.frequency, inputs);

    int mode = state.rxMode;
    if (state.shift == ShiftChoice::Split) {
        band = BandOf(*tx, inputs);
        mode = state.txMode;
        const LimitedFrequency limitedTx = LimitTransmitFrequency(*tx, band, mode, state.txStep, inputs);
        notices.rounded = notices.rounded || limitedTx.rounded;
        SetBox(state.txFrequency, FormatMHz(limitedTx.frequency), notices);
    } else if (IsProgramScanChannel(state.channel)) {
        // The close edge is limited in the open edge's band, mode and step.
        band = BandOf(limitedRx.frequency, inputs);
        const LimitedFrequency limitedTx = LimitReceiveFrequency(*tx, band, mode, state.rxStep, inputs);
        notices.rounded = notices.rounded || limitedTx.rounded;
        SetBox(state.txFrequency, FormatMHz(limitedTx.frequency), notices);
    }
    if (!CheckReverse(limitedRx.frequency, band, mode, state.shift, state.reverse, state.offset, inputs)) {
        state.reverse = false;
        notices.invalidReverse = true;
    }
    return notices;
}

}  // namespace larkspur
