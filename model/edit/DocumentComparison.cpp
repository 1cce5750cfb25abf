/*
 * Compares two documents part by part and turns each difference into a DocumentDifference whose
 * values are ready to show. CompareDocuments checks the comment first, then every channel through
 * CompareChannel, then every menu bank's print rows through CompareMenus, and appends all of them
 * to one vector, so the order follows the channel file. A field or row is first compared on its
 * stored text. Only when the two texts differ are both sides put into words, through the field's
 * entry in kComparedFields or the menu print-out. AddDifference falls back to the quoted stored
 * texts when those words come out the same, and LineSentence later places each difference and
 * converts document bytes through the caller's TextOf.
 */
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

// An empty text becomes the kEmptyValue wording, so a blank value still reads as something in a
// line; any other text passes through as plain text.
Sentence Shown(std::string text) { return text.empty() ? Say(kEmptyValue) : Plain(std::move(text)); }

// Used for stored texts, so an empty stored text reads as "" here and not as "(empty)".
Sentence Quoted(std::string_view text) { return Plain("\"" + std::string(text) + "\""); }

// The words of one channel field; a field the record does not hold shows as empty.
using FieldWords = Sentence (*)(const ChannelStore&, int channel);

std::string Raw(const ChannelStore& s, int c, ChannelField f) { return s.GetField(c, f); }

// Only the exact text "1" reads as on; "0", an empty text or any other stored text all read as
// off, which is one way two different stored values end up with the same words.
Sentence OffOn(std::string_view digit) { return Say(digit == "1" ? kOnValue : kOffValue); }

Sentence FrequencyWords(std::string_view hz)
{
    // An empty frequency stays empty, so Shown gives "(empty)" and not FormatMHz of an empty text
    // followed by " MHz".
    return Shown(hz.empty() ? std::string() : FormatMHz(hz) + " MHz");
}

// A one-digit code as the word it stands for; a code outside the words shows as stored.
Sentence DigitWord(std::string_view digit, std::span<const char* const> words)
{
    // The digit indexes the table. With kShifts, "2" gives kMinusValue, while "4" (not below the
    // size 4), "12" (two characters) and "" all fail the test and show quoted.
    if (digit.size() == 1 && digit[0] >= '0' && static_cast<std::size_t>(digit[0] - '0') < words.size())
        return Say(words[static_cast<std::size_t>(digit[0] - '0')]);
    return Quoted(digit);
}

// Indexed by the stored tone-type digit 0 to 3; the field names double as the words for the types.
constexpr const char* kToneTypes[] = {kNoToneValue, kToneField, kCtcssField, kDcsField};
constexpr const char* kShifts[] = {kSimplexValue, kPlusValue, kMinusValue, kSpecialMinusValue};

// One compared field: which stored field to read, the name a difference gives it, and how one
// side's value is put into words.
struct ComparedField {
    ChannelField field;
    const char* name;
    FieldWords words;
};

// In record order. The step's words depend on the side's mode, so they are made from the whole store.
const ComparedField kComparedFields[] = {
    {ChannelField::Frequency, kFrequencyField,
     [](const ChannelStore& s, int c) { return FrequencyWords(Raw(s, c, ChannelField::Frequency)); }},
    {ChannelField::Mode, kModeField,
     [](const ChannelStore& s, int c) { return Shown(ModeName(Raw(s, c, ChannelField::Mode))); }},
    {ChannelField::LockOut, kLockOutField,
     [](const ChannelStore& s, int c) { return OffOn(Raw(s, c, ChannelField::LockOut)); }},
    {ChannelField::ToneType, kToneTypeField,
     [](const ChannelStore& s, int c) { return DigitWord(Raw(s, c, ChannelField::ToneType), kToneTypes); }},
    {ChannelField::ToneNumber, kToneField,
     [](const ChannelStore& s, int c) {
         // The tone number is labelled against the size of ToneTable, while the CTCSS number below
         // is labelled against kCtcssCount.
         return Shown(ToneLabel(Raw(s, c, ChannelField::ToneNumber), static_cast<int>(ToneTable.size())));
     }},
    {ChannelField::CtcssNumber, kCtcssField,
     [](const ChannelStore& s, int c) {
         return Shown(ToneLabel(Raw(s, c, ChannelField::CtcssNumber), kCtcssCount));
     }},
    {ChannelField::DcsCode, kDcsField,
     [](const ChannelStore& s, int c) { return Shown(DcsLabel(Raw(s, c, ChannelField::DcsCode))); }},
    {ChannelField::Reverse, kReverseField,
     [](const ChannelStore& s, int c) { return OffOn(Raw(s, c, ChannelField::Reverse)); }},
    {ChannelField::Shift, kShiftField,
     [](const ChannelStore& s, int c) { return DigitWord(Raw(s, c, ChannelField::Shift), kShifts); }},
    {ChannelField::Offset, kOffsetField,
     [](const ChannelStore& s, int c) {
         const std::string offset = Raw(s, c, ChannelField::Offset);
         // An empty offset stays empty so that it shows as "(empty)" and not as " kHz".
         return Shown(offset.empty() ? offset : OffsetKHz(offset) + " kHz");
     }},
    {ChannelField::Step, kStepField,
     [](const ChannelStore& s, int c) {
         // The step is named through the receive mode of the same side, so one stored step can
         // read differently under two modes; whether the field differs is still decided on the
         // stored step text alone.
         return Shown(StepName(Raw(s, c, ChannelField::Mode), Raw(s, c, ChannelField::Step)));
     }},
    {ChannelField::Group, kGroupField,
     [](const ChannelStore& s, int c) { return Shown(Raw(s, c, ChannelField::Group)); }},
    {ChannelField::Name, kNameField,
     [](const ChannelStore& s, int c) { return Shown(Raw(s, c, ChannelField::Name)); }},
    {ChannelField::TxFrequency, kTxFrequencyField,
     [](const ChannelStore& s, int c) { return FrequencyWords(Raw(s, c, ChannelField::TxFrequency)); }},
    {ChannelField::TxMode, kTxModeField,
     [](const ChannelStore& s, int c) {
         const std::string mode = Raw(s, c, ChannelField::TxMode);
         // An empty transmit mode stays empty rather than going through ModeName.
         return Shown(mode.empty() ? mode : ModeName(mode));
     }},
    {ChannelField::TxStep, kTxStepField,
     [](const ChannelStore& s, int c) {
         const std::string step = Raw(s, c, ChannelField::TxStep);
         // The transmit step is named through the transmit mode, not the receive mode.
         return Shown(step.empty() ? step : StepName(Raw(s, c, ChannelField::TxMode), step));
     }},
};

