#pragma once
// What the channel editor's boxes take, one typed character at a time and for inserted (pasted or
// dropped) text. A character is given as its code (model/text/KeyVerdict.h): ASCII and control codes
// as they are, any other character as its byte in the market's encoding, or kNoSingleByte when it
// has none.
//
// The name box takes what every name stored in the radio takes (model/text/NameCharacters.h).
#include "model/text/KeyVerdict.h"
#include "model/text/NameCharacters.h"

namespace larkspur {

// Receive and transmit frequency boxes: digits, backspace and '.' (a ',' is taken as the '.'); Enter
// re-checks.
KeyVerdict FrequencyBoxKey(int code);
// Offset box: digits and backspace; Enter normalises the offset.
KeyVerdict OffsetBoxKey(int code);
// Channel number box: digits and backspace.
KeyVerdict NumberBoxKey(int code);

}  // namespace larkspur
