#pragma once
// The character filters of the menu page's text boxes: the DTMF memory name and code and the call
// sign. A character is given as its code in the document's 8-bit encoding (Windows-1252 for the
// non-Japanese markets); -1 stands for a character that encoding has no code for. Backspace (8),
// Enter (13) and Esc (27) arrive as their control codes.
#include <string_view>

namespace larkspur {

enum class CharacterVerdict {
    Accept,   // the character goes in as `character`
    Discard,  // dropped without a word
    Refuse,   // dropped, and the user is told the character is invalid
};

struct FilteredCharacter {
    CharacterVerdict verdict;
    int character;  // the character to enter (upper case where the box wants it)
};

// The name of a DTMF memory: printable ASCII except ";" (the end of a radio command); the markets
// "E" to "E5" also take the accented letters of Windows-1252 and the ligatures.
FilteredCharacter FilterDtmfNameKey(int character, std::string_view marketCode);
// The code of a DTMF memory: the DTMF digits 0-9, A-D, "*", "#" and the blank; letters in upper case.
FilteredCharacter FilterDtmfCodeKey(int character);
// A call sign: letters (in upper case), digits and "-".
FilteredCharacter FilterCallSignKey(int character);

}  // namespace larkspur
