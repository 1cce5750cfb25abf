// The main window's commands, each declared once, and the menus, pop-up menu and tool buttons that
// offer them.
#include "ui/main/MainWindow.h"

#include "link/serial/SerialDevices.h"
#include "link/serial/SerialPort.h"
#include "link/settings/PortResolution.h"
#include "link/settings/Settings.h"
#include "link/settings/WindowSettings.h"
#include "link/text/ModelText.h"
#include "ui/main/Artwork.h"
#include "ui/main/ChannelListCommands.h"
#include "ui/main/CompareCommands.h"
#include "ui/main/FileCommands.h"
#include "ui/main/LanguageDialog.h"
#include "ui/main/PortMenu.h"
#include "ui/main/RadioCommands.h"
#include "ui/main/RecentFilesMenu.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/memory/ChannelGridModel.h"

#include <array>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace larkspur {
namespace {

// Builds a Ctrl+key shortcut; for example, Ctrl(Qt::Key_N) gives Ctrl+N.
QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

// The check items of the grid's extra columns, in kExtraColumns order.
constexpr std::array<const char*, kExtraColumnCount> kColumnItems{
    "ColumnShift1", "ColumnOffset1", "ColumnTone1", "ColumnStep1", "ColumnLockout1", "ColumnTransmitsOn1"};

}  // namespace

