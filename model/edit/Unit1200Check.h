#pragma once
// Channels in the 1200 MHz band and the unit that band needs. A radio that answers with such channels
// has the unit fitted; a file that holds them under a radio without the unit would lose them to the
// rules of the band below the moment one is edited, so the user is told first.
#include <optional>
#include <string>

namespace larkspur {

class ChannelStore;

// The first channel whose receive or transmit frequency lies in the 1200 MHz band (1000 MHz and up);
// nothing when none does.
std::optional<int> FirstChannelIn1200Band(const ChannelStore& channels);

// "Channel 005 holds 1294.500000 MHz, in the 1200 MHz band, which needs the 1200 MHz unit: Radio >
// 1200MHz Unit." for that channel.
std::string Unit1200Notice(const ChannelStore& channels, int channel);

}  // namespace larkspur
