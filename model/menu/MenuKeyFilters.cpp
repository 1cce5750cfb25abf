#include "model/menu/MenuKeyFilters.h"

namespace larkspur {

namespace {

constexpr int kBackspace = 8, kEnter = 13, kEscape = 27;

bool IsEuropeanMarket(std::string_view market)
{
    return market == "E" || market == "E2" || market == "E3" || market == "E4" || market == "E5";
}

// Š Œ š œ Ÿ, À..Ö, Ø..Ý, ß..ö, ø..ý, ÿ in Windows-1252.
bool IsEuropeanLetter(int c)
{
    return c == 138 || c == 140 || c == 154 || c == 156 || c == 159 || (c >= 192 && c <= 214) ||
           (c >= 216 && c <= 221) || (c >= 223 && c <= 246) || (c >= 248 && c <= 253) || c == 255;
}

int UpperCase(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

FilteredKey Accept(int c) { return {KeyVerdict::Accept, c}; }
FilteredKey Refuse(int c) { return {KeyVerdict::Refuse, c}; }

}  // namespace

FilteredKey FilterDtmfNameKey(int character, std::string_view marketCode)
{
    if (character == kEscape)
        return {KeyVerdict::Discard, character};
    if (character == kBackspace || character == kEnter)
        return Accept(character);
    if (character >= 32 && character <= 126)
        return character == ';' ? Refuse(character) : Accept(character);
    if (IsEuropeanMarket(marketCode) && IsEuropeanLetter(character))
        return Accept(character);
    return Refuse(character);
}

FilteredKey FilterDtmfCodeKey(int character)
{
    const int c = UpperCase(character);
    if (c == kEscape)
        return {KeyVerdict::Discard, c};
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || c == '*' || c == '#' || c == ' ' ||
        c == kBackspace || c == kEnter)
        return Accept(c);
    return Refuse(c);
}

FilteredKey FilterCallSignKey(int character)
{
    const int c = UpperCase(character);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '-' || c == kBackspace || c == kEnter ||
        c == kEscape)
        return Accept(c);
    return Refuse(c);
}

}  // namespace larkspur
