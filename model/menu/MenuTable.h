#pragma once
// The 91 menu rows of a bank: their labels, addresses, defaults and the words each code stands for.
// A row is one (menu, sub-item) pair; row 52 (45A) stands for all ten DTMF memories.
#include <span>
#include <string>
#include <string_view>

namespace larkspur {

inline constexpr int kMenuRows = 91;
inline constexpr int kDtmfRow = 52;
inline constexpr int kPfKeyOffCode = 91;  // the first code shown as "OFF"; the store keeps OFF as "99"

// How a row's value is shown and chosen on the menu page.
enum class MenuRowKind {
    TwoChoices,    // codes 0, 1: Words()
    ThreeChoices,  // codes 0, 1, 2: Words()
    OneDigitList,  // codes 0..n-1: Words()
    TwoDigitList,  // two-digit codes: MenuRowCodeWord (29B seconds, 31 Hz, 33 weighting, 59 contrast)
    PfKeyList,     // 51A..51E: PfKeyFunctionName
    ToneList,      // 62C: code n is ToneTable entry n - 1 (the first 38 entries are offered)
    DtmfMemory,    // 45A: names and codes of DTMF memories 0..9
    IdCode,        // 61C: three digits, shown as stored
    CallSign,      // 62A, 62B: shown as stored
};

struct MenuRowInfo {
    std::string_view label;
    int menu;
    int sub;
    MenuRowKind kind;
    std::string_view defaultValue;            // the default of LoadMenuDefaults (05, 42: market "")
    std::span<const std::string_view> words;  // the shown word of code 0, 1, ... (choice and list rows)
};

// The row's description; rows outside 0..90 give an empty row (label "", menu -1, no words).
const MenuRowInfo& MenuRowInfoOf(int row);

// Codes 01..38 of the tone row (62C) offered on the menu page: tone table entries 0..37.
inline constexpr int kFarlinkToneCodes = 38;

// The word the menu page shows for `code` in a choice or list row (the two-digit lists included:
// "10s", "800Hz", "AUTO"/"2.5", "8"; the tone row's code n is "67.0Hz" ... for n = 1..38); "" for a
// code the row does not list and for rows without codes.
std::string MenuRowCodeWord(int row, int code);

// Number of codes 0..n-1 a choice or list row offers (0 for the other rows, the tone row included).
int MenuRowCodeCount(int row);

}  // namespace larkspur
