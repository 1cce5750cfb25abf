/*
 * Maps a locale name to the Region a first run offers. It cuts off the codeset and modifier,
 * splits the language from the territory at "_" or "-", and upper-cases the territory. The
 * territory then decides, and the language decides only when no territory is given.
 */
#include "model/radiotype/LocaleRegion.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace larkspur {
namespace {

// The countries of Europe by their ISO 3166 codes, Spain aside.
constexpr std::string_view kEuropeanTerritories[] = {
    "AD", "AL", "AT", "AX", "BA", "BE", "BG", "BY", "CH", "CY", "CZ", "DE", "DK", "EE", "FI", "FO",
    "FR", "GB", "GI", "GR", "HR", "HU", "IE", "IM", "IS", "IT", "JE", "LI", "LT", "LU", "LV", "MC",
    "MD", "ME", "MK", "MT", "NL", "NO", "PL", "PT", "RO", "RS", "SE", "SI", "SK", "SM", "UA"};

// Languages spoken mainly in Europe: a locale without a territory that names one of them is European.
constexpr std::string_view kEuropeanLanguages[] = {"bg", "ca", "cs", "cy", "da", "de", "el", "et", "eu",
                                                   "fi", "fr", "ga", "gl", "hr", "hu", "is", "it", "lt",
                                                   "lv", "mt", "nb", "nl", "nn", "pl", "ro", "sk", "sv"};

// A linear search, enough for these short fixed lists.
template <std::size_t N>
bool Contains(const std::string_view (&list)[N], std::string_view value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

// Examples: "es_ES.UTF-8" has territory "ES" and gives Spain; "de" has no territory, but its
// language is listed, so it gives Europe; "pt-br" gives territory "BR" and so the Americas; "es"
// alone is not listed and also gives the Americas.
Region RegionForLocale(std::string_view localeName)
{
    // language[_TERRITORY][.codeset][@modifier]
    const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    const std::size_t separator = name.find_first_of("_-");
    const std::string_view language = name.substr(0, separator);
    std::string territory(separator == std::string_view::npos ? std::string_view()
                                                              : name.substr(separator + 1));
    // Only ASCII letters are raised, so "de_de" matches "DE" as well.
    std::transform(territory.begin(), territory.end(), territory.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });

    // The language is tested first, so "ja_DE" still gives Japan.
    if (language == "ja")
        return Region::Japan;
    if (territory == "ES")
        return Region::Spain;
    if (Contains(kEuropeanTerritories, territory))
        return Region::Europe;
    if (territory.empty() && Contains(kEuropeanLanguages, language))
        return Region::Europe;
    return Region::Americas;
}

}  // namespace larkspur
