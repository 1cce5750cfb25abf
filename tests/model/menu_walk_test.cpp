/*
 * Checks the menu walk. NextMenuAddress steps a MenuAddress (menu, sub-item, entry) to the next
 * value of a bank for a given kind of walk and returns false once there is no next value.
 * NormalizeMenuAddress, SubItemCount, MenuShapeOf and MenuValueAddress describe the same
 * addresses. Walk collects a whole walk from a default address, so the tests can compare counts,
 * order and uniqueness against kMenuValuesPerBank and against each other.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/menu/MenuStore.h"
#include "model/menu/MenuWalk.h"

namespace larkspur {
namespace {

// Records the start before the first step, so the default address, expected to be 0/0/0, is part
// of the walk.
std::vector<MenuAddress> Walk(MenuWalkKind kind)
{
    std::vector<MenuAddress> all;
    MenuAddress at;
    do {
        all.push_back(at);
        if (all.size() > 1000)
            break;  // a walk that never ends fails the size checks below
    } while (NextMenuAddress(at, kind));
    return all;
}

std::string Spell(const MenuAddress& a)
{
    // Slash-joined text makes addresses comparable in sets and vectors and readable in failure
    // messages.
    return std::to_string(a.menu) + "/" + std::to_string(a.sub) + "/" + std::to_string(a.entry);
}

TEST(MenuWalk, RadioWalkVisitsEveryValueOnceInRadioOrder)
{
    const std::vector<MenuAddress> walk = Walk(MenuWalkKind::Radio);
    // Each address must already be in normal form and appear once, and the menu number must never
    // go back.
    ASSERT_EQ(walk.size(), static_cast<std::size_t>(kMenuValuesPerBank));

    std::set<std::string> seen;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        MenuAddress normalized = walk[i];
        ASSERT_TRUE(NormalizeMenuAddress(normalized)) << Spell(walk[i]);
        EXPECT_EQ(Spell(normalized), Spell(walk[i]));
        EXPECT_TRUE(seen.insert(Spell(walk[i])).second) << Spell(walk[i]);
        if (i > 0) {
            EXPECT_GE(walk[i].menu, walk[i - 1].menu);
        }
    }
    EXPECT_EQ(Spell(walk.front()), "0/0/0");
    // 62/4/0 is the last value: menu 62 has five sub-items and no entries.
    EXPECT_EQ(Spell(walk.back()), "62/4/0");

    // Menu 45: the 20 DTMF entries first, then sub-items B, C, D.
    std::vector<std::string> dtmf;
    for (const MenuAddress& a : walk)
        if (a.menu == kDtmfMenu)
            dtmf.push_back(Spell(a));
    ASSERT_EQ(dtmf.size(), 23u);
    for (int entry = 0; entry < kDtmfEntries; ++entry)
        EXPECT_EQ(dtmf[static_cast<std::size_t>(entry)], "45/0/" + std::to_string(entry));
    EXPECT_EQ(dtmf[20], "45/1/0");
    EXPECT_EQ(dtmf[22], "45/3/0");
}

TEST(MenuWalk, FileWalkKeepsOnlyTheFrontPanelPfKey)
{
    const std::vector<MenuAddress> radio = Walk(MenuWalkKind::Radio);
    const std::vector<MenuAddress> file = Walk(MenuWalkKind::File);
    // The file walk is the radio walk in the same order, with sub-items 1 to 4 of menu 51 left
    // out.
    ASSERT_EQ(file.size(), 106u);

    std::vector<std::string> expected;
    for (const MenuAddress& a : radio)
        if (a.menu != 51 || a.sub == 0)
            expected.push_back(Spell(a));
    std::vector<std::string> got;
    for (const MenuAddress& a : file)
        got.push_back(Spell(a));
    EXPECT_EQ(got, expected);
}

TEST(MenuWalk, ShapesAndSubItemCounts)
{
    // Most menus have one sub-item. The listed ones have 2, 4, 5 or 6, and numbers outside
    // 0..kLastMenu have none.
    for (int menu = 0; menu <= kLastMenu; ++menu) {
        int expected = 1;
        if (menu == 6 || menu == 19 || menu == 29 || menu == 49)
            expected = 2;
        else if (menu == 28 || menu == 51 || menu == 61 || menu == 62)
            expected = 5;
        else if (menu == 50)
            expected = 6;
        else if (menu == 45)
            expected = 4;
        EXPECT_EQ(SubItemCount(menu), expected) << menu;
    }
    EXPECT_EQ(MenuShapeOf(45), MenuShape::DtmfMemory);
    EXPECT_EQ(MenuShapeOf(50), MenuShape::SixSubItems);
    EXPECT_EQ(SubItemCount(63), 0);
    EXPECT_EQ(SubItemCount(-1), 0);
}

TEST(MenuWalk, NextStopsOutsideAndNeverLoopsOnOddStarts)
{
    // A start one past the last menu, or below the first, returns false rather than wrapping round
    // or walking in.
    MenuAddress past{63, 0, 0};
    EXPECT_FALSE(NextMenuAddress(past, MenuWalkKind::Radio));
    MenuAddress negative{-4, 0, 0};
    EXPECT_FALSE(NextMenuAddress(negative, MenuWalkKind::Radio));

    // Garbage sub-items and entries still move forward to a real value.
    MenuAddress odd{45, -7, -3};
    ASSERT_TRUE(NextMenuAddress(odd, MenuWalkKind::Radio));
    // From a negative sub-item and entry, the step still lands inside menu 45, on entry 1.
    EXPECT_EQ(Spell(odd), "45/0/1");
    // Sub-item and entry beyond a single menu's range move on to the first value of the next menu.
    MenuAddress beyond{7, 9, 9};
    ASSERT_TRUE(NextMenuAddress(beyond, MenuWalkKind::Radio));
    EXPECT_EQ(Spell(beyond), "8/0/0");
}

TEST(MenuWalk, SevenCharacterRadioAddress)
{
    // MenuValueAddress returns empty text for menu 63, sub-item 5 of a five-sub-item menu, DTMF
    // entry 20 and a negative menu.
    const struct {
        MenuAddress at;
        const char* address;
    } cases[] = {
        {{7, 0, 0}, "0070000"},  {{7, 3, 5}, "0070000"},  // sub-item and entry mean nothing for a single menu
        {{28, 2, 0}, "0280300"}, {{45, 0, 13}, "0450131"}, {{45, 0, 10}, "0450101"}, {{45, 0, 9}, "0450190"},
        {{45, 3, 0}, "0450400"}, {{6, 4, 0}, "0060200"},  // every sub-item but A is B
        {{61, 0, 0}, "0610100"}, {{62, 4, 0}, "0620500"},  {{0, 0, 0}, "0000000"},   {{63, 0, 0}, ""},
        {{28, 5, 0}, ""},        {{45, 0, 20}, ""},        {{-1, 0, 0}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuValueAddress(c.at), c.address) << Spell(c.at);
}

}  // namespace
}  // namespace larkspur
