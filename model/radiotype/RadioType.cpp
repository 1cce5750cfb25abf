/*
 * Derives market facts from a radio type code by reading single characters: the market code from
 * the second and third, and two flag bits from the first read as a hex digit. RegionTypeCode gives
 * the type code for each first-run region.
 */
#include "model/radiotype/RadioType.h"

namespace larkspur {

namespace {

// Lower-case 'a'–'f' and any other character read as 0, like an empty code.
int FirstHexDigit(std::string_view typeCode)
{
    if (typeCode.empty())
        return 0;
    const char c = typeCode[0];
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// A missing character reads as the text's terminator would: as no character at all.
char CharAt(std::string_view text, std::size_t pos) { return pos < text.size() ? text[pos] : '\0'; }

}  // namespace

// "E20" has '0' third and '2' second, so it gives "E"; "600" gives "K"; "F82" has '2' third, so it
// gives "J". A code shorter than three characters reads '\0' there and also gives "J".
std::string MarketCode(std::string_view typeCode)
{
    if (CharAt(typeCode, 2) != '0')
        return "J";
    switch (CharAt(typeCode, 1)) {
    case '8': return "K2";
    case '4': return "M";
    case 'C': return "X";
    case '2': return "E";
    case '1': return "E2";
    case 'A': return "E3";
    case '6': return "E4";
    case '9': return "E5";
    default: return "K";
    }
}

bool JapaneseTexts(std::string_view marketCode) { return marketCode == "J"; }

// These round-trip through MarketCode: "E20" gives "E", "E10" gives "E2", "F82" gives "J", and
// "600" gives "K".
std::string_view RegionTypeCode(Region region)
{
    switch (region) {
    case Region::Europe: return "E20";
    case Region::Spain: return "E10";
    case Region::Japan: return "F82";
    case Region::Americas: break;
    }
    return "600";
}

// For "600" the digit is 6 (0110), so bit 3 is clear and bit 1 is set; for "E20" it is 14 (1110),
// with both bits set.
bool TypeBit3Clear(std::string_view typeCode) { return (FirstHexDigit(typeCode) & 8) == 0; }
bool TypeBit1Clear(std::string_view typeCode) { return (FirstHexDigit(typeCode) & 2) == 0; }

bool IsEMarket(std::string_view marketCode)
{
    return marketCode == "E" || marketCode == "E2" || marketCode == "E3" || marketCode == "E4" ||
           marketCode == "E5";
}

}  // namespace larkspur
