#pragma once
// The radio type code names the radio's market version ("600", "682", "E20"...). Which bands, menu
// rows and comment font apply all follow from three values derived from it.
#include <string>
#include <string_view>

namespace larkspur {

// At most this many characters of a type code are kept; a longer one is cut.
inline constexpr std::size_t kRadioTypeCapacity = 4;

// The market code from the type code's second and third characters: "K", "K2", "M", "X", "E",
// "E2" ... "E5" when the third is '0', "J" for any other third character.
std::string MarketCode(std::string_view typeCode);

// Whether the texts of the document (comment, channel and DTMF names) are Japanese: written in
// Shift_JIS and shown in a Japanese face. Only the Japanese market version ("J") writes them so.
bool JapaneseTexts(std::string_view marketCode);

// The European market versions ("E", "E2" ... "E5"): they have a special minus shift and take the
// Windows-1252 letters in names.
bool IsEMarket(std::string_view marketCode);

// The market versions the region window offers on a first run, in its order.
enum class Region { Americas, Europe, Spain, Japan };
// The radio type code each stands for: "600", "E20", "E10", "F82".
std::string_view RegionTypeCode(Region region);

// Bit 3 and bit 1 of the first character read as one upper-case hexadecimal digit (other
// characters count as 0).
bool TypeBit3Clear(std::string_view typeCode);
bool TypeBit1Clear(std::string_view typeCode);

}  // namespace larkspur
