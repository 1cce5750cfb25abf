#pragma once
// What a text box does with one character, typed or inserted (pasted, dropped, committed by an input
// method). Every box of the program judges its characters by a filter that returns this verdict: the
// channel editor's boxes, the menu page's DTMF and call sign boxes and the comment. A character is
// given as its code: ASCII and control codes as they are, any other character as its one byte in the
// document's encoding, or kNoSingleByte when it has none there.

namespace larkspur {

inline constexpr int kNoSingleByte = -1;
inline constexpr int kBackspaceCode = 8;
inline constexpr int kTabCode = 9;
inline constexpr int kEnterCode = 13;
inline constexpr int kEscapeCode = 27;

// What a refusal says, in every box.
inline constexpr char kInvalidCharacterNotice[] = "Invalid character.\nPlease check and try again.";

enum class KeyAction {
    Accept,   // the box takes the character, as `character`
    Enter,    // the box's Enter action (re-check, offset normalisation)
    Discard,  // dropped without a word
    Refuse,   // dropped with "Invalid character."
};

struct KeyVerdict {
    KeyAction action;
    int character;  // the character the box takes: the one given, or another (upper case, say)

    static constexpr KeyVerdict Accept(int code) { return {KeyAction::Accept, code}; }
    static constexpr KeyVerdict Enter(int code) { return {KeyAction::Enter, code}; }
    static constexpr KeyVerdict Discard(int code) { return {KeyAction::Discard, code}; }
    static constexpr KeyVerdict Refuse(int code) { return {KeyAction::Refuse, code}; }
};

// Whether an accepted character of inserted text stays in it: text, not a key that acts (backspace,
// Enter, Esc) nor another control code. A tab is text (the comment keeps it), and so is a character
// of more than one byte (a kanji in the comment).
constexpr bool InsertableCharacter(KeyVerdict verdict)
{
    const int c = verdict.character;
    return verdict.action == KeyAction::Accept && (c >= 32 || c == kTabCode || c == kNoSingleByte);
}

// The comment takes every character; its encoding and its capacity decide what fits.
constexpr KeyVerdict CommentKey(int code) { return KeyVerdict::Accept(code); }

}  // namespace larkspur
