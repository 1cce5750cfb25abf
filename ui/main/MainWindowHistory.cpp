// The main window's Undo and Redo: every change of the document becomes a step of the model's edit
// history, and after a step back or forward everything on the window shows the document again.
#include "ui/main/MainWindow.h"

#include "link/settings/Settings.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/menu/MenuPage.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>

namespace larkspur {

void MainWindow::recordEdit(const EditStep& step)
{
    if (history_.Record(doc_, step))
        showHistoryItems();
}

void MainWindow::showHistoryItems()
{
    const auto show = [](QAction* action, bool available, const char* verb, const std::string& name) {
        action->setEnabled(available);
        QString text = QString::fromLatin1(verb);
        if (available)
            text += QLatin1Char(' ') + QString::fromStdString(name);
        action->setText(text);
    };
    show(item("Undo1"), history_.CanUndo(), "&Undo", history_.UndoName());
    show(item("Redo1"), history_.CanRedo(), "&Redo", history_.RedoName());
}

void MainWindow::undo()
{
    const std::string radioType = doc_.RadioType();
    if (history_.Undo(doc_))
        showSteppedDocument(radioType);
}

void MainWindow::redo()
{
    const std::string radioType = doc_.RadioType();
    if (history_.Redo(doc_))
        showSteppedDocument(radioType);
}

void MainWindow::showSteppedDocument(const std::string& radioTypeBefore)
{
    // The grid refreshes its rows in place, so the current row and the view stay where they were.
    showDocument();
    if (doc_.RadioType() != radioTypeBefore) {
        // A read taken back or repeated brings its radio type along: the menu list follows it,
        // on the same line where the type still has one.
        SaveTypeSetting(doc_.RadioType());
        const int row = menuPage_->selectedRow();
        menuPage_->fillMenuList();
        menuPage_->selectRow(row >= 0 && row < menuPage_->rowList()->count() ? row : 0);
    }
    menuPage_->showMenuRow();
    showChannelStatus();
    showHistoryItems();
}

void MainWindow::routeHistoryKeys(QWidget* box) { box->installEventFilter(this); }

// A text box takes Ctrl+Z for its own undo of typing; here the key takes back the document's last
// step, so that the boxes and the rest of the window agree on what Undo means.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const char* name : {"Undo1", "Redo1"}) {
        QAction* action = item(name);
        if (!action->shortcuts().contains(pressed))
            continue;
        // Claimed as the box's own key, then carried out as the Edit menu's item.
        event->accept();
        if (event->type() == QEvent::KeyPress && action->isEnabled())
            action->trigger();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace larkspur
