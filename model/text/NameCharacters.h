#pragma once
// The characters a name stored in the radio takes: the channel names of the channel editor and of a
// channel list, and the DTMF memory names of the Menu page all follow one rule.
#include <string_view>

#include "model/text/KeyVerdict.h"

namespace larkspur {

// Printable ASCII except ';' (the radio's command end), backspace and Enter; for the E markets also
// the Windows-1252 letters. Esc is dropped quietly (it closes the window).
KeyVerdict NameBoxKey(int code, std::string_view marketCode);

}  // namespace larkspur
