#pragma once
// The Edit menu's commands: Undo and Redo of the document's steps, Cut, Copy, Paste and Delete of the
// grid's current channel, and Memory channel Sort. The session, the clipboard commands and the sort
// dialog do the work; this class picks the channel, offers the commands only where they apply (the
// channel commands on the Memory page, Paste when there is something to paste) and names the steps
// Undo and Redo would take.
#include <QObject>
#include <functional>

class QAction;
class QToolButton;
class QWidget;

namespace larkspur {

class ChannelGrid;
class ClipboardCommands;
class DocumentSession;
class SortDialog;

// The controls that offer the Edit commands, as the main window builds them.
struct EditControls {
    QAction* undoItem = nullptr;
    QAction* redoItem = nullptr;
    QAction* cutItem = nullptr;
    QAction* copyItem = nullptr;
    QAction* pasteItem = nullptr;
    QAction* deleteItem = nullptr;
    QAction* sortItem = nullptr;
    // The grid's pop-up menu shows only with the grid, so only its Paste item is ever disabled.
    QAction* popupPasteItem = nullptr;
    QToolButton* cutButton = nullptr;
    QToolButton* copyButton = nullptr;
    QToolButton* pasteButton = nullptr;
};

class EditCommands : public QObject {
    Q_OBJECT
public:
    // `memoryPageShown` says whether the grid is the page on show.
    EditCommands(DocumentSession& session, ChannelGrid& grid, SortDialog& sortDialog, const EditControls& controls,
                 std::function<bool()> memoryPageShown, QObject* parent);

    // Take back the last change of the document or repeat the one taken back, on either page.
    void undo();
    void redo();
    // The grid's current channel; nothing on the Menu page, where the shortcuts must not reach the
    // hidden grid either.
    void cut();
    void copy();
    void paste();
    void remove();
    // The sort dialog sorts as a step of the session when the user chooses Sort.
    void sort();

    // The page changed: the channel commands are offered on the Memory page only.
    void pageChanged();
    // Paste is offered when the clipboard or the buffer holds a channel the current one may take.
    void updatePasteAvailability();
    // The Undo and Redo items name the steps they would take back or repeat.
    void showHistoryItems();
    // A text box of the window leaves the Undo and Redo keys to the Edit menu.
    void routeHistoryKeys(QWidget& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool editingAvailable() const { return memoryPageShown_(); }
    void setPasteEnabled(bool enabled);
    // Undo or Redo; a read taken back or repeated brings its radio type along, which is stored.
    void stepHistory(bool (DocumentSession::*move)());

    DocumentSession& session_;
    ChannelGrid& grid_;
    SortDialog& sortDialog_;
    const EditControls controls_;
    std::function<bool()> memoryPageShown_;
    ClipboardCommands* clipboard_;
};

}  // namespace larkspur
