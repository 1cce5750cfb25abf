#pragma once
// What the menu page shows for a row and what it stores back: which rows the list holds for a radio
// type, the choices a row offers, which choice a stored value selects (a value outside the row's codes
// is shown as the row's reset code while the store keeps it) and the code a picked choice stores.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace larkspur {

// The rows the page lists for a radio type, in row order: 0..80 always, 81 and 82 when bit 3 of the
// type is clear, 83..90 when in addition the market is not "J". A list line is therefore its row.
std::vector<int> ListedMenuRows(std::string_view radioTypeCode);

// Rows the page shows with disabled controls: "55:PACKET OPERATION", "61A:REPEATER MODE SELECT",
// "61E:REMOTE CONTROL" and "62E:TRANSCEIVER DEFINE". Each hands the radio's COM connector or its
// control to something else, so they are left to the radio's own menu.
bool MenuRowReadOnly(int row);

// The PF key list leaves out the direct-access menus the radio type lacks.
enum class PfKeyListVariant {
    Full,                 // 92 lines: MENU 00 .. MENU 62, the functions, OFF
    WithoutMenu62,        // 91 lines: bit 3 clear, market "J"
    WithoutMenus61And62,  // 90 lines: bit 3 set
};
PfKeyListVariant PfKeyListVariantOf(std::string_view radioTypeCode);

// The captions of a choice row's radio buttons, or the lines of a list row, in order; empty for the
// DTMF memory, ID code and call sign rows.
std::vector<std::string> MenuRowChoices(int row, std::string_view radioTypeCode);

// How a stored value is shown: the radio button (0..2) or list line selected, -1 for none. A PF key
// code that names a menu the radio type lacks is replaced by the row's default: `replacement` holds
// the text to store then (the page writes it without marking the document changed).
struct ShownMenuValue {
    int choice = -1;
    std::optional<std::string> replacement;
};
ShownMenuValue ShowMenuValue(int row, std::string_view stored, std::string_view radioTypeCode);

// The text a picked radio button or list line stores: "0"/"1"/"2", the line number, two digits for
// the two-digit and tone rows, the PF key code ("99" for OFF). nullopt for a choice the row does not
// offer and for the rows without choices.
std::optional<std::string> StoredMenuCode(int row, int choice, std::string_view radioTypeCode);

// The remote control ID code as the three-place box holds it: each unfilled place is a "0".
std::string IdCodeToStore(std::string_view boxText);

}  // namespace larkspur
