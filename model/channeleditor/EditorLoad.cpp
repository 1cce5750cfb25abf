/*
 * Fills EditorState from one stored channel, putting defaults in place of fields that are too
 * short, unreadable or out of range. Modes come before the step lists, so each list takes the kind
 * its mode needs, and the shift is settled before ArrangeControls runs. Reverse, the tone
 * settings, group, name and lock-out are read after arranging. The stored values therefore replace
 * whatever ArrangeControls cleared.
 */
#include "model/channeleditor/EditorLoad.h"

#include <optional>
#include <string>
#include <string_view>

#include "model/channeleditor/EditorArrangement.h"
#include "model/memory/ChannelTables.h"
#include "model/memory/DecimalField.h"

namespace larkspur {

namespace {

// The field's value when it lies in [low, high], else the default's.
int ValueOr(std::string_view field, int low, int high, std::string_view fallback)
{
    // For example, Step "12" with range 0..9 fails the test and falls back to the parsed
    // kDefaultStep; an unparseable fallback gives 0.
    const std::optional<int> value = DecimalCode(field);
    if (value && *value >= low && *value <= high)
        return *value;
    return DecimalCode(fallback).value_or(0);
}

std::string FrequencyOrDefault(std::string field)
{
    // Fewer than 11 digits means no usable frequency; a longer field is passed on unchanged.
    return field.size() < 11 ? std::string(kDefaultFrequency) : field;
}

// The box shows at most as many characters as it takes.
std::string BoxText(std::string text, std::size_t length)
{
    if (text.size() > length)
        text.resize(length);
    return text;
}

int ModePosition(std::string_view field)
{
    // Only the first character names the mode; an empty field uses the first character of
    // kDefaultMode.
    return ModeListPosition(field.empty() ? kDefaultMode[0] : field[0]);
}

// A step list shows the stored position when it has one; otherwise nothing is selected.
int StepPosition(StepListKind list, int stored)
{
    // ValueOr already gives 0..9, so only the upper end is checked; for example, a stored 7 on a
    // shorter list gives -1.
    return stored < static_cast<int>(StepListLabels(list).size()) ? stored : -1;
}

ShiftChoice StoredShift(std::string_view field)
{
    // Split is never read from this field; it comes from whether a transmit record exists.
    switch (field.empty() ? '0' : field[0]) {
    case '1': return ShiftChoice::Plus;
    case '2': return ShiftChoice::Minus;
    case '3': return ShiftChoice::SpecialMinus;
    default: return ShiftChoice::Simplex;
    }
}

ToneKind StoredTone(std::string_view field)
{
    switch (field.empty() ? '0' : field[0]) {
    case '1': return ToneKind::Tone;
    case '2': return ToneKind::Ctcss;
    case '3': return ToneKind::Dcs;
    default: return ToneKind::None;
    }
}

// DcsCode is checked as text against "000".."103", as the radio's codes are numbered.
int DcsPosition(std::string_view field)
{
    // The bounds are compared as text: "023" passes and gives position 23, while "104" falls to 0.
    if (field < std::string_view("000") || field > std::string_view("103"))
        return 0;
    return DecimalCode(field).value_or(0);
}

}  // namespace

void LoadChannel(EditorState& state, const ChannelStore& store, int channel,
                 const FrequencyRuleInputs& inputs)
{
    const auto field = [&store, channel](ChannelField f) { return store.GetField(channel, f); };

    state.channel = channel;
    state.numberText = std::to_string(channel);

    // The raw 11-digit frequency, not the formatted box text, is what ArrangeControls later reads
    // the band from.
    const std::string rxHz = FrequencyOrDefault(field(ChannelField::Frequency));
    state.rxFrequency = BoxText(FormatMHz(rxHz), kFrequencyBoxLength);
    state.rxMode = ModePosition(field(ChannelField::Mode));
    std::string offset = field(ChannelField::Offset);
    if (offset.size() < 9)
        offset = kDefaultOffset;
    state.offset = BoxText(OffsetKHz(offset), kOffsetBoxLength);

    state.txFrequency =
        BoxText(FormatMHz(FrequencyOrDefault(field(ChannelField::TxFrequency))), kFrequencyBoxLength);
    state.txMode = ModePosition(field(ChannelField::TxMode));

    // Resets a selection to 0 only when the list kind changes; the stored step overwrites it on
    // the next lines anyway.
    RebuildStepList(state.rxSteps, state.rxStep, state.rxMode);
    RebuildStepList(state.txSteps, state.txStep, state.txMode);
    state.rxStep = StepPosition(state.rxSteps, ValueOr(field(ChannelField::Step), 0, 9, kDefaultStep));
    state.txStep = StepPosition(state.txSteps, ValueOr(field(ChannelField::TxStep), 0, 9, kDefaultTxStep));

    // Program-scan channels never show split, even when a transmit record is present.
    const bool split =
        !store.Record(channel, ChannelSide::Transmit).empty() && !IsProgramScanChannel(channel);
    state.shift = split ? ShiftChoice::Split : StoredShift(field(ChannelField::Shift));

    // This may still change the shift, for example turning Split into Simplex in a receive-only
    // range; it can also clear Reverse, which the next line reloads.
    ArrangeControls(state, rxHz, inputs);

    state.reverse = field(ChannelField::Reverse) == "1";
    state.tone = StoredTone(field(ChannelField::ToneType));
    // Stored tone numbers count from 1 and list positions from 0: ToneNumber 1 becomes position 0.
    state.toneIndex =
        ValueOr(field(ChannelField::ToneNumber), 1, static_cast<int>(ToneTable.size()), kDefaultToneNumber) -
        1;
    state.ctcssIndex = ValueOr(field(ChannelField::CtcssNumber), 1, kCtcssCount, kDefaultCtcssNumber) - 1;
    state.dcsIndex = DcsPosition(field(ChannelField::DcsCode));
    const std::string group = field(ChannelField::Group);
    // The group is not range-checked here; an unreadable field becomes group 0.
    state.group = DecimalCode(group).value_or(0);
    state.name = field(ChannelField::Name);
    state.lockOut = field(ChannelField::LockOut) == "1";
}

}  // namespace larkspur
