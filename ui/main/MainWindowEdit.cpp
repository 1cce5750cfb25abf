// The main window's Edit menu, pop-up menu and edit tool buttons, the sort and print commands. The
// clipboard, the sort and the print-out do the work; the window picks the channel and redraws.
#include "ui/main/MainWindow.h"

#include "ui/main/ModalRunner.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/ClipboardCommands.h"
#include "ui/main/PrintOutput.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

namespace larkspur {

void MainWindow::ConnectClipboard()
{
    clipboard_ = new ClipboardCommands(doc_, this);
    connect(clipboard_, &ClipboardCommands::channelsChanged, this, [this] { StringGrid1->RefreshChannelGrid(); });
    connect(clipboard_, &ClipboardCommands::clipboardWritten, this, &MainWindow::UpdatePasteAvailability);
}

// The Edit menu is disabled on the Menu page; its shortcuts must not reach the hidden grid either.
bool MainWindow::EditingAvailable() const { return MemoryPageShown() && Edit1->menuAction()->isEnabled(); }

void MainWindow::Cut1Click()
{
    if (EditingAvailable())
        clipboard_->Cut(StringGrid1->CurrentChannel());
}

void MainWindow::Copy1Click()
{
    if (EditingAvailable())
        clipboard_->Copy(StringGrid1->CurrentChannel());
}

void MainWindow::Paste1Click()
{
    if (EditingAvailable() && Item("Paste1")->isEnabled())
        clipboard_->Paste(StringGrid1->CurrentChannel());
}

void MainWindow::Delete1Click()
{
    if (EditingAvailable())
        clipboard_->Delete(StringGrid1->CurrentChannel());
}

void MainWindow::UpdatePasteAvailability()
{
    SetPasteEnabled(clipboard_->PasteAvailable(StringGrid1->CurrentChannel()));
}

void MainWindow::MemorySort1Click()
{
    if (EditingAvailable() && sort_ && RunModal(*sort_) == QDialog::Accepted)
        StringGrid1->RefreshChannelGrid();
}

void MainWindow::Print1Click()
{
    PrintCommand(doc_).Print1Click();
}

}  // namespace larkspur
