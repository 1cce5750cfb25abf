/*
 * Builds sentences and renders them in English: English renders each value recursively, then
 * FillIn puts the results into the wording's placeholders.
 */
#include "model/text/Sentence.h"

namespace larkspur {

Sentence Plain(std::string text) { return Sentence{.wording = {}, .plain = std::move(text), .values = {}}; }

Sentence Say(std::string_view wording, std::vector<Sentence> values)
{
    return Sentence{.wording = wording, .plain = {}, .values = std::move(values)};
}

std::string FillIn(std::string_view wording, const std::vector<std::string>& values)
{
    std::string text;
    text.reserve(wording.size());
    for (std::size_t i = 0; i < wording.size(); ++i) {
        const char c = wording[i];
        // Only one digit counts, so %10 is value 0 followed by '0', and %0 or a number past the
        // values stays as written: "%1 of %3" with values {"a","b"} gives "a of %3".
        if (c == '%' && i + 1 < wording.size() && wording[i + 1] >= '1' && wording[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(wording[i + 1] - '1');
            if (n < values.size()) {
                text += values[n];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::string English(const Sentence& sentence)
{
    // A sentence without wording is its plain text, and any values it carries are ignored.
    if (sentence.wording.empty())
        return sentence.plain;
    std::vector<std::string> values;
    values.reserve(sentence.values.size());
    for (const Sentence& value : sentence.values)
        values.push_back(English(value));
    return FillIn(sentence.wording, values);
}

}  // namespace larkspur
