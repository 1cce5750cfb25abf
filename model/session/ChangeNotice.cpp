/*
 * Builds ChangeNotice values. FindChange compares a document with its earlier content, channel
 * side by channel side, then menu row by menu row when the menus differ, then the comment, and
 * then the type and unit. WholeDocument marks every part, channel and row. FindChange never sets
 * File; only WholeDocument's Everything includes it.
 */
#include "model/session/ChangeNotice.h"

namespace larkspur {

std::bitset<kMenuRowCount> ChangedMenuRows(const MenuStore& before, const MenuStore& after, int bank)
{
    std::bitset<kMenuRowCount> rows;
    for (int row = 0; row < kMenuRowCount; ++row) {
        const MenuRowAddress address = MenuRowAt(row);
        // The DTMF memory row holds the names and codes of all ten memories.
        const int entries = address.menu == kDtmfMenu && address.sub == 0 ? kDtmfEntries : 1;
        for (int entry = 0; entry < entries; ++entry) {
            const MenuAddress at{.menu = address.menu, .sub = address.sub, .entry = entry};
            if (before.GetMenuValue(bank, at) != after.GetMenuValue(bank, at)) {
                rows.set(static_cast<std::size_t>(row));
                // The first differing entry marks the row; later entries need not be compared.
                break;
            }
        }
    }
    return rows;
}

ChangeNotice FindChange(const DocumentContent& before, const Document& after, const std::string& typeBefore,
                        bool unitBefore)
{
    ChangeNotice notice;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        for (const ChannelSide side : {ChannelSide::Receive, ChannelSide::Transmit}) {
            // A difference in either side marks the channel.
            if (before.channels.Record(channel, side) != after.channels.Record(channel, side))
                notice.channels.set(static_cast<std::size_t>(channel));
        }
    }
    if (notice.channels.any())
        notice.parts = notice.parts | DocumentChange::Channels;
    // The per-row walk runs only when the stores differ as a whole, so an unchanged menu store
    // costs one comparison.
    if (!(before.menus == after.menus)) {
        for (int bank = 0; bank < kMenuBanks; ++bank)
            notice.menuRows[static_cast<std::size_t>(bank)] = ChangedMenuRows(before.menus, after.menus, bank);
        notice.parts = notice.parts | DocumentChange::Menus;
    }
    if (before.comment != after.Comment())
        notice.parts = notice.parts | DocumentChange::Comment;
    if (typeBefore != after.RadioType() || unitBefore != after.Unit1200())
        notice.parts = notice.parts | DocumentChange::RadioType;
    return notice;
}

ChangeNotice WholeDocument(ChangeCause cause, Replacement replacement)
{
    ChangeNotice notice;
    notice.cause = cause;
    notice.replacement = replacement;
    // Everything covers all five flags, File included.
    notice.parts = DocumentChange::Everything;
    notice.channels.set();
    for (auto& rows : notice.menuRows)
        rows.set();
    return notice;
}

}  // namespace larkspur
