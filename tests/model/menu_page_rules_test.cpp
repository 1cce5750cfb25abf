/*
 * Checks the rules that turn a radio type code and a menu row into what the menu page lists and
 * what it stores. The type decides which rows exist and which PF-key list variant the PF-key rows
 * use. MenuRowChoices builds each row's lines. ShowMenuValue maps stored code text to the line to
 * show, with an optional replacement code, and StoredMenuCode maps a picked line back to code
 * text, or to nullopt when the line has no code. IdCodeToStore turns the ID-code box into three
 * stored digits.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/menu/MenuPageRules.h"
#include "model/menu/MenuStore.h"
#include "model/menu/MenuTable.h"

namespace larkspur {
namespace {

// Gives 0 through last inclusive, so a lastRow of 90 yields 91 rows; each case expects the listed
// rows to be one unbroken run starting at row 0.
std::vector<int> RowsUpTo(int last)
{
    std::vector<int> rows;
    for (int row = 0; row <= last; ++row)
        rows.push_back(row);
    return rows;
}

TEST(MenuPageRules, ListedRowsFollowTheRadioType)
{
    const struct {
        const char* type;
        int lastRow;
    } cases[] = {
        {"600", 90},  // bit 3 clear, market "K": every row
        {"682", 82},  // bit 3 clear, market "J": 61A and 61B, not 61C..62E
        {"E20", 80},  // bit 3 set: no menu 61 or 62
        {"F82", 80},  // bit 3 set, market "J"
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListedMenuRows(c.type), RowsUpTo(c.lastRow)) << c.type;
}

// Scans every row below kMenuRows and collects the labels of the read-only ones; exactly these
// four are expected, in row order.
TEST(MenuPageRules, ReadOnlyRowsAreTheOnesThatHandTheLinkAway)
{
    std::vector<std::string> readOnly;
    for (int row = 0; row < kMenuRows; ++row) {
        if (MenuRowReadOnly(row))
            readOnly.push_back(MenuRowLabel(row));
    }
    EXPECT_EQ(readOnly, (std::vector<std::string>{"55:PACKET OPERATION", "61A:REPEATER MODE SELECT",
                                                  "61E:REMOTE CONTROL", "62E:TRANSCEIVER DEFINE"}));
}

TEST(MenuPageRules, ChoicesOfTheBuiltLists)
{
    const struct {
        int row;
        std::size_t lines;
        const char* first;
        const char* second;
        const char* last;
    } cases[] = {
        {0, 5, "OFF", "1", "4"},                  // one-digit list
        {1, 2, "OFF", "ON", "ON"},                // two choices
        {30, 3, "OFF", "1", "2"},                 // three choices
        {36, 61, "0s", "1s", "60s"},              // 29B seconds
        {38, 13, "400Hz", "450Hz", "1000Hz"},     // 31 pitch
        {40, 17, "AUTO", "2.5", "4.0"},           // 33 weighting
        {79, 16, "1", "2", "16"},                 // 59 contrast
        {88, 38, "67.0Hz", "71.9Hz", "250.3Hz"},  // 62C tone, codes 01..38
    };
    for (const auto& c : cases) {
        const std::vector<std::string> choices = MenuRowChoices(c.row, "600");
        ASSERT_EQ(choices.size(), c.lines) << c.row;
        EXPECT_EQ(choices[0], c.first) << c.row;
        EXPECT_EQ(choices[1], c.second) << c.row;
        EXPECT_EQ(choices.back(), c.last) << c.row;
    }
    EXPECT_EQ(MenuRowChoices(40, "600")[6], "3.0");
    for (int row : {52, 83, 86, 87})
        EXPECT_TRUE(MenuRowChoices(row, "600").empty()) << row;
}

TEST(MenuPageRules, PfKeyListVariants)
{
    const struct {
        const char* type;
        PfKeyListVariant variant;
        std::size_t lines;
        const char* line61;
        const char* line62;
    } cases[] = {
        {"600", PfKeyListVariant::Full, 92, "MENU 61", "MENU 62"},
        {"682", PfKeyListVariant::WithoutMenu62, 91, "MENU 61", "VOICE1"},
        {"E20", PfKeyListVariant::WithoutMenus61And62, 90, "VOICE1", "VOICE2"},
        {"F82", PfKeyListVariant::WithoutMenus61And62, 90, "VOICE1", "VOICE2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PfKeyListVariantOf(c.type), c.variant) << c.type;
        const std::vector<std::string> lines = MenuRowChoices(67, c.type);
        ASSERT_EQ(lines.size(), c.lines) << c.type;
        EXPECT_EQ(lines[60], "MENU 60");
        EXPECT_EQ(lines[61], c.line61) << c.type;
        EXPECT_EQ(lines[62], c.line62) << c.type;
        EXPECT_EQ(lines.back(), "OFF") << c.type;
    }
}

TEST(MenuPageRules, PfKeyCodeToLineAndBack)
{
    // Row 68 is 51B (default 71, "A/B"). Stored codes, the line shown, the name on it; the line
    // picked stores `back` (OFF always as "99").
    const struct {
        const char* type;
        const char* stored;
        int line;
        const char* name;
        const char* back;
    } cases[] = {
        {"600", "00", 0, "MENU 00", "00"},  {"600", "61", 61, "MENU 61", "61"},
        {"600", "62", 62, "MENU 62", "62"}, {"600", "63", 63, "VOICE1", "63"},
        {"600", "90", 90, "A.N.", "90"},    {"600", "91", 91, "OFF", "99"},
        {"600", "99", 91, "OFF", "99"},     {"682", "60", 60, "MENU 60", "60"},
        {"682", "61", 61, "MENU 61", "61"}, {"682", "63", 62, "VOICE1", "63"},
        {"682", "90", 89, "A.N.", "90"},    {"682", "95", 90, "OFF", "99"},
        {"E20", "60", 60, "MENU 60", "60"}, {"E20", "63", 61, "VOICE1", "63"},
        {"E20", "71", 69, "A/B", "71"},     {"E20", "90", 88, "A.N.", "90"},
        {"E20", "99", 89, "OFF", "99"},
    };
    for (const auto& c : cases) {
        const ShownMenuValue shown = ShowMenuValue(68, c.stored, c.type);
        EXPECT_EQ(shown.choice, c.line) << c.type << " " << c.stored;
        EXPECT_FALSE(shown.replacement) << c.type << " " << c.stored;
        EXPECT_EQ(MenuRowChoices(68, c.type)[static_cast<std::size_t>(c.line)], c.name) << c.type;
        EXPECT_EQ(StoredMenuCode(68, c.line, c.type), c.back) << c.type << " line " << c.line;
    }
    EXPECT_EQ(StoredMenuCode(68, 92, "600"), std::nullopt);
    EXPECT_EQ(StoredMenuCode(68, 90, "E20"), std::nullopt);
}

// A stored code for a menu the type lacks shows the row's default and reports that default code in
// replacement. For example, row 68 on E20 holding "61" gives "71" and shows A/B. 682 keeps menu
// 61, so only "62" is replaced there.
TEST(MenuPageRules, PfKeyCodeOfAMenuTheTypeLacksIsReplacedByTheRowDefault)
{
    const struct {
        int row;
        const char* type;
        const char* stored;
        const char* replacement;
        const char* shownName;
    } cases[] = {
        {68, "E20", "61", "71", "A/B"},                                         // 51B without menu 61
        {68, "E20", "62", "71", "A/B"},     {67, "F82", "61", "63", "VOICE1"},  // 51A
        {71, "E20", "62", "65", "RX MONI"},                                     // 51E
        {69, "682", "62", "69", "SPLIT"},                                       // 51C without menu 62 only
    };
    for (const auto& c : cases) {
        const ShownMenuValue shown = ShowMenuValue(c.row, c.stored, c.type);
        EXPECT_EQ(shown.replacement, c.replacement) << c.row << " " << c.type << " " << c.stored;
        ASSERT_GE(shown.choice, 0);
        EXPECT_EQ(MenuRowChoices(c.row, c.type)[static_cast<std::size_t>(shown.choice)], c.shownName);
    }
}

TEST(MenuPageRules, ListValuesOutsideTheCodesShowAsTheResetCode)
{
    const struct {
        int row;
        const char* stored;
        int choice;
    } cases[] = {
        {0, "7", 3},    {0, "4", 4},    {0, "", 0},     {0, "A", 3},  // brightness, reset 3
        {9, "5", 0},    {12, "4", 1},   {13, "9", 9},   {24, "6", 2},   {39, "9", 3},
        {54, "6", 6},   {54, "7", 0},   {62, "A", 0},   {76, "5", 0},   {90, "4", 0},
        {36, "9", 10},  {36, "09", 9},  {36, "60", 60}, {36, "61", 10}, {36, "", 0},  // text above "60"
        {38, "12", 12}, {38, "13", 8},  {79, "15", 15}, {79, "16", 0},  {40, "16", 16},
        {40, "17", -1}, {40, "21", -1}, {40, "22", 0},  {40, "3", 0},  // "3" > "21"
        {88, "01", 0},  {88, "38", 37}, {88, "39", 0},  {88, "", -1},   {88, "00", -1},
        {1, "1", 1},    {1, "7", 0},    {1, "", 0},     {30, "2", 2},   {30, "3", 0},
    };
    for (const auto& c : cases) {
        const ShownMenuValue shown = ShowMenuValue(c.row, c.stored, "600");
        EXPECT_EQ(shown.choice, c.choice) << "row " << c.row << " value \"" << c.stored << "\"";
        EXPECT_FALSE(shown.replacement) << c.row;
    }
}

TEST(MenuPageRules, PickedChoiceStoresItsCode)
{
    const struct {
        int row;
        int choice;
        std::optional<std::string> stored;
    } cases[] = {
        {1, 0, "0"},           {1, 1, "1"},           {1, 2, std::nullopt},   // two choices
        {30, 2, "2"},          {30, 3, std::nullopt},                         // three choices
        {0, 4, "4"},           {0, 5, std::nullopt},  {0, -1, std::nullopt},  // one-digit list
        {36, 5, "05"},         {36, 60, "60"},        {38, 8, "08"},          {40, 0, "00"}, {79, 15, "15"},
        {88, 0, "01"},         {88, 37, "38"},        {88, 38, std::nullopt},  // tone: line + 1
        {52, 0, std::nullopt}, {83, 0, std::nullopt}, {86, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredMenuCode(c.row, c.choice, "600"), c.stored) << c.row << " line " << c.choice;
}

// Each blank in the three-character box becomes 0, and a short box is padded on the right, so "5"
// and "5  " both store "500" and an empty box stores "000".
TEST(MenuPageRules, IdCodeUnfilledPlacesStoreAsZero)
{
    const struct {
        const char* box;
        const char* stored;
    } cases[] = {
        {"859", "859"}, {"5  ", "500"}, {"5", "500"}, {" 2 ", "020"}, {"   ", "000"}, {"", "000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdCodeToStore(c.box), c.stored) << "\"" << c.box << "\"";
}

}  // namespace
}  // namespace larkspur
