#pragma once
// The steps of the edit history by what the user did: each has the name the Edit menu shows after
// "Undo " and "Redo ", and the key under which typing merges into one step.
#include <optional>
#include <string>

#include "model/menu/MenuWalk.h"
#include "model/text/Sentence.h"

namespace larkspur {

// The names of the steps, which the window translates.
inline constexpr char kCutStep[] = "Cut";
inline constexpr char kPasteStep[] = "Paste";
inline constexpr char kDeleteStep[] = "Delete";
inline constexpr char kSortStep[] = "Sort";
inline constexpr char kImportCsvStep[] = "Import CSV";
inline constexpr char kInsertEmptyChannelStep[] = "Insert Empty Channel";
inline constexpr char kDeleteAndMoveUpStep[] = "Delete and Move Up";
inline constexpr char kMoveUpStep[] = "Move Up";
inline constexpr char kMoveDownStep[] = "Move Down";
inline constexpr char kChangeOneChannelStep[] = "Change 1 Channel";
inline constexpr char kChangeChannelsStep[] = "Change %1 Channels";
inline constexpr char kChannelStoredStep[] = "Channel %1";
inline constexpr char kMenuAValueStep[] = "Menu A %1";
inline constexpr char kMenuBValueStep[] = "Menu B %1";
inline constexpr char kCommentStep[] = "Comment";
inline constexpr char kReadFromRadioStep[] = "Read from Radio";

struct EditStep {
    Sentence name;  // "Paste", "Channel 012", "Menu A 45A"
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
