/*
 * Applies the ticked fields of a BulkChange to each selected channel in use by loading it into an
 * EditorState, passing each field through the channel editor's own store functions and saving the
 * state back to the channel's two records. ChangeChannels sorts the selection and drops
 * duplicates, passes over out-of-range numbers and counts empty channels. ChangeChannel turns away
 * a channel whose current contents the editor's OK would already correct, then tries the fields in
 * kFieldOrder. It rolls the state back to its copy from before a field whenever that field is
 * refused, rounded, sends Reverse out of band or draws a save objection. Records are written only
 * when they differ from the stored ones; the session overload works on a copy of the store and
 * hands it over as one step.
 */
#include "model/channeleditor/ChannelBulkChange.h"

#include <algorithm>
#include <utility>

#include "model/channeleditor/EditorArrangement.h"
#include "model/channeleditor/EditorFields.h"
#include "model/channeleditor/EditorLoad.h"
#include "model/channeleditor/EditorReactions.h"
#include "model/channeleditor/EditorSave.h"
#include "model/document/Document.h"
#include "model/edit/DocumentRuleInputs.h"
#include "model/history/EditStep.h"
#include "model/memory/ChannelTables.h"
#include "model/session/DocumentSession.h"

namespace larkspur {

namespace {

// Mode comes before Step so that the step is looked up in the new mode's list, and Shift and
// Offset come before Reverse; each channel's entries in `kept` follow this order.
constexpr BulkField kFieldOrder[] = {BulkField::Mode,    BulkField::Step,    BulkField::Shift,
                                     BulkField::Offset,  BulkField::Reverse, BulkField::Tone,
                                     BulkField::DcsCode, BulkField::Group,   BulkField::LockOut};

// A field counts as ticked when its optional holds a value; toneIndex has no optional of its own
// and is read only together with Tone.
bool Ticked(const BulkChange& change, BulkField field)
{
    switch (field) {
    case BulkField::Mode: return change.mode.has_value();
    case BulkField::Step: return change.step.has_value();
    case BulkField::Shift: return change.shift.has_value();
    case BulkField::Offset: return change.offset.has_value();
    case BulkField::Reverse: return change.reverse.has_value();
    case BulkField::Tone: return change.tone.has_value();
    case BulkField::DcsCode: return change.dcsCode.has_value();
    case BulkField::Group: return change.group.has_value();
    case BulkField::LockOut: return change.lockOut.has_value();
    }
    return false;
}

// Maps a shift to the button whose visibility decides whether the shift is offered; SpecialMinus
// is decided by the SpecialShift button.
EditorControl ShiftControl(ShiftChoice shift)
{
    switch (shift) {
    case ShiftChoice::Simplex: return EditorControl::Simplex;
    case ShiftChoice::Plus: return EditorControl::PlusShift;
    case ShiftChoice::Minus: return EditorControl::MinusShift;
    case ShiftChoice::SpecialMinus: return EditorControl::SpecialShift;
    case ShiftChoice::Split: return EditorControl::Split;
    }
    return EditorControl::Simplex;
}

// Whether the editor offers `shift` for the channel as it stands: its button shown (and enabled).
bool ShiftOffered(const EditorState& state, ShiftChoice shift)
{
    if (!state.arrangement.Shown(ShiftControl(shift)))
        return false;
    // SpecialMinus also needs its button enabled; every other shift needs only its button shown.
    return shift != ShiftChoice::SpecialMinus || state.arrangement.specialShiftEnabled;
}

// One channel in the editor's state, taking the ticked values one field at a time.
class ChannelChange {
public:
    // Holds references only, so the state and inputs must outlive this object.
    ChannelChange(EditorState& state, const FrequencyRuleInputs& inputs) : state_(state), inputs_(inputs) {}

