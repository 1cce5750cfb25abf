#pragma once
// The one reading of the decimal fields of a channel record (frequency, offset, tone and CTCSS
// numbers, DCS code, group) and of the other short texts of digits the program works with (menu
// values, typed frequencies and offsets). A run of digits longer than any field saturates at
// kDecimalFieldMax, so that it lies beyond every band and table instead of turning into another,
// smaller number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace larkspur {

// The largest number of eleven digits, the widest decimal field of a record (a frequency in Hz).
inline constexpr std::int64_t kDecimalFieldMax = 99'999'999'999;

// The value of the text's leading digits; 0 when it does not start with a digit.
std::int64_t LeadingDecimalValue(std::string_view text);

// The value of a text made of digits only; nullopt for the empty text or one with any other character.
std::optional<std::int64_t> DecimalValue(std::string_view text);

// DecimalValue for the short numbers of codes, table positions and channel numbers, as an int; a
// value beyond kDecimalCodeMax reads as that, so that sums on it stay in range.
inline constexpr int kDecimalCodeMax = 999'999;
std::optional<int> DecimalCode(std::string_view text);

}  // namespace larkspur
