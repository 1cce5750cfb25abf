#include "ui/main/EditCommands.h"

#include "link/settings/Settings.h"
#include "model/session/DocumentSession.h"
#include "ui/common/ModalRunner.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/ClipboardCommands.h"
#include "ui/memory/SortDialog.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolButton>

namespace larkspur {

EditCommands::EditCommands(DocumentSession& session, ChannelGrid& grid, SortDialog& sortDialog,
                           const EditControls& controls, std::function<bool()> memoryPageShown,
                           QObject* parent)
    : QObject(parent), session_(session), grid_(grid), sortDialog_(sortDialog), controls_(controls),
      memoryPageShown_(std::move(memoryPageShown)), clipboard_(new ClipboardCommands(session, this))
{
    connect(clipboard_, &ClipboardCommands::clipboardWritten, this, &EditCommands::updatePasteAvailability);
}

void EditCommands::undo() { stepHistory(&DocumentSession::Undo); }

void EditCommands::redo() { stepHistory(&DocumentSession::Redo); }

void EditCommands::stepHistory(bool (DocumentSession::*move)())
{
    const std::string radioType = session_.document().RadioType();
    if ((session_.*move)() && session_.document().RadioType() != radioType)
        SaveTypeSetting(session_.document().RadioType());
}

void EditCommands::cut()
{
    if (editingAvailable())
        clipboard_->cut(grid_.currentChannel());
}

void EditCommands::copy()
{
    if (editingAvailable())
        clipboard_->copy(grid_.currentChannel());
}

void EditCommands::paste()
{
    if (editingAvailable() && controls_.pasteItem->isEnabled())
        clipboard_->paste(grid_.currentChannel());
}

void EditCommands::remove()
{
    if (editingAvailable())
        clipboard_->remove(grid_.currentChannel());
}

void EditCommands::sort()
{
    if (editingAvailable())
        RunModal(sortDialog_);
}

void EditCommands::pageChanged()
{
    // Undo and Redo act on the whole document; the other Edit items on the Memory page's grid.
    const bool memory = editingAvailable();
    for (QAction* item : {controls_.cutItem, controls_.copyItem, controls_.pasteItem, controls_.deleteItem,
                          controls_.sortItem})
        item->setEnabled(memory);
    controls_.cutButton->setEnabled(memory);
    controls_.copyButton->setEnabled(memory);
    if (memory)
        updatePasteAvailability();
    else
        controls_.pasteButton->setEnabled(false);
}

void EditCommands::updatePasteAvailability() { setPasteEnabled(clipboard_->pasteAvailable(grid_.currentChannel())); }

void EditCommands::setPasteEnabled(bool enabled)
{
    controls_.pasteItem->setEnabled(enabled && editingAvailable());
    controls_.popupPasteItem->setEnabled(enabled);
    controls_.pasteButton->setEnabled(enabled && editingAvailable());
}

void EditCommands::showHistoryItems()
{
    const auto show = [](QAction* action, bool available, const char* verb, const std::string& name) {
        action->setEnabled(available);
        QString text = QString::fromLatin1(verb);
        if (available)
            text += QLatin1Char(' ') + QString::fromStdString(name);
        action->setText(text);
    };
    const EditHistory& history = session_.history();
    show(controls_.undoItem, history.CanUndo(), "&Undo", history.UndoName());
    show(controls_.redoItem, history.CanRedo(), "&Redo", history.RedoName());
}

void EditCommands::routeHistoryKeys(QWidget& box) { box.installEventFilter(this); }

// A text box takes Ctrl+Z for its own undo of typing; here the key takes back the document's last
// step, so that the boxes and the rest of the window agree on what Undo means.
bool EditCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : {controls_.undoItem, controls_.redoItem}) {
        if (!action->shortcuts().contains(pressed))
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
