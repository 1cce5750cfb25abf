/*
 * Carries out the Edit menu's commands on the grid's selection or current channel. Changes to the
 * document go through the session as named steps, and clipboard work goes to the clipboard
 * commands or the channel list commands. After an arrangement, the grid selects the channels where
 * they ended up. An arrangement is checked before its step is applied, so a refused one records
 * nothing and only puts a message in the status bar. The event filter watches only the boxes
 * passed to routeHistoryKeys, and sends their Undo and Redo keys to the menu's actions.
 */
#include "ui/main/EditCommands.h"

#include "link/text/DocumentText.h"
#include "model/channeleditor/ChannelBulkChange.h"
#include "model/edit/ChannelArrange.h"
#include "model/edit/ChannelFind.h"
#include "model/session/DocumentSession.h"
#include "ui/common/ModalRunner.h"
#include "ui/common/Prompts.h"
#include "ui/main/ChannelListCommands.h"
#include "ui/main/KeptValuesReport.h"
#include "ui/memory/ChangeChannelsDialog.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/ChannelRowDrag.h"
#include "ui/memory/ClipboardCommands.h"
#include "ui/memory/FindDialog.h"
#include "ui/memory/SortDialog.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace larkspur {

namespace {

// Spreadsheet rows on the clipboard, where no channel of this program lies there.
QString ForeignTextOnClipboard()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // Text is ignored when this program's own channel format is also on the clipboard, so a
    // channel copied here is never read as spreadsheet rows.
    if (!mime || !mime->hasText() || mime->hasFormat(ChannelClipboardMimeType()))
        return QString();
    return mime->text();
}

}  // namespace

EditCommands::EditCommands(DocumentSession& session, ChannelGrid& grid, ChannelListCommands& lists,
                           Dialogs dialogs, std::function<int()> selectedMenuBank, QObject* parent)
    : QObject(parent), session_(session), grid_(grid), lists_(lists), dialogs_(dialogs),
      selectedMenuBank_(std::move(selectedMenuBank)), clipboard_(new ClipboardCommands(session, this))
{
    // Passes the clipboard commands' signal on as this class's own.
    connect(clipboard_, &ClipboardCommands::clipboardWritten, this, &EditCommands::clipboardWritten);
    // The drag helper is a child of this object, and each drop it reports becomes a dropRows call.
    connect(new ChannelRowDrag(grid_, this), &ChannelRowDrag::rowsDropped, this, &EditCommands::dropRows);
}

void EditCommands::undo() { session_.Undo(); }

void EditCommands::redo() { session_.Redo(); }

void EditCommands::cut() { clipboard_->cut(grid_.selectedChannels()); }

void EditCommands::copy() { clipboard_->copy(grid_.selectedChannels()); }

void EditCommands::paste()
{
    const int first = grid_.currentChannel();
    // Only a run of two or more channels takes this path; a run of one falls through to the list
    // text and single-channel checks below.
    if (const std::vector<std::string> run = ChannelRunOnClipboard(); run.size() > 1) {
        const RunPasteCheck check = clipboard_->pasteRun(run, first);
        if (check.refusal != RunPasteRefusal::None) {
            // The refusal text uses the run's length and the first channel, so it can say where
            // the run would have ended.
            CurrentPrompts().error(RunPasteRefusalText(check, static_cast<int>(run.size()), first));
            return;
        }
        // The pasted channels are selected in order: a run of 3 at channel 12 selects 12, 13 and
        // 14.
        std::vector<int> pasted;
        for (int i = 0; i < static_cast<int>(run.size()); ++i)
            pasted.push_back(first + i);
        grid_.selectChannels(pasted);
        return;
    }
    if (const QString text = ForeignTextOnClipboard(); lists_.isChannelListText(text)) {
        lists_.importText(text, first);
        return;
    }
    // A single channel is pasted only when the clipboard commands say the current channel may take
    // it; otherwise nothing happens and nothing is said.
    if (clipboard_->pasteAvailable(first))
        clipboard_->paste(first);
}

void EditCommands::remove() { clipboard_->remove(grid_.selectedChannels()); }

void EditCommands::sort() { RunModal(dialogs_.sort); }

void EditCommands::find()
{
    if (RunModal(dialogs_.find) != QDialog::Accepted)
        return;
    // The text is kept only after OK, so a cancelled dialog leaves the previous search text for
    // Find Next.
    findText_ = dialogs_.find.text();
    findAgain(FindDirection::Next);
}

// An empty text means nothing was searched for yet, so Find Next and Find Previous open the dialog
// instead.
void EditCommands::findNext() { findText_.isEmpty() ? find() : findAgain(FindDirection::Next); }

void EditCommands::findPrevious() { findText_.isEmpty() ? find() : findAgain(FindDirection::Previous); }

void EditCommands::findAgain(FindDirection direction)
{
    // The name part is looked for in the bytes the document keeps, in the market's encoding.
    std::string bytes;
    const Document& doc = session_.document();
    // The byte budget is twice the text's UTF-16 length ("ABC" allows 6 bytes); when encoding
    // fails the bytes are cleared, so the name part is empty.
    if (!EncodeDocumentText(findText_, doc.Market(), static_cast<std::size_t>(findText_.size()) * 2, bytes))
        bytes.clear();
    FindQuery query = MakeFindQuery(findText_.toStdString());
    query.namePart = bytes;
    if (const std::optional<int> found = FindChannel(doc.channels, query, grid_.currentChannel(), direction)) {
        grid_.selectChannel(*found);
        // A hit clears the status text, so an earlier "Not found." does not stay.
        emit statusMessage(QString());
    } else {
        emit statusMessage(tr("Not found."));
    }
}

