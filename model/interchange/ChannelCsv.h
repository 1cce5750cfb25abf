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
#include <vector>

#include "model/memory/FrequencyRules.h"

namespace larkspur {

class ChannelStore;

// The columns in the order they are written: the common set, then the program's own.
inline constexpr std::array<const char*, 28> kChannelCsvColumns{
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
    // the transmit mode and step of a split channel, the close edge of a program-scan channel (MHz).
    "Group",
    "Reverse",
    "SpecialShift",
    "ShiftOffset",
    "TxMode",
    "TxStep",
    "ScanEnd",
};

// Reading limits: a channel list holds at most 300 rows; blank rows and a header leave room, and a
// file with more rows than this is not read past it.
inline constexpr std::size_t kMaxCsvRows = 1000;
inline constexpr std::size_t kMaxCsvRecordBytes = 4096;

// Writes every channel in use, one row each, in channel order, after the header line.
void WriteChannelCsv(const ChannelStore& channels, const FrequencyRuleInputs& inputs, std::ostream& out);

struct CsvNote {
    int line = 0;          // the CSV line (from 1) the note belongs to
    bool refused = false;  // the row was not taken (otherwise a warning about a taken row)
    std::string text;      // "line 12: ..." is made of this by CsvNoteText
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
    // Set when the file is no channel list at all (no header naming Location and Frequency); then
    // nothing else is filled.
    std::string fileError;
    std::vector<ImportedChannel> channels;
    std::vector<CsvNote> notes;  // in line order

    bool AnyRefused() const;
};

// Reads a channel list for the radio described by `inputs`.
ChannelCsvImport ReadChannelCsv(std::istream& in, const FrequencyRuleInputs& inputs);

// Stores the imported channels (both sides) into `channels`; the others keep their records.
void ApplyChannelCsv(const ChannelCsvImport& import, ChannelStore& channels);

}  // namespace larkspur
