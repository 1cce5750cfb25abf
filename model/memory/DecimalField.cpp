/*
 * Reads digit texts into 64-bit values. All three readers share LeadingDigits, which stops at the
 * first non-digit and clamps every partial value at kDecimalFieldMax. DecimalValue also requires
 * the whole text to be digits, and DecimalCode clamps further to kDecimalCodeMax.
 */
#include "model/memory/DecimalField.h"

#include <algorithm>

namespace larkspur {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct DigitRun {
    std::int64_t value = 0;
    std::size_t length = 0;  // digits read from the start of the text
};

DigitRun LeadingDigits(std::string_view text)
{
    DigitRun run;
    for (const char c : text) {
        if (!IsDigit(c))
            break;
        // Clamping at each digit keeps value*10 near 1e12, far inside int64, however many digits
        // follow.
        run.value = std::min(run.value * 10 + (c - '0'), kDecimalFieldMax);
        ++run.length;
    }
    return run;
}

}  // namespace

std::int64_t LeadingDecimalValue(std::string_view text) { return LeadingDigits(text).value; }

std::optional<std::int64_t> DecimalValue(std::string_view text)
{
    const DigitRun run = LeadingDigits(text);
    // An empty text reads zero digits, so without this check it would pass the length test as the
    // value 0.
    if (text.empty() || run.length != text.size())
        return std::nullopt;
    return run.value;
}

std::optional<int> DecimalCode(std::string_view text)
{
    const std::optional<std::int64_t> value = DecimalValue(text);
    if (!value)
        return std::nullopt;
    return static_cast<int>(std::min<std::int64_t>(*value, kDecimalCodeMax));
}

}  // namespace larkspur
