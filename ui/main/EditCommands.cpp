#include "ui/main/EditCommands.h"

#include "model/session/DocumentSession.h"
#include "ui/common/ModalRunner.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/ClipboardCommands.h"
#include "ui/memory/SortDialog.h"

#include <QAction>
#include <QKeyEvent>

namespace larkspur {

EditCommands::EditCommands(DocumentSession& session, ChannelGrid& grid, SortDialog& sortDialog, QObject* parent)
    : QObject(parent), session_(session), grid_(grid), sortDialog_(sortDialog),
      clipboard_(new ClipboardCommands(session, this))
{
    connect(clipboard_, &ClipboardCommands::clipboardWritten, this, &EditCommands::clipboardWritten);
}

void EditCommands::undo() { session_.Undo(); }

void EditCommands::redo() { session_.Redo(); }

void EditCommands::cut() { clipboard_->cut(grid_.currentChannel()); }

void EditCommands::copy() { clipboard_->copy(grid_.currentChannel()); }

void EditCommands::paste()
{
    if (pasteAvailable())
        clipboard_->paste(grid_.currentChannel());
}

void EditCommands::remove() { clipboard_->remove(grid_.currentChannel()); }

void EditCommands::sort() { RunModal(sortDialog_); }

bool EditCommands::pasteAvailable() const { return clipboard_->pasteAvailable(grid_.currentChannel()); }

void EditCommands::routeHistoryKeys(QWidget& box, QAction& undoItem, QAction& redoItem)
{
    undoItem_ = &undoItem;
    redoItem_ = &redoItem;
    box.installEventFilter(this);
}

// A text box takes Ctrl+Z for its own undo of typing; here the key takes back the document's last
// step, so that the boxes and the rest of the window agree on what Undo means.
bool EditCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : {undoItem_, redoItem_}) {
        if (!action || !action->shortcuts().contains(pressed))
            continue;
        // Claimed as the box's own key, then carried out as the Edit menu's item.
        event->accept();
        if (event->type() == QEvent::KeyPress && action->isEnabled())
            action->trigger();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace larkspur
