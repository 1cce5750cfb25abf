#pragma once
// The main window: the hub of the program. It owns the document session and shows the document on
// the pages "Memory" (the channel grid) and "Menu", with the main menu, nine tool buttons, the comment
// line and the status bar, and makes the windows its commands show. The work itself is done by the
// file commands, the radio commands, the port menu, the grid and the clipboard commands; every change
// goes through the session, and the views redraw on its one signal. This window only wires them.
#include "model/radio/TransferMode.h"
#include "link/document/DocumentSignals.h"
#include "model/session/DocumentSession.h"
#include "ui/main/EditCommands.h"
#include "ui/menu/MenuPage.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>

class QAction;
class QDialog;
class SerialPort;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;

namespace larkspur {

class ChannelEditor;
class ChannelGrid;
class CommentEdit;
class CompareCommands;
class SortDialog;
class FileCommands;
class PortMenu;
class RadioCommands;
class RecentFilesMenu;
class AboutBox;
class ChannelListCommands;
class RegionDialog;
class SplashScreen;
class ReadWindow;
class WriteWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Loads the settings; on a first run `regionDialog` is shown modally first. The region window
    // is released at the end of the construction.
    explicit MainWindow(std::unique_ptr<RegionDialog> regionDialog, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The document, which changes only through the session.
    const Document& document() const { return session_.document(); }
    DocumentSession& session() { return session_; }
    // The session's notification as a Qt signal, which the views listen to.
    DocumentSignals& documentSignals() { return documentSignals_; }
    // Every change of the document as a step that Edit > Undo takes back.
    const EditHistory& history() const { return session_.history(); }

    // The windows the commands show, one of each for the whole run, made with the main window. The
    // read and write windows take the port and speed chosen here.
    SplashScreen* splashScreen() const { return splash_; }  // objectName "WelcomeForm"
    AboutBox* aboutBox() const { return aboutBox_; }
    SortDialog* sortDialog() const { return sortDialog_; }     // objectName "SortForm"
    ReadWindow* readWindow() const { return readWindow_; }     // objectName "ReadForm"
    WriteWindow* writeWindow() const { return writeWindow_; }  // objectName "WriteForm"

    // The first showing: the splash, then the window, then the file the command line names.
    void showAtStart(const QStringList& arguments);

    FileCommands& fileCommands() { return *fileCommands_; }
    EditCommands& editCommands() { return *editCommands_; }
    RadioCommands& radioCommands() { return *radioCommands_; }
    PortMenu& portMenu() { return *portMenu_; }
    QString panelText(int panel) const;

    // The controls; each carries the name of the window layout as its objectName(), by which tests
    // and the screenshots find the menu items ("New1", "Paste1") and tool buttons ("SpeedButton4").
    QTabWidget* pages() const { return pages_; }               // objectName "PageControl1"
    QWidget* memoryPage() const { return memoryPage_; }        // Memory
    MenuPage* menuPage() const { return menuPage_; }           // Menu
    ChannelGrid* channelGrid() const { return channelGrid_; }  // objectName "StringGrid1"
    CommentEdit* commentEdit() const { return commentEdit_; }  // objectName "Edit2"
    QMenu* editMenu() const { return editMenu_; }              // objectName "Edit1"
    QMenu* gridPopupMenu() const { return gridPopupMenu_; }    // objectName "PopupMenu1"
    RecentFilesMenu* recentFiles() const { return recentFiles_; }  // File > Recent Files, "RecentFiles1"

    void showChannelStatus();
    // The last panel: what the last transfer did, until the next command.
    void showTransferResult(const QString& summary);
    // Opens the channel editor on `channel` (the grid's double-click and Enter).
    void editChannel(int channel);

    // The menu bank (0 = A, 1 = B) selected on the Menu page; the channel editor's AM 9 kHz step rule
    // reads its menu 05.
    int selectedMenuBank() const { return menuPage_->selectedBank(); }
    ChannelEditor* channelEditor() const { return channelEditor_; }  // MemoryForm

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolButtons(QWidget* client);
    void buildPages(QWidget* client);
    void buildCommentLine(QWidget* client);
    void buildStatusBar();
    void buildWindows();
    // The commands behind the items and buttons, made once every control they use is there.
    void buildCommands();
    void connectItems();
    void connectToolButtons();
    // An item whose triggering first clears the last transfer's result; a transfer then shows its own.
    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = QKeySequence());

