#pragma once
// The values of the channel list's columns: mode names, step sizes, MHz and kHz texts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/channeleditor/EditorState.h"
#include "model/memory/FrequencyRules.h"

namespace larkspur {

// The column's name of an editor mode position ("RTTY" for FSK, "CWR", "RTTYR") and back; the
// back way also takes the program's own names ("FSK", "CW-R", "FSK-R"), letter case ignored.
std::string CsvModeName(int modeIndex);
std::optional<int> ModeIndexOfCsvName(std::string_view name);

// The radio's nearest mode for a mode it lacks but whose signal it receives as one of its own
// ("NFM" narrow FM as FM, "NAM" narrow AM as AM); nullopt for the others.
std::optional<int> NearestModeIndexOfCsvName(std::string_view name);

// The step sizes of a step list in Hz (FmAmStepTable, or 1, 2.5, 5 and 10 kHz).
std::vector<int> StepSizesHz(StepListKind list);

// Hz as kHz with two decimals (12500 -> "12.50").
std::string KiloHertzText(int hz);

// An offset in kHz (the editor's offset box) as MHz with six decimals ("600" -> "0.600000").
std::string OffsetMHzText(std::string_view kHz);

// The repeater shift most repeaters of a band use in the market's region, in kHz; 0 where the band
// has no one usual shift (HF and 6 m, whose repeaters differ, or a market outside the Americas,
// Europe and Japan in 220 MHz, 70 cm and 23 cm).
int UsualShiftKHz(int band, std::string_view marketCode);

// A frequency in Hz as MHz with six decimals; Hz11 (FrequencyRules.h) gives its 11 digits.
std::string MHz(std::int64_t hz);

struct DecimalValue {
    std::int64_t scaled = 0;  // the value times 10^decimals
    bool cut = false;         // non-zero digits beyond `decimals` were dropped
};

// A plain decimal number (digits, at most one '.', blanks around it): its value times 10^decimals;
// nullopt for anything else or a value beyond `max` (scaled).
std::optional<DecimalValue> ParseDecimal(std::string_view text, int decimals, std::int64_t max);

// The text without blanks at either end.
std::string_view Trimmed(std::string_view text);

// "Y", "yes", "1", "on", "true" -> true; "", "N", "no", "0", "off", "false" -> false; letter case
// ignored; nullopt for anything else.
std::optional<bool> ParseFlag(std::string_view text);

// Lower case ASCII.
std::string Lowered(std::string_view text);

}  // namespace larkspur
