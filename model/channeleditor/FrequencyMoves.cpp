#include "model/channeleditor/FrequencyMoves.h"

#include "model/memory/ChannelTables.h"

namespace larkspur {

namespace {

// Where the 1200 MHz band begins for a radio with the unit; below the band the unit decides nothing.
constexpr std::string_view kLowest1200Hz = "01000000000";

std::string Reason(std::string_view shownHz, bool clamped, const FrequencyRuleInputs& inputs)
{
    if (!clamped)
        return "it lies between the steps of the channel's step size.";
    // Without the unit the radio's bands end in the 430 MHz band.
    if (!inputs.unit1200 && shownHz >= kLowest1200Hz)
        return "the 1200 MHz band needs the 1200 MHz unit, Radio > 1200MHz Unit.";
    return "it lies outside the band the radio allows for it.";
}

}  // namespace

std::string FrequencyMoveLine(std::string_view shownMHz, std::string_view storedMHz, bool clamped,
                              const FrequencyRuleInputs& inputs)
{
    const std::optional<std::string> shownHz = ParseFrequencyText(shownMHz);
    if (!shownHz)
        return {};
    return FormatMHz(*shownHz) + " MHz became " + std::string(storedMHz) + " MHz: " + Reason(*shownHz, clamped, inputs);
}

}  // namespace larkspur