    void newDocument();
    void open();
    // Opens a file dropped on the window or chosen under Recent Files, as Open does.
    void openFile(const QString& fileName);
    void print();
    void readFromRadio(TransferMode mode);
    void writeToRadio(TransferMode mode);
    void showAbout();
    void pageChanged();
    void showCaption();
    // The document changed: the caption, the comment line (unless it is its own typing), the status
    // panels and the Undo and Redo items show it again. The grid and the menu page listen themselves.
    void showChangedDocument(DocumentChange what);
    bool memoryPageShown() const;

    DocumentSession session_;
    // A member, not a child: it stops listening before the session goes.
    DocumentSignals documentSignals_{session_};
    bool editingComment_ = false;
    std::unique_ptr<FileCommands> fileCommands_;
    std::unique_ptr<RadioCommands> radioCommands_;
    std::unique_ptr<ChannelListCommands> channelLists_;
    std::unique_ptr<CompareCommands> compareCommands_;
    EditCommands* editCommands_ = nullptr;
    // Stands for the transfer windows' serial component when a port is checked.
    std::unique_ptr<::SerialPort> portChecker_;
    PortMenu* portMenu_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QWidget* memoryPage_ = nullptr;
    MenuPage* menuPage_ = nullptr;
    ChannelGrid* channelGrid_ = nullptr;
    CommentEdit* commentEdit_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* gridPopupMenu_ = nullptr;
    ChannelEditor* channelEditor_ = nullptr;

    // The menu items, by menu.
    QAction* newItem_ = nullptr;            // New1
    QAction* openItem_ = nullptr;           // Open1
    RecentFilesMenu* recentFiles_ = nullptr;  // RecentFiles1
    QAction* saveItem_ = nullptr;           // Save1
    QAction* saveAsItem_ = nullptr;         // Save2
    QAction* compareFileItem_ = nullptr;    // CompareFile1
    QAction* importCsvItem_ = nullptr;      // ImportCsv1
    QAction* exportCsvItem_ = nullptr;      // ExportCsv1
    QAction* exportPdfItem_ = nullptr;      // ExportPdf1
    QAction* printItem_ = nullptr;          // Print1
    QAction* exitItem_ = nullptr;           // Exit1
    QAction* readAllItem_ = nullptr;        // ReadAll1
    QAction* readMemoryItem_ = nullptr;     // ReadMemory1
    QAction* readMenuItem_ = nullptr;       // ReadMenu1
    QAction* writeAllItem_ = nullptr;       // WriteAll1
    QAction* writeMemoryItem_ = nullptr;    // WriteMemory1
    QAction* writeMenuItem_ = nullptr;      // WriteMenu1
    QAction* verifyItem_ = nullptr;         // VerifyAfterWriting1
    QAction* compareRadioItem_ = nullptr;   // CompareRadio1
    QAction* unitItem_ = nullptr;           // N1200MHzUnit1
    QAction* aboutItem_ = nullptr;          // About1
    // Those of the Edit menu (Undo1, Redo1, Cut1, Copy1, Paste1, Delete1, MemorySort1) and the Paste
    // of the grid's pop-up menu, with the edit tool buttons.
    EditControls editControls_;
    QAction* popupCutItem_ = nullptr;       // Cut2
    QAction* popupCopyItem_ = nullptr;      // Copy2
    QAction* popupDeleteItem_ = nullptr;    // Delete2

    // The tool buttons, left to right.
    QToolButton* newButton_ = nullptr;      // SpeedButton7
    QToolButton* openButton_ = nullptr;     // SpeedButton6
    QToolButton* saveButton_ = nullptr;     // SpeedButton8
    QToolButton* printButton_ = nullptr;    // SpeedButton9
    QToolButton* readButton_ = nullptr;     // SpeedButton4
    QToolButton* writeButton_ = nullptr;    // SpeedButton5
    std::array<QLabel*, 4> panels_{};
    SplashScreen* splash_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    SortDialog* sortDialog_ = nullptr;
    ReadWindow* readWindow_ = nullptr;
    WriteWindow* writeWindow_ = nullptr;
};

}  // namespace larkspur
