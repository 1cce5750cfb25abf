#pragma once
// The columns the channel grid offers beside its eight, and what each shows for a channel: its shift,
// offset, tone, step, lock-out and the frequency it transmits on. The grid, the printed channel table
// and larkspur-cli take the texts from here, so the three always agree.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/memory/ChannelStore.h"
#include "model/memory/FrequencyRules.h"

namespace larkspur {

// In the order the grid's heading menu offers them and the grid and the table show them.
enum class ExtraColumn { Shift, Offset, Tone, Step, Lockout, TransmitsOn };
inline constexpr int kExtraColumnCount = 6;
inline constexpr std::array<ExtraColumn, kExtraColumnCount> kExtraColumns{
    ExtraColumn::Shift, ExtraColumn::Offset,  ExtraColumn::Tone,
    ExtraColumn::Step,  ExtraColumn::Lockout, ExtraColumn::TransmitsOn};

using ExtraColumnTexts = std::array<std::string, kExtraColumnCount>;

// The two words the columns show; a window words them in its own language.
inline constexpr char kReceiveOnlyText[] = "receive only";  // "Transmits on" where the radio does not
inline constexpr char kLockedOutText[] = "yes";             // "Lockout" of a locked-out channel

// The column's name as the settings keep it ("Shift", "TransmitsOn") and back; nullopt for a name
// that is none of them.
std::string_view ExtraColumnKey(ExtraColumn column);
std::optional<ExtraColumn> ExtraColumnOfKey(std::string_view key);

// The column's heading in English ("Shift", "Transmits on").
std::string_view ExtraColumnHeading(ExtraColumn column);

// Where the channel transmits, in Hz: on its transmit frequency when it is split, else on its receive
// frequency moved by its repeater shift (Reverse swaps the two, so it transmits on the receive
// frequency); nullopt where the radio does not transmit there, and for a channel not in use.
std::optional<std::int64_t> TransmitFrequencyHz(const ChannelStore& store, int channel,
                                                const FrequencyRuleInputs& inputs);

// The six texts of a channel in use, in kExtraColumns order: the shift ("+", "-", "- -", with " R"
// for Reverse; "split" for a split channel), the offset in effect ("600kHz"; the band's own for the
// special minus shift), the tone ("T:88.5Hz", "CT:88.5Hz", "DCS:023"), the step ("25kHz"),
// kLockedOutText when locked out, and the transmit frequency in MHz or kReceiveOnlyText. All empty
// for a channel not in use.
ExtraColumnTexts FormatExtraColumns(const ChannelStore& store, int channel,
                                    const FrequencyRuleInputs& inputs);

}  // namespace larkspur