    // The field's value put in as the user would choose it; the refusal when the channel cannot take it
    // at all. The editor's notices of the reactions are gathered in Notices().
    std::optional<BulkRefusal> Apply(BulkField field, const BulkChange& change)
    {
        // Cleared on each call so that Notices() covers only the field just applied, which
        // ChangeChannel checks right after.
        notices_ = {};
        switch (field) {
        case BulkField::Mode: return ChooseMode(*change.mode);
        case BulkField::Step: return ChooseStep(*change.step);
        case BulkField::Shift:
            // Keeping the shift the channel already has is accepted even when its button is
            // hidden; only a different shift must be offered.
            if (*change.shift != state_.shift && !ShiftOffered(state_, *change.shift))
                return BulkRefusal::ShiftNotOffered;
            return Store(EditorField::Shift, static_cast<int>(*change.shift));
        case BulkField::Offset:
            // Never refused here: the text is normalized as the offset box does it, and an offset
            // that breaks the channel is caught by SaveObjection in ChangeChannel.
            state_.offset = NormalizeOffset(FieldText(FieldEntry(EditorField::Offset), *change.offset));
            return std::nullopt;
        case BulkField::Reverse:
            // Only switching Reverse on for a channel without it needs the Reverse control shown;
            // switching it off, or keeping it on, goes straight to Store.
            if (*change.reverse && !state_.reverse && !state_.arrangement.Shown(EditorControl::Reverse))
                return BulkRefusal::ReverseNotOffered;
            return Store(EditorField::Reverse, *change.reverse ? 1 : 0);
        case BulkField::Tone: return ChooseTone(*change.tone, change.toneIndex);
        case BulkField::DcsCode: return Store(EditorField::DcsCode, *change.dcsCode);
        case BulkField::Group: return Store(EditorField::Group, *change.group);
        case BulkField::LockOut: return Store(EditorField::LockOut, *change.lockOut ? 1 : 0);
        }
        return std::nullopt;
    }

    const EditorNotices& Notices() const { return notices_; }

private:
    // A value outside the field's accepted values is refused before the state is touched; notices
    // are OR-ed so that two stores in one Apply (receive and transmit mode) add up.
    std::optional<BulkRefusal> Store(EditorField field, int value)
    {
        const EditorFieldEntry& fieldEntry = FieldEntry(field);
        if (!FieldAccepts(fieldEntry, state_, value))
            return BulkRefusal::ValueNotOffered;
        const EditorNotices notices = StoreFieldNumber(state_, fieldEntry, value, inputs_);
        notices_.rounded = notices_.rounded || notices.rounded;
        notices_.invalidReverse = notices_.invalidReverse || notices.invalidReverse;
        return std::nullopt;
    }

    // A split channel transmits in the mode it receives in once both are set together.
    std::optional<BulkRefusal> ChooseMode(int mode)
    {
        // When the receive mode is refused the transmit mode is not tried; a transmit refusal
        // after a stored receive mode is undone by ChangeChannel's rollback.
        std::optional<BulkRefusal> refusal = Store(EditorField::RxMode, mode);
        if (!refusal && state_.shift == ShiftChoice::Split)
            refusal = Store(EditorField::TxMode, mode);
        return refusal;
    }

    std::optional<BulkRefusal> ChooseStep(const std::string& label)
    {
        // Gives the label's position in one step list by exact text match, since the same label
        // sits at different positions in the two lists.
        const auto place = [&label](StepListKind kind) -> std::optional<int> {
            const std::vector<std::string> labels = StepListLabels(kind);
            const auto found = std::find(labels.begin(), labels.end(), label);
            if (found == labels.end())
                return std::nullopt;
            return static_cast<int>(found - labels.begin());
        };
        // Read after Mode was applied, so these are the lists of the channel's new mode.
        const std::optional<int> rx = place(state_.rxSteps);
        const std::optional<int> tx = place(state_.txSteps);
        const bool split = state_.shift == ShiftChoice::Split;
        // Refused when the receive list lacks the label, or when a split channel's transmit list
        // lacks it; a channel that is not split ignores the transmit list.
        if (!rx || (split && !tx))
            return BulkRefusal::StepNotForMode;
        std::optional<BulkRefusal> refusal = Store(EditorField::RxStep, *rx);
        if (!refusal && split)
            refusal = Store(EditorField::TxStep, *tx);
        return refusal;
    }

    std::optional<BulkRefusal> ChooseTone(ToneKind kind, int toneIndex)
    {
        // The tone kind is stored first, then toneIndex goes to ToneFrequency for Tone or to
        // CtcssFrequency for CTCSS; other kinds leave toneIndex unused, and an index the chosen
        // list lacks comes back as ValueNotOffered from Store.
        std::optional<BulkRefusal> refusal = Store(EditorField::Tone, static_cast<int>(kind));
        if (!refusal && kind == ToneKind::Tone)
            refusal = Store(EditorField::ToneFrequency, toneIndex);
        if (!refusal && kind == ToneKind::Ctcss)
            refusal = Store(EditorField::CtcssFrequency, toneIndex);
        return refusal;
    }

