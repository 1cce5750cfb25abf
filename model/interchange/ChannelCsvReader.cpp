/*
 * Reads a channel list from CSV. The header is checked for the needed columns, and a semicolon
 * list is detected and split. Every non-blank row then goes to ImportCsvRow together with a map of
 * the channels already taken, which collects the channels that land and the notes on refused and
 * warned rows. Two record readers share one Utf8Input stream: the first reads only the header, the
 * second the rest. The report builder turns the counts and listed notes into text, and
 * ApplyChannelCsv writes both sides of each landed channel into the store.
 */
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/interchange/ChannelCsv.h"
#include "model/interchange/ChannelCsvRow.h"
#include "model/interchange/ChannelCsvValues.h"
#include "model/interchange/CsvTable.h"
#include "model/interchange/Utf8Input.h"
#include "model/memory/ChannelStore.h"

namespace larkspur {

namespace {

// The columns a list needs to be a channel list at all.
constexpr std::array<const char*, 3> kNeededColumns{"Location", "Frequency", "Mode"};

// The columns that hold numbers: in a list separated by semicolons their decimal commas are points.
constexpr std::array<const char*, 9> kNumberColumns{"Location", "Frequency", "Offset",      "rToneFreq", "cToneFreq",
                                                    "TStep",    "ShiftOffset", "TxStep", "ScanEnd"};

bool IsBlank(const CsvRecord& record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return Trimmed(field).empty(); });
}

// Spreadsheets in much of Europe separate by semicolons (the comma is their decimal sign): a header
// that is one field holding semicolons is such a list.
char SeparatorOf(const CsvRecord& header)
{
    // A comma-separated header already comes in several fields; only one that stays a single field
    // holding a ';' marks a semicolon list, and is then split again by ';'.
    return header.fields.size() == 1 && header.fields[0].find(';') != std::string::npos ? ';' : ',';
}

// "Location", "Location and Mode", "Location, Frequency and Mode".
std::string NamesList(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

std::string Thousands(int value)
{
    std::string digits = std::to_string(value);
    // Commas are inserted from the right, so earlier positions stay valid: 1234567 gets one at 4
    // ("1234,567"), then at 1 ("1,234,567").
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

void AddNote(ChannelCsvImport& result, CsvNote note)
{
    (note.refused ? result.refusedRows : result.warnings) += 1;
    if (result.notes.size() < kMaxCsvNotes)
        result.notes.push_back(std::move(note));
}

}  // namespace

std::string CsvNoteText(const CsvNote& note)
{
    return "line " + std::to_string(note.line) + (note.refused ? ": refused: " : ": warning: ") + note.text;
}

std::vector<std::string> ChannelCsvReport(const ChannelCsvImport& import, std::string_view unit1200Hint)
{
    std::vector<std::string> lines;
    if (import.unreadFromLine > 0)
        lines.push_back(CsvNoteText(CsvNote{import.unreadFromLine, true,
                                            "the rows from here on are not read: a channel list is read up to " +
                                                std::to_string(kMaxCsvBytes / (1024 * 1024)) + " MB"}));
    if (import.ReportCut()) {
        // The listed refusals are counted again so that the "more" figures are the totals minus
        // the listed ones: with 1,000 listed, of them 600 refused, and totals of 900 refused and
        // 500 warnings, this gives 300 more refused and 100 more warnings.
        int listedRefusals = 0;
        for (const CsvNote& note : import.notes)
            listedRefusals += note.refused ? 1 : 0;
        const int listedWarnings = static_cast<int>(import.notes.size()) - listedRefusals;
        lines.push_back("the report lists the first " + Thousands(static_cast<int>(import.notes.size())) +
                        " notes; " + Thousands(import.refusedRows - listedRefusals) + " more refused row(s) and " +
                        Thousands(import.warnings - listedWarnings) + " more warning(s) are not listed");
    }
    for (const CsvNote& note : import.notes)
        lines.push_back(CsvNoteText(note) + (note.needsUnit1200 ? " (" + std::string(unit1200Hint) + ")" : ""));
    return lines;
}

ChannelCsvImport ReadChannelCsv(std::istream& in, const FrequencyRuleInputs& inputs)
{
    ChannelCsvImport result;
    Utf8Input text(in, kMaxCsvBytes);
    // The header reader is bounded to one record of kMaxCsvRecordBytes (twice that in all); a
    // longer header counts as no header.
    CsvRecordReader headerReader(text.Stream(), kMaxCsvRecordBytes, 2 * kMaxCsvRecordBytes);
    CsvRecord header;
    if (!headerReader.Next(header) || header.tooLong) {
        result.fileError = "the file holds no header line";
        return result;
    }
    const char separator = SeparatorOf(header);
    if (separator != ',')
        header.fields = CsvFields(header.fields[0], separator);
    const CsvHeader columns(header.fields);
    std::vector<std::string> missing;
    for (const char* needed : kNeededColumns)
        if (!columns.Has(needed))
            missing.emplace_back(needed);
    if (!missing.empty()) {
        result.fileError = "the first line names no " + NamesList(missing) + " column" +
                           (missing.size() > 1 ? "s" : "") + ": not a channel list";
        return result;
    }
    std::vector<std::size_t> numberIndices;
    for (const char* column : kNumberColumns)
        if (const std::optional<std::size_t> index = columns.Index(column))
            numberIndices.push_back(*index);

    CsvRecordReader reader(text.Stream(), kMaxCsvRecordBytes, kMaxCsvBytes, separator);
    std::map<int, int> taken;  // channel -> line
    CsvRecord record;
    while (reader.Next(record)) {
        // The body reader counts lines from where it starts, so each record is shifted by the
        // header reader's lines less one to give the line in the whole file.
        record.line += headerReader.Line() - 1;
        // Too-long and unclosed-quote records are never skipped as blank, so they reach
        // ImportCsvRow and are refused with a reason.
        if (!record.tooLong && !record.unclosedQuote && IsBlank(record))
            continue;
        // Only the number columns are changed, so "145,500" becomes "145.500" while commas in Name
        // or Comment stay.
        if (separator == ';')
            for (const std::size_t index : numberIndices)
                if (index < record.fields.size())
                    std::replace(record.fields[index].begin(), record.fields[index].end(), ',', '.');
        CsvRowResult row = ImportCsvRow(columns, record, inputs, taken);
        if (!row.channel) {
            AddNote(result, CsvNote{record.line, true, row.refusal, row.needsUnit1200});
            continue;
        }
        for (std::string& warning : row.warnings)
            AddNote(result, CsvNote{record.line, false, std::move(warning)});
        // The map only gains channels that landed, so a later row for the same channel is refused
        // with this line named.
        taken.emplace(row.channel->channel, row.channel->line);
        result.channels.push_back(std::move(*row.channel));
    }
    // Either bound, the reader's own or the input's byte cut, sets the first unread line that the
    // report names.
    if (reader.StoppedAtLimit() || text.Cut())
        result.unreadFromLine = reader.Line() + headerReader.Line() - 1;
    return result;
}

void ApplyChannelCsv(const ChannelCsvImport& import, ChannelStore& channels)
{
    // Each listed channel gets both its receive and its transmit record; channels not in the list
    // keep theirs.
    for (const ImportedChannel& channel : import.channels) {
        channels.SetRecord(channel.channel, ChannelSide::Receive, channel.receive);
        channels.SetRecord(channel.channel, ChannelSide::Transmit, channel.transmit);
    }
}

}  // namespace larkspur
