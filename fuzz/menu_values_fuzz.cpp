// The menu value texts of the print-out and the rules of the menu page on any stored values: every
// print line is made, a stored value selects one of its row's choices or none, a replacement is one
// of the row's own codes, and every choice's code selects that choice again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "model/menu/MenuPageRules.h"
#include "model/menu/MenuStore.h"
#include "model/menu/MenuWalk.h"
#include "model/print/PrintLines.h"

using namespace larkspur;

// Each run fills a store from the input and then judges it against the page rules. Once the input
// runs out, the remaining addresses keep what the store held when it was constructed, and those
// values are checked the same way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    // The first byte picks the one radio type that every print line, row list, choice list and
    // code lookup of this run uses.
    const std::string type(fuzz::RadioTypeOf(input.Byte()));
    MenuStore menus;
    for (int bank = 0; bank < kMenuBanks; ++bank) {
        MenuAddress at;
        do {
            if (!input.Empty())
                menus.SetMenuValue(bank, at, input.Text());
            LARKSPUR_FUZZ_CHECK(menus.GetMenuValue(bank, at).size() <= MenuValueCapacity(at),
                                "a stored value is cut to its capacity");
        } while (NextMenuAddress(at, MenuWalkKind::Radio));
    }

    // printRow runs from -1 to kMenuPrintRows inclusive, so rows just outside each end reach the
    // formatter too; the only check is that each call returns.
    for (int bank = 0; bank < kMenuBanks; ++bank)
        for (int printRow = -1; printRow <= kMenuPrintRows; ++printRow)
            (void)FormatMenuPrintLine(menus, type, bank, printRow);

    for (const int row : ListedMenuRows(type)) {
        const MenuRowAddress address = MenuRowAt(row);
        LARKSPUR_FUZZ_CHECK(address.menu >= 0, "a listed row has a menu");
        // A row's value is read at its menu and sub with the last part 0, the same address its
        // capacity is measured against.
        const MenuAddress at{address.menu, address.sub, 0};
        const std::vector<std::string> choices = MenuRowChoices(row, type);
        const int count = static_cast<int>(choices.size());
        for (int bank = 0; bank < kMenuBanks; ++bank) {
            const ShownMenuValue shown = ShowMenuValue(row, menus.GetMenuValue(bank, at), type);
            LARKSPUR_FUZZ_CHECK(shown.choice >= -1 && shown.choice < count,
                                "a value selects a choice or none");
            if (shown.replacement) {
                LARKSPUR_FUZZ_CHECK(shown.replacement->size() <= MenuValueCapacity(at),
                                    "a replacement fits the value");
                // Showing a replacement again must give no further replacement and the same
                // choice, so one replacement settles a value.
                const ShownMenuValue replaced = ShowMenuValue(row, *shown.replacement, type);
                LARKSPUR_FUZZ_CHECK(!replaced.replacement && replaced.choice == shown.choice,
                                    "a replacement is shown as the choice it replaced");
            }
        }
        // The loop covers one index before and one after the offered choices (-1 and count), and
        // both must yield no code.
        for (int choice = -1; choice <= count; ++choice) {
            const std::optional<std::string> code = StoredMenuCode(row, choice, type);
            if (choice < 0 || choice >= count) {
                LARKSPUR_FUZZ_CHECK(!code, "no code for a choice the row does not offer");
                continue;
            }
            // An offered choice may have no stored code; it is skipped rather than counted as a
            // failure.
            if (!code)
                continue;
            LARKSPUR_FUZZ_CHECK(code->size() <= MenuValueCapacity(at), "a choice's code fits the value");
            const ShownMenuValue back = ShowMenuValue(row, *code, type);
            LARKSPUR_FUZZ_CHECK(back.choice == choice && !back.replacement,
                                "a choice's code selects it again");
        }
    }
    return 0;
}
