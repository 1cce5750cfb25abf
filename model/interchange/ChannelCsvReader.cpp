#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/interchange/ChannelCsv.h"
#include "model/interchange/ChannelCsvValues.h"
#include "model/interchange/CsvTable.h"
#include "model/interchange/NameText.h"
#include "model/memory/ChannelStore.h"
#include "model/memory/ChannelTables.h"
#include "model/memory/EditorArrangement.h"
#include "model/memory/EditorKeyFilters.h"
#include "model/memory/EditorSave.h"

namespace larkspur {

namespace {

// The largest frequency an 11-digit Hz text holds.
constexpr std::int64_t kMaxHz = 99'999'999'999;
// Tone values further than this from the radio's tone range are no tones of it (tenths of Hz).
constexpr int kToneSlackTenths = 100;
constexpr int kBurstTenths = 17500;
constexpr int kDefaultToneIndex = 7;  // 88.5 Hz

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Hz11(std::int64_t hz)
{
    std::string text = std::to_string(hz);
    text.insert(0, 11 - std::min<std::size_t>(11, text.size()), '0');
    return text;
}

std::string MHz(std::int64_t hz) { return FormatMHz(Hz11(hz)); }

// Tenths of a hertz of a ToneTable entry ("88.5Hz" -> 885, "1750Hz" -> 17500).
int ToneTenths(int index)
{
    const std::optional<DecimalValue> value =
        ParseDecimal(ToneName(index).substr(0, ToneName(index).size() - 2), 1, 100'000);
    return value ? static_cast<int>(value->scaled) : 0;
}

// The columns of the header: each name once, letter case and blanks ignored.
class Header {
public:
    explicit Header(const std::vector<std::string>& names)
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::string name = Lowered(Trimmed(names[i]));
            index_.emplace(std::move(name), i);  // the first of two equal names counts
        }
    }
    bool Has(std::string_view name) const { return index_.count(Lowered(name)) > 0; }
    std::string_view Field(const CsvRecord& record, std::string_view name) const
    {
        const auto found = index_.find(Lowered(name));
        if (found == index_.end() || found->second >= record.fields.size())
            return {};
        return record.fields[found->second];
    }

private:
    std::map<std::string, std::size_t> index_;
};

// One row turned into the channel editor's state, then into records by the editor's save. A refusal
// ends the row; warnings are kept for a row that is taken.
class RowImport {
public:
    RowImport(const Header& header, const CsvRecord& record, const FrequencyRuleInputs& inputs)
        : header_(header), record_(record), inputs_(inputs)
    {}

    // The channel, or nullopt with `Refusal()` set.
    std::optional<ImportedChannel> Run(const std::map<int, int>& taken);
    const std::string& Refusal() const { return refusal_; }
    const std::vector<std::string>& Warnings() const { return warnings_; }

private:
    std::string_view Field(std::string_view name) const { return header_.Field(record_, name); }
    bool Refuse(std::string reason)
    {
        refusal_ = std::move(reason);
        return false;
    }
    void Warn(std::string text) { warnings_.push_back(std::move(text)); }

    bool ReadLocation(const std::map<int, int>& taken);
    bool ReadMode();
    std::optional<std::int64_t> ReadFrequency(std::string_view column);
    bool ReadStep(std::string_view column, int modeIndex, std::int64_t hz, StepListKind& list, int& position);
    bool ReadOffset(std::string_view column);
    bool ReadShift();
    bool ReadTones();
    std::optional<int> ReadTone(std::string_view column, std::string_view text, bool burstAllowed);
    bool ReadName();
    bool ReadFlags();
    bool CheckArrangement();
    std::optional<ImportedChannel> Save();

    const Header& header_;
    const CsvRecord& record_;
    const FrequencyRuleInputs& inputs_;
    std::string refusal_;
    std::vector<std::string> warnings_;

