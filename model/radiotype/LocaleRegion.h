#pragma once
// The market version a first run offers first, from the desktop's locale ("es_ES.UTF-8", "ja_JP",
// "de"): Japan for Japanese, Spain for a locale of Spain, Europe for the other European locales, the
// Americas for every other one.
#include "model/radiotype/RadioType.h"

#include <string_view>

namespace larkspur {

Region RegionForLocale(std::string_view localeName);

}  // namespace larkspur
