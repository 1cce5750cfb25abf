// The main window's Edit menu, pop-up menu and edit tool buttons, the sort and print commands and the
// channel editor. The clipboard, the sort, the print-out and the editor do the work; the window picks
// the channel and redraws.
#include "ui/main/MainWindow.h"

#include "ui/common/ModalRunner.h"
#include "ui/memory/ChannelEditor.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/ClipboardCommands.h"
#include "ui/memory/SortDialog.h"
#include "ui/main/PrintCommand.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

namespace larkspur {

void MainWindow::connectClipboard()
{
    clipboard_ = new ClipboardCommands(session_, this);
    connect(clipboard_, &ClipboardCommands::clipboardWritten, this, &MainWindow::updatePasteAvailability);
}

// The grid's commands are disabled on the Menu page; their shortcuts must not reach the hidden grid
// either.
bool MainWindow::editingAvailable() const { return memoryPageShown(); }

void MainWindow::cut()
{
    if (!editingAvailable())
        return;
    clipboard_->cut(channelGrid_->currentChannel());
}

void MainWindow::copy()
{
    if (editingAvailable())
        clipboard_->copy(channelGrid_->currentChannel());
}

void MainWindow::paste()
{
    if (!editingAvailable() || !item("Paste1")->isEnabled())
        return;
    clipboard_->paste(channelGrid_->currentChannel());
}

void MainWindow::deleteChannel()
{
    if (!editingAvailable())
        return;
    clipboard_->remove(channelGrid_->currentChannel());
}

void MainWindow::updatePasteAvailability()
{
    setPasteEnabled(clipboard_->pasteAvailable(channelGrid_->currentChannel()));
}

void MainWindow::sortChannels()
{
    // The dialog sorts as an edit of the session when the user chooses Sort.
    if (editingAvailable())
        RunModal(*sortDialog_);
}

void MainWindow::print() { PrintCommand(document()).print(); }

void MainWindow::editChannel(int channel)
{
    // The grid keeps its current row, whichever channel the editor ends on.
    channelEditor_->editChannel(channel);
}

}  // namespace larkspur