// Creates the command table, so it must run before buildMenus, showStoredColumns and
// updateCommandStates, which all dereference commands_ and look up its items by name. The lambdas
// below capture this and reach fileCommands_, channelLists_, compareCommands_, radioCommands_ and
// editCommands_ only when a command is triggered, so those helpers can be made later, in
// buildCommandHelpers.
void MainWindow::declareCommands()
{
    // Each command first clears the last transfer's result in the status bar; a transfer then shows
    // its own.
    commands_ = new CommandTable(*this, [this] { showTransferResult(QString()); });
    CommandTable& table = *commands_;
    using A = Availability;
    // x is the tool button's horizontal place. The buttons come in runs 25 apart (4, 29, 54; 132,
    // 157; 196, 221, 246), with wider gaps before Print, Read and Cut. That makes nine buttons in
    // all.
    const auto button = [](const char* name, int x, const QString& tip, ToolGlyph glyph,
                           const QString& description) {
        return ToolButtonPlace{name, x, tip, description, ToolIcon(glyph)};
    };

    // The fields are the item's objectName, its text, its shortcuts, the action, when it is
    // enabled, its pop-up item name, its tool button and, for check items, true.
    table.add({"New1", tr("&New"), {Ctrl(Qt::Key_N)}, [this] { newDocument(); }, A::Always, nullptr,
               button("SpeedButton7", 4, tr("New"), ToolGlyph::New, tr("Start a new channel file"))});
    table.add({"Open1", tr("&Open..."), {Ctrl(Qt::Key_O)}, [this] { open(); }, A::Always, nullptr,
               button("SpeedButton6", 29, tr("Open"), ToolGlyph::Open, tr("Open a channel file"))});
    // Save, Save As, the CSV and PDF commands and the compare commands pass straight to their
    // helper objects. The window only routes the call.
    table.add({"Save1", tr("&Save"), {Ctrl(Qt::Key_S)}, [this] { fileCommands_->save(); }, A::Always, nullptr,
               button("SpeedButton8", 54, tr("Save"), ToolGlyph::Save, tr("Save the channel file"))});
    table.add({"Save2", tr("Save &As..."), {}, [this] { fileCommands_->saveAs(); }});
    table.add({"CompareFile1", tr("Compare &With File\u2026"), {}, [this] { compareCommands_->compareWithFile(); }});
    table.add({"RadioBackups1", tr("Radio &Backups..."), {}, [this] { showBackups(); }});
    table.add({"ImportCsv1", tr("&Import CSV..."), {}, [this] { channelLists_->importList(); }});
    table.add({"ExportCsv1", tr("&Export CSV..."), {}, [this] { channelLists_->exportList(); }});
    table.add({"ExportPdf1", tr("Export P&DF..."), {}, [this] { channelLists_->exportPdf(); }});
    table.add({"Print1", tr("&Print..."), {}, [this] { print(); }, A::Always, nullptr,
               button("SpeedButton9", 92, tr("Print"), ToolGlyph::Print, tr("Print the channels and menus"))});
    // Exit goes through close(), so closeEvent still decides whether the window really closes.
    table.add({"Exit1", tr("E&xit"), {}, [this] { close(); }});

    // The Read and Write buttons are Read All and Write All.
    table.add({"ReadAll1", tr("&All"), {}, [this] { readFromRadio(TransferMode::All); }, A::Always, nullptr,
               button("SpeedButton4", 132, tr("Read"), ToolGlyph::Read,
                      tr("Read all channels and menus from the radio"))});
    // Memory and Menu reads have no tool button. Only the All variants are on the toolbar.
    table.add({"ReadMemory1", tr("&Memory"), {}, [this] { readFromRadio(TransferMode::Memory); }});
    table.add({"ReadMenu1", tr("M&enu"), {}, [this] { readFromRadio(TransferMode::Menu); }});
    table.add({"WriteAll1", tr("&All"), {}, [this] { writeToRadio(TransferMode::All); }, A::Always, nullptr,
               button("SpeedButton5", 157, tr("Write"), ToolGlyph::Write,
                      tr("Write all channels and menus to the radio"))});
    table.add({"WriteMemory1", tr("&Memory"), {}, [this] { writeToRadio(TransferMode::Memory); }});
    table.add({"WriteMenu1", tr("M&enu"), {}, [this] { writeToRadio(TransferMode::Menu); }});
    // The item is checkable (the last field), so the slot reads the state Qt has just toggled and
    // stores it. buildMenus sets the check from the settings at start.
    table.add({"VerifyAfterWriting1", tr("&Verify After Writing"), {},
               [this] { SaveVerifySetting(commands_->action("VerifyAfterWriting1")->isChecked()); }, A::Always,
               nullptr, std::nullopt, true});
    table.add({"BackUpBeforeWriting1", tr("&Back Up Before Writing"), {},
               [this] { SaveBackupBeforeWritingSetting(commands_->action("BackUpBeforeWriting1")->isChecked()); },
               A::Always, nullptr, std::nullopt, true});
    table.add({"CompareRadio1", tr("&Compare With Radio\u2026"), {}, [this] { radioCommands_->compareWithRadio(); }});
    // A setting of the radio, not an edit: the settings and the check mark follow the document.
    table.add({"N1200MHzUnit1", tr("&1200MHz Unit"), {},
               [this] { session_.SetUnit1200(!document().Unit1200()); }, A::Always, nullptr, std::nullopt, true});

    // Availability::Undo and Availability::Redo take their enabled state from the history's
    // CanUndo and CanRedo in updateCommandStates.
    table.add({"Undo1", tr("&Undo"), {Ctrl(Qt::Key_Z)}, [this] { editCommands_->undo(); }, A::Undo});
    // Redo answers to both Ctrl+Shift+Z and Ctrl+Y.
    table.add({"Redo1", tr("&Redo"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), Ctrl(Qt::Key_Y)},
               [this] { editCommands_->redo(); }, A::Redo});
    // MemoryPage commands are disabled while the Menu page is shown. "Cut2" is the objectName of
    // the command's item in the grid's pop-up menu.
    table.add({"Cut1", tr("Cu&t"), {Ctrl(Qt::Key_X)}, [this] { editCommands_->cut(); }, A::MemoryPage, "Cut2",
               button("SpeedButton2", 196, tr("Cut"), ToolGlyph::Cut, tr("Cut the current channel"))});
    table.add({"Copy1", tr("&Copy"), {Ctrl(Qt::Key_C)}, [this] { editCommands_->copy(); }, A::MemoryPage, "Copy2",
               button("SpeedButton1", 221, tr("Copy"), ToolGlyph::Copy, tr("Copy the current channel"))});
    // Paste is enabled only while pasteAvailable_ holds, which checkPasteAvailability sets from
    // the clipboard and the current channel.
    table.add({"Paste1", tr("&Paste"), {Ctrl(Qt::Key_V)}, [this] { editCommands_->paste(); }, A::Paste, "Paste2",
               button("SpeedButton3", 246, tr("Paste"), ToolGlyph::Paste, tr("Paste into the current channel"))});
    table.add({"Delete1", tr("&Delete"), {Ctrl(Qt::Key_Delete)}, [this] { editCommands_->remove(); }, A::MemoryPage,
               "Delete2"});
    table.add({"MemorySort1", tr("Memory channel &Sort..."), {}, [this] { editCommands_->sort(); }, A::MemoryPage});

    // Both helpers add to the table made above, so they must follow its creation.
    declareChannelRunCommands();
    declareColumnCommands();

    // A new LanguageDialog is built on the stack for each use and is gone when the command
    // returns.
    table.add({"SwitchLanguage1", tr("Switch Application &Language..."), {},
               [this] { LanguageDialog(this).switchLanguage(); }});
    table.add({"About1", tr("&About..."), {}, [this] { showAbout(); }});
}

