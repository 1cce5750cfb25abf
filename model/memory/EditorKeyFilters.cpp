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

}  // namespace

KeyVerdict FrequencyBoxKey(int code)
{
    if (IsDigit(code) || code == kBackspaceCode || code == '.')
        return KeyVerdict::Pass;
    return code == kEnterCode ? KeyVerdict::Enter : KeyVerdict::Discard;
}

KeyVerdict OffsetBoxKey(int code)
{
    if (IsDigit(code) || code == kBackspaceCode)
        return KeyVerdict::Pass;
    return code == kEnterCode ? KeyVerdict::Enter : KeyVerdict::Discard;
}

KeyVerdict NumberBoxKey(int code)
{
    return IsDigit(code) || code == kBackspaceCode ? KeyVerdict::Pass : KeyVerdict::Discard;
}

KeyVerdict NameBoxKey(int code, std::string_view marketCode)
{
    if (code == kEscapeCode)
        return KeyVerdict::Discard;
    if (code == ';')
        return KeyVerdict::Refuse;
    if ((code >= 32 && code <= 126) || code == kBackspaceCode || code == kEnterCode)
        return KeyVerdict::Pass;
    if (IsEMarket(marketCode) && IsWindows1252Letter(code))
        return KeyVerdict::Pass;
    return KeyVerdict::Refuse;
}

bool InsertableCharacter(KeyVerdict verdict, int code) { return verdict == KeyVerdict::Pass && code >= 32; }

}  // namespace larkspur
