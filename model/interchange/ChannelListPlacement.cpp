/*
 * Moves imported channels to where they are to land. PlaceChannelList leaves the list's own
 * locations as they are. Otherwise it asks Targets for one place per regular channel and renumbers
 * the regular channels in row order with MoveImportedChannel, while program-scan rows keep their
 * numbers. A refusal returns before any channel moves. ReplacedChannels reads the placed import to
 * list the channels in use it would overwrite.
 */
#include "model/interchange/ChannelListPlacement.h"

#include <algorithm>
#include <charconv>

#include "model/interchange/ChannelCsv.h"
#include "model/memory/ChannelStore.h"
#include "model/memory/RenumberedRecord.h"

namespace larkspur {
namespace {

bool IsRegular(const ImportedChannel& imported) { return !IsProgramScanChannel(imported.channel); }

// The places of the regular channels for `place`, in row order, or the refusal.
ListPlacementResult Targets(const ChannelCsvImport& import, const ListPlace& place, const ChannelStore& channels,
                            std::vector<int>& targets)
{
    ListPlacementResult result;
    result.regular = static_cast<int>(std::count_if(import.channels.begin(), import.channels.end(), IsRegular));
    if (place.placement == ListPlacement::FromChannel) {
        // The places from `first` up to the first program-scan channel, clamped to 0..regular.
        // With program-scan starting at 290, first 280 and 15 regular channels give 10 fitting and
        // PastProgramScan.
        result.fitting = std::clamp(kFirstProgramScanChannel - place.first, 0, result.regular);
        if (result.fitting < result.regular)
            result.refusal = PlacementRefusal::PastProgramScan;
        // Targets are filled even when refused, but PlaceChannelList returns on any refusal before
        // using them.
        for (int i = 0; i < result.fitting; ++i)
            targets.push_back(place.first + i);
        return result;
    }
    // Empty channels only: the program-scan channels of the list keep their places, so those must be
    // empty too.
    for (const ImportedChannel& imported : import.channels)
        if (!IsRegular(imported) && channels.InUse(imported.channel)) {
            result.refusal = PlacementRefusal::ScanChannelInUse;
            result.channel = imported.channel;
            return result;
        }
    // Takes empty channels from 000 upward, stopping as soon as there is one for each regular
    // channel.
    for (int channel = 0; channel < kFirstProgramScanChannel && static_cast<int>(targets.size()) < result.regular;
         ++channel)
        if (!channels.InUse(channel))
            targets.push_back(channel);
    result.fitting = static_cast<int>(targets.size());
    if (result.fitting < result.regular)
        result.refusal = PlacementRefusal::TooFewEmpty;
    return result;
}

}  // namespace

std::optional<ListPlace> ParseListPlace(std::string_view text)
{
    if (text == "list")
        return ListPlace{ListPlacement::ListLocations, 0};
    if (text == "empty")
        return ListPlace{ListPlacement::EmptyChannels, 0};
    constexpr std::string_view kFrom = "from:";
    if (!text.starts_with(kFrom))
        return std::nullopt;
    const std::string_view number = text.substr(kFrom.size());
    int channel = -1;
    // from_chars accepts a leading '-', which the channel < 0 test then refuses. The end test
    // refuses trailing text such as "from:12x", and the three-digit limit refuses "from:0005".
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), channel);
    if (number.empty() || number.size() > 3 || error != std::errc() || end != number.data() + number.size() ||
        channel < 0 || channel >= kChannelCount)
        return std::nullopt;
    return ListPlace{ListPlacement::FromChannel, channel};
}

void MoveImportedChannel(ImportedChannel& imported, int channel)
{
    imported.channel = channel;
    // An empty record stays empty instead of being renumbered.
    if (!imported.receive.empty())
        imported.receive = RenumberedRecord(ChannelSide::Receive, channel, imported.receive);
    if (!imported.transmit.empty())
        imported.transmit = RenumberedRecord(ChannelSide::Transmit, channel, imported.transmit);
}

ListPlacementResult PlaceChannelList(ChannelCsvImport& import, const ListPlace& place, const ChannelStore& channels)
{
    if (place.placement == ListPlacement::ListLocations) {
        ListPlacementResult result;
        result.regular = static_cast<int>(std::count_if(import.channels.begin(), import.channels.end(), IsRegular));
        result.fitting = result.regular;
        return result;
    }
    std::vector<int> targets;
    const ListPlacementResult result = Targets(import, place, channels, targets);
    if (result.refusal != PlacementRefusal::None)
        return result;
    // Without a refusal, targets holds exactly `regular` places, so advancing once per regular
    // channel never passes its end.
    auto target = targets.begin();
    for (ImportedChannel& imported : import.channels)
        if (IsRegular(imported))
            MoveImportedChannel(imported, *target++);
    return result;
}

std::vector<ReplacedChannel> ReplacedChannels(const ChannelCsvImport& import, const ChannelStore& channels)
{
    std::vector<ReplacedChannel> replaced;
    // Every imported channel, program-scan rows included, is checked against the document and
    // paired with its list line, then sorted by channel.
    for (const ImportedChannel& imported : import.channels)
        if (channels.InUse(imported.channel))
            replaced.push_back(ReplacedChannel{imported.channel, imported.line});
    std::sort(replaced.begin(), replaced.end(),
              [](const ReplacedChannel& a, const ReplacedChannel& b) { return a.channel < b.channel; });
    return replaced;
}

}  // namespace larkspur
