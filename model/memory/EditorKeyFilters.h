#pragma once
// What the channel editor's boxes take, one typed character at a time and for inserted (pasted or
// dropped) text. A character is given as its code: ASCII and control codes as they are, any other
// character as its Windows-1252 byte, or kNoSingleByte when it has none.
#include <string_view>

namespace larkspur {

inline constexpr int kNoSingleByte = -1;
inline constexpr int kBackspaceCode = 8;
inline constexpr int kEnterCode = 13;
inline constexpr int kEscapeCode = 27;

enum class KeyVerdict {
    Pass,     // the box takes the character
    Enter,    // the box's Enter action (re-check, offset normalisation)
    Discard,  // dropped without a word
    Refuse,   // dropped with "Invalid character."
};

// Receive and transmit frequency boxes: digits, backspace and '.'; Enter re-checks.
KeyVerdict FrequencyBoxKey(int code);
// Offset box: digits and backspace; Enter normalises the offset.
KeyVerdict OffsetBoxKey(int code);
// Channel number box: digits and backspace.
KeyVerdict NumberBoxKey(int code);
// Name box: printable ASCII except ';' (the radio's command end), backspace and Enter; for the E
// markets also the Windows-1252 letters. Esc is dropped quietly (it closes the dialog).
KeyVerdict NameBoxKey(int code, std::string_view marketCode);

// Whether a character of inserted text may stay in the box: the box would take it as a typed
// character and it is text, not a control code.
bool InsertableCharacter(KeyVerdict verdict, int code);

}  // namespace larkspur
