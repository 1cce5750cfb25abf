#pragma once
// Where the channels of an imported list land: at the list's own locations (its Location column), from
// a channel on, or into the empty channels only. Only the list's regular channels (Location 000-289)
// are placed; its program-scan channels (290-299) keep their places, as only those channels hold scan
// edges and the list's rows for them were read as such. A list whose regular channels do not fit where
// they are to go is refused whole, as a paste that would run into the program-scan channels is.
#include <optional>
#include <string_view>
#include <vector>

namespace larkspur {

class ChannelStore;
struct ChannelCsvImport;
struct ImportedChannel;

enum class ListPlacement {
    ListLocations,  // each channel at its row's Location
    FromChannel,    // the regular channels in row order from `first` on
    EmptyChannels,  // the regular channels in row order into the empty channels from 000 on
};

struct ListPlace {
    ListPlacement placement = ListPlacement::ListLocations;
    int first = 0;  // FromChannel: where the regular channels start
    bool operator==(const ListPlace&) const = default;
};

// The command line's words for a place: "list", "from:N" (N a channel, 0 to 299) or "empty".
std::optional<ListPlace> ParseListPlace(std::string_view text);

// Why a list cannot land where it was to go; the window and larkspur-cli word it.
enum class PlacementRefusal {
    None,
    PastProgramScan,   // FromChannel: the regular channels would reach channel 290 or beyond
    TooFewEmpty,       // EmptyChannels: fewer empty channels in 000-289 than regular channels
    ScanChannelInUse,  // EmptyChannels: a program-scan channel of the list is in use in the document
};

struct ListPlacementResult {
    PlacementRefusal refusal = PlacementRefusal::None;
    int regular = 0;   // the list's regular channels
    int fitting = 0;   // how many of them fit (PastProgramScan, TooFewEmpty)
    int channel = -1;  // the program-scan channel in use (ScanChannelInUse)
    bool operator==(const ListPlacementResult&) const = default;
};

// Renumbers the channels of `import` for `place` among `channels` (the document they go into); a
// refused placement leaves `import` as it was.
ListPlacementResult PlaceChannelList(ChannelCsvImport& import, const ListPlace& place, const ChannelStore& channels);

// `imported` moved to `channel`: its records renumbered for their new place.
void MoveImportedChannel(ImportedChannel& imported, int channel);

// A channel in use that an import replaces, and the list line it gets.
struct ReplacedChannel {
    int channel = 0;
    int line = 0;
    bool operator==(const ReplacedChannel&) const = default;
};

// The channels in use in `channels` that the placed `import` would replace, in channel order.
std::vector<ReplacedChannel> ReplacedChannels(const ChannelCsvImport& import, const ChannelStore& channels);

}  // namespace larkspur
