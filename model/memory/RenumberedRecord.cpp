#include "model/memory/RenumberedRecord.h"

#include "model/memory/GridRows.h"

namespace larkspur {

namespace {
// The kind digit and the three-digit channel number come before the frequency.
constexpr std::size_t kFrequencyPos = 4;
}  // namespace

std::string RenumberedRecord(ChannelSide side, int channel, std::string_view record)
{
    std::string text(1, side == ChannelSide::Receive ? '0' : '1');
    text += ChannelNumberText(channel);
    if (record.size() > kFrequencyPos)
        text += record.substr(kFrequencyPos);
    return text;
}

}  // namespace larkspur
