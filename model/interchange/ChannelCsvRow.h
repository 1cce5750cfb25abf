#pragma once
// One row of a channel list turned into a channel: the row's values go into the channel editor's
// state, the editor's rules arrange it and the editor's save builds the records. A row the radio
// cannot hold is refused with its reason; every value the import changes, supplies or drops is
// warned.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/interchange/ChannelCsv.h"
#include "model/interchange/CsvTable.h"

namespace larkspur {

// The columns of the header: each name once (the first of two equal names counts), letter case and
// blanks ignored.
class CsvHeader {
public:
    explicit CsvHeader(const std::vector<std::string>& names);
    bool Has(std::string_view name) const { return Index(name).has_value(); }
    std::optional<std::size_t> Index(std::string_view name) const;
    std::string_view Field(const CsvRecord& record, std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::size_t>> columns_;
};

struct CsvRowResult {
    std::optional<ImportedChannel> channel;  // nullopt when the row is refused
    std::string refusal;
    bool needsUnit1200 = false;  // the refusal is for want of the 1200 MHz unit
    std::vector<std::string> warnings;
};

// Reads one row for the radio described by `inputs`; `taken` maps the channels of earlier rows to
// their lines.
CsvRowResult ImportCsvRow(const CsvHeader& header, const CsvRecord& record, const FrequencyRuleInputs& inputs,
                          const std::map<int, int>& taken);

}  // namespace larkspur
