/*
 * Turns the raw characters of record fields into display texts using the header's tables. Every
 * lookup checks its index or digit first, through FindMode, EntryAt or an explicit range test, and
 * falls back to a table's first entry or "" instead of reading past an array. FormatMHz and
 * OffsetKHz work only on the text's characters and digits.
 */
#include "model/memory/ChannelTables.h"

#include <cstdint>

#include "model/memory/DecimalField.h"

namespace larkspur {

namespace {

constexpr std::size_t kDotBefore = 5;        // the 100 kHz digit of an 11-digit Hz text
constexpr std::size_t kMaxSkippedZeros = 4;  // the 1 MHz digit at position 4 always shows

char FirstChar(std::string_view text) { return text.empty() ? '\0' : text[0]; }

const ModeEntry* FindMode(char modeDigit)
{
    for (const ModeEntry& entry : ModeTable)
        if (entry.digit == modeDigit)
            return &entry;
    return nullptr;
}

template <typename Table>
std::string EntryAt(const Table& table, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return {};
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::string FormatMHz(std::string_view hz)
{
    std::size_t start = 0;
    // At most four leading zeros are skipped, so "00000100000" starts at index 4 and gives
    // "0.100000".
    while (start < kMaxSkippedZeros && start < hz.size() && hz[start] == '0')
        ++start;
    std::string text;
    // A text of five characters or fewer never reaches index 5, so it gets no dot.
    for (std::size_t i = start; i < hz.size(); ++i) {
        if (i == kDotBefore)
            text += '.';
        text += hz[i];
    }
    return text;
}

std::string ModeName(char modeDigit)
{
    const ModeEntry* entry = FindMode(modeDigit);
    return entry ? entry->name : ModeTable[0].name;
}

std::string ModeName(std::string_view modeField) { return ModeName(FirstChar(modeField)); }

std::string ModeShortName(char modeDigit)
{
    const ModeEntry* entry = FindMode(modeDigit);
    return entry ? entry->shortName : ModeTable[0].shortName;
}

std::string ModeShortName(std::string_view modeField) { return ModeShortName(FirstChar(modeField)); }

int ModeListPosition(char modeDigit)
{
    const ModeEntry* entry = FindMode(modeDigit);
    // The pointer difference is the list position, so '9' gives 7.
    return entry ? static_cast<int>(entry - ModeTable.data()) : 0;
}

char ModeDigitAt(int listPosition)
{
    if (listPosition < 0 || static_cast<std::size_t>(listPosition) >= ModeTable.size())
        return ModeTable[0].digit;
    return ModeTable[static_cast<std::size_t>(listPosition)].digit;
}

bool UsesFmAmSteps(char modeDigit) { return modeDigit == '4' || modeDigit == '5'; }

std::string StepName(char modeDigit, std::string_view stepField)
{
    // Only the second character indexes the table. "06" gives "25kHz" for FM ('4'), but for LSB
    // ('1') index 6 lies outside the four SSB entries, so it gives "1kHz".
    const int index =
        stepField.size() >= 2 && stepField[1] >= '0' && stepField[1] <= '9' ? stepField[1] - '0' : -1;
    if (UsesFmAmSteps(modeDigit)) {
        if (index < 0 || static_cast<std::size_t>(index) >= FmAmStepTable.size())
            return FmAmStepTable[0].name;
        return FmAmStepTable[static_cast<std::size_t>(index)].name;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= SsbStepTable.size())
        return SsbStepTable[0];
    return SsbStepTable[static_cast<std::size_t>(index)];
}

std::string StepName(std::string_view modeField, std::string_view stepField)
{
    return StepName(FirstChar(modeField), stepField);
}

std::string ToneName(int index) { return EntryAt(ToneTable, index); }

std::string DcsName(int index) { return EntryAt(DcsCodeTable, index); }

std::string OffsetKHz(std::string_view offsetField)
{
    // The leading digits count, as far as they go.
    return std::to_string(LeadingDecimalValue(offsetField) / 1000);
}

std::string ShiftSymbol(char shiftDigit)
{
    switch (shiftDigit) {
    case '1': return "+";
    case '2': return "-";
    case '3': return "=";
    default: return {};
    }
}

std::string ShiftSymbol(std::string_view shiftField) { return ShiftSymbol(FirstChar(shiftField)); }

}  // namespace larkspur
