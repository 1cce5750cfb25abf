#pragma once
// A frequency the editor's OK would store other than the box shows, told before it happens: the old
// and the new value and why the radio's rules move it, so that a channel the user did not touch is
// never rebuilt into another without a word.
#include <string>
#include <string_view>

#include "model/memory/FrequencyRules.h"

namespace larkspur {

// "1294.500000 MHz became 511.987500 MHz: the 1200 MHz band needs the 1200 MHz unit, Radio > 1200MHz
// Unit." for a box showing `shownMHz` stored as `storedMHz`; `clamped` when the rules moved it into its
// band rather than onto the step. Empty when the box does not read as a frequency.
std::string FrequencyMoveLine(std::string_view shownMHz, std::string_view storedMHz, bool clamped,
                              const FrequencyRuleInputs& inputs);

}  // namespace larkspur
