#include "model/memory/EditorKeyFilters.h"

#include "model/memory/EditorArrangement.h"

namespace larkspur {

namespace {

bool IsDigit(int code) { return code >= '0' && code <= '9'; }

// The single-byte letters of the E markets' names: the accented Latin letters of Windows-1252 and
// its Š, Œ, š, œ and Ÿ.
bool IsWindows1252Letter(int code)
{
    return (code >= 192 && code <= 214) || (code >= 216 && code <= 221) || (code >= 223 && code <= 246) ||
           (code >= 248 && code <= 253) || code == 255 || code == 138 || code == 140 || code == 154 ||
           code == 156 || code == 159;
}

// Digits and backspace, and the dot where the box takes one; Enter as the box's action where it has one.
KeyVerdict NumberKey(int code, bool takesDot, bool enterActs)
{
    if (IsDigit(code) || code == kBackspaceCode || (takesDot && code == '.'))
        return KeyVerdict::Accept(code);
    return enterActs && code == kEnterCode ? KeyVerdict::Enter(code) : KeyVerdict::Discard(code);
}

}  // namespace

KeyVerdict FrequencyBoxKey(int code) { return NumberKey(code, true, true); }

KeyVerdict OffsetBoxKey(int code) { return NumberKey(code, false, true); }

KeyVerdict NumberBoxKey(int code) { return NumberKey(code, false, false); }

KeyVerdict NameBoxKey(int code, std::string_view marketCode)
{
    if (code == kEscapeCode)
        return KeyVerdict::Discard(code);
    if (code == ';')
        return KeyVerdict::Refuse(code);
    if ((code >= 32 && code <= 126) || code == kBackspaceCode || code == kEnterCode)
        return KeyVerdict::Accept(code);
    if (IsEMarket(marketCode) && IsWindows1252Letter(code))
        return KeyVerdict::Accept(code);
    return KeyVerdict::Refuse(code);
}

}  // namespace larkspur
