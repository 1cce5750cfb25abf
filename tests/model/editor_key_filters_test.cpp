// What the channel editor's boxes take from the keyboard and from inserted text.
#include "model/memory/EditorKeyFilters.h"

#include <gtest/gtest.h>

namespace larkspur {
namespace {

using enum KeyVerdict;

TEST(EditorKeyFilters, NumberFrequencyAndOffsetBoxes)
{
    struct Case {
        int code;
        KeyVerdict number, frequency, offset;
    };
    const Case cases[] = {
        {'0', Pass, Pass, Pass},
        {'9', Pass, Pass, Pass},
        {'.', Discard, Pass, Discard},
        {kBackspaceCode, Pass, Pass, Pass},
        {kEnterCode, Discard, Enter, Enter},
        {'a', Discard, Discard, Discard},
        {'-', Discard, Discard, Discard},
        {22, Discard, Discard, Discard},  // Ctrl+V
        {233, Discard, Discard, Discard},
        {kNoSingleByte, Discard, Discard, Discard},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberBoxKey(c.code), c.number) << c.code;
        EXPECT_EQ(FrequencyBoxKey(c.code), c.frequency) << c.code;
        EXPECT_EQ(OffsetBoxKey(c.code), c.offset) << c.code;
    }
}

TEST(EditorKeyFilters, NameBoxTakesPrintableTextAndTheELettersForEMarkets)
{
    struct Case {
        int code;
        KeyVerdict us, e;
    };
    const Case cases[] = {
        {' ', Pass, Pass},
        {'~', Pass, Pass},
        {'A', Pass, Pass},
        {';', Refuse, Refuse},
        {kBackspaceCode, Pass, Pass},
        {kEnterCode, Pass, Pass},
        {kEscapeCode, Discard, Discard},
        {22, Refuse, Refuse},
        {127, Refuse, Refuse},
        {233, Refuse, Pass},
        {192, Refuse, Pass},
        {215, Refuse, Refuse},  // é, À, ×
        {247, Refuse, Refuse},
        {255, Refuse, Pass},  // ÷, ÿ
        {138, Refuse, Pass},
        {159, Refuse, Pass},
        {128, Refuse, Refuse},  // Š, Ÿ, €
        {kNoSingleByte, Refuse, Refuse},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameBoxKey(c.code, "K"), c.us) << c.code;
        EXPECT_EQ(NameBoxKey(c.code, "J"), c.us) << c.code;
        for (const char* market : {"E", "E2", "E3", "E4", "E5"})
            EXPECT_EQ(NameBoxKey(c.code, market), c.e) << c.code << " " << market;
    }
}

TEST(EditorKeyFilters, InsertedTextKeepsOnlyTextCharacters)
{
    EXPECT_TRUE(InsertableCharacter(NameBoxKey('A', "K"), 'A'));
    EXPECT_FALSE(InsertableCharacter(NameBoxKey(kEnterCode, "K"), kEnterCode));
    EXPECT_FALSE(InsertableCharacter(NameBoxKey(kBackspaceCode, "K"), kBackspaceCode));
    EXPECT_FALSE(InsertableCharacter(NameBoxKey(';', "K"), ';'));
    EXPECT_TRUE(InsertableCharacter(FrequencyBoxKey('.'), '.'));
    EXPECT_FALSE(InsertableCharacter(FrequencyBoxKey(kEnterCode), kEnterCode));
}

}  // namespace
}  // namespace larkspur
