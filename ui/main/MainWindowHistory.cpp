// The main window's Undo and Redo: the session takes a step back or forward, and its notification
// redraws the window; the Undo and Redo items name the steps.
#include "ui/main/MainWindow.h"

#include "link/settings/Settings.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/menu/MenuPage.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>

namespace larkspur {

void MainWindow::showHistoryItems()
{
    const auto show = [](QAction* action, bool available, const char* verb, const std::string& name) {
        action->setEnabled(available);
        QString text = QString::fromLatin1(verb);
        if (available)
            text += QLatin1Char(' ') + QString::fromStdString(name);
        action->setText(text);
    };
    const EditHistory& history = session_.history();
    show(item("Undo1"), history.CanUndo(), "&Undo", history.UndoName());
    show(item("Redo1"), history.CanRedo(), "&Redo", history.RedoName());
}

void MainWindow::undo() { stepHistory(&DocumentSession::Undo); }

void MainWindow::redo() { stepHistory(&DocumentSession::Redo); }

void MainWindow::stepHistory(bool (DocumentSession::*move)())
{
    const std::string radioType = document().RadioType();
    if ((session_.*move)() && document().RadioType() != radioType)
        SaveTypeSetting(document().RadioType());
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
