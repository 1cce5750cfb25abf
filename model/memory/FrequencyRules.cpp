#include "model/memory/FrequencyRules.h"

#include <algorithm>
#include <cstdint>

#include "model/memory/ChannelTables.h"
#include "model/memory/DecimalField.h"

namespace larkspur {

namespace {

// Every value read from a text saturates at kDecimalFieldMax (DecimalField.h), so no input, however
// long, overflows and every result fits its field.

// Whole-MHz values beyond this would not fit the five MHz digits of an 11-digit Hz text.
constexpr std::int64_t kFiveDigitMax = 99'999;

// A whole number above this, typed without a point, is taken as the top of the 11-digit range the
// radio's highest band can use.
constexpr std::int64_t kLargestWholeMHz = 1299;
constexpr std::string_view kTooHighWholeMHz = "01999999999";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string ZeroPadded(std::int64_t value, std::size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::int64_t StepHz(int stepIndex)
{
    if (stepIndex < 0 || stepIndex >= static_cast<int>(FmAmStepTable.size()))
        stepIndex = 0;
    return FmAmStepTable[static_cast<std::size_t>(stepIndex)].hz;
}

bool IsFmOrAm(int modeIndex) { return modeIndex == kModeIndexFm || modeIndex == kModeIndexAm; }

bool IsMarketE5(const FrequencyRuleInputs& inputs) { return inputs.marketCode == "E5"; }

// The 1200 MHz band starts higher for the Japanese version unless bit 1 of its type is clear.
std::int64_t Band1200Floor(const FrequencyRuleInputs& inputs)
{
    return (!inputs.typeBit1Clear && inputs.marketCode == "J") ? 1'260'000'000 : 1'240'000'000;
}

struct BandLimit {
    std::int64_t low;
    std::int64_t high;
    bool alwaysRounded = false;  // the value is replaced outright, whatever it was
};

constexpr BandLimit kHfLimit{30'000, 60'000'000};
// A non-FM/AM value in the 220 MHz band has nowhere to go on that band: it moves to the top of 144.
constexpr BandLimit kMovedTo144Top{151'999'999, 151'999'999, true};

BandLimit Narrow430Limit(const FrequencyRuleInputs& inputs)
{
    return IsMarketE5(inputs) ? BandLimit{432'000'000, 437'999'999} : BandLimit{430'000'000, 439'999'999};
}

std::optional<BandLimit> ReceiveLimit(int band, int modeIndex, const FrequencyRuleInputs& inputs)
{
    const bool wide = WideDestination(inputs);
    const bool fmAm = IsFmOrAm(modeIndex);
    switch (band) {
    case kBandHf:
    case kBand50: return kHfLimit;
    case kBand144:
        if (!wide)
            return BandLimit{144'000'000, 145'999'999};
        return fmAm ? BandLimit{118'000'000, 173'999'999} : BandLimit{142'000'000, 151'999'999};
    case kBand220: return fmAm ? BandLimit{220'000'000, 511'999'999} : kMovedTo144Top;
    case kBand430:
        if (!wide)
            return Narrow430Limit(inputs);
        return fmAm ? BandLimit{220'000'000, 511'999'999} : BandLimit{420'000'000, 449'999'999};
    case kBand1200: return BandLimit{Band1200Floor(inputs), 1'299'999'999};
    default: return std::nullopt;
    }
}

std::optional<BandLimit> TransmitLimit(int band, const FrequencyRuleInputs& inputs)
{
    const bool wide = WideDestination(inputs);
    switch (band) {
    case kBandHf:
    case kBand50: return kHfLimit;
    case kBand144: return wide ? BandLimit{142'000'000, 151'999'999} : BandLimit{144'000'000, 145'999'999};
    case kBand220: return kMovedTo144Top;
    case kBand430: return wide ? BandLimit{420'000'000, 449'999'999} : Narrow430Limit(inputs);
    case kBand1200: return BandLimit{Band1200Floor(inputs), 1'299'999'999};
    default: return std::nullopt;
    }
}

// The raster an FM or AM frequency is rounded to; 1 (no rounding) for every other mode.
std::int64_t RasterOf(std::int64_t f, int band, int modeIndex, int stepIndex,
                      const FrequencyRuleInputs& inputs)
{
    if (!IsFmOrAm(modeIndex))
        return 1;
    std::int64_t raster = StepHz(stepIndex);
    if (modeIndex == kModeIndexAm) {
        // The radio's AM broadcast band can be tuned on the 9 kHz raster used outside the Americas.
        if (inputs.nineKhzStepEnabled && f >= 522'000 && f <= 1'710'000)
            raster = 9000;
        else if (band == kBandHf || band == kBand50)
            raster = 10;
    }
    return raster;
}

LimitedFrequency Limit(std::string_view hzText, std::optional<BandLimit> limit, int band, int modeIndex,
                       int stepIndex, const FrequencyRuleInputs& inputs)
{
    const std::int64_t typed = LeadingDecimalValue(hzText);
    std::int64_t f = typed;
    bool clamped = false;
    if (limit) {
        if (f < limit->low)
            f = limit->low;
        else if (f > limit->high)
            f = limit->high;
        clamped = limit->alwaysRounded || f != typed;
    }
    const std::int64_t raster = RasterOf(f, band, modeIndex, stepIndex, inputs);
    f = f / raster * raster;
    // Rounding down must not leave the band: at the HF floor of 30 kHz a coarse FM step (50 kHz,
    // 100 kHz ...) would give 0 Hz, which the radio does not take. Use the band's first raster point.
    if (limit && f < limit->low) {
        const std::int64_t firstOnRaster = (limit->low + raster - 1) / raster * raster;
        if (firstOnRaster <= limit->high)
            f = firstOnRaster;
    }
    return {ZeroPadded(f, 11), clamped || f != typed, clamped};
}

}  // namespace

bool WideDestination(const FrequencyRuleInputs& inputs)
{
    const std::string& m = inputs.marketCode;
    return inputs.typeBit1Clear || m == "K" || m == "K2" || m == "M" || m == "X";
}

std::optional<std::string> ParseFrequencyText(std::string_view text)
{
    std::size_t points = 0;
    for (const char c : text) {
        if (c == '.')
            ++points;
        else if (!IsDigit(c))
            return std::nullopt;
    }
    if (points > 1)
        return std::nullopt;

    if (text.empty())
        return std::string(11, '0');

    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        const std::int64_t wholeMHz = LeadingDecimalValue(text);
        if (wholeMHz > kLargestWholeMHz)
            return std::string(kTooHighWholeMHz);
        return ZeroPadded(wholeMHz, 5) + "000000";
    }

    const std::int64_t wholeMHz = LeadingDecimalValue(text.substr(0, point));
    if (wholeMHz > kFiveDigitMax)
        return ZeroPadded(kDecimalFieldMax, 11);
    std::string hz = ZeroPadded(wholeMHz, 5);
    hz += text.substr(point + 1, 6);  // decimals beyond the sixth (below 1 Hz) are dropped
    hz.resize(11, '0');
    return hz;
}

std::string NormalizeOffset(std::string_view kHzText)
{
    if (kHzText.empty())
        return "0";
    const std::int64_t kHz = LeadingDecimalValue(kHzText);
    if (kHz >= 60'000)
        return "59950";
    if (kHz % 50 != 0)
        return std::to_string(kHz / 50 * 50);
    // An offset already on the raster keeps its leading zeros, as typed (at most the box's width).
    bool typedAsDigits = kHzText.size() <= 5;
    for (const char c : kHzText)
        typedAsDigits = typedAsDigits && IsDigit(c);
    return typedAsDigits ? std::string(kHzText) : std::to_string(kHz);
}

std::string EncodeOffsetField(std::string_view kHzText)
{
    std::int64_t kHz = LeadingDecimalValue(NormalizeOffset(kHzText));
    kHz = kHz / 10 * 10;
    kHz = kHz / 50 * 50;
    return ZeroPadded(kHz, 6) + "000";
}

int BandOf(std::string_view hzText, const FrequencyRuleInputs& inputs)
{
    const std::int64_t f = LeadingDecimalValue(hzText);
    if (f < 30'000'000)
        return kBandHf;
    if (f < 100'000'000)
        return kBand50;
    if (f < 200'000'000)
        return kBand144;
    if (f < 300'000'000)
        return WideDestination(inputs) ? kBand220 : kBand430;
    if (f < 1'000'000'000)
        return kBand430;
    return inputs.unit1200 ? kBand1200 : kBand430;
}

LimitedFrequency LimitReceiveFrequency(std::string_view hzText, int band, int modeIndex, int stepIndex,
                                       const FrequencyRuleInputs& inputs)
{
    return Limit(hzText, ReceiveLimit(band, modeIndex, inputs), band, modeIndex, stepIndex, inputs);
}

LimitedFrequency LimitTransmitFrequency(std::string_view hzText, int band, int modeIndex, int stepIndex,
                                        const FrequencyRuleInputs& inputs)
{
    return Limit(hzText, TransmitLimit(band, inputs), band, modeIndex, stepIndex, inputs);
}

bool IsReceiveOnlyRange(std::string_view hzText)
{
    const std::int64_t f = LeadingDecimalValue(hzText);
    return (f >= 118'000'000 && f < 142'000'000) || (f >= 152'000'000 && f < 174'000'000) ||
           (f >= 200'000'000 && f < 420'000'000) || (f >= 450'000'000 && f < 512'000'000);
}

std::string Hz11(std::int64_t hz)
{
    std::string text = std::to_string(hz);
    text.insert(0, 11 - std::min<std::size_t>(11, text.size()), '0');
    return text;
}

int SpecialShiftKHz(int band)
{
    if (band == kBand430)
        return 7600;
    if (band == kBand1200)
        return 6000;
    return 0;
}

std::int64_t ShiftedTransmitHz(std::int64_t rxHz, ShiftChoice shift, std::int64_t offsetHz,
                               const FrequencyRuleInputs& inputs)
{
    switch (shift) {
    case ShiftChoice::Plus: return rxHz + offsetHz;
    case ShiftChoice::Minus: return rxHz - offsetHz;
    case ShiftChoice::SpecialMinus:
        return rxHz - std::int64_t{SpecialShiftKHz(BandOf(Hz11(rxHz), inputs))} * 1000;
    case ShiftChoice::Simplex:
    case ShiftChoice::Split: break;
    }
    return rxHz;
}

bool TransmitsOn(std::int64_t hz, const FrequencyRuleInputs& inputs)
{
    if (hz < 0 || hz > kDecimalFieldMax)
        return false;
    const std::string text = Hz11(hz);
    return !LimitTransmitFrequency(text, BandOf(text, inputs), 0, 0, inputs).clamped;
}

bool CheckReverse(std::string_view rxHzText, int band, int modeIndex, ShiftChoice shift, bool reverse,
                  std::string_view offsetKHzText, const FrequencyRuleInputs& inputs)
{
    if (modeIndex != kModeIndexFm || shift == ShiftChoice::Simplex || !reverse)
        return true;

    const std::int64_t offsetHz = LeadingDecimalValue(offsetKHzText) * 1000;
    std::int64_t t = LeadingDecimalValue(rxHzText);
    switch (shift) {
    case ShiftChoice::Plus: t += offsetHz; break;
    case ShiftChoice::Minus: t -= offsetHz; break;
    case ShiftChoice::SpecialMinus:
        if (band == kBand430)
            t -= 7'600'000;
        else if (band == kBand1200)
            t -= 6'000'000;
        break;
    case ShiftChoice::Simplex:
    case ShiftChoice::Split: break;
    }
    if (t < 0)
        return false;

    // With Reverse on the radio transmits on t, which has to stay in the receive frequency's band.
    const auto within = [t](std::int64_t low, std::int64_t highExcluded) {
        return t >= low && t < highExcluded;
    };
    switch (band) {
    case kBandHf: return within(30'000, 30'000'000);
    case kBand50: return t >= 30'000'000 && t <= 60'000'000;
    case kBand144:
        return WideDestination(inputs) ? within(142'000'000, 174'000'000) : within(144'000'000, 146'000'000);
    case kBand220:
    case kBand430:
        if (WideDestination(inputs))
            return within(220'000'000, 512'000'000);
        return IsMarketE5(inputs) ? within(432'000'000, 438'000'000) : within(430'000'000, 440'000'000);
    case kBand1200: return within(Band1200Floor(inputs), 1'300'000'000);
    default: return true;
    }
}

}  // namespace larkspur