void MainWindow::declareChannelRunCommands()
{
    CommandTable& table = *commands_;
    using A = Availability;
    table.add({"ChangeChannels1",
               tr("C&hange Selected Channels..."),
               {},
               [this] { editCommands_->changeSelectedChannels(); },
               A::MemoryPage,
               "ChangeChannels2"});
    // F3 and Shift+F3 repeat the last search forward and backward without opening the Find dialog.
    table.add({"Find1", tr("&Find..."), {Ctrl(Qt::Key_F)}, [this] { editCommands_->find(); }, A::MemoryPage});
    table.add({"FindNext1", tr("Find &Next"), {QKeySequence(Qt::Key_F3)}, [this] { editCommands_->findNext(); },
               A::MemoryPage});
    table.add({"FindPrevious1", tr("Find Pre&vious"), {QKeySequence(Qt::SHIFT | Qt::Key_F3)},
               [this] { editCommands_->findPrevious(); }, A::MemoryPage});
    table.add({"InsertEmpty1", tr("&Insert Empty Channel"), {}, [this] { editCommands_->insertEmptyChannel(); },
               A::MemoryPage});
    table.add({"DeleteMoveUp1", tr("Delete &and Move Up"), {}, [this] { editCommands_->deleteAndMoveUp(); },
               A::MemoryPage});
    table.add({"MoveUp1", tr("&Move Up"), {Ctrl(Qt::Key_Up)}, [this] { editCommands_->moveUp(); }, A::MemoryPage});
    table.add({"MoveDown1", tr("Move Do&wn"), {Ctrl(Qt::Key_Down)}, [this] { editCommands_->moveDown(); },
               A::MemoryPage});
}

// Adds one check item per extra column, named by the column's enum value as an index into
// kColumnItems. The order of kExtraColumns and kColumnItems must therefore match. Triggering an
// item first rebuilds the grid's columns from every check and only then saves the grid's own list,
// so the settings hold exactly what the grid shows. channelGrid_ must exist by the time any item
// is triggered.
void MainWindow::declareColumnCommands()
{
    for (const ExtraColumn column : kExtraColumns)
        commands_->add({kColumnItems[static_cast<std::size_t>(column)], ExtraColumnMenuText(column), {},
                        [this] {
                            showChosenColumns();
                            SaveGridColumns(channelGrid_->extraColumns());
                        },
                        Availability::Always, nullptr, std::nullopt, true});
}

// Only ticks the stored columns and never clears a check, so it relies on every column item
// starting unticked. For example, stored {Tone, Step} ticks ColumnTone1 and ColumnStep1, and the
// grid then shows those two.
void MainWindow::showStoredColumns()
{
    for (const ExtraColumn column : LoadGridColumns())
        commands_->action(kColumnItems[static_cast<std::size_t>(column)])->setChecked(true);
    showChosenColumns();
}

