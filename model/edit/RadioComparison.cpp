#include "model/edit/RadioComparison.h"

#include "model/document/Document.h"
#include "model/menu/MenuWalk.h"
#include "model/radio/CommandSet.h"

namespace larkspur {

namespace {

// The rows the transfers' preset burst sets before each bank.
constexpr MenuAddress kPresetRows[] = {{.menu = 61, .sub = 0}, {.menu = 61, .sub = 4}, {.menu = 62, .sub = 4}};

// What a read of the radio can give back of `doc`: a transmit side that repeats the receive side is
// no split to the read, which keeps none.
Document AsReadSees(const Document& doc)
{
    Document seen = doc;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const std::string& transmit = doc.channels.Record(channel, ChannelSide::Transmit);
        if (!transmit.empty() &&
            !IsSplitChannel(transmit, doc.channels.Record(channel, ChannelSide::Receive), channel))
            seen.channels.SetRecord(channel, ChannelSide::Transmit, "");
    }
    return seen;
}

}  // namespace

ComparedParts TransferredParts(TransferMode mode)
{
    return ComparedParts{.channels = mode != TransferMode::Menu, .menus = mode != TransferMode::Memory,
                         .comment = false};
}

std::vector<DocumentDifference> CompareWithRadio(const Document& doc, const Document& read, TransferMode mode)
{
    Document seen = read;
    for (int bank = 0; bank < kMenuBanks; ++bank)
        for (const MenuAddress& at : kPresetRows)
            seen.menus.SetMenuValue(bank, at, doc.menus.GetMenuValue(bank, at));
    return CompareDocuments(AsReadSees(doc), seen, TransferredParts(mode));
}

}  // namespace larkspur
