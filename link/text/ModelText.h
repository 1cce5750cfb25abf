#pragma once
// The model's notices, questions, captions and reasons in the window's language. The model names each
// by one of its constants (kFrequencyRoundedNotice, kRxFrequencyCaption, kNoSuchFileReason ...), whose
// value is the English wording that larkspur-cli prints, with %1, %2 ... where a sentence's values go
// (model/text/Sentence.h); the window looks the constant up here and words it through Qt's
// translation. larkspur-cli loads no catalogue, so it words them in English.
#include "model/text/Sentence.h"

#include <QString>
#include <string_view>
#include <utility>
#include <vector>

namespace larkspur {

// The wording of `sentence` in the window's language; a text that is none of the model's known
// sentences is shown as it stands (read as UTF-8).
QString ModelText(std::string_view sentence);
// A sentence with its values: the translation of its wording with each value, worded the same way,
// in its place.
QString ModelText(const Sentence& sentence);

// Every known sentence: the model's constant and the English source text the catalogues translate.
// The two are the same text; tests check that they stay so.
const std::vector<std::pair<std::string_view, const char*>>& ModelSentences();

}  // namespace larkspur