void EditCommands::changeSelectedChannels()
{
    const std::vector<int> selection = grid_.selectedChannels();
    // The dialog is told how many channels are selected before it is shown.
    dialogs_.change.begin(static_cast<int>(selection.size()));
    if (RunModal(dialogs_.change) != QDialog::Accepted)
        return;
    // Without a bank callback, bank 0 is passed.
    const BulkChangeResult result = ChangeChannels(session_, selection, dialogs_.change.change(),
                                                   selectedMenuBank_ ? selectedMenuBank_() : 0);
    // Exactly one changed channel gets the singular wording; any other count, zero included, gets
    // the plural.
    emit statusMessage(result.changed == 1 ? tr("1 channel changed.")
                                           : tr("%1 channels changed.").arg(result.changed));
    // The kept values report appears only when some channel kept a value of its own.
    if (!result.kept.empty())
        CurrentPrompts().showKeptValues(KeptValuesSummary(result),
                                        KeptValuesLines(result, session_.document()));
}

bool EditCommands::allowed(ArrangeRefusal refusal)
{
    // Each refusal other than None puts its message in the status bar and makes the arrangement
    // stop.
    switch (refusal) {
    case ArrangeRefusal::None:
        return true;
    case ArrangeRefusal::ProgramScanChannel:
        emit statusMessage(tr("The program-scan channels 290-299 keep their places."));
        break;
    case ArrangeRefusal::NoEmptyChannelBelow:
        emit statusMessage(tr("No empty channel follows before channel 290."));
        break;
    case ArrangeRefusal::AtFirstChannel:
        emit statusMessage(tr("Channel 000 cannot move up."));
        break;
    case ArrangeRefusal::AtLastChannel:
        emit statusMessage(tr("Channel 289 cannot move down."));
        break;
    case ArrangeRefusal::NothingSelected:
        emit statusMessage(tr("No channel is selected."));
        break;
    }
    return false;
}

void EditCommands::insertEmptyChannel()
{
    const int channel = grid_.currentChannel();
    // The check runs on the document before Apply, so a refused insertion adds no undo step.
    if (allowed(CheckInsertEmptyChannel(session_.document().channels, channel)))
        session_.Apply(InsertEmptyChannelStep(), [channel](Document& doc) { InsertEmptyChannel(doc.channels, channel); });
}

void EditCommands::deleteAndMoveUp()
{
    const int channel = grid_.currentChannel();
    if (allowed(CheckDeleteAndMoveUp(channel)))
        session_.Apply(DeleteAndMoveUpStep(), [channel](Document& doc) { DeleteAndMoveUp(doc.channels, channel); });
}

void EditCommands::moveUp()
{
    const std::vector<int> selection = grid_.selectedChannels();
    if (!allowed(CheckMove(selection, MoveDirection::Up)))
        return;
    // Apply returns the lambda's MoveResult, whose selection is where the moved channels landed.
    const MoveResult moved = session_.Apply(
        MoveUpStep(), [&selection](Document& doc) { return MoveChannels(doc.channels, selection, MoveDirection::Up); });
    // Reselecting makes the selection follow the moved rows, so a second Move Up moves the same
    // channels again.
    grid_.selectChannels(moved.selection);
}

void EditCommands::moveDown()
{
    const std::vector<int> selection = grid_.selectedChannels();
    if (!allowed(CheckMove(selection, MoveDirection::Down)))
        return;
    const MoveResult moved = session_.Apply(MoveDownStep(), [&selection](Document& doc) {
        return MoveChannels(doc.channels, selection, MoveDirection::Down);
    });
    grid_.selectChannels(moved.selection);
}

void EditCommands::dropRows(int from, int to)
{
    const std::vector<int> selection = grid_.selectedChannels();
    // A drop on the row it started from is silently ignored.
    if (from == to || !allowed(CheckDrag(selection, from, to)))
        return;
    // The undo step is named by direction: a drop above the start is a Move Up, one below it is a
    // Move Down.
    const MoveResult moved = session_.Apply(to < from ? MoveUpStep() : MoveDownStep(), [&](Document& doc) {
        return DragChannels(doc.channels, selection, from, to);
    });
    grid_.selectChannels(moved.selection);
}

bool EditCommands::pasteAvailable() const
{
    // Asked first: it takes a channel of the private format into the buffer.
    const bool single = clipboard_->pasteAvailable(grid_.currentChannel());
    // The run and the list text are checked only when the buffer cannot give a single channel.
    return single || ChannelRunOnClipboard().size() > 1 || lists_.isChannelListText(ForeignTextOnClipboard());
}

void EditCommands::routeHistoryKeys(QWidget& box, QAction& undoItem, QAction& redoItem)
{
    // Until this is called both actions are null, and the filter lets every key through.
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
    // The pressed key is compared with every shortcut of each action, not only the first.
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : {undoItem_, redoItem_}) {
        if (!action || !action->shortcuts().contains(pressed))
            continue;
        // Claimed as the box's own key, then carried out as the Edit menu's item.
        event->accept();
        // Only the KeyPress triggers the action, so a key gives one step. A disabled action still
        // takes the key, so the box's own undo of typing never runs.
        if (event->type() == QEvent::KeyPress && action->isEnabled())
            action->trigger();
        return true;
    }
    // Other keys and events go on to the box as usual.
    return QObject::eventFilter(watched, event);
}

}  // namespace larkspur
