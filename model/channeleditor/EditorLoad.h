#pragma once
// Loading a memory channel into the channel editor. Every field that is missing or out of range takes
// its default, so an empty channel shows 14.000000 MHz LSB, offset 600 kHz, simplex, no tone, tone
// and CTCSS 88.5 Hz, DCS 023, group 0 and no name.
#include "model/channeleditor/EditorState.h"
#include "model/memory/ChannelStore.h"
#include "model/memory/FrequencyRules.h"

namespace larkspur {

// Shows channel `channel` of `store` in `state` and arranges the controls for it. The arrangement
// starts from what `state` holds, as the dialog keeps its controls between channels.
void LoadChannel(EditorState& state, const ChannelStore& store, int channel,
                 const FrequencyRuleInputs& inputs);

}  // namespace larkspur