// The chosen list follows kExtraColumns order, not the order of ticking. Ticking Step and then
// Shift gives [Shift, Step].
void MainWindow::showChosenColumns()
{
    std::vector<ExtraColumn> chosen;
    for (const ExtraColumn column : kExtraColumns)
        if (commands_->action(kColumnItems[static_cast<std::size_t>(column)])->isChecked())
            chosen.push_back(column);
    channelGrid_->setExtraColumns(chosen);
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const CommandTable& table = *commands_;
    const auto addMenu = [](QMenu& parent, const QString& caption, const char* name) {
        QMenu* menu = parent.addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File1"));
    // The recent-files menu is made between the two fill calls, so its entries sit after Open and
    // before Save.
    table.fill(*file, {"New1", "Open1"});
    // Choosing a recent file goes through openFile, as a dropped file does.
    recentFiles_ = new RecentFilesMenu(*file, [this](const QString& path) { openFile(path); }, this);
    table.fill(*file, {"Save1", "Save2", "CompareFile1", "RadioBackups1", "-", "ImportCsv1", "ExportCsv1", "ExportPdf1", "-",
                       "Print1", "-", "Exit1"});

    QMenu* radio = bar->addMenu(tr("&Radio"));
    radio->setObjectName(QStringLiteral("Radio1"));
    table.fill(*addMenu(*radio, tr("&Read"), "Read1"), {"ReadAll1", "ReadMemory1", "ReadMenu1"});
    table.fill(*addMenu(*radio, tr("&Write"), "Write1"), {"WriteAll1", "WriteMemory1", "WriteMenu1"});
    table.fill(*radio, {"VerifyAfterWriting1", "BackUpBeforeWriting1", "CompareRadio1", "-"});
    // The two write options start from their stored settings. From then on the slots at their
    // declaration keep the settings up to date.
    table.action("VerifyAfterWriting1")->setChecked(LoadVerifySetting());
    table.action("BackUpBeforeWriting1")->setChecked(LoadBackupBeforeWritingSetting());
    QMenu* portSelect = addMenu(*radio, tr("&Port Select"), "PortSelect1");
    QMenu* portSpeed = addMenu(*radio, tr("Port &Speed"), "PortSpeed1");
    table.fill(*radio, {"-", "N1200MHzUnit1"});
    // Both functions first resolve the chosen device name to a device path. One answers whether
    // that path can be opened, the other describes it for the menu.
    portMenu_ = new PortMenu(
        *portSelect, *portSpeed,
        [](const QString& device) { return CanOpenSerialDevice(ResolvePort(device).devicePath); },
        [](const QString& device) { return DescribeDevicePath(ResolvePort(device).devicePath); }, this);

    editMenu_ = bar->addMenu(tr("&Edit"));
    editMenu_->setObjectName(QStringLiteral("Edit1"));
    table.fill(*editMenu_, {"Undo1", "Redo1", "-", "Cut1", "Copy1", "Paste1", "Delete1", "ChangeChannels1",
                            "-", "Find1", "FindNext1", "FindPrevious1", "-", "InsertEmpty1", "DeleteMoveUp1",
                            "MoveUp1", "MoveDown1", "-", "MemorySort1"});

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    table.fill(*help, {"SwitchLanguage1", "-", "About1"});

    // The grid's pop-up menu: the channel commands, without their shortcuts.
    gridPopupMenu_ = new QMenu(this);
    gridPopupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    // fillPopup takes no list of names: the table itself decides which commands appear in the
    // pop-up menu.
    table.fillPopup(*gridPopupMenu_);

    columnsMenu_ = new QMenu(tr("Co&lumns"), this);
    columnsMenu_->setObjectName(QStringLiteral("Columns1"));
    // Lists all six column items by index, matching kColumnItems. This one menu serves as the grid
    // heading's pop-up and as the submenu added below.
    table.fill(*columnsMenu_, {kColumnItems[0], kColumnItems[1], kColumnItems[2], kColumnItems[3],
                               kColumnItems[4], kColumnItems[5]});
    gridPopupMenu_->addSeparator();
    // Adding the menu as a submenu reuses the same actions, so a tick made in either place shows
    // in both.
    gridPopupMenu_->addMenu(columnsMenu_);
}

void MainWindow::updateCommandStates()
{
    // memoryPageShown, pasteAvailable_ and the history decide every command's state in one call,
    // so this must run again whenever any of them changes.
    commands_->updateEnabled({.memoryPage = memoryPageShown(),
                              .pasteAvailable = pasteAvailable_,
                              .canUndo = history().CanUndo(),
                              .canRedo = history().CanRedo()});
    // The Undo and Redo items name the steps they would take back or repeat.
    const auto name = [](QAction* item, bool available, const QString& verb, const QString& verbWithStep,
                         const Sentence& step) {
        // With no step to take back, the text is the bare verb, "&Undo". Otherwise the step's
        // ModelText fills %1 in "&Undo %1".
        const QString text = available ? verbWithStep.arg(ModelText(step)) : verb;
        // Setting the text only when it differs avoids redoing the item's text on every document
        // change when the step is the same.
        if (item->text() != text)
            item->setText(text);
    };
    name(commands_->action("Undo1"), history().CanUndo(), tr("&Undo"), tr("&Undo %1"), history().UndoStep());
    name(commands_->action("Redo1"), history().CanRedo(), tr("&Redo"), tr("&Redo %1"), history().RedoStep());
}

}  // namespace larkspur
