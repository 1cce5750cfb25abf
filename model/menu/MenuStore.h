#pragma once
// The menu settings store: Menu A (bank 0) and Menu B (bank 1), each holding every menu value as the
// short text the radio's own menu commands carry. Nothing is converted on the way in or out.
#include <array>
#include <string>
#include <string_view>

#include "model/menu/MenuTable.h"
#include "model/menu/MenuWalk.h"

namespace larkspur {

inline constexpr int kMenuBanks = 2, kMenuCount = 63, kMenuRowCount = 91, kMenuValuesPerBank = 110;

class MenuStore {
public:
    MenuStore();

    // The value at a bank and an address; false (and `text` untouched) for an address outside the
    // structure. Addresses are normalized first (see NormalizeMenuAddress).
    bool GetMenuValue(int bank, const MenuAddress& at, std::string& text) const;
    std::string GetMenuValue(int bank, const MenuAddress& at) const;  // "" outside
    // A text longer than the value's capacity is cut to it; an address outside stores nothing.
    void SetMenuValue(int bank, const MenuAddress& at, std::string_view text);
    // Both banks to their defaults; menus 05 and 42 follow the market code.
    void LoadMenuDefaults(std::string_view marketCode);
    bool NineKhzStepEnabled(int bank) const;  // menu 05 of that bank is "1"

    bool operator==(const MenuStore&) const = default;

private:
    // Each value is independent of every other; the index is the value's place in the radio walk.
    std::array<std::array<std::string, kMenuValuesPerBank>, kMenuBanks> values_;
};

// Characters the value at a (normalized) address keeps; 0 outside the structure.
std::size_t MenuValueCapacity(const MenuAddress& at);

std::string MenuRowLabel(int row);        // rows 0..90; "" outside
std::string PfKeyFunctionName(int code);  // 0..91 ("OFF" from 91 up and for negative codes)

struct MenuRowAddress {
    int menu;
    int sub;
};
MenuRowAddress MenuRowAt(int row);  // {-1, 0} outside 0..90

// Rows 81, 82 need TypeBit3Clear; rows 83..90 also a market code other than "J".
bool MenuRowExists(int row, std::string_view radioTypeCode);

}  // namespace larkspur
