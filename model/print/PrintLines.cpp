/*
 * Builds the text of each print-out line: one per memory channel from its stored fields, and one
 * per menu print row from the bank's stored value. Print rows map to menu rows through
 * MenuPrintRowAt. ValueText then words the stored value in one of these ways: as stored, through a
 * name table, as a scaled number, or as the word for a choice code. Values that are not numbers
 * read as 0, and codes outside a table print as kUnknownCodeText.
 */
#include "model/print/PrintLines.h"

#include <optional>

#include "model/memory/ChannelTables.h"
#include "model/memory/DecimalField.h"
#include "model/menu/MenuTable.h"

namespace larkspur {

namespace {

// In the DTMF menu the name entries come first, one per memory, and the code entries follow them.
constexpr int kDtmfNameEntry = 0, kDtmfCodeEntry = kDtmfChannels;

// A menu value read as a number: what is not a number reads as 0, as an empty value does.
int MenuNumber(std::string_view value) { return DecimalCode(value).value_or(0); }

std::string TableName(const std::string& name) { return name.empty() ? kUnknownCodeText : name; }

constexpr int kToneEntries = static_cast<int>(ToneTable.size());  // the 1750 Hz burst included

std::string ToneText(std::string_view toneNumber, int entries)
{
    const std::optional<int> n = DecimalCode(toneNumber);
    // Stored tone numbers count from 1 and the table counts from 0, so "1" gives ToneName(0); "0",
    // a number past `entries` or a non-number gives "?".
    return n && *n >= 1 && *n <= entries ? TableName(ToneName(*n - 1)) : kUnknownCodeText;
}

std::string ToneSuffix(const ChannelStore& channels, int channel)
{
    const std::string type = channels.GetField(channel, ChannelField::ToneType);
    // Tone type "1" shows the tone, "2" the CTCSS entry and "3" the DCS code; any other type adds
    // nothing.
    if (type == "1")
        return " T:" + ToneText(channels.GetField(channel, ChannelField::ToneNumber), kToneEntries);
    if (type == "2")
        return " CT:" + ToneText(channels.GetField(channel, ChannelField::CtcssNumber), kCtcssCount);
    if (type == "3") {
        const std::optional<int> code = DecimalCode(channels.GetField(channel, ChannelField::DcsCode));
        // The DCS code goes to the table as it is, without the 1-based shift that tone numbers
        // take.
        return " DCS:" + (code ? TableName(DcsName(*code)) : kUnknownCodeText);
    }
    return {};
}

// Menu rows whose value is printed as it is stored.
bool PrintsValueAsStored(int row)
{
    switch (row) {
    case 17:
    case 62:
    case 63:
    case 64:
    case 83:
    case 86:
    case 87: return true;
    default: return false;
    }
}

// The few print texts that differ from the words the menu page shows.
bool PrintOnlyText(int row, int code, std::string& text)
{
    if (row == 0 && code == 4)
        text = " [4]";
    else if (row == 49 && code == 1)
        text = " : CONST";
    else if (row == 54 && code == 0)
        text = " : 100sm";
    else
        return false;
    return true;
}

// Choice and list rows: the first character of the value picks the code; anything the row does
// not list prints as code 0.
std::string ChoiceText(int row, std::string_view value)
{
    int code = 0;
    // Only the first character counts: for a row with 5 codes, "3" gives code 3, while "7", "0",
    // an empty value or a letter give code 0.
    if (!value.empty() && value[0] >= '1' && value[0] <= '9' && value[0] - '0' < MenuRowCodeCount(row))
        code = value[0] - '0';
    std::string text;
    if (PrintOnlyText(row, code, text))
        return text;
    return " : " + MenuRowCodeWord(row, code);
}

std::string WeightingText(std::string_view value)
{
    // "00" alone prints OFF. Otherwise the number plus 24 is shown with a point after its first
    // digit, so "05" gives 29 and prints 2.9.
    if (value == "00")
        return " : OFF";
    const std::string tenths = std::to_string(MenuNumber(value) + 24);
    return " : " + tenths.substr(0, 1) + "." + tenths.substr(1, 1);
}

std::string DtmfText(const MenuStore& menus, int bank, int dtmfChannel)
{
    // The name is added only when the memory has a code; without one, "3ch " stays with its
    // trailing blank.
    std::string text = " : " + std::to_string(dtmfChannel) + "ch ";
    const std::string code =
        menus.GetMenuValue(bank, MenuAddress{.menu = kDtmfMenu, .entry = kDtmfCodeEntry + dtmfChannel});
    if (!code.empty())
        text +=
            code + " Name:" +
            menus.GetMenuValue(bank, MenuAddress{.menu = kDtmfMenu, .entry = kDtmfNameEntry + dtmfChannel});
    return text;
}

std::string ValueText(const MenuStore& menus, int bank, MenuPrintRow at)
{
    const MenuRowInfo& rowInfo = MenuRowInfoOf(at.menuRow);
    // DTMF rows take their value from the DTMF memory, not from the row's own menu address.
    if (rowInfo.kind == MenuRowKind::DtmfMemory)
        return DtmfText(menus, bank, at.dtmfChannel);
    const std::string value = menus.GetMenuValue(bank, MenuAddress{.menu = rowInfo.menu, .sub = rowInfo.sub});
    if (PrintsValueAsStored(at.menuRow))
        return " : " + value;
    const int n = MenuNumber(value);
    switch (rowInfo.kind) {
    case MenuRowKind::PfKeyList: return " : " + PfKeyFunctionName(n);
    case MenuRowKind::ToneList: return " : " + ToneText(value, kToneEntries);
    case MenuRowKind::TwoDigitList:
        switch (at.menuRow) {
        case 36: return " : " + std::to_string(n) + "s";
        // Row 38 counts in steps of 50 from 400: a stored "2" prints 1000Hz.
        case 38: return " : " + std::to_string(n * 50 + 400) + "Hz";
        case 40: return WeightingText(value);
        // Other two-digit rows print one more than the stored number, so "0" prints as 1.
        default: return " : " + std::to_string(n + 1);  // 59 contrast
        }
    default: return ChoiceText(at.menuRow, value);
    }
}

}  // namespace

MenuPrintRow MenuPrintRowAt(int printRow)
{
    if (printRow < 0 || printRow >= kMenuPrintRows)
        return {-1, -1};
    // With the layout the header gives (DTMF row 52, ten memories), print row 55 gives menu row 52
    // with DTMF memory 3, and print row 62 gives menu row 53.
    if (printRow < kDtmfRow)
        return {printRow, -1};
    if (printRow < kDtmfRow + kDtmfChannels)
        return {kDtmfRow, printRow - kDtmfRow};
    return {printRow - kDtmfChannels + 1, -1};
}

std::string FormatMenuPrintLine(const MenuStore& menus, std::string_view radioTypeCode, int bank,
                                int printRow)
{
    const MenuPrintRow at = MenuPrintRowAt(printRow);
    // Rows the radio type lacks give "", which the page layout skips without drawing or advancing
    // a line.
    if (at.menuRow < 0 || !MenuRowExists(at.menuRow, radioTypeCode))
        return {};
    return MenuRowLabel(at.menuRow) + ValueText(menus, bank, at);
}

std::string MenuPrintValue(const MenuStore& menus, int bank, int printRow)
{
    const MenuPrintRow at = MenuPrintRowAt(printRow);
    if (at.menuRow < 0)
        return {};
    // The value alone: without the " : " (or, for row 00's " [4]", the blank) that joins it to the label.
    const std::string text = ValueText(menus, bank, at);
    // " : " is tried before the lone blank; in the other order " : ON" would come out as ": ON".
    for (std::string_view joint : {" : ", " "})
        if (text.starts_with(joint))
            return text.substr(joint.size());
    return text;
}

std::string FormatChannelPrintLine(const ChannelStore& channels, int channel)
{
    auto field = [&](ChannelField f) { return channels.GetField(channel, f); };
    const std::string mode = field(ChannelField::Mode);
    std::string line = field(ChannelField::Number) + " [" + field(ChannelField::Group) + "] " +
                       FormatMHz(field(ChannelField::Frequency)) + "MHz " + ModeShortName(mode) + " " +
                       StepName(mode, field(ChannelField::Step));
    // The transmit frequency, mode and step follow only when the channel has a transmit record.
    if (!field(ChannelField::TxRecord).empty()) {
        const std::string txMode = field(ChannelField::TxMode);
        line += " " + FormatMHz(field(ChannelField::TxFrequency)) + "MHz " + ModeShortName(txMode) + " " +
                StepName(txMode, field(ChannelField::TxStep));
    }
    const std::string shift = field(ChannelField::Shift);
    // Shift "0" adds no shift part. Any other shift adds its symbol, "R" when reverse is "1", and
    // the offset in kHz.
    if (shift != "0") {
        line += " " + ShiftSymbol(shift) + (field(ChannelField::Reverse) == "1" ? "R" : "") + ":" +
                OffsetKHz(field(ChannelField::Offset)) + "kHz";
    }
    line += ToneSuffix(channels, channel);
    const std::string name = field(ChannelField::Name);
    if (!name.empty())
        line += " " + name;
    if (field(ChannelField::LockOut) == "1")
        line += " *";
    return line;
}

}  // namespace larkspur