// Both values in words; where different stored texts read as the same words (a damaged field, a code
// outside its table), the stored texts are shown instead so the line never reads "OFF → OFF".
void AddDifference(std::vector<DocumentDifference>& out, DocumentDifference difference,
                   std::string_view storedBefore, std::string_view storedAfter)
{
    // Example: a lock-out stored as "0" before and "" after reads "off" on both sides through
    // OffOn, so the line shows "0" → "" instead.
    if (difference.before == difference.after) {
        difference.before = Quoted(storedBefore);
        difference.after = Quoted(storedAfter);
    }
    out.push_back(std::move(difference));
}

// The whole channel as the print-out lists it, without its number.
std::string ChannelWords(const ChannelStore& channels, int channel)
{
    // The print line starts with the channel number and a space; everything after the first space
    // is kept, and a line with no space is returned whole.
    const std::string line = FormatChannelPrintLine(channels, channel);
    const std::size_t afterNumber = line.find(' ');
    return afterNumber == std::string::npos ? line : line.substr(afterNumber + 1);
}

// Appends this channel's differences. A channel in use on one side only gives a single difference
// showing the whole channel; otherwise each differing known field gives one difference; failing
// that, each differing side record gives one.
void CompareChannel(const ChannelStore& before, const ChannelStore& after, int channel,
                    std::vector<DocumentDifference>& out)
{
    const auto sideDiffers = [&](ChannelSide side) {
        return before.Record(channel, side) != after.Record(channel, side);
    };
    // Equal records on both sides mean every field is equal too, so no field is read.
    if (!sideDiffers(ChannelSide::Receive) && !sideDiffers(ChannelSide::Transmit))
        return;
    DocumentDifference difference;
    difference.place = DocumentDifference::Place::Channel;
    difference.channel = channel;
    // Listing each field against an empty channel would repeat the whole channel field by field.
    // Instead one difference holds the channel's print-out words, with item left empty, so
    // LineSentence uses kChannelPlace.
    if (before.InUse(channel) != after.InUse(channel)) {
        // Set because the print-out words include the channel name's bytes.
        difference.documentBytes = true;
        difference.before = Shown(before.InUse(channel) ? ChannelWords(before, channel) : std::string());
        difference.after = Shown(after.InUse(channel) ? ChannelWords(after, channel) : std::string());
        out.push_back(std::move(difference));
        return;
    }
    // Remembers the count so the record fallback below runs only when the field loop added nothing
    // for this channel.
    const std::size_t found = out.size();
    for (const ComparedField& compared : kComparedFields) {
        const std::string storedBefore = before.GetField(channel, compared.field);
        const std::string storedAfter = after.GetField(channel, compared.field);
        if (storedBefore == storedAfter)
            continue;
        // The same difference is reused for each field: place and channel stay, while item,
        // documentBytes, before and after are all set again here.
        difference.item = Say(compared.name);
        // Of the compared fields, only the name carries document bytes; every other value is ASCII
        // words.
        difference.documentBytes = compared.field == ChannelField::Name;
        difference.before = compared.words(before, channel);
        difference.after = compared.words(after, channel);
        // Passed by value, so the copy is pushed and `difference` stays free for the next field.
        AddDifference(out, difference, storedBefore, storedAfter);
    }
    if (out.size() != found)
        return;
    // The records differ where no field the program knows lies (their lengths, a character beyond the
    // name): the records themselves are the difference.
    for (const ChannelSide side : {ChannelSide::Receive, ChannelSide::Transmit}) {
        if (!sideDiffers(side))
            continue;
        difference.item = Say(side == ChannelSide::Receive ? kReceiveRecordField : kTransmitRecordField);
        // Set because a whole record holds the name's bytes too.
        difference.documentBytes = true;
        difference.before = Shown(before.Record(channel, side));
        difference.after = Shown(after.Record(channel, side));
        out.push_back(difference);
    }
}

