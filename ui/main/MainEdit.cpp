// The main window's Edit menu, pop-up menu and edit tool buttons, the sort and print commands. The
// clipboard, the sort and the print-out do the work; the window picks the channel and redraws.
#include "ui/main/Main.h"

#include "ui/main/ModalRunner.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/ClipboardCommands.h"
#include "ui/main/PrintOutput.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

namespace larkspur {

void TMainForm::ConnectClipboard()
{
    clipboard_ = new ClipboardCommands(doc_, this);
    connect(clipboard_, &ClipboardCommands::channelsChanged, this, [this] { StringGrid1->RefreshChannelGrid(); });
    connect(clipboard_, &ClipboardCommands::clipboardWritten, this, &TMainForm::UpdatePasteAvailability);
}

// The Edit menu is disabled on the Menu page; its shortcuts must not reach the hidden grid either.
bool TMainForm::EditingAvailable() const { return MemoryPageShown() && Edit1->menuAction()->isEnabled(); }

void TMainForm::Cut1Click()
{
    if (EditingAvailable())
        clipboard_->Cut(StringGrid1->CurrentChannel());
}

void TMainForm::Copy1Click()
{
    if (EditingAvailable())
        clipboard_->Copy(StringGrid1->CurrentChannel());
}

void TMainForm::Paste1Click()
{
    if (EditingAvailable() && Item("Paste1")->isEnabled())
        clipboard_->Paste(StringGrid1->CurrentChannel());
}

void TMainForm::Delete1Click()
{
    if (EditingAvailable())
        clipboard_->Delete(StringGrid1->CurrentChannel());
}

void TMainForm::UpdatePasteAvailability()
{
    SetPasteEnabled(clipboard_->PasteAvailable(StringGrid1->CurrentChannel()));
}

void TMainForm::MemorySort1Click()
{
    if (EditingAvailable() && sort_ && RunModal(*sort_) == QDialog::Accepted)
        StringGrid1->RefreshChannelGrid();
}

void TMainForm::Print1Click()
{
    PrintCommand(doc_).Print1Click();
}

}  // namespace larkspur
