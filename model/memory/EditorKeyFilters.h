#pragma once
// What the channel editor's boxes take, one typed character at a time and for inserted (pasted or
// dropped) text. A character is given as its code (model/text/KeyVerdict.h): ASCII and control codes
// as they are, any other character as its byte in the market's encoding, or kNoSingleByte when it
// has none.
#include <string_view>

#include "model/text/KeyVerdict.h"

namespace larkspur {

// Receive and transmit frequency boxes: digits, backspace and '.'; Enter re-checks.
KeyVerdict FrequencyBoxKey(int code);
// Offset box: digits and backspace; Enter normalises the offset.
KeyVerdict OffsetBoxKey(int code);
// Channel number box: digits and backspace.
KeyVerdict NumberBoxKey(int code);
// Name box: printable ASCII except ';' (the radio's command end), backspace and Enter; for the E
// markets also the Windows-1252 letters. Esc is dropped quietly (it closes the dialog).
KeyVerdict NameBoxKey(int code, std::string_view marketCode);

}  // namespace larkspur
