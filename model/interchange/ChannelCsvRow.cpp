#include "model/interchange/ChannelCsvRow.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "model/channeleditor/EditorArrangement.h"
#include "model/channeleditor/EditorSave.h"
#include "model/interchange/ChannelCsvValues.h"
#include "model/interchange/CsvRowImport.h"
#include "model/interchange/NameText.h"
#include "model/memory/ChannelStore.h"
#include "model/memory/ChannelTables.h"
#include "model/radiotype/RadioType.h"

namespace larkspur {

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

namespace csvrow {

namespace {

// Where the 1200 MHz band starts in the band rules: below it the unit is not needed.
constexpr std::int64_t kUnit1200FromHz = 1'000'000'000;


}  // namespace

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

}  // namespace csvrow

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
    return csvrow::RowImport(header, record, inputs).Run(taken);
}

}  // namespace larkspur
