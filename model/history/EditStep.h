#pragma once
// The steps of the edit history by what the user did: each has the name the Edit menu shows after
// "Undo " and "Redo ", and the key under which typing merges into one step.
#include <optional>
#include <string>

#include "model/menu/MenuWalk.h"

namespace larkspur {

struct EditStep {
    std::string name;  // "Paste", "Channel 012", "Menu A 45A"
    // Edits with the same key merge into one step until the history ends the merge; "" never merges.
    std::string mergeKey;
    // A read from the radio also replaces the radio type code: the code before the read. The history
    // takes the code after it from the document.
    std::optional<std::string> radioTypeBefore;
};

EditStep CutStep();
EditStep PasteStep();
EditStep DeleteStep();
EditStep SortStep();
EditStep ImportCsvStep();
// Arranging channels: Edit > Insert Empty Channel, Delete and Move Up, Move Up, Move Down.
EditStep InsertEmptyChannelStep();
EditStep DeleteAndMoveUpStep();
EditStep MoveUpStep();
EditStep MoveDownStep();
// Change Selected Channels changed `count` channels: "Change 20 Channels", "Change 1 Channel".
EditStep ChangeChannelsStep(int count);
// The channel editor stored `channel` (OK, or Yes to a question before it moves on): "Channel 012".
EditStep ChannelStoredStep(int channel);
// A value of the Menu page: "Menu A 45A" for bank 0 and row 45A; typing into the same value merges.
EditStep MenuValueStep(int bank, int row, const MenuAddress& at);
// Typing in the comment merges until the comment box loses the focus.
EditStep CommentStep();
// A read from the radio, finished or cancelled, with the radio type code the document had before it.
EditStep ReadFromRadioStep(const std::string& radioTypeBefore);

}  // namespace larkspur
