/*
 * Holds both banks' menu values in flat arrays, indexed by each value's place in the radio walk,
 * and answers the page's questions about row labels, PF key names and which rows a radio type has.
 * Every read or write first normalizes its address with NormalizeMenuAddress. ValueIndex then maps
 * the address to a slot, and MenuValueCapacity bounds the text kept there. Defaults come from the
 * row table, with menus 05 and 42 set by market and every DTMF entry cleared.
 */
#include "model/menu/MenuStore.h"

#include <array>

#include "model/radiotype/RadioType.h"

namespace larkspur {

namespace {

// Menu 45 holds 23 values: its 20 DTMF entries plus 45B, 45C and 45D. Any other menu holds one
// value per sub-item. Summed over menus 0..62 this gives the 110 slots of a bank.
int ValueCount(int menu) { return menu == kDtmfMenu ? kDtmfEntries + 3 : SubItemCount(menu); }

// Place of a normalized address in a bank: the order of the radio walk.
int ValueIndex(const MenuAddress& at)
{
    // Built once on first use: menu m's first slot is the sum of the value counts of menus 0..m-1.
    // For example, menus 0..44 hold 52 values, so 45A entry 0 sits at slot 52.
    static const std::array<int, kMenuCount> firstIndex = [] {
        std::array<int, kMenuCount> first{};
        int next = 0;
        for (int menu = 0; menu < kMenuCount; ++menu) {
            first[static_cast<std::size_t>(menu)] = next;
            next += ValueCount(menu);
        }
        return first;
    }();
    // Requires a normalized address, because at.menu indexes the table directly. With menu 45
    // starting at 52, entries 0..19 of 45A take slots 52..71 and 45B..45D follow at 72..74.
    const int first = firstIndex[static_cast<std::size_t>(at.menu)];
    if (at.menu == kDtmfMenu)
        return at.sub == 0 ? first + at.entry : first + kDtmfEntries + at.sub - 1;
    return first + at.sub;
}

bool ValidBank(int bank) { return bank >= 0 && bank < kMenuBanks; }

constexpr std::string_view kPfFunctions[] = {
    "VOICE1", "VOICE2", "RX MONI", "DSP MONI", "Q MR",    "QM.IN", "SPLIT", "TF-SET", "A/B",  "VFO/M",
    "A=B",    "SCAN",   "M>VFO",   "M.IN",     "CW TUNE", "CH1",   "CH2",   "CH3",    "FINE", "CLR",
    "CALL",   "CTRL",   "1MHz",    "ANT 1/2",  "NB",      "N.R.",  "B.C.",  "A.N."};
constexpr int kFirstPfFunction = 63;  // codes 0..62 call up that menu directly
// Codes 63..90 name the 28 functions and 91 is the first OFF code, so a name added without moving
// kPfKeyOffCode fails to compile here.
static_assert(kFirstPfFunction + std::size(kPfFunctions) == kPfKeyOffCode);

}  // namespace

std::size_t MenuValueCapacity(const MenuAddress& at)
{
    MenuAddress a = at;
    if (!NormalizeMenuAddress(a))
        return 0;
    switch (a.menu) {
    case 29: return a.sub == 1 ? 2 : 1;  // 29B playback interval
    case 31:
    case 33:
    case 34:
    case 35:
    case 36:
    case 51:
    case 59: return 2;
    case kDtmfMenu:
        if (a.sub != 0)
            return 1;
        // DTMF names (entries 0..9) keep 9 characters and DTMF codes (entries 10..19) keep 17;
        // 45B..45D keep one each.
        return a.entry < kDtmfChannels ? 9 : 17;            // name, code
    case 61: return a.sub == 2 ? 3 : 1;                     // 61C remote control ID code
    case 62: return a.sub <= 1 ? 9 : (a.sub == 2 ? 2 : 1);  // call signs, 62C tone
    default: return 1;
    }
}

MenuStore::MenuStore()
{
    // A new store matches a new document, whose radio type "600" is of market "K".
    LoadMenuDefaults(MarketCode("600"));
}

bool MenuStore::GetMenuValue(int bank, const MenuAddress& address, std::string& text) const
{
    MenuAddress at = address;
    if (!ValidBank(bank) || !NormalizeMenuAddress(at))
        return false;
    text = values_[static_cast<std::size_t>(bank)][static_cast<std::size_t>(ValueIndex(at))];
    return true;
}

std::string MenuStore::GetMenuValue(int bank, const MenuAddress& address) const
{
    std::string text;
    GetMenuValue(bank, address, text);
    return text;
}

void MenuStore::SetMenuValue(int bank, const MenuAddress& address, std::string_view text)
{
    MenuAddress at = address;
    if (!ValidBank(bank) || !NormalizeMenuAddress(at))
        return;
    // The text is cut to the capacity of the normalized address; for example, "12345" written to
    // 61C keeps "123".
    values_[static_cast<std::size_t>(bank)][static_cast<std::size_t>(ValueIndex(at))] =
        std::string(text.substr(0, MenuValueCapacity(at)));
}

void MenuStore::LoadMenuDefaults(std::string_view marketCode)
{
    for (int bank = 0; bank < kMenuBanks; ++bank) {
        for (int row = 0; row < kMenuRows; ++row) {
            const MenuRowInfo& rowInfo = MenuRowInfoOf(row);
            SetMenuValue(bank, MenuAddress{.menu = rowInfo.menu, .sub = rowInfo.sub}, rowInfo.defaultValue);
        }
        // These run after the row defaults because the table carries "1" for 05 and 42. Market "K"
        // ends with 05 "0" and 42 "1"; market "E" ends with 05 "1" and 42 "0".
        SetMenuValue(bank, MenuAddress{.menu = 5}, (marketCode == "K" || marketCode == "K2") ? "0" : "1");
        SetMenuValue(bank, MenuAddress{.menu = 42}, marketCode == "E" ? "0" : "1");
        // Row 52 (45A) wrote only entry 0, so all 20 DTMF entries are cleared here.
        for (int entry = 0; entry < kDtmfEntries; ++entry)
            SetMenuValue(bank, MenuAddress{.menu = kDtmfMenu, .entry = entry}, "");
    }
}

bool MenuStore::NineKhzStepEnabled(int bank) const
{
    return GetMenuValue(bank, MenuAddress{.menu = 5}) == "1";
}

std::string MenuRowLabel(int row) { return std::string(MenuRowInfoOf(row).label); }

std::string PfKeyFunctionName(int code)
{
    if (code < 0 || code >= kPfKeyOffCode)
        return "OFF";
    // Codes 0..62 are padded to two digits, so 5 gives "MENU 05". Codes 63..90 index the function
    // names, so 71 gives "A/B".
    if (code < kFirstPfFunction) {
        const std::string digits = std::to_string(code);
        return "MENU " + std::string(code < 10 ? "0" : "") + digits;
    }
    return std::string(kPfFunctions[static_cast<std::size_t>(code - kFirstPfFunction)]);
}

MenuRowAddress MenuRowAt(int row)
{
    const MenuRowInfo& rowInfo = MenuRowInfoOf(row);
    return {rowInfo.menu, rowInfo.sub};
}

bool MenuRowExists(int row, std::string_view radioTypeCode)
{
    if (row < 0 || row >= kMenuRows)
        return false;
    // Rows 0..80 exist for every radio type. Rows 81 and 82 are 61A and 61B, and rows 83..90 are
    // 61C..62E.
    if (row <= 80)
        return true;
    if (!TypeBit3Clear(radioTypeCode))
        return false;
    return row <= 82 || MarketCode(radioTypeCode) != "J";
}

}  // namespace larkspur
