/*
 * Gathers the frequency rules' inputs from the document, reading the 9 kHz step setting from the
 * given bank.
 */
#include "model/edit/DocumentRuleInputs.h"

#include "model/document/Document.h"

namespace larkspur {

FrequencyRuleInputs FrequencyRuleInputsOf(const Document& doc, int selectedMenuBank)
{
    return {doc.Market(), doc.Bit1Clear(), doc.Unit1200(), doc.menus.NineKhzStepEnabled(selectedMenuBank)};
}

}  // namespace larkspur
