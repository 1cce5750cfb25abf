#pragma once
// The Edit menu's commands: Undo and Redo of the document's steps, Cut, Copy, Paste and Delete of the
// grid's selected channels, Memory channel Sort, Find, and the arranging of channels. The session, the
// clipboard commands, the channel list commands and the dialogs do the work; this class picks the
// channels and tells whether there is something to paste. When each command is offered is the command
// table's business.
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace larkspur {

class ChangeChannelsDialog;
class ChannelGrid;
class ChannelListCommands;
class ClipboardCommands;
class DocumentSession;
class FindDialog;
class SortDialog;
enum class ArrangeRefusal;
enum class FindDirection;

class EditCommands : public QObject {
    Q_OBJECT
public:
    struct Dialogs {
        SortDialog& sort;
        FindDialog& find;
        ChangeChannelsDialog& change;
    };
    // `selectedMenuBank` names the Menu page's bank (its 9 kHz AM rule counts, as in the editor).
    EditCommands(DocumentSession& session, ChannelGrid& grid, ChannelListCommands& lists, Dialogs dialogs,
                 std::function<int()> selectedMenuBank, QObject* parent);

    // Take back the last change of the document or repeat the one taken back, on either page.
    void undo();
    void redo();
    // The grid's selected channels (the current one when it alone is selected). The commands are
    // offered on the Memory page only, so that their shortcuts never reach the hidden grid.
    void cut();
    void copy();
    // At the current channel: a run of channels from the clipboard fills the channels from it on, rows
    // of a spreadsheet go through the channel list's rules and report, a single channel as before.
    void paste();
    void remove();
    // The sort dialog sorts as a step of the session when the user chooses Sort.
    void sort();
    // Find asks for a name part or frequency and goes to the next channel that matches; Find Next and
    // Find Previous search again with it. "Not found." goes to the status bar.
    void find();
    void findNext();
    void findPrevious();
    // Change Selected Channels: the ticked fields to every selected channel in use, as one step; the
    // channels that kept a value of their own are listed with the reason afterwards.
    void changeSelectedChannels();
    // Arranging the regular channels, each one step; a refusal is said in the status bar.
    void insertEmptyChannel();
    void deleteAndMoveUp();
    void moveUp();
    void moveDown();
    // The selected rows dragged from the row of channel `from` and dropped on that of `to`: moved as
    // that many Move Up or Move Down, one step.
    void dropRows(int from, int to);

    // Whether the clipboard or the buffer holds a channel the current one may take.
    bool pasteAvailable() const;
    // A text box of the window leaves the Undo and Redo keys to the Edit menu's items.
    void routeHistoryKeys(QWidget& box, QAction& undoItem, QAction& redoItem);

signals:
    // Cut or Copy put a channel on the clipboard.
    void clipboardWritten();
    // A text for the status bar's last panel: a search that found nothing, an arrangement refused.
    void statusMessage(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findAgain(FindDirection direction);
    // Says why an arrangement was refused; true when it was not.
    bool allowed(ArrangeRefusal refusal);

    DocumentSession& session_;
    ChannelGrid& grid_;
    ChannelListCommands& lists_;
    Dialogs dialogs_;
    std::function<int()> selectedMenuBank_;
    ClipboardCommands* clipboard_;
    QString findText_;
    QAction* undoItem_ = nullptr;
    QAction* redoItem_ = nullptr;
};

}  // namespace larkspur
