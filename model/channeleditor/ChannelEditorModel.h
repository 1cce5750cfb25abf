#pragma once
// The channel editor's behaviour without its window: one memory channel at a time, loaded with the
// defaults for what it lacks, every typed frequency passed through the radio's rules, the controls
// arranged for the channel, and both records rebuilt on save. The dialog forwards each user action
// here and draws State() afterwards; questions and notices go back through Dialogs.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/channeleditor/EditorFields.h"
#include "model/channeleditor/EditorSave.h"
#include "model/channeleditor/EditorReactions.h"
#include "model/channeleditor/EditorState.h"
#include "model/memory/FrequencyRules.h"
#include "model/session/DocumentSession.h"

namespace larkspur {

// The keys that step through the channels from any control.
enum class ChannelKey { PageUp, PageDown, Home, End };

class ChannelEditorModel {
public:
    struct Dialogs {
        // A notice; the dialog shows State() first, so the boxes already hold the new values. A notice
        // of a save comes once the document has changed, never from inside the session's change.
        std::function<void(const std::string&)> inform;
        // A Yes/No question; true for Yes.
        std::function<bool(const std::string&)> askYesNo;
        // A notice with OK and Cancel, before a save moves a value the user did not type; true for OK.
        std::function<bool(const std::string&)> confirm;
    };

    // `selectedMenuBank` names the menu bank selected on the Menu page (its 9 kHz AM setting counts).
    // A stored channel is an edit of `session`: the step "Channel 012".
    ChannelEditorModel(DocumentSession& session, std::function<int()> selectedMenuBank, Dialogs dialogs);

    const EditorState& State() const { return state_; }
    bool ContentsChanged() const { return contentsChanged_; }
    FrequencyRuleInputs RuleInputs() const;

    // Shows channel `channel` (0..299); the edits so far are dropped.
    void Load(int channel);

    // The user's changes, through the field table (EditorFields.h): a text typed, a list position
    // chosen, a box checked, an option button clicked. False when the field is not of that kind or
    // does not take the value (a position outside its list); nothing changes then.
    bool EditText(EditorField field, std::string_view text);
    bool Choose(EditorField field, int position);
    bool SetChecked(EditorField field, bool on);
    // Checking an option chooses it; unchecking the chosen one chooses option 0 (no tone).
    bool SetOption(EditorField field, int option, bool checked = true);
    template <typename Option>
    requires std::is_enum_v<Option>
    bool SetOption(EditorField field, Option option, bool checked = true)
    {
        return SetOption(field, static_cast<int>(option), checked);
    }
    // Enter in a text box: its field's Enter action.
    void PressEnter(EditorField field);

    // Enter in a frequency box: the frequencies limited and rounded, the controls arranged again,
    // Reverse checked against the band.
    void Recheck();
    // Enter in the offset box.
    void NormalizeOffsetBox();

    // The up-down buttons: one channel up or down, wrapping at 0 and 299; asks first when the
    // contents changed. False when the user wanted the edits saved and the save failed.
    bool StepChannel(int delta);
    // PgUp (next), PgDn (previous), Home (0), End (299).
    void PressChannelKey(ChannelKey key);

    // OK: stores both records. False when a frequency cannot be read or the user cancels the move of
    // a frequency he did not type (nothing is stored). OK on a stored channel left as it was stores
    // nothing.
    bool Save();
    // Close: true when the dialog may close, after asking about unsaved changes.
    bool MayClose();

private:
    enum class Entry { Nothing, Invalid, Kept, Loaded };
    // The channel number box changed (typing "1", "2", "5" shows channels 1, 12 and 125).
    Entry TakeChannelNumber(std::string_view text);
    // Stores a field's new number and runs its reaction.
    void Store(const EditorFieldEntry& fieldEntry, int value);
    // Counts a reaction's change as an edit and tells its notices.
    void Tell(const EditorNotices& notices);
    // Writes a box the way the program does; a different text counts as a change.
    void SetBox(std::string& box, std::string text);
    void Changed() { contentsChanged_ = true; }
    void Inform(const std::string& text) const;
    // The lines that tell how `saved` moves the frequencies whose boxes still show what the channel
    // held, each after a line break; empty when it moves none of them.
    std::string UntypedMoves(const SavedChannel& saved, const FrequencyRuleInputs& inputs) const;

    DocumentSession& session_;
    std::function<int()> selectedMenuBank_;
    Dialogs dialogs_;
    EditorState state_;
    bool contentsChanged_ = false;
    // The frequency boxes as the channel filled them: a box that still shows this was not typed in.
    std::string storedRxBox_;
    std::string storedTxBox_;
};

}  // namespace larkspur
