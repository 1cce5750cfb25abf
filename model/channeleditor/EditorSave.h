#pragma once
// What the channel editor's OK stores, computed from its state alone: the boxes' frequencies read,
// limited into the band and rounded to the step, Reverse checked against the band, and the receive
// and transmit records built from the result. The editor and the channel list import both build
// their records here, so a channel enters the store the same way whichever way it came.
#include <optional>
#include <string>

#include "model/channeleditor/EditorState.h"
#include "model/memory/FrequencyRules.h"

namespace larkspur {

struct SavedChannel {
    std::string receive;   // the receive record
    std::string transmit;  // the transmit record; empty for a channel without one
    // What the boxes show after the save.
    std::string rxFrequency;  // MHz
    std::string txFrequency;  // MHz; the box as it was when no transmit side is stored
    std::string offset;       // kHz, normalised
    bool reverse = false;     // false when Reverse would leave the band
    bool reverseInvalid = false;
    bool rounded = false;    // some frequency was moved into its band or onto the step raster
    bool rxRounded = false;  // the receive (open) frequency was
    bool txRounded = false;  // the transmit (close) frequency was
    bool rxClamped = false;  // the receive (open) frequency lay outside the band
    bool txClamped = false;  // the transmit (close) frequency lay outside the band
};

// Nullopt when a frequency box does not read as a frequency (nothing can be stored then).
std::optional<SavedChannel> SaveChannelState(const EditorState& state, const FrequencyRuleInputs& inputs);

}  // namespace larkspur
