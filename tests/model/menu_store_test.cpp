/*
 * Exercises MenuStore, which keeps the menu values of two banks under MenuAddress keys of menu,
 * sub-item and entry, along with the menu-row table the page uses. LoadMenuDefaults sets both
 * banks from a market code. SetMenuValue cuts each text to its address's capacity. GetMenuValue
 * either fills an out string and returns whether the address exists, or returns the text, empty
 * for a missing address. NextMenuAddress walks the addresses in radio order, which lets tests
 * visit every value.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/menu/MenuStore.h"
#include "model/menu/MenuTable.h"
#include "model/menu/MenuWalk.h"

namespace larkspur {
namespace {

// Menus 05 and 42 default by market in both banks. A bank's 9 kHz step reads its menu 05, on for
// "1" and off for "0".
TEST(MenuStore, MarketDependentDefaultsInBothBanks)
{
    const struct {
        const char* market;
        const char* menu05;
        const char* menu42;
    } cases[] = {
        {"K", "0", "1"},  {"K2", "0", "1"}, {"E", "1", "0"},
        {"E2", "1", "1"}, {"J", "1", "1"},  {"M", "1", "1"},
    };
    for (const auto& c : cases) {
        MenuStore store;
        store.LoadMenuDefaults(c.market);
        for (int bank = 0; bank < kMenuBanks; ++bank) {
            EXPECT_EQ(store.GetMenuValue(bank, MenuAddress{.menu = 5}), c.menu05)
                << c.market << " bank " << bank;
            EXPECT_EQ(store.GetMenuValue(bank, MenuAddress{.menu = 42}), c.menu42)
                << c.market << " bank " << bank;
            EXPECT_EQ(store.NineKhzStepEnabled(bank), std::string(c.menu05) == "1");
        }
    }
}

// Values written before LoadMenuDefaults, DTMF entry 4 of bank 1 and the menu 62 text of bank 0,
// are overwritten, so loading defaults replaces them rather than filling gaps.
TEST(MenuStore, DefaultsOfTheTextRowsAndAnEmptyDtmfMemory)
{
    MenuStore store;
    store.SetMenuValue(1, MenuAddress{.menu = 45, .entry = 4}, "OLD");
    store.SetMenuValue(0, MenuAddress{.menu = 62}, "DL1ABC");
    store.LoadMenuDefaults("E");
    for (int bank = 0; bank < kMenuBanks; ++bank) {
        EXPECT_EQ(store.GetMenuValue(bank, MenuAddress{.menu = 61, .sub = 2}), "859");
        EXPECT_EQ(store.GetMenuValue(bank, MenuAddress{.menu = 62}), "NOCALL");
        EXPECT_EQ(store.GetMenuValue(bank, MenuAddress{.menu = 62, .sub = 1}), "NOCALL");
        EXPECT_EQ(store.GetMenuValue(bank, MenuAddress{.menu = 62, .sub = 2}), "08");
        EXPECT_EQ(store.GetMenuValue(bank, MenuAddress{.menu = 0}), "3");
        EXPECT_EQ(store.GetMenuValue(bank, MenuAddress{.menu = 29, .sub = 1}), "10");
        EXPECT_EQ(store.GetMenuValue(bank, MenuAddress{.menu = 31}), "08");
        EXPECT_EQ(store.GetMenuValue(bank, MenuAddress{.menu = 59}), "07");
        // Menu 51 sub-items A to E default to these PF-key codes; PfKeyFunctionName names "71" as
        // A/B.
        const char* pf[] = {"63", "71", "69", "72", "65"};
        for (int sub = 0; sub < 5; ++sub)
            EXPECT_EQ(store.GetMenuValue(bank, MenuAddress{.menu = 51, .sub = sub}), pf[sub]);
        for (int entry = 0; entry < kDtmfEntries; ++entry) {
            // Starting from a non-empty text proves that the read writes the empty entry rather
            // than leaving the string alone.
            std::string text = "untouched";
            EXPECT_TRUE(store.GetMenuValue(bank, MenuAddress{.menu = 45, .entry = entry}, text));
            EXPECT_EQ(text, "") << entry;
        }
    }
}

TEST(MenuStore, EveryValueIsItsOwnAndKeepsItsCapacity)
{
    // Fill every value of both banks with a text longer than any capacity, each one different,
    // then read every one back: no two addresses share a place and each is cut to its room.
    MenuStore store;
    // The counter prefix makes every text different, so two addresses sharing storage would both
    // show the later write; the 26 letters outrun every capacity in the Capacities cases.
    const std::string filler = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    int n = 0;
    for (int bank = 0; bank < kMenuBanks; ++bank) {
        MenuAddress at;
        do {
            store.SetMenuValue(bank, at, std::to_string(n++) + filler);
        } while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
    // Resetting n and walking in the same order rebuilds the exact text each address received.
    n = 0;
    for (int bank = 0; bank < kMenuBanks; ++bank) {
        MenuAddress at;
        do {
            const std::string full = std::to_string(n++) + filler;
            const std::size_t capacity = MenuValueCapacity(at);
            // For a capacity of 2, the text "12ABC…" reads back as "12".
            EXPECT_EQ(store.GetMenuValue(bank, at), full.substr(0, capacity))
                << bank << ":" << at.menu << "/" << at.sub << "/" << at.entry;
        } while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
}

// Menu 45 entries 0 to 9 hold 9 characters and entries 10 to 19 hold 17. 61C holds 3 and 61D holds
// 1. Addresses outside the store, such as menu 63 or sub 5 of menu 28, have capacity 0.
TEST(MenuStore, Capacities)
{
    const struct {
        MenuAddress at;
        std::size_t capacity;
    } cases[] = {
        {{29, 1, 0}, 2},   {{29, 0, 0}, 1},   {{31, 0, 0}, 2}, {{33, 0, 0}, 2}, {{34, 0, 0}, 2},
        {{35, 0, 0}, 2},   {{36, 0, 0}, 2},   {{51, 0, 0}, 2}, {{51, 4, 0}, 2}, {{59, 0, 0}, 2},
        {{62, 2, 0}, 2},   {{61, 2, 0}, 3},   {{61, 3, 0}, 1}, {{45, 0, 0}, 9}, {{45, 0, 9}, 9},
        {{45, 0, 10}, 17}, {{45, 0, 19}, 17}, {{45, 1, 0}, 1}, {{62, 0, 0}, 9}, {{62, 1, 0}, 9},
        {{62, 3, 0}, 1},   {{0, 0, 0}, 1},    {{50, 5, 0}, 1}, {{63, 0, 0}, 0}, {{28, 5, 0}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuValueCapacity(c.at), c.capacity) << c.at.menu << "/" << c.at.sub << "/" << c.at.entry;
}

// Menu 19 has only sub-items A and B, so sub 3 reads B's value, and an entry on it is ignored.
TEST(MenuStore, AddressingFollowsTheMenuShapes)
{
    MenuStore store;
    store.SetMenuValue(0, MenuAddress{.menu = 19, .sub = 1}, "1");
    store.SetMenuValue(0, MenuAddress{.menu = 19}, "0");
    EXPECT_EQ(store.GetMenuValue(0, MenuAddress{.menu = 19, .sub = 3}),
              "1");  // every sub-item other than A is B
    EXPECT_EQ(store.GetMenuValue(0, MenuAddress{.menu = 19, .sub = 1, .entry = 7}),
              "1");  // entries mean nothing there

    store.SetMenuValue(0, MenuAddress{.menu = 7, .sub = 4, .entry = 12},
                       "1");  // a single menu ignores sub-item and entry
    EXPECT_EQ(store.GetMenuValue(0, MenuAddress{.menu = 7}), "1");

    // Menu 45A keeps a separate text per entry, so entries 3 and 13 do not overwrite each other.
    store.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 3}, "HOME");
    store.SetMenuValue(0, MenuAddress{.menu = 45, .entry = 13}, "123*#");
    EXPECT_EQ(store.GetMenuValue(0, MenuAddress{.menu = 45, .entry = 3}), "HOME");
    EXPECT_EQ(store.GetMenuValue(0, MenuAddress{.menu = 45, .entry = 13}), "123*#");
    store.SetMenuValue(0, MenuAddress{.menu = 45, .sub = 2, .entry = 19}, "5");  // 45C ignores the entry
    EXPECT_EQ(store.GetMenuValue(0, MenuAddress{.menu = 45, .sub = 2}), "5");

    const struct {
        int bank;
        MenuAddress at;
    } outside[] = {
        {0, {.menu = 28, .sub = 5}},
        {0, {.menu = 63}},
        {0, {.menu = -1}},
        {0, {.menu = 45, .entry = 20}},
        {0, {.menu = 45, .entry = -1}},
        {0, {.menu = 45, .sub = 4}},
        {0, {.menu = 50, .sub = 6}},
        {0, {.menu = 61, .sub = -1}},
        {2, {}},
        {-1, {}},
    };
    // For each outside address, the out form returns false and leaves "kept" as it was, and the
    // return form gives an empty text.
    for (const auto& o : outside) {
        std::string text = "kept";
        EXPECT_FALSE(store.GetMenuValue(o.bank, o.at, text));
        EXPECT_EQ(text, "kept");
        EXPECT_EQ(store.GetMenuValue(o.bank, o.at), "");
    }

    // Writes outside change nothing anywhere.
    MenuStore reference;
    MenuStore written;
    for (const auto& o : outside)
        written.SetMenuValue(o.bank, o.at, "9");
    for (int bank = 0; bank < kMenuBanks; ++bank) {
        MenuAddress at;
        do {
            EXPECT_EQ(written.GetMenuValue(bank, at), reference.GetMenuValue(bank, at));
        } while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
}

// 61C and 61D have their own places, so changing 61D leaves the three-digit ID in 61C as written.
TEST(MenuStore, RemoteControlIdIsIndependentOfAcknowledge)
{
    MenuStore store;
    store.SetMenuValue(0, MenuAddress{.menu = 61, .sub = 2}, "123");
    store.SetMenuValue(0, MenuAddress{.menu = 61, .sub = 3}, "1");
    EXPECT_EQ(store.GetMenuValue(0, MenuAddress{.menu = 61, .sub = 2}), "123");
    store.SetMenuValue(0, MenuAddress{.menu = 61, .sub = 3}, "0");
    EXPECT_EQ(store.GetMenuValue(0, MenuAddress{.menu = 61, .sub = 2}), "123");
    EXPECT_EQ(store.GetMenuValue(0, MenuAddress{.menu = 61, .sub = 3}), "0");
}

// Bank 1 keeps the K defaults after bank 0 changes, and bank 2, which is outside the store, reads
// its 9 kHz step as off.
TEST(MenuStore, BanksAreIndependent)
{
    MenuStore store;
    store.LoadMenuDefaults("K");
    store.SetMenuValue(0, MenuAddress{.menu = 0}, "1");
    store.SetMenuValue(0, MenuAddress{.menu = 5}, "1");
    store.SetMenuValue(0, MenuAddress{.menu = 45}, "A");
    EXPECT_EQ(store.GetMenuValue(1, MenuAddress{.menu = 0}), "3");
    EXPECT_EQ(store.GetMenuValue(1, MenuAddress{.menu = 45}), "");
    EXPECT_TRUE(store.NineKhzStepEnabled(0));
    EXPECT_FALSE(store.NineKhzStepEnabled(1));
    EXPECT_FALSE(store.NineKhzStepEnabled(2));
}

// SetMenuValue does not check a code against the row's list, so codes no list offers, and an empty
// ID, are kept as written.
TEST(MenuStore, StoresUnlistedCodesAsTheyCome)
{
    MenuStore store;
    store.SetMenuValue(1, MenuAddress{.menu = 1}, "7");
    store.SetMenuValue(1, MenuAddress{.menu = 51, .sub = 2}, "99");
    store.SetMenuValue(1, MenuAddress{.menu = 61, .sub = 2}, "");
    EXPECT_EQ(store.GetMenuValue(1, MenuAddress{.menu = 1}), "7");
    EXPECT_EQ(store.GetMenuValue(1, MenuAddress{.menu = 51, .sub = 2}), "99");
    EXPECT_EQ(store.GetMenuValue(1, MenuAddress{.menu = 61, .sub = 2}), "");
}

// Codes 0 to 62 name a menu with a two-digit number, and the codes tried from 63 to 90 name
// functions. Those tried above 90 or below 0 read OFF.
TEST(PfKeyFunctionName, MenusFunctionsAndOff)
{
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {0, "MENU 00"}, {7, "MENU 07"}, {62, "MENU 62"}, {63, "VOICE1"}, {65, "RX MONI"},
        {69, "SPLIT"},  {71, "A/B"},    {72, "VFO/M"},   {90, "A.N."},   {91, "OFF"},
        {98, "OFF"},    {99, "OFF"},    {1000, "OFF"},   {-1, "OFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PfKeyFunctionName(c.code), c.name) << c.code;
}

TEST(MenuRows, LabelsAddressesAndCount)
{
    EXPECT_EQ(MenuRowLabel(0), "00:DISPLAY BRIGHTNESS");
    EXPECT_EQ(MenuRowLabel(52), "45A:DTMF NUMBER MEMORY STORE");
    EXPECT_EQ(MenuRowLabel(66), "50F:DATA TRANSFER RATE; EXTERNAL TNC");
    EXPECT_EQ(MenuRowLabel(88), "62C:FARLINK TONE FREQUENCY ");
    EXPECT_EQ(MenuRowLabel(90), "62E:TRANSCEIVER DEFINE");
    EXPECT_EQ(MenuRowLabel(91), "");
    EXPECT_EQ(MenuRowLabel(-1), "");

    // Every row names one value of the radio walk, in walk order, and each label starts with the
    // menu number and sub-item letter of its address.
    MenuAddress at;
    int row = 0;
    do {
        // The DTMF menu's sub-item A has a single row for all its entries, so entries after the
        // first are skipped; continue in a do-while still runs NextMenuAddress, so the walk moves
        // on.
        if (at.menu == kDtmfMenu && at.sub == 0 && at.entry > 0)
            continue;
        ASSERT_LT(row, kMenuRowCount);
        const MenuRowAddress address = MenuRowAt(row);
        EXPECT_EQ(address.menu, at.menu) << row;
        EXPECT_EQ(address.sub, at.sub) << row;
        // Builds the expected start of the label: menu 5 gives "05", and menu 45 sub 0 gives "45A"
        // because that menu has more than one sub-item.
        std::string prefix = (at.menu < 10 ? "0" : "") + std::to_string(at.menu);
        if (SubItemCount(at.menu) > 1)
            prefix += static_cast<char>('A' + at.sub);
        // rfind from position 0 can match only at the start, so a result of 0 means the label
        // begins with the prefix.
        EXPECT_EQ(MenuRowLabel(row).rfind(prefix + ":", 0), 0u) << MenuRowLabel(row);
        ++row;
    } while (NextMenuAddress(at, MenuWalkKind::Radio));
    // The walk must use every row exactly once, and the row after the last maps to menu -1.
    EXPECT_EQ(row, kMenuRowCount);
    EXPECT_EQ(MenuRowAt(91).menu, -1);
}

// Each type has rows 0 up to its last row and none above. Rows -1 and 91 never exist, and an empty
// type code gets the same limit as 682.
TEST(MenuRows, ExistenceByRadioType)
{
    const struct {
        const char* type;
        int lastRow;  // rows above it do not exist
    } cases[] = {
        {"600", 90},            // bit 3 clear, market K
        {"682", 82},            // bit 3 clear, market J
        {"E20", 80},            // bit 3 set
        {"F82", 80}, {"", 82},  // an empty code reads as market J
    };
    for (const auto& c : cases)
        for (int row = -1; row <= 91; ++row)
            EXPECT_EQ(MenuRowExists(row, c.type), row >= 0 && row <= c.lastRow) << c.type << " row " << row;
}

// A code outside the row's list gives an empty word. The tone row starts at code 1, so codes 0 and
// 39 are empty. Rows with no list, such as 52 and 83, also give an empty word.
TEST(MenuRows, CodeWords)
{
    const struct {
        int row;
        int code;
        const char* word;
    } cases[] = {
        {0, 0, "OFF"},    {0, 4, "4"},         {0, 5, ""},        {2, 1, "1000"},      {36, 0, "0s"},
        {36, 60, "60s"},  {36, 61, ""},        {38, 0, "400Hz"},  {38, 12, "1000Hz"},  {38, 13, ""},
        {40, 0, "AUTO"},  {40, 1, "2.5"},      {40, 16, "4.0"},   {40, 17, ""},        {79, 0, "1"},
        {79, 15, "16"},   {79, 16, ""},        {49, 1, "CONT"},   {54, 6, "2000ms"},   {66, 1, "9600bps"},
        {81, 2, "CROSS"}, {90, 3, "T-PORTER"}, {88, 1, "67.0Hz"}, {88, 38, "250.3Hz"}, {88, 39, ""},
        {88, 0, ""},      {52, 0, ""},         {83, 0, ""},       {-1, 0, ""},         {91, 0, ""},
        {1, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuRowCodeWord(c.row, c.code), c.word) << c.row << " code " << c.code;
    EXPECT_EQ(MenuRowInfoOf(67).kind, MenuRowKind::PfKeyList);
    EXPECT_EQ(MenuRowInfoOf(88).kind, MenuRowKind::ToneList);
}

}  // namespace
}  // namespace larkspur
