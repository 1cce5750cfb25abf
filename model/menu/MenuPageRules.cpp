/*
 * Converts between the digit texts menu rows store and the line selected in each row's list on the
 * menu page. ShowMenuValue reads a stored text into a line, first swapping codes above a row's
 * range for that row's reset code; StoredMenuCode turns a chosen line back into the text to store;
 * MenuRowChoices lists the lines in the same order. The PF key list leaves out menu 62, or menus
 * 61 and 62, depending on the radio type, so past that gap a line and its code differ;
 * PfKeyLineOfCode and PfKeyCodeOfLine map across it, with the OFF line stored as 99.
 */
#include "model/menu/MenuPageRules.h"

#include <algorithm>

#include "model/memory/DecimalField.h"
#include "model/menu/MenuStore.h"
#include "model/menu/MenuTable.h"
#include "model/radiotype/RadioType.h"

namespace larkspur {

namespace {

// Any stored code at or above kPfKeyOffCode reads as the OFF line, but choosing the OFF line
// always stores 99.
constexpr int kPfKeyOffStored = 99;
constexpr int kPfMenu61 = 61, kPfMenu62 = 62;
constexpr int kPfKeyLinesFull = kPfKeyOffCode + 1;  // codes 0..90 and OFF

// Two-digit rows compare the whole stored text with their highest code, character by character.
struct TwoDigitReset {
    int row;
    std::string_view limit;
    std::string_view resetCode;
};
// Compared as text, so for row 36 a stored "7" counts as above "60" and shows "10", while "100"
// does not.
constexpr TwoDigitReset kTwoDigitResets[] = {
    {36, "60", "10"}, {38, "12", "08"}, {40, "21", "00"}, {79, "15", "00"}, {88, "38", "01"},
};

// One-digit rows judge the first character against their highest code; these are the codes shown
// instead when it lies above.
char OneDigitResetCode(int row)
{
    switch (row) {
    case 0: return '3';
    case 12: return '1';
    case 13:
    case 14:
    case 15:
    case 16: return '4';
    case 24: return '2';
    case 39: return '3';
    default: return '0';
    }
}

// A text of digits as its number; anything else (the empty text included) counts as 0.
int CodeNumber(std::string_view text) { return DecimalCode(text).value_or(0); }

// Built character by character: GCC 12 warns falsely (-Wrestrict) about "0" + std::to_string(n) in Release.
std::string TwoDigits(int n)
{
    if (n < 0 || n > 99)
        return std::to_string(n);
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

// The value the page shows for a list row: the stored text, or the reset code when it fails the
// row's rule.
std::string_view ResetForShowing(int row, std::string_view stored)
{
    const MenuRowKind kind = MenuRowInfoOf(row).kind;
    if (kind == MenuRowKind::OneDigitList) {
        // Static, so the one-character view returned into it stays valid after the call.
        static constexpr char kDigits[] = "0123456789";
        // With 4 codes the limit is '3', so a stored "7" is replaced by the reset code, while an
        // empty text is kept.
        const char limit = static_cast<char>('0' + MenuRowCodeCount(row) - 1);
        if (!stored.empty() && static_cast<unsigned char>(stored[0]) > static_cast<unsigned char>(limit)) {
            const char reset = OneDigitResetCode(row);
            return std::string_view(kDigits + (reset - '0'), 1);
        }
        return stored;
    }
    for (const TwoDigitReset& rule : kTwoDigitResets) {
        if (rule.row == row)
            return stored > rule.limit ? rule.resetCode : stored;
    }
    return stored;
}

// Codes the variant leaves out of the PF key list, below the functions.
int PfMenusLeftOut(PfKeyListVariant variant)
{
    switch (variant) {
    case PfKeyListVariant::Full: return 0;
    case PfKeyListVariant::WithoutMenu62: return 1;
    case PfKeyListVariant::WithoutMenus61And62: return 2;
    }
    return 0;
}

int PfKeyLineCount(PfKeyListVariant variant) { return kPfKeyLinesFull - PfMenusLeftOut(variant); }

// The first direct-access menu the variant leaves out (63 = none).
int FirstPfMenuLeftOut(PfKeyListVariant variant) { return kPfMenu62 + 1 - PfMenusLeftOut(variant); }

int PfKeyLineOfCode(int code, PfKeyListVariant variant)
{
    if (code >= kPfKeyOffCode)
        return PfKeyLineCount(variant) - 1;
    if (code < FirstPfMenuLeftOut(variant))
        return code;
    return code - PfMenusLeftOut(variant);  // a function (the menus left out are replaced earlier)
}

std::optional<int> PfKeyCodeOfLine(int line, PfKeyListVariant variant)
{
    const int lines = PfKeyLineCount(variant);
    if (line < 0 || line >= lines)
        return std::nullopt;
    if (line == lines - 1)
        return kPfKeyOffStored;
    if (line < FirstPfMenuLeftOut(variant))
        return line;
    return line + PfMenusLeftOut(variant);
}

ShownMenuValue ShowPfKey(int row, std::string_view stored, std::string_view radioTypeCode)
{
    const PfKeyListVariant variant = PfKeyListVariantOf(radioTypeCode);
    const int code = CodeNumber(stored);
    ShownMenuValue shown;
    // A stored direct-access menu that the list lacks shows the row's default instead, which is
    // also handed back as the replacement text.
    if (code >= FirstPfMenuLeftOut(variant) && code <= kPfMenu62) {
        const std::string_view fallback = MenuRowInfoOf(row).defaultValue;
        shown.replacement = std::string(fallback);
        shown.choice = PfKeyLineOfCode(CodeNumber(fallback), variant);
        return shown;
    }
    shown.choice = PfKeyLineOfCode(code, variant);
    return shown;
}

}  // namespace

std::vector<int> ListedMenuRows(std::string_view radioTypeCode)
{
    std::vector<int> rows;
    // Keeps table order, skipping rows the radio type lacks.
    for (int row = 0; row < kMenuRows; ++row) {
        if (MenuRowExists(row, radioTypeCode))
            rows.push_back(row);
    }
    return rows;
}

bool MenuRowReadOnly(int row) { return row == 75 || row == 81 || row == 85 || row == 90; }

PfKeyListVariant PfKeyListVariantOf(std::string_view radioTypeCode)
{
    // A set type bit 3 drops both menus whatever the market; otherwise market J drops menu 62.
    if (!TypeBit3Clear(radioTypeCode))
        return PfKeyListVariant::WithoutMenus61And62;
    return MarketCode(radioTypeCode) == "J" ? PfKeyListVariant::WithoutMenu62 : PfKeyListVariant::Full;
}

std::vector<std::string> MenuRowChoices(int row, std::string_view radioTypeCode)
{
    std::vector<std::string> choices;
    switch (MenuRowInfoOf(row).kind) {
    case MenuRowKind::PfKeyList: {
        const int firstLeftOut = FirstPfMenuLeftOut(PfKeyListVariantOf(radioTypeCode));
        // Runs through kPfKeyOffCode, so the last choice is OFF, matching the last line of
        // PfKeyCodeOfLine.
        for (int code = 0; code <= kPfKeyOffCode; ++code) {
            if (code < firstLeftOut || code > kPfMenu62)
                choices.push_back(PfKeyFunctionName(code));
        }
        break;
    }
    case MenuRowKind::ToneList:
        for (int code = 1; code <= kFarlinkToneCodes; ++code)
            choices.push_back(MenuRowCodeWord(row, code));
        break;
    default:
        for (int code = 0; code < MenuRowCodeCount(row); ++code)
            choices.push_back(MenuRowCodeWord(row, code));
        break;
    }
    return choices;
}

ShownMenuValue ShowMenuValue(int row, std::string_view stored, std::string_view radioTypeCode)
{
    ShownMenuValue shown;
    switch (MenuRowInfoOf(row).kind) {
    case MenuRowKind::TwoChoices: shown.choice = stored == "1" ? 1 : 0; return shown;
    case MenuRowKind::ThreeChoices: shown.choice = stored == "1" ? 1 : (stored == "2" ? 2 : 0); return shown;
    case MenuRowKind::PfKeyList: return ShowPfKey(row, stored, radioTypeCode);
    case MenuRowKind::OneDigitList:
    case MenuRowKind::TwoDigitList:
    case MenuRowKind::ToneList: {
        const bool tone = MenuRowInfoOf(row).kind == MenuRowKind::ToneList;
        const int line = CodeNumber(ResetForShowing(row, stored)) - (tone ? 1 : 0);
        const int lines = tone ? kFarlinkToneCodes : MenuRowCodeCount(row);
        // A code between the last line and the reset limit (33:CW WEIGHTING 17..21) selects nothing.
        shown.choice = line >= 0 && line < lines ? line : -1;
        return shown;
    }
    default: return shown;
    }
}

std::optional<std::string> StoredMenuCode(int row, int choice, std::string_view radioTypeCode)
{
    // A negative choice means no line is selected, so nothing is stored.
    if (choice < 0)
        return std::nullopt;
    switch (MenuRowInfoOf(row).kind) {
    case MenuRowKind::TwoChoices:
    case MenuRowKind::ThreeChoices:
    case MenuRowKind::OneDigitList:
        if (choice >= MenuRowCodeCount(row))
            return std::nullopt;
        return std::to_string(choice);
    case MenuRowKind::TwoDigitList:
        if (choice >= MenuRowCodeCount(row))
            return std::nullopt;
        return TwoDigits(choice);
    case MenuRowKind::ToneList:
        if (choice >= kFarlinkToneCodes)
            return std::nullopt;
        return TwoDigits(choice + 1);
    case MenuRowKind::PfKeyList: {
        const std::optional<int> code = PfKeyCodeOfLine(choice, PfKeyListVariantOf(radioTypeCode));
        if (!code)
            return std::nullopt;
        return TwoDigits(*code);
    }
    default: return std::nullopt;
    }
}

std::string IdCodeToStore(std::string_view boxText)
{
    // Takes at most three characters, pads with blanks, then turns every blank into '0': "7 "
    // gives "700", "A B" gives "A0B", and the empty text gives "000".
    std::string code(boxText.substr(0, 3));
    code.resize(3, ' ');
    std::replace(code.begin(), code.end(), ' ', '0');
    return code;
}

}  // namespace larkspur
