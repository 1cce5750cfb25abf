/*
 * Keeps one channel open for editing in an EditorState loaded from the session's document, takes
 * the window's edits field by field, and writes the channel back as one session step on Save. Each
 * edit is checked against its FieldEntry's kind and accepted values, then stored through
 * StoreFieldNumber, whose notices call Changed() and raise the information dialogs.
 * contentsChanged_ is cleared by Load and by a successful Save; moving to another channel by
 * number box, step or key asks through the dialogs whether to save first. storedRxBox_ and
 * storedTxBox_ hold the frequency boxes as last loaded or saved, so Save can tell which moved
 * frequencies the user did not type. Rule inputs are rebuilt from the document and the selected
 * menu bank on every use.
 */
#include "model/channeleditor/ChannelEditorModel.h"

#include <algorithm>
#include <optional>

#include "model/channeleditor/EditorLoad.h"
#include "model/channeleditor/EditorReactions.h"
#include "model/channeleditor/EditorSave.h"
#include "model/channeleditor/FrequencyMoves.h"
#include "model/document/Document.h"
#include "model/edit/DocumentRuleInputs.h"
#include "model/memory/ChannelTables.h"
#include "model/memory/DecimalField.h"

namespace larkspur {

namespace {

// The second modulo is needed because % keeps the sign of a negative channel: -1 wraps to
// kChannelCount - 1 and kChannelCount wraps to 0.
int Wrapped(int channel) { return (channel % kChannelCount + kChannelCount) % kChannelCount; }

std::optional<int> ChannelNumberValue(std::string_view text)
{
    // Text longer than the number box allows is refused before it is converted, as is any value
    // from kChannelCount up.
    if (text.size() > kChannelNumberBoxLength)
        return std::nullopt;
    const std::optional<int> value = DecimalCode(text);
    if (!value || *value >= kChannelCount)
        return std::nullopt;
    return value;
}

}  // namespace

ChannelEditorModel::ChannelEditorModel(DocumentSession& session, std::function<int()> selectedMenuBank,
                                       Dialogs dialogs)
    : session_(session), selectedMenuBank_(std::move(selectedMenuBank)), dialogs_(std::move(dialogs))
{}

FrequencyRuleInputs ChannelEditorModel::RuleInputs() const
{
    // Without a bank callback the rules are taken with bank 0.
    return FrequencyRuleInputsOf(session_.document(), selectedMenuBank_ ? selectedMenuBank_() : 0);
}

void ChannelEditorModel::Inform(const std::string& text) const
{
    if (dialogs_.inform)
        dialogs_.inform(text);
}

void ChannelEditorModel::SetBox(std::string& box, std::string text)
{
    // Changed() runs only when the text really differs, so storing the same text again leaves the
    // edit state as it is.
    if (box != text) {
        box = std::move(text);
        Changed();
    }
}

void ChannelEditorModel::Load(int channel)
{
    // Out-of-range channels are clamped, so -5 loads channel 0.
    LoadChannel(state_, session_.document().channels, std::clamp(channel, 0, kChannelCount - 1),
                RuleInputs());
    // The loaded number becomes the text restored after an invalid entry, and the frequency boxes
    // become the baseline that UntypedMoves compares with.
    state_.lastAcceptedNumber = state_.numberText;
    storedRxBox_ = state_.rxFrequency;
    storedTxBox_ = state_.txFrequency;
    contentsChanged_ = false;
}

bool ChannelEditorModel::EditText(EditorField field, std::string_view text)
{
    const EditorFieldEntry& fieldEntry = FieldEntry(field);
    if (fieldEntry.kind != FieldKind::Text)
        return false;
    std::string stored = FieldText(fieldEntry, text);
    // The channel number box stores no text of its own; its entry may switch to another channel
    // instead.
    if (fieldEntry.reaction == FieldReaction::PickChannel) {
        TakeChannelNumber(stored);
        return true;
    }
    state_.*fieldEntry.text = std::move(stored);
    Changed();
    return true;
}

bool ChannelEditorModel::Choose(EditorField field, int position)
{
    const EditorFieldEntry& fieldEntry = FieldEntry(field);
    // A list position the field does not accept is refused with the state untouched.
    if (fieldEntry.kind != FieldKind::List || !FieldAccepts(fieldEntry, state_, position))
        return false;
    Store(fieldEntry, position);
    return true;
}

bool ChannelEditorModel::SetChecked(EditorField field, bool on)
{
    const EditorFieldEntry& fieldEntry = FieldEntry(field);
    if (fieldEntry.kind != FieldKind::Check)
        return false;
    Store(fieldEntry, on ? 1 : 0);
    return true;
}

bool ChannelEditorModel::SetOption(EditorField field, int option, bool checked)
{
    const EditorFieldEntry& fieldEntry = FieldEntry(field);
    if (fieldEntry.kind != FieldKind::Options || !FieldAccepts(fieldEntry, state_, option))
        return false;
    const int current = fieldEntry.number(state_);
    // Checking stores the option; unchecking clears to 0 only when that option is the current one.
    // With option 2 current, unchecking 3 keeps 2 and unchecking 2 stores 0.
    Store(fieldEntry, checked ? option : (current == option ? 0 : current));
    return true;
}

void ChannelEditorModel::PressEnter(EditorField field)
{
    switch (FieldEntry(field).enter) {
    case EnterAction::Recheck: Recheck(); break;
    case EnterAction::NormalizeOffset: NormalizeOffsetBox(); break;
    case EnterAction::None: break;
    }
}

void ChannelEditorModel::Store(const EditorFieldEntry& fieldEntry, int value)
{
    Tell(StoreFieldNumber(state_, fieldEntry, value, RuleInputs()));
}

void ChannelEditorModel::Tell(const EditorNotices& notices)
{
    if (notices.changed)
        Changed();
    if (notices.invalidFrequency)
        Inform(kInvalidFrequencyNotice);
    if (notices.rounded)
        Inform(kFrequencyRoundedNotice);
    if (notices.invalidReverse)
        Inform(kInvalidReverseNotice);
}

void ChannelEditorModel::NormalizeOffsetBox() { SetBox(state_.offset, NormalizeOffset(state_.offset)); }

void ChannelEditorModel::Recheck() { Tell(RecheckFrequencies(state_, RuleInputs())); }

std::string ChannelEditorModel::UntypedMoves(const SavedChannel& saved, const FrequencyRuleInputs& inputs) const
{
    std::string lines;
    // A side is listed only when the rules moved it while its box still shows what was loaded or
    // last saved, that is, when the user did not type that frequency.
    if (saved.rxRounded && state_.rxFrequency == storedRxBox_)
        lines += "\n" + FrequencyMoveLine(state_.rxFrequency, saved.rxFrequency, saved.rxClamped, inputs);
    if (saved.txRounded && state_.txFrequency == storedTxBox_)
        lines += "\n" + FrequencyMoveLine(state_.txFrequency, saved.txFrequency, saved.txClamped, inputs);
    return lines;
}

bool ChannelEditorModel::Save()
{
    // A channel the radio or a file gave is stored again only when the user changed it: the rules
    // below would rebuild one they do not allow (a band the settings leave out) into another.
    if (!contentsChanged_ && session_.document().channels.InUse(state_.channel))
        return true;
    const FrequencyRuleInputs inputs = RuleInputs();
    const std::optional<SavedChannel> saved = SaveChannelState(state_, inputs);
    // A frequency the rules move although the user did not type it is told first, with Cancel to keep
    // the channel as it was.
    const std::string untyped = saved ? UntypedMoves(*saved, inputs) : std::string();
    // Without a confirm callback a save with untyped moves is cancelled.
    if (!untyped.empty() && !(dialogs_.confirm && dialogs_.confirm(kFrequencyRoundedNotice + untyped)))
        return false;
    // A save that fails on its frequencies still counts as an edit begun: the document is marked
    // changed, with nothing to undo.
    session_.Apply(ChannelStoredStep(state_.channel), [&](Document& doc) {
        if (!saved)
            return;
        doc.channels.SetRecord(state_.channel, ChannelSide::Receive, saved->receive);
        doc.channels.SetRecord(state_.channel, ChannelSide::Transmit, saved->transmit);
    });
    // The boxes show what was stored, and the notices follow the change, never run inside it.
    if (!saved) {
        Inform(kInvalidFrequencyNotice);
        return false;
    }
    SetBox(state_.offset, saved->offset);
    SetBox(state_.rxFrequency, saved->rxFrequency);
    SetBox(state_.txFrequency, saved->txFrequency);
    state_.reverse = saved->reverse;
    storedRxBox_ = state_.rxFrequency;
    storedTxBox_ = state_.txFrequency;
    // Cleared after the SetBox calls above, since those call Changed() when the stored text
    // differs from the boxes.
    contentsChanged_ = false;
    if (saved->reverseInvalid)
        Inform(kInvalidReverseNotice);
    // The rounding notice is left out when the user already confirmed the untyped moves.
    if (saved->rounded && untyped.empty())
        Inform(kFrequencyRoundedNotice);
    return true;
}

bool ChannelEditorModel::MayClose()
{
    if (!contentsChanged_)
        return true;
    // With no question callback, or the answer No, the window closes and the edits are dropped;
    // Yes closes only when the save succeeds.
    if (!dialogs_.askYesNo || !dialogs_.askYesNo(kCloseQuestion))
        return true;
    return Save();
}

ChannelEditorModel::Entry ChannelEditorModel::TakeChannelNumber(std::string_view text)
{
    state_.numberText = text;
    // An empty box keeps the channel shown and loads nothing.
    if (text.empty())
        return Entry::Nothing;
    const std::optional<int> channel = ChannelNumberValue(text);
    if (!channel) {
        Inform(kInvalidChannelNotice);
        state_.numberText = state_.lastAcceptedNumber;
        return Entry::Invalid;
    }
    // Asked only when there are unsaved edits: No, or no question callback, loads the new channel
    // and drops the edits, while Yes loads it only after a successful save.
    if (contentsChanged_ && dialogs_.askYesNo && dialogs_.askYesNo(kChangeChannelQuestion) && !Save()) {
        // The edits stay where they are, on the channel they belong to.
        state_.numberText = std::to_string(state_.channel);
        return Entry::Kept;
    }
    Load(*channel);
    return Entry::Loaded;
}

bool ChannelEditorModel::StepChannel(int delta)
{
    if (contentsChanged_) {
        // No, or no question callback, drops the edits; Yes with a failed save stays on the
        // channel.
        if (!dialogs_.askYesNo || !dialogs_.askYesNo(kChangeChannelQuestion))
            contentsChanged_ = false;
        else if (!Save())
            return false;
    }
    Load(Wrapped(state_.channel + delta));
    return true;
}

void ChannelEditorModel::PressChannelKey(ChannelKey key)
{
    // An emptied number box stands for the channel shown, so unsaved edits are still asked about.
    const std::string text = state_.numberText.empty() ? std::to_string(state_.channel) : state_.numberText;
    const Entry entry = TakeChannelNumber(text);
    // A valid typed number is loaded before the key acts, so with "12" typed while channel 5 is
    // shown, PageUp loads 12 and then 13.
    if (entry == Entry::Kept || entry == Entry::Invalid)
        return;
    switch (key) {
    case ChannelKey::PageUp: Load(Wrapped(state_.channel + 1)); break;
    case ChannelKey::PageDown: Load(Wrapped(state_.channel - 1)); break;
    case ChannelKey::Home: Load(0); break;
    case ChannelKey::End: Load(kChannelCount - 1); break;
    }
}

}  // namespace larkspur
