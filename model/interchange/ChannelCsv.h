#pragma once
// Channel lists in and out as CSV, in the column set of the most used open-source programming tool,
// so repeater lists kept in spreadsheets can come in and the channels can go to other programs. The
// program's own columns after the common ones carry what that set cannot say (memory group, Reverse,
// the special shift, the transmit side of a split channel, the close edge of a program-scan
// channel), so a list written here reads back to the same records.
//
// Every imported channel passes the radio's rules as a typed one does and is built by the channel
// editor's own save: a row that the radio cannot hold is refused with its line and reason, a value
// changed to fit is taken with a warning, nothing is dropped or changed in silence.
#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "model/memory/FrequencyRules.h"

namespace larkspur {

class ChannelStore;

// The columns in the order they are written: the common set, then the program's own.
inline constexpr std::array<const char*, 29> kChannelCsvColumns{
    "Location",
    "Name",
    "Frequency",
    "Duplex",
    "Offset",
    "Tone",
    "rToneFreq",
    "cToneFreq",
    "DtcsCode",
    "DtcsPolarity",
    "RxDtcsCode",
    "CrossMode",
    "Mode",
    "TStep",
    "Skip",
    "Power",
    "Comment",
    "URCALL",
    "RPT1CALL",
    "RPT2CALL",
    "DVCODE",
    // The program's own: memory group 0-9, Reverse "Y", the E markets' special minus shift "Y" (with
    // Duplex "-" and the shift in Offset), the offset a split or special-shift channel keeps (MHz),
    // the transmit mode and step of a split channel, the close edge of a program-scan channel (MHz),
    // and "Y" where the channel keeps a shift whose transmit frequency the radio does not transmit on
    // (the radio holds it; a list without it makes such a row a receive-only channel or refuses it).
    "Group",
    "Reverse",
    "SpecialShift",
    "ShiftOffset",
    "TxMode",
    "TxStep",
    "ScanEnd",
    "KeepShift",
};

// Reading limits: memory, not rows, bounds a list. A list is read up to this many bytes (UTF-16 ones
// included), whatever number of rows that is; a row has at most kMaxCsvRecordBytes; the report lists at
// most kMaxCsvNotes notes and counts the rest.
inline constexpr std::size_t kMaxCsvBytes = 8 * 1024 * 1024;
inline constexpr std::size_t kMaxCsvRecordBytes = 4096;
inline constexpr std::size_t kMaxCsvNotes = 1000;

// Writes every channel in use, one row each, in channel order, after the header line.
void WriteChannelCsv(const ChannelStore& channels, const FrequencyRuleInputs& inputs, std::ostream& out);

struct CsvNote {
    int line = 0;          // the CSV line (from 1) the note belongs to
    bool refused = false;  // the row was not taken (otherwise a warning about a taken row)
    std::string text;      // "line 12: ..." is made of this by CsvNoteText
    // The row is refused for want of the 1200 MHz unit: the program adds how to say it is fitted.
    bool needsUnit1200 = false;
};

// "line 12: refused: ..." or "line 12: warning: ...".
std::string CsvNoteText(const CsvNote& note);

struct ImportedChannel {
    int line = 0;
    int channel = 0;
    std::string receive;
    std::string transmit;
};

struct ChannelCsvImport {
    // Set when the file is no channel list at all (no header naming the Location, Frequency and Mode
    // columns); then nothing else is filled.
    std::string fileError;
    std::vector<ImportedChannel> channels;  // the channels that land, each channel once
    std::vector<CsvNote> notes;             // in line order, the first kMaxCsvNotes of them
    int refusedRows = 0;                    // listed or not
    int warnings = 0;                       // listed or not
    int unreadFromLine = 0;                 // the first line not read when the byte bound ended reading

    bool AnyRefused() const { return refusedRows > 0 || unreadFromLine > 0; }
    bool ReportCut() const { return notes.size() < static_cast<std::size_t>(refusedRows + warnings); }
};

// The report of an import, one line each: first what was left out (the rest of a file past the byte
// bound, the notes past the listed ones), then every listed note. A row refused for want of the
// 1200 MHz unit ends with `unit1200Hint` in brackets: how the program is told the unit is fitted.
std::vector<std::string> ChannelCsvReport(const ChannelCsvImport& import, std::string_view unit1200Hint);

// Reads a channel list for the radio described by `inputs`.
ChannelCsvImport ReadChannelCsv(std::istream& in, const FrequencyRuleInputs& inputs);

// Stores the imported channels (both sides) into `channels`; the others keep their records.
void ApplyChannelCsv(const ChannelCsvImport& import, ChannelStore& channels);

}  // namespace larkspur
