/*
 * Carries channel list rows through the clipboard. ChannelRowsCsv copies the selected channels'
 * records into an empty ChannelStore and exports it with WriteChannelCsv, so only the chosen
 * channels in use come out. ChannelListTextAsCsv turns pasted text into CSV the list import reads:
 * it picks the separator, adds the header if missing and rewrites tab rows. PlaceImportFrom then
 * renumbers the imported channels in row order, and ImportAsRun gives them as the channel texts a
 * paste is checked with.
 */
#include "model/interchange/ChannelListText.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "model/interchange/ChannelCsv.h"
#include "model/interchange/ChannelListPlacement.h"
#include "model/interchange/CsvTable.h"
#include "model/memory/ChannelStore.h"

namespace larkspur {
namespace {

// Splits on '\n' and drops a trailing '\r', so CRLF and LF both work; a final newline adds no
// empty line, but blank lines inside are kept.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// A header line names the Location column among its fields.
bool IsHeaderLine(std::string_view line, char separator)
{
    for (const std::string& field : CsvFields(line, separator)) {
        std::string name = Lowered(field);
        // Letter case and spaces are ignored, so "Location" and "LOCA TION" both count; tabs are
        // not removed.
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        if (name == "location")
            return true;
    }
    return false;
}

}  // namespace

std::string ChannelRowsCsv(const ChannelStore& channels, const std::vector<int>& selection,
                           const FrequencyRuleInputs& inputs)
{
    ChannelStore chosen;
    for (const int channel : selection) {
        chosen.SetRecord(channel, ChannelSide::Receive, channels.Record(channel, ChannelSide::Receive));
        chosen.SetRecord(channel, ChannelSide::Transmit, channels.Record(channel, ChannelSide::Transmit));
    }
    std::ostringstream out;
    WriteChannelCsv(chosen, inputs, out);
    return out.str();
}

std::string ChannelListTextAsCsv(std::string_view text)
{
    const std::vector<std::string_view> lines = Lines(text);
    const auto firstLine = std::find_if(lines.begin(), lines.end(), [](std::string_view line) {
        // Leading blank lines are skipped; the first line with content decides the separator and
        // whether a header is present.
        return line.find_first_not_of(" \t") != std::string_view::npos;
    });
    if (firstLine == lines.end())
        return {};
    const bool tabs = firstLine->find('\t') != std::string_view::npos;
    // A semicolon is chosen only when the first line has no tab, a ';' and no ','; "1;Home;145.5"
    // gives ';', and "1,Home;x" gives ','.
    const char separator = !tabs && firstLine->find(';') != std::string_view::npos &&
                                   firstLine->find(',') == std::string_view::npos
                               ? ';'
                               : ',';
    std::string csv;
    // Tab text is tested for a header with tabs as separator, although its rows are written as
    // comma CSV.
    if (!IsHeaderLine(*firstLine, tabs ? '\t' : separator)) {
        std::vector<std::string> header(kChannelCsvColumns.begin(), kChannelCsvColumns.end());
        std::string line = CsvLine(header);
        // The added header takes the rows' separator, as the rows below are copied unchanged.
        if (separator == ';')
            std::replace(line.begin(), line.end(), ',', ';');
        csv += line;
    }
    for (auto line = firstLine; line != lines.end(); ++line) {
        // A row without tabs is copied as it stands with a CRLF ending, blank lines after the
        // first included.
        if (!tabs) {
            csv.append(*line);
            csv += "\r\n";
            continue;
        }
        std::vector<std::string> fields;
        std::string_view rest = *line;
        // Each tab ends a field, so a trailing tab gives an empty last field; CsvLine then writes
        // the fields as comma CSV.
        for (std::size_t tab = rest.find('\t');; tab = rest.find('\t')) {
            fields.emplace_back(rest.substr(0, tab));
            if (tab == std::string_view::npos)
                break;
            rest = rest.substr(tab + 1);
        }
        csv += CsvLine(fields);
    }
    return csv;
}

void PlaceImportFrom(ChannelCsvImport& import, int first)
{
    // Unlike PlaceChannelList, this moves every row, program-scan rows too, to consecutive
    // channels from `first`.
    int channel = first;
    for (ImportedChannel& imported : import.channels)
        MoveImportedChannel(imported, channel++);
}

std::vector<std::string> ImportAsRun(const ChannelCsvImport& import)
{
    std::vector<std::string> texts;
    for (const ImportedChannel& imported : import.channels)
        texts.push_back(imported.receive + '\r' + imported.transmit);
    return texts;
}

}  // namespace larkspur
