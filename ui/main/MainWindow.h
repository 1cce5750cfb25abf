#pragma once
// The main window: the hub of the program. It owns the document session and shows the document on
// the pages "Memory" (the channel grid) and "Menu", with the main menu, nine tool buttons, the comment
// line and the status bar, and makes the windows its commands show. Its commands are declared once in
// its command table; the work itself is done by the file commands, the radio commands, the port menu,
// the grid and the clipboard commands. Every change goes through the session, and every view (the grid,
// the menu page, the comment line, the caption, the status bar, the commands' states) follows its one
// notification. This window only wires them.
#include "model/radio/TransferMode.h"
#include "link/document/DocumentSignals.h"
#include "model/session/DocumentSession.h"
#include "ui/common/CommandTable.h"
#include "ui/main/EditCommands.h"
#include "ui/menu/MenuPage.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QTabWidget;

namespace larkspur {

class BackupCommands;
class BackupsWindow;
class ChannelEditor;
class ChannelGrid;
class CommentEdit;
class CompareCommands;
class SortDialog;
class ChangeChannelsDialog;
class FindDialog;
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
    FindDialog* findDialog() const { return findDialog_; }     // objectName "FindForm"
    ChangeChannelsDialog* changeChannelsDialog() const { return changeChannelsDialog_; }  // "ChangeForm"
    ReadWindow* readWindow() const { return readWindow_; }     // objectName "ReadForm"
    WriteWindow* writeWindow() const { return writeWindow_; }  // objectName "WriteForm"
    BackupsWindow* backupsWindow() const { return backupsWindow_; }  // objectName "BackupsForm"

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
    // The extra columns of the grid, ticked to show: the heading's pop-up menu and a submenu of the
    // grid's pop-up menu.
    QMenu* columnsMenu() const { return columnsMenu_; }        // objectName "Columns1"
    // The commands of the menus, the pop-up menu and the tool buttons.
    const CommandTable& commands() const { return *commands_; }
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
    // The commands, each once (MainWindowCommands.cpp), then the menus and buttons that offer them.
    void declareCommands();
    // The commands that act on several channels at once: find and arrange.
    void declareChannelRunCommands();
    // The grid's extra columns, each a check item; the choice is kept in the settings.
    void declareColumnCommands();
    // The grid shows the columns ticked in the Columns menu; at start those the user chose last time.
    void showChosenColumns();
    void showStoredColumns();
    void buildMenus();
    // File > Radio Backups...: the list afresh, in its window.
    void showBackups();
    void buildToolButtons(QWidget* client);
    void buildPages(QWidget* client);
    void buildCommentLine(QWidget* client);
    void buildStatusBar();
    void buildWindows();
    // The helpers of the commands, made once every control they use is there.
    void buildCommandHelpers();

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
    // The document changed: the caption, the comment line, the status panels, the commands' states and
    // the check of the 1200MHz Unit item show it again; a new radio type or unit is stored in the
    // settings. The grid and the menu page listen themselves.
    void showChangedDocument(const ChangeNotice& notice);
    void storeRadioSettings();
    // Every command's enabled state, and the steps the Undo and Redo items name.
    void updateCommandStates();
    // Asks the clipboard whether the current channel can take what it holds, then updates the states.
    void checkPasteAvailability();
    bool memoryPageShown() const;
    // The last panel says how many channels are selected while more than one is.
    void showSelectionCount(int count);

    DocumentSession session_;
    // A member, not a child: it stops listening before the session goes.
    DocumentSignals documentSignals_{session_};
    CommandTable* commands_ = nullptr;
    std::unique_ptr<FileCommands> fileCommands_;
    std::unique_ptr<RadioCommands> radioCommands_;
    std::unique_ptr<ChannelListCommands> channelLists_;
    std::unique_ptr<CompareCommands> compareCommands_;
    EditCommands* editCommands_ = nullptr;
    PortMenu* portMenu_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QWidget* memoryPage_ = nullptr;
    MenuPage* menuPage_ = nullptr;
    ChannelGrid* channelGrid_ = nullptr;
    CommentEdit* commentEdit_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* gridPopupMenu_ = nullptr;
    QMenu* columnsMenu_ = nullptr;
    ChannelEditor* channelEditor_ = nullptr;
    RecentFilesMenu* recentFiles_ = nullptr;  // RecentFiles1
    bool pasteAvailable_ = false;
    // The radio type and unit last stored in the settings, which follow the document's.
    std::string storedRadioType_;
    bool storedUnit1200_ = false;

    std::array<QLabel*, 4> panels_{};
    SplashScreen* splash_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    SortDialog* sortDialog_ = nullptr;
    FindDialog* findDialog_ = nullptr;
    ChangeChannelsDialog* changeChannelsDialog_ = nullptr;
    bool selectionCountShown_ = false;
    ReadWindow* readWindow_ = nullptr;
    WriteWindow* writeWindow_ = nullptr;
    BackupsWindow* backupsWindow_ = nullptr;
    std::unique_ptr<BackupCommands> backupCommands_;
};

}  // namespace larkspur
