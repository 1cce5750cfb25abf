// The market version a first run offers first, from the desktop's locale.
#include "model/radiotype/LocaleRegion.h"

#include <gtest/gtest.h>

namespace larkspur {
namespace {

TEST(LocaleRegion, JapanSpainEuropeOrTheAmericas)
{
    // Each case pairs a raw locale string with its expected region; encoding and @modifier
    // suffixes sit in some cases to show they leave the result unchanged.
    const struct {
        const char* locale;
        Region region;
    } cases[] = {
        {"ja_JP.UTF-8", Region::Japan},    {"ja", Region::Japan},
        {"es_ES.UTF-8", Region::Spain},    {"ca_ES.UTF-8@valencia", Region::Spain},
        {"es_MX.UTF-8", Region::Americas}, {"es_AR", Region::Americas},
        {"es", Region::Americas},          {"de_DE.UTF-8", Region::Europe},
        {"de_AT", Region::Europe},         {"fr_FR.UTF-8", Region::Europe},
        {"fr_CA.UTF-8", Region::Americas}, {"en_GB.UTF-8", Region::Europe},
        {"en_IE", Region::Europe},         {"it_IT", Region::Europe},
        {"pl_PL.UTF-8", Region::Europe},   {"de", Region::Europe},
        {"en_US.UTF-8", Region::Americas}, {"pt_BR.UTF-8", Region::Americas},
        {"pt_PT.UTF-8", Region::Europe},   {"en_AU.UTF-8", Region::Americas},
        {"zh_CN.UTF-8", Region::Americas}, {"", Region::Americas},
        {"C.UTF-8", Region::Americas},     {"en", Region::Americas},
    };
    // A country code, when present, decides: ca_ES is Spain and fr_CA is the Americas. A bare
    // language picks Japan for ja and Europe for de. Unmatched codes, an empty string and the C
    // locale fall to the Americas.
    for (const auto& c : cases)
        EXPECT_EQ(RegionForLocale(c.locale), c.region) << c.locale;
}

}  // namespace
}  // namespace larkspur
