#pragma once
// Finding a channel by a part of its name (any letter case) or by a frequency typed as in the channel
// editor (a decimal comma is its point): a channel matches when its receive or transmit frequency, or either scan edge of a
// program-scan channel, equals it. The search runs from the channel after (or before) the current
// one, wraps round past 299 (or 000), and ends with the current channel itself.
#include <optional>
#include <string>
#include <string_view>

#include "model/memory/ChannelStore.h"

namespace larkspur {

struct FindQuery {
    std::string namePart;                 // compared without regard to letter case; "" matches no name
    std::optional<std::string> frequency;  // 11 digits of Hz, when the text reads as a frequency
};

// The query a typed text makes: always a name part, and a frequency where the text is one.
FindQuery MakeFindQuery(std::string_view typed);

bool ChannelMatches(const ChannelStore& channels, int channel, const FindQuery& query);

enum class FindDirection { Next, Previous };

// The next (or previous) channel in use that matches, starting beside `current`; nullopt when none.
std::optional<int> FindChannel(const ChannelStore& channels, const FindQuery& query, int current,
                               FindDirection direction);

}  // namespace larkspur
