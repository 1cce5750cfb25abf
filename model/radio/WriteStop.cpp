/*
 * Turns the WriteReach of a stopped write into two answers: the channel a resumed write should
 * start from, and the sentence saying which parts of the radio now hold the document. Both read
 * only the reach. Channels come before menus, and menu values are counted bank by bank, 110 to a
 * bank, so a single count places a stop in either bank.
 */
#include "model/radio/WriteStop.h"

#include <vector>

#include "model/memory/ChannelStore.h"
#include "model/memory/GridRows.h"
#include "model/menu/MenuWalk.h"

namespace larkspur {
namespace {

constexpr int kValuesPerBank = 110;
constexpr int kMenuValues = 2 * kValuesPerBank;

bool WritesChannels(TransferMode mode) { return mode != TransferMode::Menu; }
bool WritesMenus(TransferMode mode) { return mode != TransferMode::Memory; }

Sentence BankName(int bank) { return Say(bank == 0 ? kMenuA : kMenuB); }

// "row 28C" or "row 45A entry 13": the row of the value a bank's write sends as its n-th (0 = first).
Sentence RowOfValue(int n)
{
    // The radio walk is stepped n times from the first address, so n = 0 names the first value.
    MenuAddress at;
    for (int i = 0; i < n; ++i)
        NextMenuAddress(at, MenuWalkKind::Radio);
    if (at.entry > 0)
        return Say(kMenuRowEntry, {Plain(MenuRowName(at)), Plain(std::to_string(at.entry))});
    return Say(kMenuRow, {Plain(MenuRowName(at))});
}

// "A", "A and B", "A, B and C": a write holds at most its channels, Menu A and part of Menu B.
Sentence Joined(std::vector<Sentence> parts)
{
    if (parts.size() == 1)
        return std::move(parts.front());
    const char* list = parts.size() == 2 ? kTwoThings : kThreeThings;
    return Say(list, std::move(parts));
}

}  // namespace

// In All mode with nextChannel 150, this gives 150; once every channel is sent, or in Menu mode,
// it gives nothing.
std::optional<int> ResumeChannel(const WriteReach& reach)
{
    if (!WritesChannels(reach.mode) || reach.nextChannel >= kChannelCount)
        return std::nullopt;
    // A write that never came to its channels is simply written again.
    if (!reach.anythingSent && reach.nextChannel == 0)
        return std::nullopt;
    return reach.nextChannel;
}

Sentence RadioStandText(const WriteReach& reach)
{
    if (!reach.anythingSent)
        return Say(kRadioNotChanged);
    std::vector<Sentence> held;
    Sentence from;
    if (WritesChannels(reach.mode)) {
        if (reach.nextChannel > reach.firstChannel)
            held.push_back(Say(kChannelsFromTo, {Plain(ChannelNumberText(reach.firstChannel)),
                                                 Plain(ChannelNumberText(reach.nextChannel - 1))}));
        if (reach.nextChannel < kChannelCount)
            from = Say(kOneChannel, {Plain(ChannelNumberText(reach.nextChannel))});
    }
    // Menus are described only when no channel is left unsent, since channels go out first.
    if (WritesMenus(reach.mode) && from.Empty()) {
        // Example: 135 values sent gives bank 1 and inBank 25, so the text reads Menu A held, Menu
        // B up to the value at index 24, and Menu B from index 25 on. 220 gives "both menus" and
        // no point to resume from.
        const int bank = reach.menuValuesSent / kValuesPerBank;
        const int inBank = reach.menuValuesSent % kValuesPerBank;
        if (bank >= 1)
            held.push_back(Say(reach.menuValuesSent >= kMenuValues ? kBothMenus : kMenuA));
        if (reach.menuValuesSent < kMenuValues) {
            if (inBank > 0)
                held.push_back(Say(kMenuUpTo, {BankName(bank), RowOfValue(inBank - 1)}));
            from = Say(kMenuAt, {BankName(bank), RowOfValue(inBank)});
        }
    }
    Sentence text;
    if (held.empty())
        text = Say(kRadioKeepsFrom, {std::move(from)});
    else if (from.Empty())
        text = Say(kRadioHolds, {Joined(std::move(held))});
    else
        text = Say(kRadioHoldsAndKeepsFrom, {Joined(std::move(held)), std::move(from)});
    // The receive-only note names nextChannel, the channel whose transmit side never went out.
    if (reach.receiveSideOnly && reach.nextChannel < kChannelCount)
        text = Say(kOnlyReceiveSideWritten, {std::move(text), Plain(ChannelNumberText(reach.nextChannel))});
    return text;
}

}  // namespace larkspur
