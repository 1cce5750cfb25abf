#include "model/text/NameCharacters.h"

#include "model/radiotype/RadioType.h"

namespace larkspur {

namespace {

// The single-byte letters of the E markets' names: the accented Latin letters of Windows-1252 and
// its Š, Œ, š, œ and Ÿ.
bool IsWindows1252Letter(int code)
{
    return (code >= 192 && code <= 214) || (code >= 216 && code <= 221) || (code >= 223 && code <= 246) ||
           (code >= 248 && code <= 253) || code == 255 || code == 138 || code == 140 || code == 154 ||
           code == 156 || code == 159;
}

}  // namespace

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
