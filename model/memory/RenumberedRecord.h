#pragma once
// A record moved to another channel carries that channel's number: the kind digit and the number
// at the front are rewritten, everything from the frequency on stays as it was.
#include <string>
#include <string_view>

#include "model/memory/ChannelStore.h"

namespace larkspur {

// "0" (receive) or "1" (transmit), the channel as "%03d", then `record` from position 4 on.
std::string RenumberedRecord(ChannelSide side, int channel, std::string_view record);

}  // namespace larkspur
