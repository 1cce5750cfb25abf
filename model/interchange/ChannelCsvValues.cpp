/*
 * Converts between the channel list's column texts and the editor's values. It maps mode names
 * both ways, gives step lists in Hz, and formats kHz and MHz texts. It also gives the usual
 * repeater shift per band and market and parses plain decimals and yes/no flags. The functions
 * keep no shared state: Trimmed and Lowered give the blank-blind and case-blind comparisons that
 * the name, flag and number readers build on.
 */
#include "model/interchange/ChannelCsvValues.h"

#include <algorithm>
#include <array>

#include "model/channeleditor/EditorArrangement.h"
#include "model/memory/ChannelStore.h"
#include "model/memory/ChannelTables.h"
#include "model/memory/FrequencyRules.h"
#include "model/radiotype/RadioType.h"

namespace larkspur {

namespace {

// In editor list order.
constexpr std::array<const char*, 8> kCsvModeNames{"LSB", "USB", "CW", "FM", "AM", "RTTY", "CWR", "RTTYR"};
// The sizes of the non-FM/AM step list in Hz; StepSizesHz copies them in this order, so a step
// position indexes this array directly.
constexpr std::array<int, 4> kSsbStepsHz{1000, 2500, 5000, 10000};

}  // namespace

// Only ASCII A-Z change; every other byte, UTF-8 sequences included, passes through unchanged.
std::string Lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string CsvModeName(int modeIndex)
{
    // A position outside the table falls back to position 0 ("LSB"), so a damaged mode value still
    // yields a column text instead of reading past the array.
    if (modeIndex < 0 || modeIndex >= static_cast<int>(kCsvModeNames.size()))
        modeIndex = 0;
    return kCsvModeNames[static_cast<std::size_t>(modeIndex)];
}

std::optional<int> ModeIndexOfCsvName(std::string_view name)
{
    const std::string wanted = Lowered(Trimmed(name));
    for (std::size_t i = 0; i < kCsvModeNames.size(); ++i)
        if (wanted == Lowered(kCsvModeNames[i]) || wanted == Lowered(ModeTable[i].name))
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> NearestModeIndexOfCsvName(std::string_view name)
{
    const std::string wanted = Lowered(Trimmed(name));
    // Only these two exact names map; anything else, an empty text included, gives nullopt.
    if (wanted == "nfm")
        return kModeIndexFm;
    if (wanted == "nam")
        return kModeIndexAm;
    return std::nullopt;
}

std::vector<int> StepSizesHz(StepListKind list)
{
    std::vector<int> sizes;
    if (list == StepListKind::FmAm) {
        for (const StepEntry& step : FmAmStepTable)
            sizes.push_back(step.hz);
    } else {
        sizes.assign(kSsbStepsHz.begin(), kSsbStepsHz.end());
    }
    return sizes;
}

std::string KiloHertzText(int hz)
{
    // Integer division keeps hundredths of a kHz: 12500 Hz -> 1250 -> "12" and "50" -> "12.50";
    // 6250 -> 625 -> "6.25"; digits below 10 Hz are dropped, so 1005 -> 100 -> "1.00".
    const int hundredths = hz / 10;
    std::string fraction = std::to_string(hundredths % 100);
    // Pads a one-digit fraction, so 1000 Hz gives "1.00" rather than "1.0".
    if (fraction.size() < 2)
        fraction.insert(0, 1, '0');
    return std::to_string(hundredths / 100) + "." + fraction;
}

std::string OffsetMHzText(std::string_view kHzText)
{
    // An unreadable or too large offset counts as 0 and gives "0.000000".
    const std::optional<DecimalValue> kHz = ParseDecimal(kHzText, 0, 99'999'999);
    const std::int64_t value = kHz ? kHz->scaled : 0;
    std::string fraction = std::to_string(value % 1000);
    // The whole kHz splits into MHz and three kHz digits, then "000" fills six decimals: "600" ->
    // "0.600000", "5" -> "0.005000", "7600" -> "7.600000".
    fraction.insert(0, 3 - fraction.size(), '0');
    return std::to_string(value / 1000) + "." + fraction + "000";
}

int UsualShiftKHz(int band, std::string_view marketCode)
{
    const bool americas = marketCode == "K" || marketCode == "K2";
    const bool europe = IsEMarket(marketCode);
    const bool japan = marketCode == "J";
    switch (band) {
    case kBand144: return 600;
    case kBand220: return americas ? 1600 : 0;
    case kBand430: return americas || japan ? 5000 : europe ? 7600 : 0;
    case kBand1200: return americas ? 12000 : europe ? 6000 : japan ? 20000 : 0;
    default: return 0;
    }
}

std::string MHz(std::int64_t hz) { return FormatMHz(Hz11(hz)); }

std::string_view Trimmed(std::string_view text)
{
    // Only spaces and tabs are stripped; a stray '\r' stays and makes ParseDecimal refuse the
    // text.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Digits are gathered as one integer ignoring the point, then scaled to `decimals` places:
// "145.52" with decimals 3 gives 14552 after the loop, then 145520.
std::optional<DecimalValue> ParseDecimal(std::string_view text, int decimals, std::int64_t max)
{
    text = Trimmed(text);
    if (text.empty())
        return std::nullopt;
    DecimalValue result;
    bool point = false;
    bool anyDigit = false;
    int fractionDigits = 0;
    for (const char c : text) {
        if (c == '.') {
            if (point)
                return std::nullopt;
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        anyDigit = true;
        // Digits past the wanted places are not added; a non-zero one sets cut, so "1.235" with
        // decimals 2 gives 123 with cut, and "1.230" gives 123 without.
        if (point && fractionDigits == decimals) {
            result.cut = result.cut || c != '0';
            continue;
        }
        if (point)
            ++fractionDigits;
        result.scaled = result.scaled * 10 + (c - '0');
        // Checking after every digit refuses a long input as soon as it passes max, before the
        // running value can grow further.
        if (result.scaled > max)
            return std::nullopt;
    }
    // A lone "." has no digit and is refused; "5." and ".5" are accepted.
    if (!anyDigit)
        return std::nullopt;
    // Fills the missing places, "145" with decimals 3 -> 145000; max is checked again because the
    // padding can push the value past it.
    for (; fractionDigits < decimals; ++fractionDigits) {
        result.scaled *= 10;
        if (result.scaled > max)
            return std::nullopt;
    }
    return result;
}

std::optional<bool> ParseFlag(std::string_view text)
{
    const std::string flag = Lowered(Trimmed(text));
    if (flag == "y" || flag == "yes" || flag == "1" || flag == "on" || flag == "true")
        return true;
    // An empty column reads as false, so a blank means off; any other unknown text gives nullopt.
    if (flag.empty() || flag == "n" || flag == "no" || flag == "0" || flag == "off" || flag == "false")
        return false;
    return std::nullopt;
}

}  // namespace larkspur
