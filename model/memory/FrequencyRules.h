#pragma once
// The rules the radio imposes on a memory frequency: a typed MHz text becomes 11 digits of Hz, is
// moved into the band of the radio's market version and rounded down to the FM/AM channel raster.
// Nothing here is ever refused except a text with two decimal points; out-of-band values are moved
// to the band edge and the caller is told, so the editor can say "Frequency is rounded.".
//
// Every function takes its document-derived settings as plain values and returns new texts; none of
// them reads outside a table or overflows, whatever text it is given.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace larkspur {

// What the rules need to know about the radio and the document.
struct FrequencyRuleInputs {
    std::string marketCode = "K";     // MarketCode of the radio type code
    bool typeBit1Clear = true;        // TypeBit1Clear of the radio type code
    bool unit1200 = false;            // the 1200 MHz band unit is fitted
    bool nineKhzStepEnabled = false;  // menu 05 is on in the bank selected on the Menu page
};

// Band indices as BandOf yields them (2 is never produced).
inline constexpr int kBandHf = 0;
inline constexpr int kBand50 = 1;
inline constexpr int kBand144 = 3;
inline constexpr int kBand220 = 4;  // only for a wide destination
inline constexpr int kBand430 = 5;
inline constexpr int kBand1200 = 6;

// Mode indices are the editor's list positions: 0 LSB, 1 USB, 2 CW, 3 FM, 4 AM, 5 FSK, 6 CW-R, 7 FSK-R.
inline constexpr int kModeIndexFm = 3;
inline constexpr int kModeIndexAm = 4;

// The shift radio buttons of the channel editor.
enum class ShiftChoice { Simplex, Plus, Minus, SpecialMinus, Split };

// True for a radio that covers the wide VHF/UHF ranges.
bool WideDestination(const FrequencyRuleInputs& inputs);

// A typed MHz text (digits and at most one '.') as 11 digits of Hz; nullopt for more than one '.' or
// any character other than a digit or '.'. "14.195" gives "00014195000"; decimals past the sixth are
// dropped; a whole number above 1299 without a point gives "01999999999"; a whole-MHz part too large
// for 11 digits gives "99999999999".
std::optional<std::string> ParseFrequencyText(std::string_view text);

// A character of a typed frequency as the frequency boxes take it: a decimal comma, as a European
// keyboard's number pad and a European spreadsheet give it, is the decimal point ("145,5" is
// 145.5 MHz, never 1455); every other character stays as it is.
constexpr int AsDecimalPoint(int code) { return code == ',' ? '.' : code; }

// A typed offset in kHz: empty gives "0", 60000 and above gives "59950", anything else not on a
// 50 kHz multiple is rounded down to one; a text already on the raster is returned as typed.
std::string NormalizeOffset(std::string_view kHzText);

// The 9-digit `Offset` field of a record for an offset in kHz ("600" gives "000600000"). The value
// is normalised first, so the field never grows past its width.
std::string EncodeOffsetField(std::string_view kHzText);

// The band index of a frequency. The text's leading digits are its value in Hz, so a half-parsed
// text is placed by its leading number.
int BandOf(std::string_view hzText, const FrequencyRuleInputs& inputs);

struct LimitedFrequency {
    std::string frequency;  // 11 digits of Hz
    bool rounded = false;   // the value was clamped into the band or rounded to the raster
    bool clamped = false;   // the value lay outside the band and was moved to its edge
};

// Clamps a frequency into `band` for the receive side (limits depend on the mode) and rounds FM/AM
// down to the raster of `stepIndex` (FmAmStepTable; an index outside 0-9 is taken as 0).
LimitedFrequency LimitReceiveFrequency(std::string_view hzText, int band, int modeIndex, int stepIndex,
                                       const FrequencyRuleInputs& inputs);

// The same for the transmit side, whose band limits do not depend on the mode.
LimitedFrequency LimitTransmitFrequency(std::string_view hzText, int band, int modeIndex, int stepIndex,
                                        const FrequencyRuleInputs& inputs);

// True where the radio only receives, so the editor offers no split there.
bool IsReceiveOnlyRange(std::string_view hzText);

// A frequency in Hz (0 to 99999999999) as the 11 digits of a record: "00145500000".
std::string Hz11(std::int64_t hz);

// The special minus shift of a band in kHz: 7600 in the 430 MHz band, 6000 in the 1200 MHz band,
// 0 elsewhere.
int SpecialShiftKHz(int band);

// Where a channel with a repeater shift transmits: the receive frequency plus or minus the offset, or
// minus the band's special shift; the receive frequency for simplex and split.
std::int64_t ShiftedTransmitHz(std::int64_t rxHz, ShiftChoice shift, std::int64_t offsetHz,
                               const FrequencyRuleInputs& inputs);

// Whether the radio transmits on a frequency at all: inside one of its transmit bands.
bool TransmitsOn(std::int64_t hz, const FrequencyRuleInputs& inputs);

// False when Reverse would make an FM channel transmit outside the band of its receive frequency.
bool CheckReverse(std::string_view rxHzText, int band, int modeIndex, ShiftChoice shift, bool reverse,
                  std::string_view offsetKHzText, const FrequencyRuleInputs& inputs);

}  // namespace larkspur
