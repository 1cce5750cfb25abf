#pragma once
// Which of the channel editor's controls make sense for a channel: program-scan channels (290-299)
// have an open and a close edge and no split, the receive-only ranges have no transmit side, and only
// FM channels have repeater shifts and Reverse. The rules change the arrangement and, where a choice
// no longer makes sense, the selection; everything they do not name keeps its state, so the result
// also depends on what the previous channel left.
#include <string>
#include <string_view>
#include <vector>

#include "model/channeleditor/EditorState.h"
#include "model/memory/FrequencyRules.h"

namespace larkspur {

// The step list a mode takes, and its labels.
StepListKind StepListKindFor(int modeIndex);
std::vector<std::string> StepListLabels(StepListKind kind);

// Rebuilds a step list for `modeIndex` when it is of the other kind: the new list with its first
// entry selected. A list of the right kind keeps its selection.
void RebuildStepList(StepListKind& list, int& selected, int modeIndex);

// The special shift button for the band of `rxHz`: hidden outside the E markets; there shown,
// captioned and enabled for the 430 and 1200 MHz bands, disabled (and no longer selected) elsewhere.
void SetUpSpecialShift(EditorState& state, std::string_view rxHz, const FrequencyRuleInputs& inputs);

// The same caption and enabling as the re-check applies it: an E market's button is not shown by it.
void RefreshSpecialShift(EditorState& state, std::string_view rxHz, const FrequencyRuleInputs& inputs);

// Arranges the controls for `state.channel` and the receive frequency `rxHz` (11 digits of Hz, or a
// text whose leading number is taken) in the receive mode `state.rxMode`.
void ArrangeControls(EditorState& state, std::string_view rxHz, const FrequencyRuleInputs& inputs);

}  // namespace larkspur
