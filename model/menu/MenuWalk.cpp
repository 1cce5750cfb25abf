/*
 * Derives each menu's shape from its number, and uses it to validate addresses, step through a
 * bank's values, and format a value's radio address and row name. NormalizeMenuAddress and
 * NextMenuAddress both follow MenuShapeOf and SubItemCount, so the walk visits values in the same
 * order that MenuStore lays out its slots.
 */
#include "model/menu/MenuWalk.h"

#include <array>
#include <cstdio>

namespace larkspur {

MenuShape MenuShapeOf(int menu)
{
    switch (menu) {
    case 6:
    case 19:
    case 29:
    case 49: return MenuShape::TwoSubItems;
    case 28:
    case 51:
    case 61:
    case 62: return MenuShape::FiveSubItems;
    case 50: return MenuShape::SixSubItems;
    case kDtmfMenu: return MenuShape::DtmfMemory;
    default: return MenuShape::Single;
    }
}

int SubItemCount(int menu)
{
    if (menu < 0 || menu > kLastMenu)
        return 0;
    switch (MenuShapeOf(menu)) {
    case MenuShape::TwoSubItems: return 2;
    case MenuShape::FiveSubItems: return 5;
    case MenuShape::SixSubItems: return 6;
    // This counts sub-items A..D, not values: menu 45 holds 23 values.
    case MenuShape::DtmfMemory: return 4;
    case MenuShape::Single: break;
    }
    return 1;
}

bool NormalizeMenuAddress(MenuAddress& at)
{
    if (at.menu < 0 || at.menu > kLastMenu)
        return false;
    switch (MenuShapeOf(at.menu)) {
    case MenuShape::Single:
        at.sub = 0;
        at.entry = 0;
        return true;
    case MenuShape::TwoSubItems:
        // Any non-zero sub, negative ones included, becomes B; for example, sub -1 and sub 4 both
        // give 06B.
        at.sub = at.sub == 0 ? 0 : 1;
        at.entry = 0;
        return true;
    case MenuShape::DtmfMemory:
        if (at.sub < 0 || at.sub > 3)
            return false;
        if (at.sub == 0)
            return at.entry >= 0 && at.entry < kDtmfEntries;
        at.entry = 0;
        return true;
    case MenuShape::FiveSubItems:
    case MenuShape::SixSubItems:
        if (at.sub < 0 || at.sub >= SubItemCount(at.menu))
            return false;
        at.entry = 0;
        return true;
    }
    return false;
}

bool NextMenuAddress(MenuAddress& at, MenuWalkKind kind)
{
    if (at.menu < 0 || at.menu > kLastMenu)
        return false;
    // Negative parts are read as 0 rather than rejected.
    const int sub = at.sub < 0 ? 0 : at.sub;
    const int entry = at.entry < 0 ? 0 : at.entry;
    const MenuShape shape = MenuShapeOf(at.menu);
    // Within 45A the entry advances up to 19. Entry 19 falls through to the sub-item step and
    // moves on to 45B.
    if (shape == MenuShape::DtmfMemory && sub == 0 && entry + 1 < kDtmfEntries) {
        at = {at.menu, 0, entry + 1};
        return true;
    }
    // The file keeps only 51A of the PF keys; the radio carries all five.
    const int subItems = (kind == MenuWalkKind::File && at.menu == 51) ? 1 : SubItemCount(at.menu);
    if (shape != MenuShape::Single && sub + 1 < subItems) {
        at = {at.menu, sub + 1, 0};
        return true;
    }
    // Past the last sub-item, and for menus without sub-items whatever sub holds, the walk moves
    // to the next menu's first value. After 62, `at` is left on menu 63 and false is returned.
    at = {at.menu + 1, 0, 0};
    return at.menu <= kLastMenu;
}

std::string MenuValueAddress(const MenuAddress& at)
{
    MenuAddress a = at;
    if (!NormalizeMenuAddress(a))
        return {};
    const int subDigits = MenuShapeOf(a.menu) == MenuShape::Single ? 0 : a.sub + 1;
    // Entry 3 gives 30, and entry 13 gives (13 - 10) × 10 + 1 = 31, so 45A entry 13 becomes
    // 0450131.
    const int entryDigits = a.entry < 10 ? a.entry * 10 : (a.entry - 10) * 10 + 1;
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%03d%02d%02d", a.menu, subDigits, entryDigits);
    return text.data();
}

std::string MenuRowName(const MenuAddress& at)
{
    std::string name;
    if (at.menu < 10)
        name += '0';
    name += std::to_string(at.menu);
    if (MenuShapeOf(at.menu) != MenuShape::Single)
        name += static_cast<char>('A' + at.sub);
    return name;
}

std::string MenuValueName(int bank, const MenuAddress& at)
{
    return (bank == 0 ? "Menu A " : "Menu B ") + MenuRowName(at);
}

}  // namespace larkspur
