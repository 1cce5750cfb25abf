#include "model/interchange/ChannelCsvRow.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "model/channeleditor/EditorArrangement.h"
#include "model/channeleditor/EditorSave.h"
#include "model/interchange/ChannelCsvValues.h"
#include "model/interchange/NameText.h"
#include "model/memory/ChannelStore.h"
#include "model/memory/ChannelTables.h"
#include "model/radiotype/RadioType.h"

namespace larkspur {

namespace {

// The largest frequency an 11-digit Hz text holds.
constexpr std::int64_t kMaxHz = 99'999'999'999;
// The radio's offsets stop below 60 MHz.
constexpr std::int64_t kOffsetLimitKHz = 60'000;
// Tone values further than this from the radio's tone range are no tones of it (tenths of Hz).
constexpr int kToneSlackTenths = 100;
constexpr int kBurstTenths = 17500;
constexpr int kDefaultToneIndex = 7;  // 88.5 Hz
// Where the 1200 MHz band starts in the band rules: below it the unit is not needed.
constexpr std::int64_t kUnit1200FromHz = 1'000'000'000;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Tenths of a hertz of a ToneTable entry ("88.5Hz" -> 885, "1750Hz" -> 17500).
int ToneTenths(int index)
{
    const std::optional<DecimalValue> value =
        ParseDecimal(ToneName(index).substr(0, ToneName(index).size() - 2), 1, 100'000);
    return value ? static_cast<int>(value->scaled) : 0;
}

std::string ToneHzText(int index)
{
    const std::string name = ToneName(index);
    return name.substr(0, name.size() - 2);
}

const char* ShiftSign(ShiftChoice shift) { return shift == ShiftChoice::Plus ? "+" : "-"; }

// One row turned into the channel editor's state, then into records by the editor's save. A refusal
// ends the row; warnings are kept for a row that is taken.
class RowImport {
public:
    RowImport(const CsvHeader& header, const CsvRecord& record, const FrequencyRuleInputs& inputs)
        : header_(header), record_(record), inputs_(inputs)
    {}

    CsvRowResult Run(const std::map<int, int>& taken);

private:
    std::string_view Field(std::string_view name) const { return header_.Field(record_, name); }
    bool Refuse(std::string reason)
    {
        result_.refusal = std::move(reason);
        return false;
    }
    void Warn(std::string text) { result_.warnings.push_back(std::move(text)); }

    bool ReadLocation(const std::map<int, int>& taken);
    std::optional<int> ReadModeColumn(std::string_view column);
    std::optional<std::int64_t> ReadFrequency(std::string_view column);
    bool CheckUnit1200(std::string_view column, std::int64_t hz);
    bool StepHolds(StepListKind list, int position, int modeIndex, bool transmit) const;
    bool ReadStep(std::string_view column, int modeIndex, bool transmit, int preferredHz, StepListKind& list,
                  int& position);
    bool ReadOffset(std::string_view column);
    bool ReadUsualShift();
    bool ReadShift();
    bool ReadTones();
    std::optional<int> ReadTone(std::string_view column, std::string_view text, bool burstAllowed);
    void ReadName();
    bool ReadFlags();
    bool CheckShiftTransmits();
    bool CheckArrangement();
    bool Save();

    const CsvHeader& header_;
    const CsvRecord& record_;
    const FrequencyRuleInputs& inputs_;
    CsvRowResult result_;

    EditorState state_;
    std::int64_t rxHz_ = 0;
    std::int64_t txHz_ = 0;
    bool hasTx_ = false;  // split or program scan
    ShiftChoice wanted_ = ShiftChoice::Simplex;
    bool reverseWanted_ = false;
    bool keepShift_ = false;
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

// A mode column's mode; a mode the radio lacks but receives as one of its own is taken as that one.
std::optional<int> RowImport::ReadModeColumn(std::string_view column)
{
    const std::string_view text = Trimmed(Field(column));
    if (const std::optional<int> mode = ModeIndexOfCsvName(text))
        return mode;
    if (const std::optional<int> nearest = NearestModeIndexOfCsvName(text)) {
        Warn(std::string(column) + " " + Quoted(text) + " is no mode of the radio: its nearest, " +
             CsvModeName(*nearest) + ", taken");
        return nearest;
    }
    Refuse(text.empty() ? std::string(column) + " is empty" : "the radio has no mode " + Quoted(text));
    return std::nullopt;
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

// A frequency in the 1200 MHz band on a radio set up without its unit: refused, naming the unit.
bool RowImport::CheckUnit1200(std::string_view column, std::int64_t hz)
{
    if (inputs_.unit1200 || hz < kUnit1200FromHz)
        return true;
    FrequencyRuleInputs withUnit = inputs_;
    withUnit.unit1200 = true;
    const std::string text = Hz11(hz);
    if (LimitReceiveFrequency(text, BandOf(text, withUnit), state_.rxMode, 0, withUnit).clamped)
        return true;  // outside the 1200 MHz band too: the band rules say so
    result_.needsUnit1200 = true;
    return Refuse(std::string(column) + " " + MHz(hz) +
                  " MHz lies in the 1200 MHz band, which needs the 1200 MHz unit: the radio is set up "
                  "without it");
}

// Whether the step at `position` holds the side's frequencies where they are: the receive frequency
// (and the close edge of a program-scan channel, limited in the open edge's band), or the transmit
// frequency of a split.
bool RowImport::StepHolds(StepListKind list, int position, int modeIndex, bool transmit) const
{
    if (StepListKindFor(modeIndex) != list)
        return false;
    const auto holds = [&](std::int64_t hz, int band, bool transmitLimits) {
        const std::string text = Hz11(hz);
        const LimitedFrequency limited = transmitLimits
                                             ? LimitTransmitFrequency(text, band, modeIndex, position, inputs_)
                                             : LimitReceiveFrequency(text, band, modeIndex, position, inputs_);
        return limited.frequency == text;
    };
    if (transmit)
        return holds(txHz_, BandOf(Hz11(txHz_), inputs_), true);
    const int band = BandOf(Hz11(rxHz_), inputs_);
    return holds(rxHz_, band, false) && (!IsProgramScanChannel(state_.channel) || holds(txHz_, band, false));
}

// The step of `column` in the mode's list. A frequency the radio can be tuned to is never moved for a
// step: a step that does not hold it gives way to the nearest step of the list that does, with a
// warning naming both. An empty column takes `preferredHz` (0: none) where it holds, else the first step
// that holds the frequency. Only where no step holds it does the save move the frequency onto the raster.
bool RowImport::ReadStep(std::string_view column, int modeIndex, bool transmit, int preferredHz,
                         StepListKind& list, int& position)
{
    list = StepListKindFor(modeIndex);
    const std::vector<int> sizes = StepSizesHz(list);
    const std::string_view text = Trimmed(Field(column));
    std::optional<DecimalValue> value;
    if (!text.empty()) {
        value = ParseDecimal(text, 3, 100'000'000);
        if (!value)
            return Refuse(std::string(column) + " " + Quoted(text) + " is not a step in kHz");
    }
    std::optional<std::int64_t> wanted;
    if (value)
        wanted = value->scaled;
    else if (preferredHz > 0)
        wanted = preferredHz;

    std::vector<int> holding;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (StepHolds(list, static_cast<int>(i), modeIndex, transmit))
            holding.push_back(static_cast<int>(i));
    const auto distance = [&](int i) { return std::llabs(sizes[static_cast<std::size_t>(i)] - *wanted); };
    const auto nearestOf = [&](const std::vector<int>& candidates) {
        return *std::min_element(candidates.begin(), candidates.end(),
                                 [&](int a, int b) { return distance(a) < distance(b); });
    };
    if (!wanted) {
        position = holding.empty() ? 0 : holding.front();
        return true;
    }
    std::vector<int> all(sizes.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    const int nearestSize = nearestOf(all);
    const bool exact = sizes[static_cast<std::size_t>(nearestSize)] == *wanted && !(value && value->cut);
    position = holding.empty() ? nearestSize : nearestOf(holding);
    if (!value)
        return true;  // a preference of the import's own, not a value of the row
    const std::string taken = KiloHertzText(sizes[static_cast<std::size_t>(position)]) + " kHz taken";
    const std::string frequencies = transmit ? MHz(txHz_) + " MHz"
                                    : IsProgramScanChannel(state_.channel)
                                        ? MHz(rxHz_) + " MHz and ScanEnd " + MHz(txHz_) + " MHz"
                                        : MHz(rxHz_) + " MHz";
    if (exact && position != nearestSize)
        Warn(std::string(column) + " " + std::string(text) + " kHz does not fit " + frequencies + ": the " +
             CsvModeName(modeIndex) + " step " + taken);
    else if (!exact)
        Warn(std::string(column) + " " + std::string(text) + " kHz is no step of " + CsvModeName(modeIndex) +
             ": " + taken);
    return true;
}

// An offset the radio holds: multiples of 50 kHz below 60 MHz. One beyond is refused, never shrunk; one
// off the 50 kHz raster is moved onto it with a warning.
bool RowImport::ReadOffset(std::string_view column)
{
    const std::string_view text = Trimmed(Field(column));
    if (text.empty())
        return true;  // the editor's default offset
    const std::optional<DecimalValue> value = ParseDecimal(text, 6, kMaxHz);
    if (!value)
        return Refuse(std::string(column) + " " + Quoted(text) + " is not an offset in MHz");
    const std::int64_t kHz = value->scaled / 1000;
    if (kHz >= kOffsetLimitKHz)
        return Refuse(std::string(column) + " " + std::string(text) +
                      " MHz is more than the radio's largest offset, 59.950000 MHz");
    state_.offset = std::to_string(kHz);
    const std::string normalized = NormalizeOffset(state_.offset);
    if (value->scaled % 1000 != 0 || normalized != state_.offset)
        Warn(std::string(column) + " " + std::string(text) + " MHz moved to " + OffsetMHzText(normalized) +
             " MHz (the radio's offsets are multiples of 50 kHz below 60 MHz)");
    state_.offset = normalized;
    return true;
}

// "+" or "-" without an Offset: the band's usual shift for the market, warned, or refused where the
// band has none.
bool RowImport::ReadUsualShift()
{
    const int usual = UsualShiftKHz(BandOf(Hz11(rxHz_), inputs_), inputs_.marketCode);
    const std::string what = "Duplex " + Quoted(ShiftSign(wanted_)) + " without Offset";
    if (usual == 0)
        return Refuse(what + ": repeaters at " + MHz(rxHz_) + " MHz use no one usual shift");
    state_.offset = std::to_string(usual);
    Warn(what + ": the usual shift here, " + OffsetMHzText(state_.offset) + " MHz, taken");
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
    const std::optional<bool> keep = ParseFlag(Field("KeepShift"));
    if (!keep)
        return Refuse("KeepShift " + Quoted(Field("KeepShift")) + " is neither Y nor empty");
    keepShift_ = *keep;
    if (duplex.empty()) {
        wanted_ = ShiftChoice::Simplex;
        return ReadOffset("Offset");
    }
    if (duplex == "+" || duplex == "-") {
        wanted_ = duplex == "+" ? ShiftChoice::Plus : ShiftChoice::Minus;
        const int shiftKHz = SpecialShiftKHz(BandOf(Hz11(rxHz_), inputs_));
        if (*special && (!IsEMarket(inputs_.marketCode) || shiftKHz == 0)) {
            // Duplex and Offset say the same shift plainly.
            const std::string_view kept = Trimmed(Field("ShiftOffset"));
            Warn("SpecialShift Y: the radio has no special shift " +
                 std::string(IsEMarket(inputs_.marketCode) ? "in this band" : "in its market version") +
                 ": taken as Duplex \"-\" with Offset" +
                 (kept.empty() ? std::string() : ", ShiftOffset " + std::string(kept) + " not taken"));
        } else if (*special) {
            wanted_ = ShiftChoice::SpecialMinus;
            const std::optional<DecimalValue> offset = ParseDecimal(Field("Offset"), 6, kMaxHz);
            if (!offset || offset->scaled != std::int64_t{shiftKHz} * 1000)
                return Refuse("the special shift here is " + OffsetMHzText(std::to_string(shiftKHz)) +
                              " MHz, Offset says " + Quoted(Trimmed(Field("Offset"))));
            return ReadOffset("ShiftOffset");
        }
        if (Trimmed(Field("Offset")).empty())
            return ReadUsualShift();
        return ReadOffset("Offset");
    }
    if (duplex == "split") {
        if (IsProgramScanChannel(state_.channel))
            return Refuse("a program-scan channel (290-299) has no split");
        wanted_ = ShiftChoice::Split;
        const std::optional<std::int64_t> tx = ReadFrequency("Offset");
        if (!tx || !CheckUnit1200("the transmit frequency", *tx))
            return false;
        txHz_ = *tx;
        hasTx_ = true;
        if (Trimmed(Field("TxMode")).empty()) {
            state_.txMode = state_.rxMode;
        } else if (const std::optional<int> txMode = ReadModeColumn("TxMode")) {
            state_.txMode = *txMode;
        } else {
            return false;
        }
        // Without a transmit step of its own, the transmit side keeps the receive step where it holds.
        const int receiveStep = StepListKindFor(state_.txMode) == state_.rxSteps
                                    ? StepSizesHz(state_.rxSteps)[static_cast<std::size_t>(state_.rxStep)]
                                    : 0;
        if (!ReadStep("TxStep", state_.txMode, true, receiveStep, state_.txSteps, state_.txStep))
            return false;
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
    if (tenths < ToneTenths(0) - kToneSlackTenths || tenths > ToneTenths(kCtcssCount - 1) + kToneSlackTenths) {
        Refuse(std::string(column) + " " + std::string(text) + " Hz is no tone of the radio");
        return std::nullopt;
    }
    int nearest = 0;
    for (int i = 1; i < kCtcssCount; ++i)
        if (std::llabs(ToneTenths(i) - tenths) < std::llabs(ToneTenths(nearest) - tenths))
            nearest = i;
    if (ToneTenths(nearest) != tenths || value->cut)
        Warn(std::string(column) + " " + std::string(text) + " Hz is no tone of the radio: " +
             ToneHzText(nearest) + " Hz taken");
    return nearest;
}

bool RowImport::ReadTones()
{
    const std::string_view toneText = Trimmed(Field("Tone"));
    const std::string tone = Lowered(toneText);
    if (tone.empty())
        state_.tone = ToneKind::None;
    else if (tone == "tone")
        state_.tone = ToneKind::Tone;
    else if (tone == "tsql")
        state_.tone = ToneKind::Ctcss;
    else if (tone == "dtcs")
        state_.tone = ToneKind::Dcs;
    else if (tone == "tsql-r" || tone == "dtcs-r" || tone == "cross")
        return Refuse("the radio has no tone mode " + Quoted(toneText));
    else
        return Refuse("Tone " + Quoted(toneText) + " is none of \"\", \"Tone\", \"TSQL\", \"DTCS\"");

    // A list with only one of the two tone columns uses it for both.
    const bool hasR = header_.Has("rToneFreq"), hasC = header_.Has("cToneFreq");
    const char* rColumn = hasR || !hasC ? "rToneFreq" : "cToneFreq";
    const char* cColumn = hasC || !hasR ? "cToneFreq" : "rToneFreq";
    const std::string_view rText = Trimmed(Field(rColumn));
    const std::string_view cText = Trimmed(Field(cColumn));
    const std::optional<int> toneIndex = ReadTone(rColumn, rText, true);
    if (!toneIndex)
        return false;
    state_.toneIndex = *toneIndex;
    // The burst borrowed from a lone rToneFreq says nothing about tone squelch: the default stays.
    const bool borrowedBurst = !hasC && state_.toneIndex == static_cast<int>(ToneTable.size()) - 1;
    if (!borrowedBurst) {
        // A value read twice from one column is reported once.
        const std::size_t warned = result_.warnings.size();
        const std::optional<int> ctcssIndex = ReadTone(cColumn, cText, false);
        if (!ctcssIndex)
            return false;
        if (hasR != hasC)
            result_.warnings.resize(warned);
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

    // The radio's tones and tone squelch are for FM alone.
    if (state_.tone != ToneKind::None && state_.rxMode != kModeIndexFm) {
        Warn("Tone " + Quoted(toneText) + " is for FM channels only: not taken for " +
             CsvModeName(state_.rxMode));
        state_.tone = ToneKind::None;
    }
    // A value the row leaves out and its tone needs is the editor's default, said.
    if (state_.tone == ToneKind::Tone && rText.empty())
        Warn("Tone \"Tone\" without " + std::string(rColumn) + ": " + ToneHzText(state_.toneIndex) + " Hz taken");
    if (state_.tone == ToneKind::Ctcss && cText.empty())
        Warn("Tone \"TSQL\" without " + std::string(cColumn) + ": " + ToneHzText(state_.ctcssIndex) +
             " Hz taken");
    if (state_.tone == ToneKind::Dcs && code.empty())
        Warn("Tone \"DTCS\" without DtcsCode: " + DcsName(state_.dcsIndex) + " taken");
    return true;
}

// A name keeps its channel: what the radio cannot show is written with a plain letter or left out.
void RowImport::ReadName()
{
    const std::string_view text = Field("Name");
    const RadioName name = RadioNameOf(text, inputs_.marketCode);
    if (name.notUtf8)
        Warn("Name is not UTF-8 text: read as Windows-1252");
    std::string changes;
    for (const std::string& plain : name.plain)
        changes += (changes.empty() ? "" : ", ") + plain;
    for (const std::string& dropped : name.dropped)
        changes += (changes.empty() ? "" : ", ") + dropped + " left out";
    const std::string shown = Quoted(NameBytesToUtf8(name.bytes, inputs_.marketCode));
    if (!name.dropped.empty() && name.bytes.empty())
        Warn("Name " + Quoted(text) + " holds nothing the radio's names can show (" + changes +
             "): the channel is unnamed");
    else if (!changes.empty())
        Warn("Name " + Quoted(text) + " written as " + shown + " with the radio's letters: " + changes);
    state_.name = name.bytes;
    if (state_.name.size() > kNameBoxLength) {
        state_.name.resize(kNameBoxLength);
        Warn("Name " + Quoted(text) + " cut to " + Quoted(NameBytesToUtf8(state_.name, inputs_.marketCode)));
    }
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

// A repeater shift whose transmit frequency the radio does not transmit on is what a split there would
// be: where the radio only receives, the channel is kept without the shift; elsewhere the row is
// refused, since without the shift the channel would transmit on the repeater's output. A list that
// says KeepShift (this program's own lists) keeps the shift as the radio holds it.
bool RowImport::CheckShiftTransmits()
{
    if (state_.shift != ShiftChoice::Plus && state_.shift != ShiftChoice::Minus &&
        state_.shift != ShiftChoice::SpecialMinus)
        return true;
    const std::int64_t offsetHz = std::int64_t{std::atoi(NormalizeOffset(state_.offset).c_str())} * 1000;
    const std::int64_t txHz = ShiftedTransmitHz(rxHz_, state_.shift, offsetHz, inputs_);
    if (keepShift_ || TransmitsOn(txHz, inputs_))
        return true;
    const std::string shift = state_.shift == ShiftChoice::SpecialMinus
                                  ? std::string("the special shift")
                                  : "Duplex " + Quoted(ShiftSign(state_.shift)) + " with Offset " +
                                        OffsetMHzText(NormalizeOffset(state_.offset)) + " MHz";
    const std::string where = shift + " would transmit on " + MHz(txHz) + " MHz, where the radio does not transmit";
    if (TransmitsOn(rxHz_, inputs_))
        return Refuse(where);
    Warn(where + ": taken as a receive-only channel without the shift");
    state_.shift = ShiftChoice::Simplex;
    ArrangeControls(state_, Hz11(rxHz_), inputs_);
    return true;
}

// The editor's rules decide which shifts a channel offers; a row asking for one it does not offer is
// refused. Reverse that the channel cannot have is switched off with a warning.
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
        if (state_.shift != wanted_ || !shown.Shown(EditorControl::SpecialShift) || !shown.specialShiftEnabled)
            return Refuse("the special shift is only for the E market versions in the 430 and 1200 MHz bands");
        break;
    case ShiftChoice::Simplex: break;
    }
    if (!CheckShiftTransmits())
        return false;
    if (!reverseWanted_)
        return true;
    if (!fm && state_.shift != ShiftChoice::Split) {
        // Hidden beside a mode without shifts; only a split keeps a hidden Reverse, as the editor does.
        state_.reverse = false;
        Warn("Reverse is for FM channels only: switched off for " + CsvModeName(state_.rxMode));
    } else if (!state_.reverse) {
        Warn("Reverse needs a repeater shift: switched off");
    }
    return true;
}

bool RowImport::Save()
{
    const std::optional<SavedChannel> saved = SaveChannelState(state_, inputs_);
    const bool programScan = IsProgramScanChannel(state_.channel);
    if (!saved)
        return Refuse("the frequencies cannot be read");
    if (saved->rxClamped)
        return Refuse("Frequency " + MHz(rxHz_) + " MHz lies outside what the radio covers in " +
                      CsvModeName(state_.rxMode));
    if (saved->txClamped)
        return Refuse(std::string(programScan ? "ScanEnd " : "the transmit frequency ") + MHz(txHz_) +
                      " MHz lies outside what the radio " +
                      (programScan ? "covers in the band of Frequency" : "transmits on"));
    if (saved->rxFrequency != FormatMHz(Hz11(rxHz_)))
        Warn("Frequency " + MHz(rxHz_) + " moved onto the step raster: " + saved->rxFrequency);
    if (hasTx_ && saved->txFrequency != FormatMHz(Hz11(txHz_)))
        Warn(std::string(programScan ? "ScanEnd " : "the transmit frequency ") + MHz(txHz_) +
             " moved onto the step raster: " + saved->txFrequency);
    if (saved->reverseInvalid)
        Warn("Reverse would transmit outside the band: switched off");
    result_.channel = ImportedChannel{record_.line, state_.channel, saved->receive, saved->transmit};
    return true;
}

CsvRowResult RowImport::Run(const std::map<int, int>& taken)
{
    if (record_.tooLong) {
        Refuse("the row is longer than " + std::to_string(kMaxCsvRecordBytes) + " bytes");
        return result_;
    }
    if (record_.unclosedQuote) {
        Refuse("a quoted field is not closed");
        return result_;
    }
    if (!ReadLocation(taken))
        return result_;
    const std::optional<int> mode = ReadModeColumn("Mode");
    if (!mode)
        return result_;
    state_.rxMode = *mode;
    const std::optional<std::int64_t> rx = ReadFrequency("Frequency");
    if (!rx || !CheckUnit1200("Frequency", *rx))
        return result_;
    rxHz_ = *rx;
    state_.rxFrequency = FormatMHz(Hz11(rxHz_));

    const std::string_view scanEnd = Trimmed(Field("ScanEnd"));
    if (IsProgramScanChannel(state_.channel)) {
        if (scanEnd.empty()) {
            txHz_ = rxHz_;
            Warn("program-scan channel without ScanEnd: the close edge is set to Frequency");
        } else {
            const std::optional<std::int64_t> close = ReadFrequency("ScanEnd");
            if (!close)
                return result_;
            txHz_ = *close;
        }
        hasTx_ = true;
        state_.txFrequency = FormatMHz(Hz11(txHz_));
    } else if (!scanEnd.empty()) {
        Warn("ScanEnd is only for the program-scan channels 290-299: not taken");
    }

    if (!ReadStep("TStep", state_.rxMode, false, 0, state_.rxSteps, state_.rxStep))
        return result_;
    state_.txMode = state_.rxMode;
    state_.txSteps = state_.rxSteps;
    state_.txStep = state_.rxStep;
    if (!ReadShift() || !ReadTones())
        return result_;
    ReadName();
    if (!ReadFlags())
        return result_;
    state_.shift = wanted_;
    if (!CheckArrangement())
        return result_;
    Save();
    return result_;
}

}  // namespace

CsvHeader::CsvHeader(const std::vector<std::string>& names)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!Has(Trimmed(names[i])))
            columns_.emplace_back(std::string(Trimmed(names[i])), i);
}

std::optional<std::size_t> CsvHeader::Index(std::string_view name) const
{
    for (const auto& [column, index] : columns_)
        if (EqualIgnoringCase(column, name))
            return index;
    return std::nullopt;
}

std::string_view CsvHeader::Field(const CsvRecord& record, std::string_view name) const
{
    const std::optional<std::size_t> index = Index(name);
    if (!index || *index >= record.fields.size())
        return {};
    return record.fields[*index];
}

CsvRowResult ImportCsvRow(const CsvHeader& header, const CsvRecord& record, const FrequencyRuleInputs& inputs,
                          const std::map<int, int>& taken)
{
    return RowImport(header, record, inputs).Run(taken);
}

}  // namespace larkspur
