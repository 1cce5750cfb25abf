/*
 * Gives each typed character a verdict for the menu page boxes. ASCII lower-case letters are
 * raised first, so an accepted letter comes back in upper case; the DTMF name box uses the channel
 * editor's name rule.
 */
#include "model/menu/MenuKeyFilters.h"

#include "model/text/NameCharacters.h"

namespace larkspur {

namespace {

int UpperCase(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

}  // namespace

// The same rule as the channel editor's name box.
KeyVerdict FilterDtmfNameKey(int character, std::string_view marketCode)
{
    return NameBoxKey(character, marketCode);
}

KeyVerdict FilterDtmfCodeKey(int character)
{
    const int c = UpperCase(character);
    // Esc is discarded here, while the call sign filter accepts it.
    if (c == kEscapeCode)
        return KeyVerdict::Discard(c);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || c == '*' || c == '#' || c == ' ' ||
        c == kBackspaceCode || c == kEnterCode)
        return KeyVerdict::Accept(c);
    return KeyVerdict::Refuse(c);
}

KeyVerdict FilterCallSignKey(int character)
{
    const int c = UpperCase(character);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '-' || c == kBackspaceCode ||
        c == kEnterCode || c == kEscapeCode)
        return KeyVerdict::Accept(c);
    return KeyVerdict::Refuse(c);
}

}  // namespace larkspur
