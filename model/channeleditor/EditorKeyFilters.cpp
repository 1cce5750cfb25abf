#include "model/channeleditor/EditorKeyFilters.h"

#include "model/memory/FrequencyRules.h"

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

KeyVerdict FrequencyBoxKey(int code) { return NumberKey(AsDecimalPoint(code), true, true); }

KeyVerdict OffsetBoxKey(int code) { return NumberKey(code, false, true); }

KeyVerdict NumberBoxKey(int code) { return NumberKey(code, false, false); }

}  // namespace larkspur
