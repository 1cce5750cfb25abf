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

std::string BankName(int bank) { return bank == 0 ? "Menu A" : "Menu B"; }

// "row 28C" or "row 45A entry 13": the row of the value a bank's write sends as its n-th (0 = first).
std::string RowOfValue(int n)
{
    MenuAddress at;
    for (int i = 0; i < n; ++i)
        NextMenuAddress(at, MenuWalkKind::Radio);
    std::string name = "row " + MenuRowName(at);
    if (at.entry > 0)
        name += " entry " + std::to_string(at.entry);
    return name;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

}  // namespace

std::optional<int> ResumeChannel(const WriteReach& reach)
{
    if (!WritesChannels(reach.mode) || reach.nextChannel >= kChannelCount)
        return std::nullopt;
    // A write that never came to its channels is simply written again.
    if (!reach.anythingSent && reach.nextChannel == 0)
        return std::nullopt;
    return reach.nextChannel;
}

std::string RadioStandText(const WriteReach& reach)
{
    if (!reach.anythingSent)
        return "The radio was not changed.";
    std::vector<std::string> held;
    std::string from;
    if (WritesChannels(reach.mode)) {
        if (reach.nextChannel > reach.firstChannel)
            held.push_back("channels " + ChannelNumberText(reach.firstChannel) + " to " +
                           ChannelNumberText(reach.nextChannel - 1));
        if (reach.nextChannel < kChannelCount)
            from = "channel " + ChannelNumberText(reach.nextChannel);
    }
    if (WritesMenus(reach.mode) && from.empty()) {
        const int bank = reach.menuValuesSent / kValuesPerBank;
        const int inBank = reach.menuValuesSent % kValuesPerBank;
        if (bank >= 1)
            held.push_back(reach.menuValuesSent >= kMenuValues ? "both menus" : "Menu A");
        if (reach.menuValuesSent < kMenuValues) {
            if (inBank > 0)
                held.push_back(BankName(bank) + " up to " + RowOfValue(inBank - 1));
            from = BankName(bank) + " " + RowOfValue(inBank);
        }
    }
    std::string text;
    if (held.empty())
        text = "From " + from + " on the radio keeps what it held before.";
    else if (from.empty())
        text = "The radio holds the document's " + Joined(held) + ".";
    else
        text = "The radio holds the document's " + Joined(held) + "; from " + from +
               " on it keeps what it held before.";
    if (reach.receiveSideOnly && reach.nextChannel < kChannelCount)
        text += " Of channel " + ChannelNumberText(reach.nextChannel) + " only the receive side was written.";
    return text;
}

}  // namespace larkspur
