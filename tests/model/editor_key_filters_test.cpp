// What the channel editor's boxes and the comment take from the keyboard and from inserted text.
#include "model/channeleditor/EditorKeyFilters.h"

#include <gtest/gtest.h>

namespace larkspur {
namespace {

using enum KeyAction;

TEST(EditorKeyFilters, NumberFrequencyAndOffsetBoxes)
{
    struct Case {
        int code;
        KeyAction number, frequency, offset;
    };
    const Case cases[] = {
        {'0', Accept, Accept, Accept},
        {'9', Accept, Accept, Accept},
        {'.', Discard, Accept, Discard},
        {kBackspaceCode, Accept, Accept, Accept},
        {kEnterCode, Discard, Enter, Enter},
        {'a', Discard, Discard, Discard},
        {'-', Discard, Discard, Discard},
        {22, Discard, Discard, Discard},  // Ctrl+V
        {233, Discard, Discard, Discard},
        {kNoSingleByte, Discard, Discard, Discard},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberBoxKey(c.code).action, c.number) << c.code;
        EXPECT_EQ(FrequencyBoxKey(c.code).action, c.frequency) << c.code;
        EXPECT_EQ(OffsetBoxKey(c.code).action, c.offset) << c.code;
        // None of them takes a character as another, but for the comma below.
        EXPECT_EQ(NumberBoxKey(c.code).character, c.code) << c.code;
        EXPECT_EQ(FrequencyBoxKey(c.code).character, c.code) << c.code;
        EXPECT_EQ(OffsetBoxKey(c.code).character, c.code) << c.code;
    }
}

TEST(EditorKeyFilters, ADecimalCommaIsTheDecimalPointOfAFrequency)
{
    // Typed or pasted, "145,5" is 145.5 MHz. The offset and number boxes take no point, and so no comma.
    EXPECT_EQ(FrequencyBoxKey(',').action, Accept);
    EXPECT_EQ(FrequencyBoxKey(',').character, '.');
    EXPECT_EQ(OffsetBoxKey(',').action, Discard);
    EXPECT_EQ(NumberBoxKey(',').action, Discard);
}

TEST(EditorKeyFilters, NameBoxTakesPrintableTextAndTheELettersForEMarkets)
{
    struct Case {
        int code;
        KeyAction us, e;
    };
    const Case cases[] = {
        {' ', Accept, Accept},
        {'~', Accept, Accept},
        {'A', Accept, Accept},
        {';', Refuse, Refuse},
        {kBackspaceCode, Accept, Accept},
        {kEnterCode, Accept, Accept},
        {kEscapeCode, Discard, Discard},
        {22, Refuse, Refuse},
        {127, Refuse, Refuse},
        {233, Refuse, Accept},
        {192, Refuse, Accept},
        {215, Refuse, Refuse},  // é, À, ×
        {247, Refuse, Refuse},
        {255, Refuse, Accept},  // ÷, ÿ
        {138, Refuse, Accept},
        {159, Refuse, Accept},
        {128, Refuse, Refuse},  // Š, Ÿ, €
        {kNoSingleByte, Refuse, Refuse},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameBoxKey(c.code, "K").action, c.us) << c.code;
        EXPECT_EQ(NameBoxKey(c.code, "J").action, c.us) << c.code;
        for (const char* market : {"E", "E2", "E3", "E4", "E5"}) {
            EXPECT_EQ(NameBoxKey(c.code, market).action, c.e) << c.code << " " << market;
            EXPECT_EQ(NameBoxKey(c.code, market).character, c.code) << c.code << " " << market;
        }
    }
}

TEST(EditorKeyFilters, InsertedTextKeepsOnlyTextCharacters)
{
    EXPECT_TRUE(InsertableCharacter(NameBoxKey('A', "K")));
    EXPECT_FALSE(InsertableCharacter(NameBoxKey(kEnterCode, "K")));
    EXPECT_FALSE(InsertableCharacter(NameBoxKey(kBackspaceCode, "K")));
    EXPECT_FALSE(InsertableCharacter(NameBoxKey(';', "K")));
    EXPECT_TRUE(InsertableCharacter(FrequencyBoxKey('.')));
    EXPECT_FALSE(InsertableCharacter(FrequencyBoxKey(kEnterCode)));
    // The comment takes any text, a tab and a character of two bytes among it, but no key that acts.
    EXPECT_TRUE(InsertableCharacter(CommentKey(kTabCode)));
    EXPECT_TRUE(InsertableCharacter(CommentKey(0xE9)));
    EXPECT_TRUE(InsertableCharacter(CommentKey(kNoSingleByte)));
    EXPECT_FALSE(InsertableCharacter(CommentKey(kEnterCode)));
    EXPECT_FALSE(InsertableCharacter(CommentKey(kBackspaceCode)));
}

}  // namespace
}  // namespace larkspur
