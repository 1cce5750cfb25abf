/*
 * Builds a query from typed text and searches the store with it. MakeFindQuery keeps the whole
 * text as a name part. When the text holds a digit, it also parses it as a frequency with commas
 * turned into points. ChannelMatches tests one channel in use against the name, then the
 * frequencies. FindChannel probes every channel once, in wrapping order, through ChannelMatches.
 */
#include "model/edit/ChannelFind.h"

#include <algorithm>
#include <cctype>

#include "model/memory/FrequencyRules.h"

namespace larkspur {
namespace {

// The cast to unsigned char keeps std::tolower defined for bytes above 127.
char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool ContainsFolded(std::string_view text, std::string_view part)
{
    // Without this, std::search would find an empty part at the start of every name, so an empty
    // search text would match any channel in use.
    if (part.empty())
        return false;
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char a, char b) { return Folded(a) == Folded(b); }) != text.end();
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

FindQuery MakeFindQuery(std::string_view typed)
{
    FindQuery query{std::string(typed), std::nullopt};
    const std::string_view number = Trimmed(typed);
    // A text of digits with at least one of them, as the editor's frequency boxes take it: a decimal
    // comma is its point.
    if (std::any_of(number.begin(), number.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        std::string asTyped;
        for (const char c : number)
            asTyped += static_cast<char>(AsDecimalPoint(c));
        query.frequency = ParseFrequencyText(asTyped);
    }
    return query;
}

bool ChannelMatches(const ChannelStore& channels, int channel, const FindQuery& query)
{
    if (!channels.InUse(channel))
        return false;
    if (ContainsFolded(channels.GetField(channel, ChannelField::Name), query.namePart))
        return true;
    if (!query.frequency)
        return false;
    // For a program-scan channel these are its open and close edges.
    return channels.GetField(channel, ChannelField::Frequency) == *query.frequency ||
           channels.GetField(channel, ChannelField::TxFrequency) == *query.frequency;
}

std::optional<int> FindChannel(const ChannelStore& channels, const FindQuery& query, int current,
                               FindDirection direction)
{
    // Previous steps by kChannelCount - 1, which is -1 modulo the count and keeps the remainder
    // non-negative: from 000 the first probe is (0 + 299) % 300 = 299.
    const int step = direction == FindDirection::Next ? 1 : kChannelCount - 1;
    current = std::clamp(current, 0, kChannelCount - 1);
    // The last probe, with i equal to the count, lands on `current` itself.
    for (int i = 1; i <= kChannelCount; ++i) {
        const int channel = (current + i * step) % kChannelCount;
        if (ChannelMatches(channels, channel, query))
            return channel;
    }
    return std::nullopt;
}

}  // namespace larkspur
