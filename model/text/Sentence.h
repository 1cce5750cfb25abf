#pragma once
// A sentence of the program with values in it, as the model hands it over: which sentence it is (one of
// the model's constants, the English wording with %1, %2 ... where the values go) and its values, each
// a sentence of its own or a plain text said as it stands (a number, a file's name, the radio's words).
// larkspur-cli prints it in English (English()); the window looks the constant up among the model's
// sentences it translates (link/text/ModelText.h) and puts the values into the translation, so that a
// language may put them in its own order.
#include <string>
#include <string_view>
#include <vector>

namespace larkspur {

struct Sentence {
    std::string_view wording;  // one of the model's constants; empty for a plain text
    std::string plain;         // the plain text, UTF-8 or the bytes of a file's name
    std::vector<Sentence> values;

    // Nothing said: no wording and no plain text.
    bool Empty() const { return wording.empty() && plain.empty(); }
    bool operator==(const Sentence&) const = default;
};

// A text said as it stands, in every language.
Sentence Plain(std::string text);
// One of the model's constants with the values for its %1, %2 ...
Sentence Say(std::string_view wording, std::vector<Sentence> values = {});

// `wording` with %1 to %9 replaced by values[0] to values[8] in one pass, so that a value that itself
// holds "%1" stays as it is; a % not followed by the number of a value stays as it stands.
std::string FillIn(std::string_view wording, const std::vector<std::string>& values);

// The sentence in English with its values in place: what larkspur-cli prints.
std::string English(const Sentence& sentence);

}  // namespace larkspur