    EditorState state_;
    std::int64_t rxHz_ = 0;
    std::int64_t txHz_ = 0;
    bool hasTx_ = false;  // split or program scan
    ShiftChoice wanted_ = ShiftChoice::Simplex;
    bool reverseWanted_ = false;
};

bool RowImport::ReadLocation(const std::map<int, int>& taken)
{
    const std::string_view text = Trimmed(Field("Location"));
    const std::optional<DecimalValue> value = ParseDecimal(text, 0, 999'999);
    if (!value || text.find('.') != std::string_view::npos)
        return Refuse("Location " + Quoted(text) + " is not a channel number");
    if (value->scaled >= kChannelCount)
        return Refuse("Location " + std::string(text) + " is outside the channels 0-299");
    state_.channel = static_cast<int>(value->scaled);
    if (const auto before = taken.find(state_.channel); before != taken.end())
        return Refuse("channel " + std::to_string(state_.channel) + " is given on line " +
                      std::to_string(before->second) + " already");
    return true;
}

bool RowImport::ReadMode()
{
    const std::string_view text = Trimmed(Field("Mode"));
    if (text.empty())
        return Refuse("Mode is empty");
    const std::optional<int> mode = ModeIndexOfCsvName(text);
    if (!mode)
        return Refuse("the radio has no mode " + Quoted(text));
    state_.rxMode = *mode;
    return true;
}

std::optional<std::int64_t> RowImport::ReadFrequency(std::string_view column)
{
    const std::string_view text = Trimmed(Field(column));
    const std::optional<DecimalValue> value = ParseDecimal(text, 6, kMaxHz);
    if (!value) {
        Refuse(std::string(column) + " " + Quoted(text) + " is not a frequency in MHz");
        return std::nullopt;
    }
    if (value->cut)
        Warn(std::string(column) + " " + std::string(text) + " cut to whole hertz: " + MHz(value->scaled));
    return value->scaled;
}

// The step of `column` in the mode's list; an empty column takes the first step whose raster holds
// the frequency, a size the list lacks the nearest one.
bool RowImport::ReadStep(std::string_view column, int modeIndex, std::int64_t hz, StepListKind& list,
                         int& position)
{
    list = StepListKindFor(modeIndex);
    const std::vector<int> sizes = StepSizesHz(list);
    const std::string_view text = Trimmed(Field(column));
    if (text.empty()) {
        position = 0;
        if (list == StepListKind::FmAm)
            for (std::size_t i = 0; i < sizes.size(); ++i)
                if (hz % sizes[i] == 0) {
                    position = static_cast<int>(i);
                    break;
                }
        return true;
    }
    const std::optional<DecimalValue> value = ParseDecimal(text, 3, 100'000'000);
    if (!value)
        return Refuse(std::string(column) + " " + Quoted(text) + " is not a step in kHz");
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < sizes.size(); ++i)
        if (std::llabs(sizes[i] - value->scaled) < std::llabs(sizes[nearest] - value->scaled))
            nearest = i;
    position = static_cast<int>(nearest);
    if (sizes[nearest] != value->scaled || value->cut)
        Warn(std::string(column) + " " + std::string(text) + " kHz is no step of " + CsvModeName(modeIndex) +
             ": " + KiloHertzText(sizes[nearest]) + " kHz taken");
    return true;
}

bool RowImport::ReadOffset(std::string_view column)
{
    const std::string_view text = Trimmed(Field(column));
    if (text.empty())
        return true;  // the editor's default offset
    const std::optional<DecimalValue> value = ParseDecimal(text, 6, kMaxHz);
    if (!value)
        return Refuse(std::string(column) + " " + Quoted(text) + " is not an offset in MHz");
    const std::int64_t kHz = std::min<std::int64_t>(value->scaled / 1000, 99'999);
    state_.offset = std::to_string(kHz);
    const std::string normalized = NormalizeOffset(state_.offset);
    if (value->scaled % 1000 != 0 || normalized != state_.offset || value->scaled / 1000 > 99'999)
        Warn(std::string(column) + " " + std::string(text) + " MHz moved to " + OffsetMHzText(normalized) +
             " MHz (the radio's offsets are multiples of 50 kHz below 60 MHz)");
    state_.offset = normalized;
    return true;
}

bool RowImport::ReadShift()
{
    const std::string duplex = Lowered(Trimmed(Field("Duplex")));
    const std::optional<bool> special = ParseFlag(Field("SpecialShift"));
    if (!special)
        return Refuse("SpecialShift " + Quoted(Field("SpecialShift")) + " is neither Y nor empty");
    if (*special && duplex != "-")
        return Refuse("SpecialShift Y needs Duplex \"-\"");
    const bool programScan = IsProgramScanChannel(state_.channel);
    if (duplex.empty()) {
        wanted_ = ShiftChoice::Simplex;
        return ReadOffset("Offset");
    }
    if (duplex == "+" || duplex == "-") {
        if (!*special) {
            wanted_ = duplex == "+" ? ShiftChoice::Plus : ShiftChoice::Minus;
            return ReadOffset("Offset");
        }
        wanted_ = ShiftChoice::SpecialMinus;
        const int shiftKHz = SpecialShiftKHz(BandOf(Hz11(rxHz_), inputs_));
        const std::optional<DecimalValue> offset = ParseDecimal(Field("Offset"), 6, kMaxHz);
        if (shiftKHz == 0)
            return Refuse("the special shift is only for the 430 and 1200 MHz bands");
        if (!offset || offset->scaled != std::int64_t{shiftKHz} * 1000)
            return Refuse("the special shift here is " + OffsetMHzText(std::to_string(shiftKHz)) +
                          " MHz, Offset says " + Quoted(Trimmed(Field("Offset"))));
        return ReadOffset("ShiftOffset");
    }
    if (duplex == "split") {
        if (programScan)
            return Refuse("a program-scan channel (290-299) has no split");
        wanted_ = ShiftChoice::Split;
        const std::optional<std::int64_t> tx = ReadFrequency("Offset");
        if (!tx)
            return false;
        txHz_ = *tx;
        hasTx_ = true;
        const std::string_view txModeText = Trimmed(Field("TxMode"));
        if (txModeText.empty()) {
            state_.txMode = state_.rxMode;
        } else if (const std::optional<int> txMode = ModeIndexOfCsvName(txModeText)) {
            state_.txMode = *txMode;
        } else {
            return Refuse("the radio has no mode " + Quoted(txModeText));
        }
        // Without a transmit step of its own, the transmit side keeps the receive step.
        if (Trimmed(Field("TxStep")).empty() && StepListKindFor(state_.txMode) == state_.rxSteps) {
            state_.txSteps = state_.rxSteps;
            state_.txStep = state_.rxStep;
        } else if (!ReadStep("TxStep", state_.txMode, txHz_, state_.txSteps, state_.txStep)) {
            return false;
        }
        state_.txFrequency = FormatMHz(Hz11(txHz_));
        return ReadOffset("ShiftOffset");
    }
    if (duplex == "off")
        return Refuse("Duplex \"off\" (no transmit) is not possible on the radio");
    return Refuse("Duplex " + Quoted(Trimmed(Field("Duplex"))) + " is none of \"\", \"+\", \"-\", \"split\"");
}

// A tone column's value as a ToneTable position: the 1750 Hz burst where allowed, otherwise the
// nearest of the 38 tones (with a warning when it is not exact).
std::optional<int> RowImport::ReadTone(std::string_view column, std::string_view text, bool burstAllowed)
{
    text = Trimmed(text);
    if (text.empty())
        return kDefaultToneIndex;
    const std::optional<DecimalValue> value = ParseDecimal(text, 1, 1'000'000);
    if (!value) {
        Refuse(std::string(column) + " " + Quoted(text) + " is not a tone in Hz");
        return std::nullopt;
    }
    const auto tenths = value->scaled;
    if (tenths == kBurstTenths && !value->cut) {
        if (burstAllowed)
            return static_cast<int>(ToneTable.size()) - 1;
        Refuse(std::string(column) + " 1750 Hz: the radio's tone squelch has no 1750 Hz");
        return std::nullopt;
    }
    if (tenths < ToneTenths(0) - kToneSlackTenths ||
        tenths > ToneTenths(kCtcssCount - 1) + kToneSlackTenths) {
        Refuse(std::string(column) + " " + std::string(text) + " Hz is no tone of the radio");
        return std::nullopt;
    }
    int nearest = 0;
    for (int i = 1; i < kCtcssCount; ++i)
        if (std::llabs(ToneTenths(i) - tenths) < std::llabs(ToneTenths(nearest) - tenths))
            nearest = i;
    if (ToneTenths(nearest) != tenths || value->cut) {
        std::string name = ToneName(nearest);
        Warn(std::string(column) + " " + std::string(text) +
             " Hz is no tone of the radio: " + name.substr(0, name.size() - 2) + " Hz taken");
    }
    return nearest;
}

bool RowImport::ReadTones()
{
    const std::string tone = Lowered(Trimmed(Field("Tone")));
    if (tone.empty())
        state_.tone = ToneKind::None;
    else if (tone == "tone")
        state_.tone = ToneKind::Tone;
    else if (tone == "tsql")
        state_.tone = ToneKind::Ctcss;
    else if (tone == "dtcs")
        state_.tone = ToneKind::Dcs;
    else if (tone == "tsql-r" || tone == "dtcs-r" || tone == "cross")
        return Refuse("the radio has no tone mode " + Quoted(Trimmed(Field("Tone"))));
    else
        return Refuse("Tone " + Quoted(Trimmed(Field("Tone"))) +
                      " is none of \"\", \"Tone\", \"TSQL\", \"DTCS\"");

    // A list with only one of the two tone columns uses it for both.
    const bool hasR = header_.Has("rToneFreq"), hasC = header_.Has("cToneFreq");
    const std::string_view rText = hasR || !hasC ? Field("rToneFreq") : Field("cToneFreq");
    const std::string_view cText = hasC || !hasR ? Field("cToneFreq") : Field("rToneFreq");
    const std::optional<int> toneIndex = ReadTone(hasR ? "rToneFreq" : "cToneFreq", rText, true);
    if (!toneIndex)
        return false;
    state_.toneIndex = *toneIndex;
    // The burst borrowed from a lone rToneFreq says nothing about tone squelch: the default stays.
    const bool borrowedBurst = !hasC && state_.toneIndex == static_cast<int>(ToneTable.size()) - 1;
    if (!borrowedBurst) {
        // A value read twice from one column is reported once.
        const std::size_t warned = warnings_.size();
        const std::optional<int> ctcssIndex = ReadTone(hasC ? "cToneFreq" : "rToneFreq", cText, false);
        if (!ctcssIndex)
            return false;
        if (hasR != hasC)
            warnings_.resize(warned);
        state_.ctcssIndex = *ctcssIndex;
    }

    std::string code(Trimmed(Field("DtcsCode")));
    state_.dcsIndex = 0;
    if (!code.empty()) {
        if (code.size() > 3 || code.find_first_not_of("01234567") != std::string::npos)
            return Refuse("DtcsCode " + Quoted(code) + " is not a DCS code");
        code.insert(0, 3 - code.size(), '0');
        const auto found = std::find(DcsCodeTable.begin(), DcsCodeTable.end(), code);
        if (found == DcsCodeTable.end())
            return Refuse("DtcsCode " + code + " is not one of the radio's DCS codes");
        state_.dcsIndex = static_cast<int>(found - DcsCodeTable.begin());
    }
    const std::string polarity = Lowered(Trimmed(Field("DtcsPolarity")));
    if (state_.tone == ToneKind::Dcs && !polarity.empty() && polarity != "nn")
        return Refuse("DtcsPolarity " + Quoted(Trimmed(Field("DtcsPolarity"))) +
                      ": the radio sends and receives DCS in normal polarity only");
    return true;
}

bool RowImport::ReadName()
{
    const std::string_view text = Field("Name");
    std::optional<std::vector<std::uint32_t>> points = DecodeUtf8(text);
    if (!points) {
        Warn("Name is not UTF-8 text: read as Windows-1252");
        points = DecodeWindows1252(text);
    }
    const bool eMarket = IsEMarket(inputs_.marketCode);
    std::string bytes;
    std::string plainNote;
    for (const std::uint32_t cp : *points) {
        const std::optional<unsigned char> byte = Windows1252Byte(cp);
        const int code = byte ? *byte : kNoSingleByte;
        if (code != kNoSingleByte && InsertableCharacter(NameBoxKey(code, inputs_.marketCode))) {
            bytes += static_cast<char>(*byte);
            continue;
        }
        if (const std::optional<char> plain = PlainLetter(cp)) {
            bytes += *plain;
            plainNote += (plainNote.empty() ? "" : ", ") + Utf8Of(cp) + " as " + std::string(1, *plain);
            continue;
        }
        if (cp == ';')
            return Refuse("Name " + Quoted(text) + " holds \";\", which the radio takes as a command end");
        if (cp < 32 || cp == 127 || (cp >= 0x80 && cp < 0xA0))
            return Refuse("Name holds a control character");
        return Refuse("Name " + Quoted(text) + " holds " + Utf8Of(cp) +
                      ", which the radio's names cannot show" +
                      (eMarket ? "" : " (its market version takes ASCII only)"));
    }
    if (!plainNote.empty())
        Warn("Name " + Quoted(text) + " written with the radio's letters: " + plainNote);
    if (bytes.size() > kNameBoxLength) {
        Warn("Name " + Quoted(text) + " cut to " + Quoted(NameBytesToUtf8(bytes.substr(0, kNameBoxLength))));
        bytes.resize(kNameBoxLength);
    }
    state_.name = bytes;
    return true;
}

bool RowImport::ReadFlags()
{
    const std::string skip = Lowered(Trimmed(Field("Skip")));
    if (skip == "s")
        state_.lockOut = true;
    else if (skip == "p")
        Warn("Skip \"P\" (priority) has no place in the radio: the channel is scanned");
    else if (!skip.empty())
        return Refuse("Skip " + Quoted(Trimmed(Field("Skip"))) + " is none of \"\", \"S\"");

    const std::optional<bool> reverse = ParseFlag(Field("Reverse"));
    if (!reverse)
        return Refuse("Reverse " + Quoted(Field("Reverse")) + " is neither Y nor empty");
    reverseWanted_ = *reverse;
    state_.reverse = *reverse;

    const std::string_view group = Trimmed(Field("Group"));
    if (group.size() > 1 || (group.size() == 1 && (group[0] < '0' || group[0] > '9')))
        return Refuse("Group " + Quoted(group) + " is not a memory group 0-9");
    state_.group = group.empty() ? 0 : group[0] - '0';
    return true;
}

// The editor's rules decide which shifts a channel offers; a row asking for one it does not offer is
// refused.
bool RowImport::CheckArrangement()
{
    ArrangeControls(state_, Hz11(rxHz_), inputs_);
    const ControlArrangement& shown = state_.arrangement;
    const bool fm = state_.rxMode == kModeIndexFm;
    switch (wanted_) {
    case ShiftChoice::Split:
        if (state_.shift != ShiftChoice::Split)
            return Refuse("no split at " + MHz(rxHz_) + " MHz: the radio only receives there");
        break;
    case ShiftChoice::Plus:
    case ShiftChoice::Minus:
        if (state_.shift != wanted_ || !fm)
            return Refuse("a repeater shift needs mode FM");
        break;
    case ShiftChoice::SpecialMinus:
        if (!fm)
            return Refuse("a repeater shift needs mode FM");
        if (state_.shift != wanted_ || !shown.Shown(EditorControl::SpecialShift) ||
            !shown.specialShiftEnabled)
            return Refuse(
                "the special shift is only for the E market versions in the 430 and 1200 MHz bands");
        break;
    case ShiftChoice::Simplex: break;
    }
    if (reverseWanted_ && !state_.reverse)
        Warn("Reverse needs a repeater shift: switched off");
    return true;
}

std::optional<ImportedChannel> RowImport::Save()
{
    const std::optional<SavedChannel> saved = SaveChannelState(state_, inputs_);
    const bool programScan = IsProgramScanChannel(state_.channel);
    if (!saved) {
        Refuse("the frequencies cannot be read");
        return std::nullopt;
    }
    if (saved->rxClamped) {
        Refuse("Frequency " + MHz(rxHz_) + " MHz lies outside what the radio covers in " +
               CsvModeName(state_.rxMode));
        return std::nullopt;
    }
    if (saved->txClamped) {
        Refuse(std::string(programScan ? "ScanEnd " : "the transmit frequency ") + MHz(txHz_) +
               " MHz lies outside what the radio " +
               (programScan ? "covers in the band of Frequency" : "transmits on"));
        return std::nullopt;
    }
    if (saved->rxFrequency != FormatMHz(Hz11(rxHz_)))
        Warn("Frequency " + MHz(rxHz_) + " moved onto the step raster: " + saved->rxFrequency);
    if (hasTx_ && saved->txFrequency != FormatMHz(Hz11(txHz_)))
        Warn(std::string(programScan ? "ScanEnd " : "the transmit frequency ") + MHz(txHz_) +
             " moved onto the step raster: " + saved->txFrequency);
    if (saved->reverseInvalid)
        Warn("Reverse would transmit outside the band: switched off");
    return ImportedChannel{record_.line, state_.channel, saved->receive, saved->transmit};
}

std::optional<ImportedChannel> RowImport::Run(const std::map<int, int>& taken)
{
    if (record_.tooLong) {
        Refuse("the row is longer than " + std::to_string(kMaxCsvRecordBytes) + " bytes");
        return std::nullopt;
    }
    if (record_.unclosedQuote) {
        Refuse("a quoted field is not closed");
        return std::nullopt;
    }
    if (!ReadLocation(taken) || !ReadMode())
        return std::nullopt;
    const std::optional<std::int64_t> rx = ReadFrequency("Frequency");
    if (!rx)
        return std::nullopt;
    rxHz_ = *rx;
    state_.rxFrequency = FormatMHz(Hz11(rxHz_));
    if (!ReadStep("TStep", state_.rxMode, rxHz_, state_.rxSteps, state_.rxStep))
        return std::nullopt;
    state_.txMode = state_.rxMode;
    state_.txSteps = state_.rxSteps;
    state_.txStep = state_.rxStep;
    if (!ReadShift() || !ReadTones() || !ReadName() || !ReadFlags())
        return std::nullopt;

    const std::string_view scanEnd = Trimmed(Field("ScanEnd"));
    if (IsProgramScanChannel(state_.channel)) {
        if (scanEnd.empty()) {
            txHz_ = rxHz_;
            Warn("program-scan channel without ScanEnd: the close edge is set to Frequency");
        } else {
            const std::optional<std::int64_t> close = ReadFrequency("ScanEnd");
            if (!close)
                return std::nullopt;
            txHz_ = *close;
        }
        hasTx_ = true;
        state_.txFrequency = FormatMHz(Hz11(txHz_));
    } else if (!scanEnd.empty()) {
        Warn("ScanEnd is only for the program-scan channels 290-299: not taken");
    }
    state_.shift = wanted_;
    if (!CheckArrangement())
        return std::nullopt;
    return Save();
}

bool IsBlank(const CsvRecord& record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return Trimmed(field).empty(); });
}

}  // namespace

