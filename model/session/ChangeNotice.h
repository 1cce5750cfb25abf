#pragma once
// What one change of the document touched, as the session tells its listeners: which channels, which
// menu rows of which bank, the comment, the radio type or unit, the file name and flag; and how the
// change came about (an edit, an undo or redo, a setting, or the whole document replaced by New, Open,
// a read or a backup). Views derive what they show from this alone.
#include <array>
#include <bitset>

#include "model/document/Document.h"
#include "model/history/DocumentContent.h"
#include "model/memory/ChannelStore.h"
#include "model/menu/MenuStore.h"

namespace larkspur {

// The parts of a document a change touched, as flags.
enum class DocumentChange : unsigned {
    None = 0,
    Channels = 1u << 0,
    Menus = 1u << 1,
    Comment = 1u << 2,
    // The radio type or the 1200 MHz unit: the menu list, the rules and the encodings follow it.
    RadioType = 1u << 3,
    // The file name or the caption, and the changed flag that a save clears.
    File = 1u << 4,
    Everything = (1u << 5) - 1,
};

constexpr DocumentChange operator|(DocumentChange a, DocumentChange b)
{
    return static_cast<DocumentChange>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr DocumentChange operator&(DocumentChange a, DocumentChange b)
{
    return static_cast<DocumentChange>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
// Whether `what` includes any of `part`.
constexpr bool Touches(DocumentChange what, DocumentChange part)
{
    return (what & part) != DocumentChange::None;
}

enum class ChangeCause {
    Edit,           // a command of the user's, one step of the history
    Undo,
    Redo,
    Setting,        // the 1200 MHz unit switched: a setting of the radio, not an edit
    Replaced,       // the whole document: see Replacement
    ReadStarted,    // a read from the radio began: the caption names the radio
    ReadAbandoned,  // that read failed or was cancelled: the caption goes back
    Saved,          // the file name and the changed flag
};

// What replaced the whole document.
enum class Replacement {
    None,
    Start,      // start-up: the settings' radio type and the menu defaults
    New,
    Open,       // File > Open, a file dropped or chosen under Recent Files
    StartFile,  // the file named on the command line
    Read,       // a read from the radio applied
    Backup,     // a backup of a radio opened
};

struct ChangeNotice {
    ChangeCause cause = ChangeCause::Edit;
    Replacement replacement = Replacement::None;
    DocumentChange parts = DocumentChange::None;
    std::bitset<kChannelCount> channels;
    std::array<std::bitset<kMenuRowCount>, kMenuBanks> menuRows;

    bool Touches(DocumentChange part) const { return larkspur::Touches(parts, part); }
    bool ChannelChanged(int channel) const
    {
        return channel >= 0 && channel < kChannelCount && channels.test(static_cast<std::size_t>(channel));
    }
    bool MenuRowChanged(int bank, int row) const
    {
        return bank >= 0 && bank < kMenuBanks && row >= 0 && row < kMenuRowCount &&
               menuRows[static_cast<std::size_t>(bank)].test(static_cast<std::size_t>(row));
    }
    // The flags alone, for a listener that needs no more.
    operator DocumentChange() const { return parts; }  // NOLINT(google-explicit-constructor)
};

// The channels, menu rows and comment in which `after` differs from `before`, with the radio type
// and unit when they differ from `typeBefore` and `unitBefore`.
ChangeNotice FindChange(const DocumentContent& before, const Document& after, const std::string& typeBefore,
                        bool unitBefore);
// Everything of the document changed: every channel and menu row, the comment, the type, the file.
ChangeNotice WholeDocument(ChangeCause cause, Replacement replacement = Replacement::None);
// The menu rows of `bank` whose values differ between the two stores.
std::bitset<kMenuRowCount> ChangedMenuRows(const MenuStore& before, const MenuStore& after, int bank);

}  // namespace larkspur