    EditorState& state_;
    const FrequencyRuleInputs& inputs_;
    EditorNotices notices_;
};

// What the editor's OK would object to in `state`: a frequency moved or Reverse switched off.
std::optional<BulkRefusal> SaveObjection(const EditorState& state, const FrequencyRuleInputs& inputs)
{
    // A state that cannot be saved at all is reported the same way as a rounded one, as a
    // frequency that would move.
    const std::optional<SavedChannel> saved = SaveChannelState(state, inputs);
    if (!saved || saved->rounded)
        return BulkRefusal::FrequencyWouldMove;
    if (saved->reverseInvalid)
        return BulkRefusal::ReverseLeavesBand;
    return std::nullopt;
}

// Changes one channel in use; the fields it cannot take go to `kept`. True when its records changed.
bool ChangeChannel(ChannelStore& channels, int channel, const BulkChange& change,
                   const FrequencyRuleInputs& inputs, std::vector<BulkKept>& kept)
{
    EditorState loaded;
    LoadChannel(loaded, channels, channel, inputs);
    // A channel that the editor's OK would already correct is left to the editor, where the user sees
    // the correction.
    if (SaveObjection(loaded, inputs)) {
        // Only the first ticked field is reported, so a turned-away channel appears once in
        // `kept`; with nothing ticked nothing is reported.
        for (const BulkField field : kFieldOrder) {
            if (Ticked(change, field)) {
                kept.push_back({channel, field, BulkRefusal::NeedsChannelEditor});
                break;
            }
        }
        return false;
    }

    // `loaded` stays as read, for the final comparison that decides whether anything changed.
    EditorState state = loaded;
    ChannelChange channelChange(state, inputs);
    for (const BulkField field : kFieldOrder) {
        if (!Ticked(change, field))
            continue;
        // The snapshot lets a refused field undo every store it made, including a partial one such
        // as a receive mode stored before the transmit mode was refused.
        const EditorState before = state;
        std::optional<BulkRefusal> refusal = channelChange.Apply(field, change);
        // Checks run from the field's own refusal to the rounding and Reverse notices of its
        // stores, and last to a full save of the state with this field in.
        if (!refusal && channelChange.Notices().rounded)
            refusal = BulkRefusal::FrequencyWouldMove;
        if (!refusal && channelChange.Notices().invalidReverse)
            refusal = BulkRefusal::ReverseLeavesBand;
        if (!refusal)
            refusal = SaveObjection(state, inputs);
        if (refusal) {
            state = before;
            kept.push_back({channel, field, *refusal});
        }
    }
    // With nothing ticked, or every ticked field refused, the state equals the loaded one and no
    // save is tried.
    if (state == loaded)
        return false;
    const std::optional<SavedChannel> saved = SaveChannelState(state, inputs);
    // A changed state can still save to the very records already stored; that, or a failed save,
    // does not count as a changed channel.
    if (!saved || (saved->receive == channels.Record(channel, ChannelSide::Receive) &&
                   saved->transmit == channels.Record(channel, ChannelSide::Transmit)))
        return false;
    channels.SetRecord(channel, ChannelSide::Receive, saved->receive);
    channels.SetRecord(channel, ChannelSide::Transmit, saved->transmit);
    return true;
}

}  // namespace

// For example a selection {5, 3, 5, -1} becomes {-1, 3, 5}: -1 is dropped without being counted,
// then 3 and 5 are worked in that order, which keeps `kept` sorted by channel.
BulkChangeResult ChangeChannels(ChannelStore& channels, const std::vector<int>& selection,
                                const BulkChange& change, const FrequencyRuleInputs& inputs)
{
    BulkChangeResult result;
    std::vector<int> ordered = selection;
    std::sort(ordered.begin(), ordered.end());
    ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
    for (const int channel : ordered) {
        if (channel < 0 || channel >= kChannelCount)
            continue;
        if (!channels.InUse(channel)) {
            ++result.emptySkipped;
            continue;
        }
        if (ChangeChannel(channels, channel, change, inputs, result.kept))
            ++result.changed;
    }
    return result;
}

BulkChangeResult ChangeChannels(DocumentSession& session, const std::vector<int>& selection,
                                const BulkChange& change, int selectedMenuBank)
{
    const Document& doc = session.document();
    // Works on a copy so that the document changes only through the session's step below.
    ChannelStore channels = doc.channels;
    BulkChangeResult result =
        ChangeChannels(channels, selection, change, FrequencyRuleInputsOf(doc, selectedMenuBank));
    // The step is applied even when no channel changed; the lambda moves the changed copy into the
    // document, and the step is named by the count of changed channels.
    session.Apply(ChangeChannelsStep(result.changed),
                  [&channels](Document& changed) { changed.channels = std::move(channels); });
    return result;
}

// The SSB list comes first, then each FM/AM label not already seen, so a label in both lists keeps
// its place in the SSB list.
std::vector<std::string> BulkStepLabels()
{
    std::vector<std::string> labels;
    for (const StepListKind kind : {StepListKind::Ssb, StepListKind::FmAm}) {
        for (std::string& label : StepListLabels(kind)) {
            if (std::find(labels.begin(), labels.end(), label) == labels.end())
                labels.push_back(std::move(label));
        }
    }
    return labels;
}

}  // namespace larkspur
