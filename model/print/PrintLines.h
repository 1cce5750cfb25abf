#pragma once
// The text lines of the print-out: one per used memory channel and one per menu print row.
#include <string>
#include <string_view>

#include "model/memory/ChannelStore.h"
#include "model/menu/MenuStore.h"

namespace larkspur {

// A bank prints as 100 rows: menu rows 0..51, then row 52 (45A) once per DTMF memory 0..9, then
// menu rows 53..90.
inline constexpr int kMenuPrintRows = 100;

// Shown where a tone, CTCSS, DCS or 62C code lies outside its table.
inline constexpr char kUnknownCodeText[] = "?";

// E.g. "005 [2] 145.650000MHz FM 25kHz -:600kHz T:88.5Hz RPT *".
std::string FormatChannelPrintLine(const ChannelStore& channels, int channel);

// The menu row's label and its value in words; "" when the row does not exist for the radio type
// (or the print row lies outside 0..99).
std::string FormatMenuPrintLine(const MenuStore& menus, std::string_view radioTypeCode, int bank,
                                int printRow);

// The value part of a print row's line, without its label and the " : " after it ("ON", "3ch 123
// Name:HOME", "[4]"); whether the row exists for a radio type is not asked. "" outside 0..99.
std::string MenuPrintValue(const MenuStore& menus, int bank, int printRow);

// The menu row a print row shows, and the DTMF memory for print rows 52..61 (else -1).
struct MenuPrintRow {
    int menuRow;
    int dtmfChannel;
};
MenuPrintRow MenuPrintRowAt(int printRow);  // menuRow -1 outside 0..99

}  // namespace larkspur
