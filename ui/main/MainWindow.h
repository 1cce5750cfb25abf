#pragma once
// The main window: the hub of the program. It owns the one document and shows it on the pages
// "Memory" (the channel grid) and "Menu", with the main menu, nine tool buttons, the comment line and
// the status bar. The work itself is done by the file commands, the radio commands, the port menu,
// the grid and the clipboard commands; this window only wires them together.
#include "model/document/Document.h"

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

class ChannelGrid;
class ClipboardCommands;
class CommentEdit;
class FileCommands;
class PortMenu;
class RadioCommands;
class AboutBox;
class RegionDialog;
class SplashScreen;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Loads the settings; on a first run `setupForm` (the region window) is shown modally first.
    // The region window is released at the end of the construction.
    explicit MainWindow(std::unique_ptr<RegionDialog> setupForm, QWidget* parent = nullptr);
    ~MainWindow() override;

    Document& document() { return doc_; }
    // The windows created after the main window, reached from its commands.
    void AttachWindows(SplashScreen* welcome, AboutBox* about, QDialog* sort);

    // The first showing: the splash, then the window, then the file the command line names.
    void ShowAtStart(const QStringList& arguments);

    FileCommands& Files() { return *files_; }
    RadioCommands& Radio() { return *radio_; }
    PortMenu& Ports() { return *ports_; }
    ChannelGrid& Grid() { return *StringGrid1; }
    QString PanelText(int panel) const;

    // Controls named as the program's own documentation names them.
    QTabWidget* PageControl1 = nullptr;
    QWidget* Memory = nullptr;
    QWidget* Menu = nullptr;
    ChannelGrid* StringGrid1 = nullptr;
    CommentEdit* Edit2 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* PopupMenu1 = nullptr;

    // Menu items and tool buttons by name.
    QAction* Item(const char* name) const;
    QToolButton* SpeedButton(int number) const { return speedButtons_[static_cast<std::size_t>(number - 1)]; }

    void New1Click();
    void Open1Click();
    void Save1Click();
    void Save2Click();
    void Print1Click();
    void Exit1Click() { close(); }
    void ReadClick(TransferMode mode);
    void WriteClick(TransferMode mode);
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Delete1Click();
    void MemorySort1Click();
    void About1Click();
    void PageControl1Change();
    void UpdatePasteAvailability();
    void ShowChannelStatus();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolButtons(QWidget* client);
    void BuildPages(QWidget* client);
    void BuildCommentLine(QWidget* client);
    void BuildStatusBar();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, void (MainWindow::*handler)(),
                     const QKeySequence& shortcut = QKeySequence());
    void ShowCaption();
    void ShowDocument();
    void ResetMenuPage();
    bool MemoryPageShown() const;
    bool EditingAvailable() const;
    void ConnectClipboard();
    void SetPasteEnabled(bool enabled);

    Document doc_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<RadioCommands> radio_;
    // Stands for the transfer windows' serial component when a port is checked.
    std::unique_ptr<::SerialPort> portChecker_;
    PortMenu* ports_ = nullptr;
    ClipboardCommands* clipboard_ = nullptr;
    std::array<QToolButton*, 9> speedButtons_{};
    std::array<QLabel*, 4> panels_{};
    QPointer<SplashScreen> welcome_;
    QPointer<AboutBox> about_;
    QPointer<QDialog> sort_;
};

}  // namespace larkspur