// Without the blanks the print-out leaves at the end of some labels and values.
std::string TrimmedEnd(std::string text)
{
    // Only trailing spaces are removed; leading and inner blanks stay.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The stored texts a print row shows: one value, or a DTMF memory's name and code.
std::string StoredRowValue(const MenuStore& menus, int bank, MenuPrintRow at)
{
    // A row that is not a DTMF memory is a single menu value at its menu and sub address.
    const MenuRowInfo& info = MenuRowInfoOf(at.menuRow);
    if (info.kind != MenuRowKind::DtmfMemory)
        return menus.GetMenuValue(bank, MenuAddress{.menu = info.menu, .sub = info.sub});
    // A DTMF memory's name sits at entry dtmfChannel and its code at kDtmfChannels entries further
    // on. Both are joined into one text, so a change in either makes the row differ.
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
            // A row is skipped only when neither document's radio type has it; a row that exists
            // for one of the two types is still compared.
            if (!MenuRowExists(at.menuRow, before.RadioType()) && !MenuRowExists(at.menuRow, after.RadioType()))
                continue;
            const std::string storedBefore = StoredRowValue(before.menus, bank, at);
            const std::string storedAfter = StoredRowValue(after.menus, bank, at);
            // Rows are compared on stored text, not on the print-out, so a change that prints the
            // same still counts and is then shown quoted by AddDifference.
            if (storedBefore == storedAfter)
                continue;
            DocumentDifference row;
            row.place = DocumentDifference::Place::Menu;
            row.bank = bank;
            // The label and values are trimmed so print-out padding does not show, and
            // AddDifference compares the trimmed words when it decides whether to quote.
            row.item = Plain(TrimmedEnd(MenuRowLabel(at.menuRow)));
            row.before = Shown(TrimmedEnd(MenuPrintValue(before.menus, bank, printRow)));
            row.after = Shown(TrimmedEnd(MenuPrintValue(after.menus, bank, printRow)));
            AddDifference(out, std::move(row),
                          storedBefore, storedAfter);
        }
    }
}

}  // namespace

// Builds the place part from the kind of difference, then fills the difference-line sentence with
// the place and both values.
Sentence DocumentDifference::LineSentence(const TextOf& textOf) const
{
    const auto value = [&](const Sentence& shown) {
        // Only plain values of a difference that holds document bytes go through textOf. Values
        // with wording, such as "(empty)", stay as they are, and without a textOf the bytes show
        // as they stand.
        return documentBytes && textOf && shown.wording.empty() ? Plain(textOf(shown.plain)) : shown;
    };
    Sentence place;
    switch (this->place) {
    case Place::Channel: {
        Sentence number = Plain(ChannelNumberText(channel));
        // An empty item marks a whole-channel difference, which names only the channel.
        place = item.Empty() ? Say(kChannelPlace, {std::move(number)})
                             : Say(kChannelFieldPlace, {std::move(number), item});
        break;
    }
    // Bank 0 reads as Menu A; any other bank reads as Menu B.
    case Place::Menu: place = Say(bank == 0 ? kMenuAPlace : kMenuBPlace, {item}); break;
    case Place::Comment: place = Say(kCommentPlace); break;
    }
    return Say(kDifferenceLine, {std::move(place), value(before), value(after)});
}

std::string DocumentDifference::Line(const TextOf& textOf) const { return English(LineSentence(textOf)); }

std::vector<DocumentDifference> CompareDocuments(const Document& before, const Document& after,
                                                 ComparedParts parts)
{
    std::vector<DocumentDifference> differences;
    // The comment is checked first so it leads the list, and it is skipped entirely when the parts
    // leave it out.
    if (parts.comment && before.Comment() != after.Comment()) {
        DocumentDifference& comment = differences.emplace_back();
        comment.place = DocumentDifference::Place::Comment;
        comment.before = Shown(before.Comment());
        comment.after = Shown(after.Comment());
        // The comment holds the document's bytes, so its plain values go through textOf.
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
    // Exactly one line per difference, so the size is known in advance.
    lines.reserve(differences.size());
    for (const DocumentDifference& difference : differences)
        lines.push_back(difference.Line(textOf));
    return lines;
}

}  // namespace larkspur
