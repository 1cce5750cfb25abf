// The one reading of decimal fields: leading digits or a whole text of digits, saturating at the
// largest eleven-digit number.
#include "model/memory/DecimalField.h"

#include <gtest/gtest.h>

#include <optional>

namespace larkspur {
namespace {

TEST(DecimalField, LeadingDigitsCountAsFarAsTheyGo)
{
    const struct {
        const char* text;
        std::int64_t value;
    } cases[] = {
        {"00145500000", 145'500'000},
        {"000600000", 600'000},
        {"12a5", 12},
        {"", 0},
        {"x12", 0},
        {"-5", 0},
        {"99999999999", kDecimalFieldMax},
        // A run longer than any field saturates instead of losing its last digits: the first eleven
        // digits of 123456789012 would make 12345678901, another number altogether.
        {"123456789012", kDecimalFieldMax},
        {"0000000000001", 1},
        {"99999999999999999999999999", kDecimalFieldMax},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingDecimalValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(DecimalField, AWholeFieldIsDigitsOnly)
{
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
        std::optional<int> code;
    } cases[] = {
        {"08", 8, 8},
        {"000", 0, 0},
        {"", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"1a", std::nullopt, std::nullopt},
        {"1234567", 1'234'567, kDecimalCodeMax},
        {"123456789012345", kDecimalFieldMax, kDecimalCodeMax},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalValue(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(DecimalCode(c.text), c.code) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace larkspur
