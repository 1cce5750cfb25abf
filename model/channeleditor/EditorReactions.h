#pragma once
// What a change of a channel editor field does beyond storing it, on the editor's state alone: the
// receive mode rounds the frequency on its raster, the shift arranges the controls, Reverse re-checks
// the band, and Enter in a frequency box limits and rounds both frequencies. The editor runs these for
// the user's choices and words the notices; the change of many channels at once runs the same ones
// and reads the notices as refusals.
#include "model/channeleditor/EditorFields.h"
#include "model/channeleditor/EditorState.h"
#include "model/memory/FrequencyRules.h"

namespace larkspur {

// What a reaction would tell the user, in the order the editor tells it.
struct EditorNotices {
    bool changed = false;           // some value of the state changed (the edit counts)
    bool invalidFrequency = false;  // a frequency box does not read as a frequency
    bool rounded = false;           // a frequency was moved into its band or onto the step raster
    bool invalidReverse = false;    // Reverse would leave the band and was switched off
};

// Stores `value` as the number of `fieldEntry` (a list position, an option, 0 or 1) and runs its
// reaction. The caller has checked that the field takes the value.
EditorNotices StoreFieldNumber(EditorState& state, const EditorFieldEntry& fieldEntry, int value,
                               const FrequencyRuleInputs& inputs);

// Enter in a frequency box: the offset normalised, the frequencies limited and rounded, the controls
// arranged again, Reverse checked against the band.
EditorNotices RecheckFrequencies(EditorState& state, const FrequencyRuleInputs& inputs);

}  // namespace larkspur