std::string CsvNoteText(const CsvNote& note)
{
    return "line " + std::to_string(note.line) + (note.refused ? ": refused: " : ": warning: ") + note.text;
}

bool ChannelCsvImport::AnyRefused() const
{
    return std::any_of(notes.begin(), notes.end(), [](const CsvNote& note) { return note.refused; });
}

ChannelCsvImport ReadChannelCsv(std::istream& in, const FrequencyRuleInputs& inputs)
{
    ChannelCsvImport result;
    CsvRecordReader reader(in, kMaxCsvRecordBytes, kMaxCsvRows + 1);
    CsvRecord record;
    if (!reader.Next(record) || record.tooLong) {
        result.fileError = "the file holds no header line";
        return result;
    }
    const Header header(record.fields);
    if (!header.Has("Location") || !header.Has("Frequency")) {
        result.fileError = "the first line names no Location and Frequency columns: not a channel list";
        return result;
    }
    std::map<int, int> taken;  // channel -> line
    while (reader.Next(record)) {
        if (!record.tooLong && !record.unclosedQuote && IsBlank(record))
            continue;
        RowImport row(header, record, inputs);
        const std::optional<ImportedChannel> channel = row.Run(taken);
        if (!channel) {
            result.notes.push_back(CsvNote{record.line, true, row.Refusal()});
            continue;
        }
        for (const std::string& warning : row.Warnings())
            result.notes.push_back(CsvNote{record.line, false, warning});
        taken.emplace(channel->channel, channel->line);
        result.channels.push_back(*channel);
    }
    if (reader.StoppedAtLimit())
        result.notes.push_back(CsvNote{reader.Line(), true,
                                       "the rows from here on are not read: a channel list has at most " +
                                           std::to_string(kMaxCsvRows) + " rows"});
    return result;
}

void ApplyChannelCsv(const ChannelCsvImport& import, ChannelStore& channels)
{
    for (const ImportedChannel& channel : import.channels) {
        channels.SetRecord(channel.channel, ChannelSide::Receive, channel.receive);
        channels.SetRecord(channel.channel, ChannelSide::Transmit, channel.transmit);
    }
}

}  // namespace larkspur
