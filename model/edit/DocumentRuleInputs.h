#pragma once
// The frequency rules' view of the document: the radio version, the 1200 MHz unit and the 9 kHz AM
// step setting of the menu bank selected on the Menu page.
#include "model/memory/FrequencyRules.h"

namespace larkspur {

class Document;

FrequencyRuleInputs FrequencyRuleInputsOf(const Document& doc, int selectedMenuBank);

}  // namespace larkspur
