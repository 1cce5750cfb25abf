// The main window's Edit menu, pop-up menu and edit tool buttons, the sort and print commands and the
// channel editor. The clipboard, the sort, the print-out and the editor do the work; the window picks
// the channel and redraws.
#include "ui/main/MainWindow.h"

#include "ui/common/ModalRunner.h"
#include "ui/memory/ChannelEditor.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/ClipboardCommands.h"
#include "ui/main/PrintCommand.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

namespace larkspur {

void MainWindow::connectClipboard()
{
    clipboard_ = new ClipboardCommands(doc_, this);
    connect(clipboard_, &ClipboardCommands::channelsChanged, this, [this] { channelGrid_->refresh(); });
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
    recordEdit(CutStep());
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
    recordEdit(PasteStep());
}

void MainWindow::deleteChannel()
{
    if (!editingAvailable())
        return;
    clipboard_->remove(channelGrid_->currentChannel());
    recordEdit(DeleteStep());
}

void MainWindow::updatePasteAvailability()
{
    setPasteEnabled(clipboard_->pasteAvailable(channelGrid_->currentChannel()));
}

void MainWindow::sortChannels()
{
    if (editingAvailable() && sortDialog_ && RunModal(*sortDialog_) == QDialog::Accepted) {
        channelGrid_->refresh();
        recordEdit(SortStep());
    }
}

void MainWindow::print() { PrintCommand(doc_).print(); }

void MainWindow::editChannel(int channel)
{
    // The grid keeps its current row, whichever channel the editor ends on.
    channelEditor_->editChannel(channel);
}

}  // namespace larkspur
