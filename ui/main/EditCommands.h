#pragma once
// The Edit menu's commands: Undo and Redo of the document's steps, Cut, Copy, Paste and Delete of the
// grid's current channel, and Memory channel Sort. The session, the clipboard commands and the sort
// dialog do the work; this class picks the channel and tells whether there is something to paste.
// When each command is offered is the command table's business.
#include <QObject>
#include <functional>

class QAction;
class QWidget;

namespace larkspur {

class ChannelGrid;
class ClipboardCommands;
class DocumentSession;
class SortDialog;

class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(DocumentSession& session, ChannelGrid& grid, SortDialog& sortDialog, QObject* parent);

    // Take back the last change of the document or repeat the one taken back, on either page.
    void undo();
    void redo();
    // The grid's current channel. The commands are offered on the Memory page only, so that their
    // shortcuts never reach the hidden grid.
    void cut();
    void copy();
    void paste();
    void remove();
    // The sort dialog sorts as a step of the session when the user chooses Sort.
    void sort();

    // Whether the clipboard or the buffer holds a channel the current one may take.
    bool pasteAvailable() const;
    // A text box of the window leaves the Undo and Redo keys to the Edit menu's items.
    void routeHistoryKeys(QWidget& box, QAction& undoItem, QAction& redoItem);

signals:
    // Cut or Copy put a channel on the clipboard.
    void clipboardWritten();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DocumentSession& session_;
    ChannelGrid& grid_;
    SortDialog& sortDialog_;
    ClipboardCommands* clipboard_;
    QAction* undoItem_ = nullptr;
    QAction* redoItem_ = nullptr;
};

}  // namespace larkspur
