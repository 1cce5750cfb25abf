#include "model/edit/DocumentComparison.h"

#include <span>
#include <string_view>

#include "model/document/Document.h"
#include "model/memory/ChannelTables.h"
#include "model/memory/GridRows.h"
#include "model/menu/MenuTable.h"
#include "model/print/PrintLines.h"

namespace larkspur {

namespace {

constexpr char kEmptyValue[] = "(empty)";
constexpr char kArrow[] = " \u2192 ";  // →, the one non-ASCII text of a difference line

std::string Shown(std::string text) { return text.empty() ? std::string(kEmptyValue) : text; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The words of one channel field; a field the record does not hold shows as empty.
using FieldWords = std::string (*)(const ChannelStore&, int channel);

std::string Raw(const ChannelStore& s, int c, ChannelField f) { return s.GetField(c, f); }

std::string OffOn(std::string_view digit) { return digit == "1" ? "on" : "off"; }

std::string FrequencyWords(std::string_view hz) { return hz.empty() ? std::string() : FormatMHz(hz) + " MHz"; }

// A one-digit code as the word it stands for; a code outside the words shows as stored.
std::string DigitWord(std::string_view digit, std::span<const std::string_view> words)
{
    if (digit.size() == 1 && digit[0] >= '0' && static_cast<std::size_t>(digit[0] - '0') < words.size())
        return std::string(words[static_cast<std::size_t>(digit[0] - '0')]);
    return Quoted(digit);
}

constexpr std::string_view kToneTypes[] = {"none", "tone", "CTCSS", "DCS"};
constexpr std::string_view kShifts[] = {"simplex", "plus", "minus", "special minus"};

struct ComparedField {
    ChannelField field;
    const char* name;
    FieldWords words;
};

// In record order. The step's words depend on the side's mode, so they are made from the whole store.
const ComparedField kComparedFields[] = {
    {ChannelField::Frequency, "frequency",
     [](const ChannelStore& s, int c) { return FrequencyWords(Raw(s, c, ChannelField::Frequency)); }},
    {ChannelField::Mode, "mode", [](const ChannelStore& s, int c) { return ModeName(Raw(s, c, ChannelField::Mode)); }},
    {ChannelField::LockOut, "lock-out",
     [](const ChannelStore& s, int c) { return OffOn(Raw(s, c, ChannelField::LockOut)); }},
    {ChannelField::ToneType, "tone type",
     [](const ChannelStore& s, int c) { return DigitWord(Raw(s, c, ChannelField::ToneType), kToneTypes); }},
    {ChannelField::ToneNumber, "tone",
     [](const ChannelStore& s, int c) {
         return ToneLabel(Raw(s, c, ChannelField::ToneNumber), static_cast<int>(ToneTable.size()));
     }},
    {ChannelField::CtcssNumber, "CTCSS",
     [](const ChannelStore& s, int c) { return ToneLabel(Raw(s, c, ChannelField::CtcssNumber), kCtcssCount); }},
    {ChannelField::DcsCode, "DCS", [](const ChannelStore& s, int c) { return DcsLabel(Raw(s, c, ChannelField::DcsCode)); }},
    {ChannelField::Reverse, "reverse",
     [](const ChannelStore& s, int c) { return OffOn(Raw(s, c, ChannelField::Reverse)); }},
    {ChannelField::Shift, "shift",
     [](const ChannelStore& s, int c) { return DigitWord(Raw(s, c, ChannelField::Shift), kShifts); }},
    {ChannelField::Offset, "offset",
     [](const ChannelStore& s, int c) {
         const std::string offset = Raw(s, c, ChannelField::Offset);
         return offset.empty() ? offset : OffsetKHz(offset) + " kHz";
     }},
    {ChannelField::Step, "step",
     [](const ChannelStore& s, int c) {
         return StepName(Raw(s, c, ChannelField::Mode), Raw(s, c, ChannelField::Step));
     }},
    {ChannelField::Group, "group", [](const ChannelStore& s, int c) { return Raw(s, c, ChannelField::Group); }},
    {ChannelField::Name, "name", [](const ChannelStore& s, int c) { return Raw(s, c, ChannelField::Name); }},
    {ChannelField::TxFrequency, "transmit frequency",
     [](const ChannelStore& s, int c) { return FrequencyWords(Raw(s, c, ChannelField::TxFrequency)); }},
    {ChannelField::TxMode, "transmit mode",
     [](const ChannelStore& s, int c) {
         const std::string mode = Raw(s, c, ChannelField::TxMode);
         return mode.empty() ? mode : ModeName(mode);
     }},
    {ChannelField::TxStep, "transmit step",
     [](const ChannelStore& s, int c) {
         const std::string step = Raw(s, c, ChannelField::TxStep);
         return step.empty() ? step : StepName(Raw(s, c, ChannelField::TxMode), step);
     }},
};

// Both values in words; where different stored texts read as the same words (a damaged field, a code
// outside its table), the stored texts are shown instead so the line never reads "OFF → OFF".
void AddDifference(std::vector<DocumentDifference>& out, DocumentDifference difference,
                   std::string_view storedBefore, std::string_view storedAfter)
{
    if (difference.before == difference.after) {
        difference.before = Quoted(storedBefore);
        difference.after = Quoted(storedAfter);
    } else {
        difference.before = Shown(std::move(difference.before));
        difference.after = Shown(std::move(difference.after));
    }
    out.push_back(std::move(difference));
}

// The whole channel as the print-out lists it, without its number.
std::string ChannelWords(const ChannelStore& channels, int channel)
{
    const std::string line = FormatChannelPrintLine(channels, channel);
    const std::size_t afterNumber = line.find(' ');
    return afterNumber == std::string::npos ? line : line.substr(afterNumber + 1);
}

void CompareChannel(const ChannelStore& before, const ChannelStore& after, int channel,
                    std::vector<DocumentDifference>& out)
{
    const auto sideDiffers = [&](ChannelSide side) {
        return before.Record(channel, side) != after.Record(channel, side);
    };
    if (!sideDiffers(ChannelSide::Receive) && !sideDiffers(ChannelSide::Transmit))
        return;
    DocumentDifference difference;
    difference.place = DocumentDifference::Place::Channel;
    difference.channel = channel;
    if (before.InUse(channel) != after.InUse(channel)) {
        difference.documentBytes = true;
        difference.before = Shown(before.InUse(channel) ? ChannelWords(before, channel) : std::string());
        difference.after = Shown(after.InUse(channel) ? ChannelWords(after, channel) : std::string());
        out.push_back(std::move(difference));
        return;
    }
    const std::size_t found = out.size();
    for (const ComparedField& compared : kComparedFields) {
        const std::string storedBefore = before.GetField(channel, compared.field);
        const std::string storedAfter = after.GetField(channel, compared.field);
        if (storedBefore == storedAfter)
            continue;
        difference.item = compared.name;
        difference.documentBytes = compared.field == ChannelField::Name;
        difference.before = compared.words(before, channel);
        difference.after = compared.words(after, channel);
        AddDifference(out, difference, storedBefore, storedAfter);
    }
    if (out.size() != found)
        return;
    // The records differ where no field the program knows lies (their lengths, a character beyond the
    // name): the records themselves are the difference.
    for (const ChannelSide side : {ChannelSide::Receive, ChannelSide::Transmit}) {
        if (!sideDiffers(side))
            continue;
        difference.item = side == ChannelSide::Receive ? "receive record" : "transmit record";
        difference.documentBytes = true;
        difference.before = Shown(before.Record(channel, side));
        difference.after = Shown(after.Record(channel, side));
        out.push_back(difference);
    }
}

// Without the blanks the print-out leaves at the end of some labels and values.
std::string TrimmedEnd(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The stored texts a print row shows: one value, or a DTMF memory's name and code.
std::string StoredRowValue(const MenuStore& menus, int bank, MenuPrintRow at)
{
    const MenuRowInfo& info = MenuRowInfoOf(at.menuRow);
    if (info.kind != MenuRowKind::DtmfMemory)
        return menus.GetMenuValue(bank, MenuAddress{.menu = info.menu, .sub = info.sub});
    const std::string name = menus.GetMenuValue(bank, MenuAddress{.menu = kDtmfMenu, .entry = at.dtmfChannel});
    const std::string code =
        menus.GetMenuValue(bank, MenuAddress{.menu = kDtmfMenu, .entry = kDtmfChannels + at.dtmfChannel});
    return code + " Name:" + name;
}

void CompareMenus(const Document& before, const Document& after, std::vector<DocumentDifference>& out)
{
    for (int bank = 0; bank < kMenuBanks; ++bank) {
        for (int printRow = 0; printRow < kMenuPrintRows; ++printRow) {
            const MenuPrintRow at = MenuPrintRowAt(printRow);
            if (!MenuRowExists(at.menuRow, before.RadioType()) && !MenuRowExists(at.menuRow, after.RadioType()))
                continue;
            const std::string storedBefore = StoredRowValue(before.menus, bank, at);
            const std::string storedAfter = StoredRowValue(after.menus, bank, at);
            if (storedBefore == storedAfter)
                continue;
            DocumentDifference row;
            row.place = DocumentDifference::Place::Menu;
            row.bank = bank;
            row.item = TrimmedEnd(MenuRowLabel(at.menuRow));
            row.before = TrimmedEnd(MenuPrintValue(before.menus, bank, printRow));
            row.after = TrimmedEnd(MenuPrintValue(after.menus, bank, printRow));
            AddDifference(out, std::move(row),
                          storedBefore, storedAfter);
        }
    }
}

}  // namespace

std::string DocumentDifference::Line(const TextOf& textOf) const
{
    const auto text = [&](const std::string& value) { return documentBytes && textOf ? textOf(value) : value; };
    std::string line;
    switch (place) {
    case Place::Channel:
        line = "channel " + ChannelNumberText(channel) + ":";
        if (!item.empty())
            line += " " + item;
        break;
    case Place::Menu: line = std::string(bank == 0 ? "Menu A " : "Menu B ") + item + ":"; break;
    case Place::Comment: line = "comment:"; break;
    }
    return line + " " + text(before) + kArrow + text(after);
}

std::vector<DocumentDifference> CompareDocuments(const Document& before, const Document& after,
                                                 ComparedParts parts)
{
    std::vector<DocumentDifference> differences;
    if (parts.comment && before.Comment() != after.Comment()) {
        DocumentDifference& comment = differences.emplace_back();
        comment.place = DocumentDifference::Place::Comment;
        comment.before = Shown(before.Comment());
        comment.after = Shown(after.Comment());
        comment.documentBytes = true;
    }
    if (parts.channels)
        for (int channel = 0; channel < kChannelCount; ++channel)
            CompareChannel(before.channels, after.channels, channel, differences);
    if (parts.menus)
        CompareMenus(before, after, differences);
    return differences;
}

std::vector<std::string> DifferenceLines(const std::vector<DocumentDifference>& differences,
                                         const DocumentDifference::TextOf& textOf)
{
    std::vector<std::string> lines;
    lines.reserve(differences.size());
    for (const DocumentDifference& difference : differences)
        lines.push_back(difference.Line(textOf));
    return lines;
}

}  // namespace larkspur
