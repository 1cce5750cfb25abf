#pragma once
// The structure of one menu bank (which menus have sub-items, how many values each holds) and the one
// walk over its values, in the order that both the channel file and the radio link use: menus 0 to 62,
// sub-items in letter order, and for menu 45 first the 20 entries of its DTMF memory, then 45B to 45D.
#include <cstddef>
#include <string>

namespace larkspur {

inline constexpr int kLastMenu = 62;
inline constexpr int kDtmfMenu = 45;
inline constexpr int kDtmfChannels = 10;                // DTMF memories 0..9
inline constexpr int kDtmfEntries = 2 * kDtmfChannels;  // entries 0..9 their names, 10..19 their codes

struct MenuAddress {
    int menu = 0;
    int sub = 0;
    int entry = 0;
};

// Single: no sub-items. TwoSubItems: 06, 19, 29, 49. FiveSubItems: 28, 51, 61, 62. SixSubItems: 50.
// DtmfMemory: 45 (sub-item A holds the 20 DTMF entries, B to D one value each).
enum class MenuShape { Single, TwoSubItems, FiveSubItems, SixSubItems, DtmfMemory };
MenuShape MenuShapeOf(int menu);  // Single for a number outside 0..62

// 1, 2, 5, 6 or 4 (menu 45); 0 for a number outside 0..62.
int SubItemCount(int menu);

// The canonical address of a stored value: false when (menu, sub, entry) lies outside the bank.
// Two-sub-item menus take every sub-item other than 0 as B; menus without sub-items ignore sub and
// entry; only 45A uses the entry. On success `at` is rewritten with the ignored parts set to 0.
bool NormalizeMenuAddress(MenuAddress& at);

// Radio: every one of a bank's 110 values. File: the same, but menu 51 is only 51A (106 values).
enum class MenuWalkKind { Radio, File };

// Moves to the next value after `at`; false once the walk has passed menu 62 (or `at` lies outside
// menus 0..62). Start a walk at MenuAddress{} (menu 00 is its first value).
bool NextMenuAddress(MenuAddress& at, MenuWalkKind kind);

// The radio's seven-character address of a value: menu "%03d", sub-item "%02d" ("00" for a menu
// without sub-items, else sub-item + 1), then the entry k as "k0" for k < 10 and "(k-10)1" from 10 up
// ("00" for a value without an entry). E.g. 0070000, 0280300, 0450131. "" for an address outside.
std::string MenuValueAddress(const MenuAddress& at);

// How the menu page and the messages name the row of a value: "07", "28C", "45A" (the entry of the
// DTMF memory is not part of the row's name), and with its bank: "Menu A 07", "Menu B 28C".
std::string MenuRowName(const MenuAddress& at);
std::string MenuValueName(int bank, const MenuAddress& at);

}  // namespace larkspur
