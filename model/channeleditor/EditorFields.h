#pragma once
// The channel editor's fields, each named once: the controls that show it (their objectNames in the
// dialog), where its value lies in EditorState, what its control takes and what a change by the user
// does beyond storing it. The editor's setters and their checks work through this table, and the
// dialog binds and draws its controls from it.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/channeleditor/EditorState.h"
#include "model/text/KeyVerdict.h"

namespace larkspur {

enum class EditorField {
    ChannelNumber,
    RxFrequency,
    RxMode,
    RxStep,
    TxFrequency,
    TxMode,
    TxStep,
    Shift,
    Offset,
    Reverse,
    Tone,
    ToneFrequency,
    CtcssFrequency,
    DcsCode,
    Group,
    Name,
    LockOut,
};

// How a field is shown and changed.
enum class FieldKind {
    Text,     // a text box: the field's bytes
    List,     // a drop-down list: the position of the entry chosen
    Check,    // a check box: 0 or 1
    Options,  // one button per option, at most one chosen
};

// What a change by the user does besides storing the value and counting as an edit.
enum class FieldReaction {
    None,
    // The channel number box: the number typed picks the channel (no edit of the channel).
    PickChannel,
    // The receive mode: the frequency rounded on the new mode's raster, the controls arranged and
    // the step list rebuilt; choosing the mode shown changes nothing.
    RoundForRxMode,
    // The transmit mode: its step list rebuilt.
    RebuildTxSteps,
    // The shift: the controls arranged, and the re-check when Reverse is on; choosing the shift
    // shown changes nothing.
    ArrangeForShift,
    // Reverse: the re-check when switched on.
    RecheckWhenOn,
};

// What Enter does in a text box.
enum class EnterAction { None, Recheck, NormalizeOffset };

// The most controls a field has: the five shift buttons.
inline constexpr std::size_t kMaxFieldControls = 5;

struct EditorFieldEntry {
    EditorField field;
    FieldKind kind;
    // The controls' objectNames. Options: one per option, in the order of their values; an option
    // no control stands for (no tone) has none.
    std::array<const char*, kMaxFieldControls> controls{};
    FieldReaction reaction = FieldReaction::None;

    // Text: the state's text, the most bytes the box takes, the characters it takes (for the market
    // given), Enter, and whether the bytes read in the market's encoding (a name) or are ASCII.
    std::string EditorState::*text = nullptr;
    std::size_t capacity = 0;
    KeyVerdict (*key)(int code, std::string_view marketCode) = nullptr;
    EnterAction enter = EnterAction::None;
    bool marketEncoded = false;

    // The other kinds: the value as a number (list position, option, 0 or 1).
    int (*number)(const EditorState& state) = nullptr;
    void (*setNumber)(EditorState& state, int value) = nullptr;
    // List: its entries as the state has them now (a step list follows its mode).
    std::vector<std::string> (*entries)(const EditorState& state) = nullptr;
};

std::span<const EditorFieldEntry> EditorFields();
const EditorFieldEntry& FieldEntry(EditorField field);

// The values a field may take besides text: a list's positions, the options, 0 and 1 of a check box.
bool FieldAccepts(const EditorFieldEntry& fieldEntry, const EditorState& state, int value);
// A text as its box stores it: cut to the box's capacity.
std::string FieldText(const EditorFieldEntry& fieldEntry, std::string_view text);

}  // namespace larkspur
