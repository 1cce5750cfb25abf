#pragma once
// Channel list rows on the clipboard: the selected channels as CSV rows for spreadsheets, and rows
// pasted from a spreadsheet read through the channel list's rules and placed from a channel on.
#include <string>
#include <string_view>
#include <vector>

#include "model/memory/FrequencyRules.h"

namespace larkspur {

class ChannelStore;
struct ChannelCsvImport;

// The selected channels in use as CSV rows in the channel list columns, header first.
std::string ChannelRowsCsv(const ChannelStore& channels, const std::vector<int>& selection,
                           const FrequencyRuleInputs& inputs);
// A channel list pasted as text: rows separated by tabs (as spreadsheets copy them) become CSV, and
// rows without a header line get the channel list's column header.
std::string ChannelListTextAsCsv(std::string_view text);
// The imported channels placed from `first` on in row order, each renumbered for its new place.
void PlaceImportFrom(ChannelCsvImport& import, int first);
// The imported channels as the channel texts of a run, to be checked as a paste is.
std::vector<std::string> ImportAsRun(const ChannelCsvImport& import);

}  // namespace larkspur
