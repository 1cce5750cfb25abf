/*
 * Checks the call sign box's text rules and the key filters of the menu text boxes. CheckCallSign
 * takes the box's new text and the last call sign that passed. It returns whether the edit is
 * refused, the text the box should show, what to remember for the next check and what to store.
 * Each key filter maps one typed key code to Accept, Discard or Refuse, plus the character to
 * enter. Every table row is fed through the real function and all outputs are compared, with the
 * input streamed into each failure message so a failing row can be told apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/menu/CallSignCheck.h"
#include "model/menu/MenuKeyFilters.h"

namespace larkspur {
namespace {

// The rows cover one rule each. Refused edits are a seventh character, a number after the dash
// that is 0, has a leading zero or is above 15, a second dash, a letter after the dash, a leading
// dash, lower case and stray punctuation. Each of them rolls the box back to lastValid.
TEST(CallSignCheck, RulesStepByStep)
{
    // The box's new text after a keystroke or paste, the call sign remembered before it; whether it
    // is refused, what the box shows then, what is remembered and what is stored.
    const struct {
        const char* text;
        const char* lastValid;
        bool refused;
        // The box shows the new text when it passes, including a trailing dash, and the remembered
        // call sign otherwise.
        const char* box;
        const char* remembered;
        // What is kept for the radio: the remembered call sign without a trailing dash, or NOCALL
        // when nothing is left, as in the "-" and cleared rows.
        const char* stored;
    } cases[] = {
        {"DL1ABC", "DL1AB", false, "DL1ABC", "DL1ABC", "DL1ABC"},
        {"DL1ABCD", "DL1ABC", true, "DL1ABC", "DL1ABC", "DL1ABC"},  // a seventh character
        {"DL1ABC-15", "DL1ABC-1", false, "DL1ABC-15", "DL1ABC-15", "DL1ABC-15"},
        {"DL1ABC-1", "DL1ABC-", false, "DL1ABC-1", "DL1ABC-1", "DL1ABC-1"},
        {"DL1ABC-0", "DL1ABC", true, "DL1ABC", "DL1ABC", "DL1ABC"},
        {"DL1ABC-05", "DL1ABC", true, "DL1ABC", "DL1ABC", "DL1ABC"},
        {"DL1ABC-16", "DL1ABC-1", true, "DL1ABC-1", "DL1ABC-1", "DL1ABC-1"},
        {"DL1ABC-105", "DL1ABC-10", true, "DL1ABC-10", "DL1ABC-10", "DL1ABC-10"},
        {"DL1-1-", "DL1-1", true, "DL1-1", "DL1-1", "DL1-1"},         // a second dash
        {"DL1-A", "DL1", true, "DL1", "DL1", "DL1"},                  // a letter after the dash
        {"DL1ABC-", "DL1ABC", false, "DL1ABC-", "DL1ABC", "DL1ABC"},  // stored without the dash
        {"-DL1", "DL1", true, "DL1", "DL1", "DL1"},                   // a leading dash is removed
        {"-", "", true, "", "", "NOCALL"},
        {"", "D", false, "", "", "NOCALL"},     // cleared
        {"dl1", "DL", true, "DL", "DL", "DL"},  // pasted lower case
        {"DL;1", "DL", true, "DL", "DL", "DL"},
        {"-DL1ABCD", "DL1", true, "DL1", "DL1", "DL1"},  // the rest breaks the rules as well
        {"X", "", false, "X", "X", "X"},
    };
    for (const auto& c : cases) {
        const CallSignCheck check = CheckCallSign(c.text, c.lastValid);
        EXPECT_EQ(check.refused, c.refused) << c.text;
        EXPECT_EQ(check.boxText, c.box) << c.text;
        EXPECT_EQ(check.lastValid, c.remembered) << c.text;
        EXPECT_EQ(check.stored, c.stored) << c.text;
    }
}

// With nothing remembered, a refused text leaves the box empty and the stored value falls back to
// NOCALL, the same result as a cleared box.
TEST(CallSignCheck, ARefusedTextWithNothingRememberedStoresNoCall)
{
    const CallSignCheck check = CheckCallSign("ABCDEFG", "");
    EXPECT_TRUE(check.refused);
    EXPECT_EQ(check.boxText, "");
    EXPECT_EQ(check.stored, "NOCALL");
}

// One key code, the verdict expected for it and the character expected on Accept; entered is not
// checked for Discard or Refuse.
struct KeyCase {
    int typed;
    KeyAction verdict;
    int entered;
};

// Runs one filter over every case and compares the character only on Accept, because a discarded
// or refused key enters nothing.
void ExpectKeys(const char* box, KeyVerdict (*filter)(int), std::initializer_list<KeyCase> cases)
{
    for (const KeyCase& c : cases) {
        const KeyVerdict key = filter(c.typed);
        EXPECT_EQ(key.action, c.verdict) << box << " key " << c.typed;
        if (c.verdict == KeyAction::Accept) {
            EXPECT_EQ(key.character, c.entered) << box << " key " << c.typed;
        }
    }
}

// One-letter aliases keep each case table row short enough to read as a column.
constexpr auto A = KeyAction::Accept, D = KeyAction::Discard, R = KeyAction::Refuse;

// Digits, A to D in either case (returned upper case), star, hash and space are accepted, as are
// backspace 8 and Enter 13. Escape 27 is discarded rather than refused. E, other punctuation,
// codes above 127, -1 and control code 1 are refused.
TEST(MenuKeyFilters, DtmfCodeTakesTheDtmfDigitsInUpperCase)
{
    ExpectKeys("code", FilterDtmfCodeKey,
               {{'0', A, '0'},
                {'9', A, '9'},
                {'A', A, 'A'},
                {'d', A, 'D'},
                {'D', A, 'D'},
                {'*', A, '*'},
                {'#', A, '#'},
                {' ', A, ' '},
                {8, A, 8},
                {13, A, 13},
                {27, D, 0},
                {'e', R, 0},
                {'E', R, 0},
                {';', R, 0},
                {'-', R, 0},
                {233, R, 0},
                {-1, R, 0},
                {1, R, 0}});
}

// Letters come back upper case, and digits and the dash pass. Unlike the DTMF code box, Escape 27
// is accepted here, not discarded. Slash, space, underscore, codes above 127 and -1 are refused.
TEST(MenuKeyFilters, CallSignTakesLettersDigitsAndTheDash)
{
    ExpectKeys("call sign", FilterCallSignKey,
               {{'a', A, 'A'},
                {'z', A, 'Z'},
                {'Q', A, 'Q'},
                {'5', A, '5'},
                {'-', A, '-'},
                {8, A, 8},
                {13, A, 13},
                {27, A, 27},
                {'/', R, 0},
                {' ', R, 0},
                {'_', R, 0},
                {201, R, 0},
                {-1, R, 0}});
}

// The market string decides codes above 127. Markets beginning with E accept some (192..214,
// 216..221, 223..246, 248..253, 255 and a few below 160) and refuse 128, 169, 215, 222, 247 and
// 254. K, J and K2 refuse them all. Printable ASCII passes except the semicolon.
TEST(MenuKeyFilters, DtmfNameTakesPrintableTextAndAccentsInEuropeOnly)
{
    const struct {
        int typed;
        const char* market;
        KeyAction verdict;
    } cases[] = {
        {'a', "K", A},  {'~', "K", A}, {' ', "J", A},  {';', "K", R},  {';', "E", R},  {8, "K", A},
        {13, "K", A},   {27, "K", D},  {27, "E", D},   {1, "E", R},    {127, "E", R},  {233, "K", R},
        {233, "J", R},  {233, "E", A}, {233, "E2", A}, {233, "E5", A}, {233, "K2", R}, {138, "E3", A},
        {140, "E4", A}, {159, "E", A}, {192, "E", A},  {214, "E", A},  {215, "E", R},  {216, "E", A},
        {221, "E", A},  {222, "E", R}, {223, "E", A},  {246, "E", A},  {247, "E", R},  {248, "E", A},
        {253, "E", A},  {254, "E", R}, {255, "E", A},  {128, "E", R},  {169, "E", R},  {-1, "E", R},
    };
    for (const auto& c : cases) {
        const KeyVerdict key = FilterDtmfNameKey(c.typed, c.market);
        EXPECT_EQ(key.action, c.verdict) << c.typed << " " << c.market;
        if (c.verdict == KeyAction::Accept) {
            // An accepted name key is entered unchanged, unlike the code and call sign boxes,
            // which upper-case letters.
            EXPECT_EQ(key.character, c.typed);
        }
    }
}

}  // namespace
}  // namespace larkspur
