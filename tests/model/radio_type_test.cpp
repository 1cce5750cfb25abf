/*
 * Checks the functions that sort a radio type code. MarketCode gives a code's market letters, and
 * TypeBit3Clear and TypeBit1Clear read the code's first character as a hexadecimal digit.
 * RegionTypeCode gives the code that each region choice stands for. The last test ties these to
 * Document::JapaneseTexts after SetRadioType, so the document's text language follows from the
 * market code alone.
 */
#include "model/radiotype/RadioType.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"

namespace larkspur {
namespace {

// One row per code: the market it must map to and the two bit answers.
struct TypeCase {
    const char* code;
    const char* market;
    bool bit3Clear;
    bool bit1Clear;
};

TEST(RadioType, DerivedValues)
{
    // A first character that is not an uppercase hex digit ('x', 'a', or none at all, as in "")
    // reports both bits clear. A two-character code still gets a market.
    const TypeCase cases[] = {
        {"600", "K", true, false},  {"682", "J", true, false},  {"6A0", "E3", true, false},
        {"630", "K", true, false},  {"680", "K2", true, false}, {"640", "M", true, false},
        {"6C0", "X", true, false},  {"620", "E", true, false},  {"610", "E2", true, false},
        {"660", "E4", true, false}, {"690", "E5", true, false}, {"E20", "E", false, false},
        {"F82", "J", false, false}, {"800", "K", false, true},  {"A00", "K", false, false},
        {"200", "K", true, false},  {"300", "K", true, false},  {"x00", "K", true, true},
        {"a00", "K", true, true},   {"", "J", true, true},      {"60", "J", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(MarketCode(c.code), c.market);
        EXPECT_EQ(TypeBit3Clear(c.code), c.bit3Clear);
        EXPECT_EQ(TypeBit1Clear(c.code), c.bit1Clear);
    }
}

TEST(RadioType, Bit1ClearForTheFirstCharactersThatHaveIt)
{
    // In the expected sets, bit 1 (value 2) is clear for 0, 1, 4, 5, 8, 9, C and D, and bit 3
    // (value 8) is clear for 0 to 7. For example, 'A' is 1010 in binary: both bits are set, so
    // both answers are false.
    for (char c : std::string("0123456789ABCDEF")) {
        const std::string code{c, '0', '0'};
        const bool expected = std::string("014589CD").find(c) != std::string::npos;
        EXPECT_EQ(TypeBit1Clear(code), expected) << code;
        const bool bit3 = std::string("89ABCDEF").find(c) == std::string::npos;
        EXPECT_EQ(TypeBit3Clear(code), bit3) << code;
    }
}

// Each choice of the region window stands for one type code; only the Japanese one writes its texts
// in Japanese.
TEST(RadioType, RegionChoicesAndTheirTexts)
{
    const struct {
        Region region;
        const char* code;
        bool japanese;
    } cases[] = {
        {Region::Americas, "600", false},
        {Region::Europe, "E20", false},
        {Region::Spain, "E10", false},
        {Region::Japan, "F82", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(RegionTypeCode(c.region), c.code);
        // Goes through MarketCode so that the language is shown to depend on the market, not on
        // the region value itself.
        EXPECT_EQ(JapaneseTexts(MarketCode(RegionTypeCode(c.region))), c.japanese);
        Document doc;
        doc.SetRadioType(RegionTypeCode(c.region));
        EXPECT_EQ(doc.JapaneseTexts(), c.japanese);
    }
    // The market code decides, not the region: every type whose third character is not '0' is "J".
    EXPECT_TRUE(JapaneseTexts("J"));
    EXPECT_FALSE(JapaneseTexts("E2"));
    EXPECT_FALSE(JapaneseTexts(""));
}

}  // namespace
}  // namespace larkspur
