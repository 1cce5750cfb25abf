#include "model/channeleditor/EditorKeyFilters.h"

namespace larkspur {

namespace {

bool IsDigit(int code) { return code >= '0' && code <= '9'; }

// Digits and backspace, and the dot where the box takes one; Enter as the box's action where it has one.
KeyVerdict NumberKey(int code, bool takesDot, bool enterActs)
{
    if (IsDigit(code) || code == kBackspaceCode || (takesDot && code == '.'))
        return KeyVerdict::Accept(code);
    return enterActs && code == kEnterCode ? KeyVerdict::Enter(code) : KeyVerdict::Discard(code);
}

}  // namespace

// A decimal comma, as a European keyboard's number pad and a European spreadsheet give it, is the
// decimal point: "145,5" is 145.5 MHz, never 1455.
KeyVerdict FrequencyBoxKey(int code) { return NumberKey(code == ',' ? '.' : code, true, true); }

KeyVerdict OffsetBoxKey(int code) { return NumberKey(code, false, true); }

KeyVerdict NumberBoxKey(int code) { return NumberKey(code, false, false); }

}  // namespace larkspur
