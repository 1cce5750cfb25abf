#include "model/menu/MenuKeyFilters.h"

#include "model/memory/EditorKeyFilters.h"

namespace larkspur {

namespace {

int UpperCase(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

FilteredCharacter Accept(int c) { return {CharacterVerdict::Accept, c}; }
FilteredCharacter Refuse(int c) { return {CharacterVerdict::Refuse, c}; }

}  // namespace

// The same rule as the channel editor's name box.
FilteredCharacter FilterDtmfNameKey(int character, std::string_view marketCode)
{
    switch (NameBoxKey(character, marketCode)) {
    case KeyVerdict::Pass:
    case KeyVerdict::Enter: return Accept(character);
    case KeyVerdict::Discard: return {CharacterVerdict::Discard, character};
    case KeyVerdict::Refuse: break;
    }
    return Refuse(character);
}

FilteredCharacter FilterDtmfCodeKey(int character)
{
    const int c = UpperCase(character);
    if (c == kEscapeCode)
        return {CharacterVerdict::Discard, c};
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || c == '*' || c == '#' || c == ' ' ||
        c == kBackspaceCode || c == kEnterCode)
        return Accept(c);
    return Refuse(c);
}

FilteredCharacter FilterCallSignKey(int character)
{
    const int c = UpperCase(character);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '-' || c == kBackspaceCode ||
        c == kEnterCode || c == kEscapeCode)
        return Accept(c);
    return Refuse(c);
}

}  // namespace larkspur
