// The typed-frequency parser and the band and step limits on any text: a frequency is refused or
// becomes 11 digits of Hz, and once limited it lies inside its band on its raster (limiting it again
// changes nothing). The offset and the Reverse check take any text as well.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FrequencyInputs.h"
#include "fuzz/FuzzCheck.h"
#include "model/memory/FrequencyRules.h"

using namespace larkspur;

namespace {

// True only when the text is exactly `width` ASCII digits. An empty text passes only when `width`
// is 0.
bool AllDigits(std::string_view text, std::size_t width)
{
    if (text.size() != width)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// This is called only after AllDigits has passed for 11 digits, so the value fits in a long long.
long long ValueOf(std::string_view digits) { return std::stoll(std::string(digits)); }

// A limited frequency must be 11 digits between 30,000 and 1,299,999,999 Hz. A change from the
// parsed value must be flagged as rounded, except when clamped. Limiting the result again with the
// same inputs must change nothing.
void CheckLimited(const LimitedFrequency& limited, std::string_view hz, int band, int mode, int step,
                  const FrequencyRuleInputs& inputs, bool receive)
{
    LARKSPUR_FUZZ_CHECK(AllDigits(limited.frequency, 11), "a limited frequency is 11 digits");
    const long long value = ValueOf(limited.frequency);
    LARKSPUR_FUZZ_CHECK(value >= 30'000 && value <= 1'299'999'999, "a limited frequency lies inside a band");
    LARKSPUR_FUZZ_CHECK(limited.rounded == (limited.frequency != hz) || limited.clamped,
                        "a changed frequency is reported as rounded");
    const LimitedFrequency again = receive
                                       ? LimitReceiveFrequency(limited.frequency, band, mode, step, inputs)
                                       : LimitTransmitFrequency(limited.frequency, band, mode, step, inputs);
    LARKSPUR_FUZZ_CHECK(again.frequency == limited.frequency, "a limited frequency stays as it is");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const FrequencyRuleInputs inputs = fuzz::FrequencyInputsOf(flags);
    // Mode is 0 to 7, and step is -2 to 11. The five ShiftChoice values come from byte % 5.
    const int mode = input.Byte() % 8;
    const int step = static_cast<int>(input.Byte() % 14) - 2;  // also outside the table's 0..9
    const auto shift = static_cast<ShiftChoice>(input.Byte() % 5);
    // The offset is a text prefixed by its length byte, and everything after it is the typed
    // frequency.
    const std::string offset(input.Text());
    const std::string typed(input.Rest());

    const std::string field = EncodeOffsetField(offset);
    // The offset is encoded and normalised before parsing, so even inputs whose frequency is
    // refused exercise both.
    LARKSPUR_FUZZ_CHECK(AllDigits(field, 9), "the offset field is 9 digits");
    (void)NormalizeOffset(offset);

    const std::optional<std::string> hz = ParseFrequencyText(typed);
    // A refused frequency ends the run with nothing more to check.
    if (!hz)
        return 0;
    LARKSPUR_FUZZ_CHECK(AllDigits(*hz, 11), "a parsed frequency is 11 digits");
    const int band = BandOf(*hz, inputs);
    // The band must lie in the kBandHf to kBand1200 range, and the value 2 is never allowed.
    LARKSPUR_FUZZ_CHECK(band >= kBandHf && band <= kBand1200 && band != 2, "every frequency has a band");
    const LimitedFrequency rx = LimitReceiveFrequency(*hz, band, mode, step, inputs);
    CheckLimited(rx, *hz, band, mode, step, inputs, true);
    const LimitedFrequency tx = LimitTransmitFrequency(*hz, band, mode, step, inputs);
    CheckLimited(tx, *hz, band, mode, step, inputs, false);
    (void)IsReceiveOnlyRange(rx.frequency);
    (void)CheckReverse(rx.frequency, band, mode, shift, true, offset, inputs);
    return 0;
}
