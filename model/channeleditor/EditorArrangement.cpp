/*
 * Decides which channel-editor controls are shown, what the two frequency labels say, and which
 * shift and Reverse choices still stand for the channel in `state`. ArrangeControls takes one of
 * three branches: program-scan channel, receive-only range, or an ordinary channel with or without
 * split. Each FM branch ends in ShowFmShifts, which runs SetUpSpecialShift and, in the E markets,
 * CaptionSpecialShift. The step-list helpers pick the FM/AM or SSB list from the mode position and
 * keep the selection unless the kind changes.
 */
#include "model/channeleditor/EditorArrangement.h"

#include "model/memory/ChannelStore.h"
#include "model/memory/ChannelTables.h"
#include "model/radiotype/RadioType.h"

namespace larkspur {

namespace {

using enum EditorControl;

void ShowAll(ControlArrangement& arrangement, std::initializer_list<EditorControl> controls, bool visible)
{
    for (const EditorControl control : controls)
        arrangement.Show(control, visible);
}

// Caption and enabling of the special shift button for the band of the receive frequency.
void CaptionSpecialShift(EditorState& state, std::string_view rxHz, const FrequencyRuleInputs& inputs)
{
    // Only the 430 and 1200 MHz bands enable the button; any other band disables it without
    // changing its caption.
    ControlArrangement& arrangement = state.arrangement;
    switch (BandOf(rxHz, inputs)) {
    case kBand430:
        arrangement.specialShiftCaption = kShift430Caption;
        arrangement.specialShiftEnabled = true;
        break;
    case kBand1200:
        arrangement.specialShiftCaption = kShift1200Caption;
        arrangement.specialShiftEnabled = true;
        break;
    default:
        arrangement.specialShiftEnabled = false;
        // A disabled button cannot stay chosen, so its choice falls back to Simplex.
        if (state.shift == ShiftChoice::SpecialMinus)
            state.shift = ShiftChoice::Simplex;
        break;
    }
}

// An FM channel without split: simplex, plus, minus and the special shift; Reverse only with a shift.
void ShowFmShifts(EditorState& state, std::string_view rxHz, const FrequencyRuleInputs& inputs)
{
    ShowAll(state.arrangement, {Simplex, PlusShift, MinusShift}, true);
    // This must run before `shifted` is computed, because it may turn SpecialMinus into Simplex;
    // Reverse is then hidden and cleared too.
    SetUpSpecialShift(state, rxHz, inputs);
    const bool shifted = state.shift == ShiftChoice::Plus || state.shift == ShiftChoice::Minus ||
                         state.shift == ShiftChoice::SpecialMinus;
    state.arrangement.Show(Reverse, shifted);
    // A hidden Reverse on an unshifted FM channel is switched off, not just hidden.
    if (!shifted)
        state.reverse = false;
}

}  // namespace

StepListKind StepListKindFor(int modeIndex)
{
    // AM shares the FM step list; every other mode position takes the SSB list.
    return modeIndex == kModeIndexFm || modeIndex == kModeIndexAm ? StepListKind::FmAm : StepListKind::Ssb;
}

std::vector<std::string> StepListLabels(StepListKind kind)
{
    std::vector<std::string> labels;
    if (kind == StepListKind::FmAm) {
        for (const StepEntry& step : FmAmStepTable)
            labels.emplace_back(step.name);
    } else {
        for (const char* label : SsbStepTable)
            labels.emplace_back(label);
    }
    return labels;
}

void RebuildStepList(StepListKind& list, int& selected, int modeIndex)
{
    const StepListKind wanted = StepListKindFor(modeIndex);
    // Same kind, same labels, so the selection is kept; switching FM to AM, for example, keeps the
    // chosen step.
    if (list == wanted)
        return;
    list = wanted;
    selected = 0;
}

void SetUpSpecialShift(EditorState& state, std::string_view rxHz, const FrequencyRuleInputs& inputs)
{
    // Outside the E markets the button is only hidden, and the shift choice is left as it is.
    const bool offered = IsEMarket(inputs.marketCode);
    state.arrangement.Show(SpecialShift, offered);
    if (offered)
        CaptionSpecialShift(state, rxHz, inputs);
}

void RefreshSpecialShift(EditorState& state, std::string_view rxHz, const FrequencyRuleInputs& inputs)
{
    // In an E market only the caption and enabling are refreshed, so the button stays shown or
    // hidden as before.
    if (IsEMarket(inputs.marketCode))
        CaptionSpecialShift(state, rxHz, inputs);
    else
        state.arrangement.Show(SpecialShift, false);
}

void ArrangeControls(EditorState& state, std::string_view rxHz, const FrequencyRuleInputs& inputs)
{
    ControlArrangement& arrangement = state.arrangement;
    const bool fm = state.rxMode == kModeIndexFm;

    // Program-scan channels reuse the transmit box for the close edge, so it stays shown while
    // Split and the transmit mode and step are hidden.
    if (IsProgramScanChannel(state.channel)) {
        arrangement.rxLabelCaption = kOpenFrequencyCaption;
        arrangement.rxLabelX = kOpenLabelX;
        arrangement.txLabelCaption = kCloseFrequencyCaption;
        arrangement.txLabelX = kCloseLabelX;
        arrangement.Show(TxFrequency, true);
        ShowAll(arrangement, {TxModeAndStep, Split}, false);
        if (fm)
            ShowFmShifts(state, rxHz, inputs);
        else
            ShowAll(arrangement, {Simplex, Reverse, PlusShift, MinusShift, SpecialShift}, false);
        return;
    }

    arrangement.rxLabelCaption = kRxFrequencyCaption;
    arrangement.rxLabelX = kFrequencyLabelX;
    arrangement.txLabelCaption = kTxFrequencyCaption;
    arrangement.txLabelX = kFrequencyLabelX;

    // A receive-only range has no transmit side: Split falls back to Simplex before the FM shifts
    // are arranged.
    if (IsReceiveOnlyRange(rxHz)) {
        if (state.shift == ShiftChoice::Split)
            state.shift = ShiftChoice::Simplex;
        ShowAll(arrangement, {Split, TxFrequency, TxModeAndStep}, false);
        if (fm) {
            ShowFmShifts(state, rxHz, inputs);
        } else {
            state.shift = ShiftChoice::Simplex;
            state.reverse = false;
            ShowAll(arrangement, {Simplex, Reverse, PlusShift, MinusShift, SpecialShift}, false);
        }
        return;
    }

    ShowAll(arrangement, {Split, Simplex}, true);
    // With split, Reverse is hidden but `state.reverse` keeps its value; FM split channels still
    // offer plus, minus and the special shift.
    if (state.shift == ShiftChoice::Split) {
        ShowAll(arrangement, {TxFrequency, TxModeAndStep}, true);
        arrangement.Show(Reverse, false);
        if (fm) {
            ShowAll(arrangement, {PlusShift, MinusShift}, true);
            SetUpSpecialShift(state, rxHz, inputs);
        } else {
            ShowAll(arrangement, {PlusShift, MinusShift, SpecialShift}, false);
        }
        return;
    }

    ShowAll(arrangement, {TxFrequency, TxModeAndStep}, false);
    if (fm) {
        ShowFmShifts(state, rxHz, inputs);
    } else {
        // Reverse stays as it is (only hidden): it is saved as it stands.
        state.shift = ShiftChoice::Simplex;
        ShowAll(arrangement, {Reverse, PlusShift, MinusShift, SpecialShift}, false);
    }
}

}  // namespace larkspur
