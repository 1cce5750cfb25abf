/*
 * Gives the fuzz targets one shared check on a document. The check aborts through
 * LARKSPUR_FUZZ_CHECK when any text exceeds the capacity of its field. It covers the comment, the
 * radio type, the receive and transmit records of each channel, and every menu value of each bank,
 * in the radio walk order.
 */
#pragma once
// Checks of a document the fuzz targets share: every text within its field's capacity.
#include "fuzz/FuzzCheck.h"
#include "model/document/Document.h"
#include "model/menu/MenuStore.h"
#include "model/menu/MenuWalk.h"
#include "model/radiotype/RadioType.h"

namespace larkspur::fuzz {

inline void CheckCapacities(const Document& doc)
{
    LARKSPUR_FUZZ_CHECK(doc.Comment().size() <= kCommentCapacity, "comment within its capacity");
    LARKSPUR_FUZZ_CHECK(doc.RadioType().size() <= kRadioTypeCapacity, "radio type within its capacity");
    // Both sides of every channel are checked. A record must fit its slot and hold no embedded
    // NUL.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        for (const ChannelSide side : {ChannelSide::Receive, ChannelSide::Transmit}) {
            const std::string& record = doc.channels.Record(channel, side);
            LARKSPUR_FUZZ_CHECK(record.size() <= kSlotCapacity, "channel record within its slot");
            LARKSPUR_FUZZ_CHECK(record.find('\0') == std::string::npos, "no NUL inside a record");
        }
    }
    for (int bank = 0; bank < kMenuBanks; ++bank) {
        MenuAddress at;
        // The do/while checks the default MenuAddress first. NextMenuAddress then advances `at`
        // until it returns false.
        do {
            const std::string value = doc.menus.GetMenuValue(bank, at);
            // The capacity is looked up per address, because menu values differ in length.
            LARKSPUR_FUZZ_CHECK(value.size() <= MenuValueCapacity(at), "menu value within its capacity");
        } while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
}

}  // namespace larkspur::fuzz
