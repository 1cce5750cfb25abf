#pragma once
// The character filters of the menu page's text boxes: the DTMF memory name and code and the call
// sign. A character is given as its code (model/text/KeyVerdict.h) in the document's encoding
// (Windows-1252 for the non-Japanese markets); kNoSingleByte stands for a character that encoding
// has no single byte for. Backspace (8), Enter (13) and Esc (27) arrive as their control codes.
#include <string_view>

#include "model/text/KeyVerdict.h"

namespace larkspur {

// The name of a DTMF memory: printable ASCII except ";" (the end of a radio command); the markets
// "E" to "E5" also take the accented letters of Windows-1252 and the ligatures.
KeyVerdict FilterDtmfNameKey(int character, std::string_view marketCode);
// The code of a DTMF memory: the DTMF digits 0-9, A-D, "*", "#" and the blank; letters in upper case.
KeyVerdict FilterDtmfCodeKey(int character);
// A call sign: letters (in upper case), digits and "-".
KeyVerdict FilterCallSignKey(int character);

}  // namespace larkspur
