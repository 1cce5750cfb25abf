/*
 * Finds channels with a frequency of 1000 MHz or more and words the notice about them.
 * FrequencyIn1200Band checks the receive frequency, then the transmit frequency, by the leading
 * decimal value of the stored hertz text. FirstChannelIn1200Band walks the channels in order and
 * skips those not in use. Unit1200Notice formats the frequency that same helper returns.
 */
#include "model/edit/Unit1200Check.h"

#include <cstdint>

#include "model/memory/ChannelStore.h"
#include "model/memory/ChannelTables.h"
#include "model/memory/DecimalField.h"
#include "model/memory/GridRows.h"

namespace larkspur {
namespace {

// Where BandOf places a frequency in the 1200 MHz band once the unit is fitted.
constexpr std::int64_t kBand1200FromHz = 1'000'000'000;

// The side's frequency in the band, or "".
std::string FrequencyIn1200Band(const ChannelStore& channels, int channel)
{
    for (const ChannelField field : {ChannelField::Frequency, ChannelField::TxFrequency}) {
        const std::string hz = channels.GetField(channel, field);
        // Exactly 1,000,000,000 Hz counts as in the band; an empty text is skipped without being
        // parsed.
        if (!hz.empty() && LeadingDecimalValue(hz) >= kBand1200FromHz)
            return hz;
    }
    return {};
}

}  // namespace

std::optional<int> FirstChannelIn1200Band(const ChannelStore& channels)
{
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (channels.InUse(channel) && !FrequencyIn1200Band(channels, channel).empty())
            return channel;
    return std::nullopt;
}

std::string Unit1200Notice(const ChannelStore& channels, int channel)
{
    // For a channel with no frequency in the band, the helper returns an empty text and that empty
    // text is what FormatMHz receives.
    return "Channel " + ChannelNumberText(channel) + " holds " + FormatMHz(FrequencyIn1200Band(channels, channel)) +
           " MHz, in the 1200 MHz band, which needs the 1200 MHz unit: Radio > 1200MHz Unit.";
}

}  // namespace larkspur
