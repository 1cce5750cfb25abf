#include "ui/main/MainWindow.h"

#include "ui/main/AboutBox.h"
#include "ui/main/Artwork.h"
#include "ui/main/ChannelListCommands.h"
#include "ui/main/CompareCommands.h"
#include "ui/main/CommentEdit.h"
#include "ui/main/FileCommands.h"
#include "ui/main/FileDrop.h"
#include "ui/main/PrintCommand.h"
#include "ui/common/ModalRunner.h"
#include "ui/common/ProgramFonts.h"
#include "ui/main/PortMenu.h"
#include "ui/main/RadioCommands.h"
#include "ui/main/RecentFilesMenu.h"
#include "ui/radio/ReadWindow.h"
#include "ui/radio/WriteWindow.h"
#include "link/settings/Settings.h"
#include "ui/main/RegionDialog.h"
#include "ui/main/SplashScreen.h"
#include "ui/common/AnchoredLayout.h"
#include "ui/common/WindowPlacement.h"
#include "ui/memory/ChannelEditor.h"
#include "ui/memory/ChannelGrid.h"
#include "ui/menu/MenuPage.h"
#include "ui/common/DocumentTextBox.h"
#include "link/settings/PortResolution.h"
#include "ui/memory/SortDialog.h"
#include "link/document/DocumentSignals.h"
#include "link/serial/SerialDevices.h"
#include "link/serial/SerialPort.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace larkspur {
namespace {

constexpr int kClientWidth = 513;
constexpr int kClientHeight = 399;
constexpr int kStatusBarHeight = 19;

// The status bar panels as a screen reader names them; the panel's text is its description.
constexpr const char* kPanelNames[] = {"Offset", "Shift and reverse", "Tone", "Status"};

// The client area keeps its controls in their designed places as the window grows.
AnchoredLayout& ClientLayout(QWidget* client) { return *dynamic_cast<AnchoredLayout*>(client->layout()); }

// A named panel announces only its name, so its text is given as the description too.
void showPanelText(QLabel& panel, const QString& text)
{
    panel.setText(text);
    panel.setAccessibleDescription(text.isEmpty() ? QStringLiteral("empty") : text);
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<RegionDialog> regionDialog, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowIcon(ProgramIcon());
    setFont(SerifFont(12));

    fileCommands_ = std::make_unique<FileCommands>(session_);
    channelLists_ = std::make_unique<ChannelListCommands>(session_, *fileCommands_,
                                                          [this] { return selectedMenuBank(); });
    compareCommands_ = std::make_unique<CompareCommands>(session_.document(), *fileCommands_);
    portChecker_ = std::make_unique<::SerialPort>();

    auto* client = new QWidget(this);
    // Designed size and smallest size; the grid, the menu list, the comment line and the status bar
    // take what the window grows by.
    new AnchoredLayout(client, QSize(kClientWidth, kClientHeight - kStatusBarHeight));
    setCentralWidget(client);
    buildToolButtons(client);
    buildPages(client);
    buildCommentLine(client);
    buildStatusBar();
    buildMenus();
    buildWindows();
    buildCommands();
    connectItems();
    connectToolButtons();
    // Every control is there now: a file dropped on any of them comes to the window.
    new FileDrop(
        *this, [this](const QString& path) { openFile(path); },
        [this](const QString& path) {
            showTransferResult(QString());
            channelLists_->importFile(path);
        });
    connect(&documentSignals_, &DocumentSignals::documentChanged, this, &MainWindow::showChangedDocument);
    showCaption();

    // The settings, with the region window on a first run.
    const UserSettings settings = LoadSettings([&regionDialog] {
        if (!regionDialog)
            regionDialog = std::make_unique<RegionDialog>();
        RunModal(*regionDialog);
        return regionDialog->choice();
    });
    regionDialog.reset();
    session_.Begin(settings.radioType, settings.unit1200);
    fileCommands_->setFolder(settings.folder);
    portMenu_->load(settings);
    menuPage_->showAfterRead();
    // Typing merges into one step until the focus moves on.
    connect(qApp, &QApplication::focusChanged, this, [this] { session_.EndMerge(); });
    for (QWidget* box :
         std::initializer_list<QWidget*>{commentEdit_, menuPage_->dtmfNameEdit(), menuPage_->dtmfCodeEdit(),
                                         menuPage_->callSignEdit(), menuPage_->idCodeEdit()})
        editCommands_->routeHistoryKeys(*box);

    PlaceMainWindow(*this, QSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight));
}

MainWindow::~MainWindow()
{
    // The focus moves while the children go; the session is gone by then.
    disconnect(qApp, nullptr, this, nullptr);
}

void MainWindow::buildWindows()
{
    splash_ = new SplashScreen(this);
    aboutBox_ = new AboutBox(this);
    sortDialog_ = new SortDialog(session_, this);
    readWindow_ = new ReadWindow(this);
    writeWindow_ = new WriteWindow(this);
    const auto link = [this] {
        return TransferWindow::LinkChoice{portMenu_->portName(), portMenu_->speedName()};
    };
    readWindow_->setLinkSource(link);
    writeWindow_->setLinkSource(link);
    // What the transfer did stays in the status bar once its window has closed.
    for (TransferWindow* window : {static_cast<TransferWindow*>(readWindow_), static_cast<TransferWindow*>(writeWindow_)})
        connect(window, &QDialog::finished, this, [this, window] { showTransferResult(window->summary()); });
}

QAction* MainWindow::addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this] { showTransferResult(QString()); });
    return action;
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    newItem_ = addItem(file, "New1", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    openItem_ = addItem(file, "Open1", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    recentFiles_ = new RecentFilesMenu(*file, [this](const QString& path) { openFile(path); }, this);
    saveItem_ = addItem(file, "Save1", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsItem_ = addItem(file, "Save2", QStringLiteral("Save &As..."));
    compareFileItem_ = addItem(file, "CompareFile1", QStringLiteral("Compare &With File\u2026"));
    file->addSeparator();
    importCsvItem_ = addItem(file, "ImportCsv1", QStringLiteral("&Import CSV..."));
    exportCsvItem_ = addItem(file, "ExportCsv1", QStringLiteral("&Export CSV..."));
    exportPdfItem_ = addItem(file, "ExportPdf1", QStringLiteral("Export P&DF..."));
    file->addSeparator();
    printItem_ = addItem(file, "Print1", QStringLiteral("&Print..."));
    file->addSeparator();
    exitItem_ = addItem(file, "Exit1", QStringLiteral("E&xit"));

    QMenu* radio = bar->addMenu(QStringLiteral("&Radio"));
    radio->setObjectName(QStringLiteral("Radio1"));
    QMenu* read = radio->addMenu(QStringLiteral("&Read"));
    read->setObjectName(QStringLiteral("Read1"));
    readAllItem_ = addItem(read, "ReadAll1", QStringLiteral("&All"));
    readMemoryItem_ = addItem(read, "ReadMemory1", QStringLiteral("&Memory"));
    readMenuItem_ = addItem(read, "ReadMenu1", QStringLiteral("M&enu"));
    QMenu* write = radio->addMenu(QStringLiteral("&Write"));
    write->setObjectName(QStringLiteral("Write1"));
    writeAllItem_ = addItem(write, "WriteAll1", QStringLiteral("&All"));
    writeMemoryItem_ = addItem(write, "WriteMemory1", QStringLiteral("&Memory"));
    writeMenuItem_ = addItem(write, "WriteMenu1", QStringLiteral("M&enu"));
    verifyItem_ = addItem(radio, "VerifyAfterWriting1", QStringLiteral("&Verify After Writing"));
    verifyItem_->setCheckable(true);
    verifyItem_->setChecked(LoadVerifySetting());
    compareRadioItem_ = addItem(radio, "CompareRadio1", QStringLiteral("&Compare With Radio\u2026"));
    radio->addSeparator();
    QMenu* portSelect = radio->addMenu(QStringLiteral("&Port Select"));
    portSelect->setObjectName(QStringLiteral("PortSelect1"));
    QMenu* portSpeed = radio->addMenu(QStringLiteral("Port &Speed"));
    portSpeed->setObjectName(QStringLiteral("PortSpeed1"));
    radio->addSeparator();
    unitItem_ = addItem(radio, "N1200MHzUnit1", QStringLiteral("&1200MHz Unit"));
    portMenu_ = new PortMenu(
        session_, *portSelect, *portSpeed, *unitItem_,
        [this](const QString& device) { return portChecker_->canOpen(ResolvePort(device).devicePath); },
        [](const QString& device) { return DescribeDevicePath(ResolvePort(device).devicePath); }, this);

    editMenu_ = bar->addMenu(QStringLiteral("&Edit"));
    editMenu_->setObjectName(QStringLiteral("Edit1"));
    editControls_.undoItem = addItem(editMenu_, "Undo1", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    editControls_.redoItem = addItem(editMenu_, "Redo1", QStringLiteral("&Redo"));
    editControls_.redoItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editMenu_->addSeparator();
    editControls_.cutItem = addItem(editMenu_, "Cut1", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    editControls_.copyItem = addItem(editMenu_, "Copy1", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    editControls_.pasteItem =
        addItem(editMenu_, "Paste1", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    editControls_.deleteItem =
        addItem(editMenu_, "Delete1", QStringLiteral("&Delete"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    editMenu_->addSeparator();
    editControls_.sortItem = addItem(editMenu_, "MemorySort1", QStringLiteral("Memory channel &Sort..."));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    aboutItem_ = addItem(help, "About1", QStringLiteral("&About..."));

    // The grid's pop-up menu: the same four commands without shortcuts.
    gridPopupMenu_ = new QMenu(this);
    gridPopupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    popupCutItem_ = addItem(gridPopupMenu_, "Cut2", QStringLiteral("Cu&t"));
    popupCopyItem_ = addItem(gridPopupMenu_, "Copy2", QStringLiteral("&Copy"));
    editControls_.popupPasteItem = addItem(gridPopupMenu_, "Paste2", QStringLiteral("&Paste"));
    popupDeleteItem_ = addItem(gridPopupMenu_, "Delete2", QStringLiteral("&Delete"));
}

void MainWindow::buildToolButtons(QWidget* client)
{
    auto* topLine = new QFrame(client);
    topLine->setFrameShape(QFrame::HLine);
    topLine->setFrameShadow(QFrame::Sunken);
    ClientLayout(client).add(topLine, QRect(0, 0, kClientWidth, 1), Anchor::GrowRight);

    const struct {
        QToolButton*& button;
        int number;  // SpeedButtonN
        int x;
        const char* hint;  // the tooltip, and the name a screen reader announces
        ToolGlyph glyph;
        const char* description;  // what the button does, for a screen reader
    } buttons[] = {
        // Left to right as they stand on the window.
        {newButton_, 7, 4, "New", ToolGlyph::New, "Start a new channel file"},
        {openButton_, 6, 29, "Open", ToolGlyph::Open, "Open a channel file"},
        {saveButton_, 8, 54, "Save", ToolGlyph::Save, "Save the channel file"},
        {printButton_, 9, 92, "Print", ToolGlyph::Print, "Print the channels and menus"},
        {readButton_, 4, 132, "Read", ToolGlyph::Read, "Read all channels and menus from the radio"},
        {writeButton_, 5, 157, "Write", ToolGlyph::Write, "Write all channels and menus to the radio"},
        {editControls_.cutButton, 2, 196, "Cut", ToolGlyph::Cut, "Cut the current channel"},
        {editControls_.copyButton, 1, 221, "Copy", ToolGlyph::Copy, "Copy the current channel"},
        {editControls_.pasteButton, 3, 246, "Paste", ToolGlyph::Paste, "Paste into the current channel"},
    };
    for (const auto& layout : buttons) {
        auto* button = new QToolButton(client);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(layout.number));
        button->setGeometry(layout.x, 4, 25, 25);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(ToolIcon(layout.glyph));
        button->setToolTip(QString::fromLatin1(layout.hint));
        button->setAccessibleName(QString::fromLatin1(layout.hint));
        button->setAccessibleDescription(QString::fromLatin1(layout.description));
        // Each command clears the last transfer's result first; a transfer then shows its own.
        connect(button, &QToolButton::clicked, this, [this] { showTransferResult(QString()); });
        layout.button = button;
    }
}

void MainWindow::buildCommands()
{
    editCommands_ = new EditCommands(session_, *channelGrid_, *sortDialog_, editControls_,
                                     [this] { return memoryPageShown(); }, this);
    radioCommands_ = std::make_unique<RadioCommands>(
        session_, *fileCommands_, *readWindow_, *writeWindow_,
        [this]() -> std::optional<PortDiagnosis> {
            const SerialTarget target = ResolveStoredPort(portMenu_->portName(), portMenu_->speedName());
            if (portChecker_->canOpen(target.devicePath))
                return std::nullopt;
            return DiagnoseTarget(target);
        },
        // The radio type may have changed: the menu list follows it from row 0 of Menu A.
        [this] { menuPage_->showAfterRead(); });
}

void MainWindow::connectItems()
{
    const auto onTriggered = [this](QAction* item, auto handler) { connect(item, &QAction::triggered, this, handler); };
    onTriggered(newItem_, [this] { newDocument(); });
    onTriggered(openItem_, [this] { open(); });
    onTriggered(saveItem_, [this] { fileCommands_->save(); });
    onTriggered(saveAsItem_, [this] { fileCommands_->saveAs(); });
    onTriggered(compareFileItem_, [this] { compareCommands_->compareWithFile(); });
    onTriggered(importCsvItem_, [this] { channelLists_->importList(); });
    onTriggered(exportCsvItem_, [this] { channelLists_->exportList(); });
    onTriggered(exportPdfItem_, [this] { channelLists_->exportPdf(); });
    onTriggered(printItem_, [this] { print(); });
    onTriggered(exitItem_, [this] { close(); });
    onTriggered(readAllItem_, [this] { readFromRadio(TransferMode::All); });
    onTriggered(readMemoryItem_, [this] { readFromRadio(TransferMode::Memory); });
    onTriggered(readMenuItem_, [this] { readFromRadio(TransferMode::Menu); });
    onTriggered(writeAllItem_, [this] { writeToRadio(TransferMode::All); });
    onTriggered(writeMemoryItem_, [this] { writeToRadio(TransferMode::Memory); });
    onTriggered(writeMenuItem_, [this] { writeToRadio(TransferMode::Menu); });
    onTriggered(verifyItem_, [](bool on) { SaveVerifySetting(on); });
    onTriggered(compareRadioItem_, [this] { radioCommands_->compareWithRadio(); });
    onTriggered(aboutItem_, [this] { showAbout(); });

    EditCommands* edit = editCommands_;
    onTriggered(editControls_.undoItem, [edit] { edit->undo(); });
    onTriggered(editControls_.redoItem, [edit] { edit->redo(); });
    for (QAction* cut : {editControls_.cutItem, popupCutItem_})
        onTriggered(cut, [edit] { edit->cut(); });
    for (QAction* copy : {editControls_.copyItem, popupCopyItem_})
        onTriggered(copy, [edit] { edit->copy(); });
    for (QAction* paste : {editControls_.pasteItem, editControls_.popupPasteItem})
        onTriggered(paste, [edit] { edit->paste(); });
    for (QAction* remove : {editControls_.deleteItem, popupDeleteItem_})
        onTriggered(remove, [edit] { edit->remove(); });
    onTriggered(editControls_.sortItem, [edit] { edit->sort(); });
}

void MainWindow::connectToolButtons()
{
    const auto onClicked = [this](QToolButton* button, auto handler) {
        connect(button, &QToolButton::clicked, this, handler);
    };
    onClicked(newButton_, [this] { newDocument(); });
    onClicked(openButton_, [this] { open(); });
    onClicked(saveButton_, [this] { fileCommands_->save(); });
    onClicked(printButton_, [this] { print(); });
    // The Read and Write buttons are Read All and Write All.
    onClicked(readButton_, [this] { readFromRadio(TransferMode::All); });
    onClicked(writeButton_, [this] { writeToRadio(TransferMode::All); });
    EditCommands* edit = editCommands_;
    onClicked(editControls_.cutButton, [edit] { edit->cut(); });
    onClicked(editControls_.copyButton, [edit] { edit->copy(); });
    onClicked(editControls_.pasteButton, [edit] { edit->paste(); });
}

void MainWindow::buildPages(QWidget* client)
{
    pages_ = new QTabWidget(client);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    ClientLayout(client).add(pages_, QRect(0, 32, 509, 325), Anchor::GrowBoth);
    pages_->setFocusPolicy(Qt::StrongFocus);
    pages_->setAccessibleName(QStringLiteral("Pages"));

    memoryPage_ = new QWidget;
    memoryPage_->setObjectName(QStringLiteral("Memory"));
    auto* memoryLayout = new QVBoxLayout(memoryPage_);
    memoryLayout->setContentsMargins(2, 2, 2, 2);
    channelGrid_ = new ChannelGrid(documentSignals_, memoryPage_);
    channelGrid_->setObjectName(QStringLiteral("StringGrid1"));
    memoryLayout->addWidget(channelGrid_);
    pages_->addTab(memoryPage_, QStringLiteral("Memory"));

    menuPage_ = new MenuPage(documentSignals_);
    pages_->addTab(menuPage_, QStringLiteral("Menu"));
    pages_->setCurrentWidget(memoryPage_);

    connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::pageChanged);
    connect(channelGrid_, &ChannelGrid::channelStatusChanged, this, &MainWindow::showChannelStatus);
    connect(channelGrid_, &ChannelGrid::gridEntered, this, [this] {
        editCommands_->updatePasteAvailability();
        showChannelStatus();
    });
    connect(channelGrid_, &ChannelGrid::contextMenuWanted, this,
            [this](const QPoint& globalPos) { gridPopupMenu_->popup(globalPos); });

    // Each channel the editor stores (OK, or Yes before it moves on) is a step of its own.
    channelEditor_ = new ChannelEditor(
        session_, [this] { return selectedMenuBank(); }, this);
    connect(channelGrid_, &ChannelGrid::channelActivated, this, &MainWindow::editChannel);
}

void MainWindow::buildCommentLine(QWidget* client)
{
    auto* label = new QLabel(QStringLiteral("Comment"), client);
    label->setObjectName(QStringLiteral("Label1"));
    ClientLayout(client).add(label, QRect(QPoint(5, 362), label->sizeHint()), Anchor::FollowBottom);
    commentEdit_ = new CommentEdit(client);
    ClientLayout(client).add(commentEdit_, QRect(59, 359, 450, 21), Anchor::FollowBottomGrowRight);
    label->setBuddy(commentEdit_);
    // A typed change of the comment is an edit; typing on merges into it.
    connect(commentEdit_, &CommentEdit::commentEdited, this, [this](const std::string& bytes) {
        const QScopedValueRollback<bool> own(editingComment_, true);
        session_.Apply(CommentStep(), DocumentChange::Comment,
                       [&bytes](Document& doc) { doc.SetComment(bytes); });
    });
}

void MainWindow::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusBarHeight);
    const int widths[] = {150, 50, 90, 50};
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        // The last panel takes the rest of a wider window: a transfer's result is shown there.
        const bool last = i + 1 == panels_.size();
        if (last)
            panel->setMinimumWidth(widths[i]);
        else
            panel->setFixedWidth(widths[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(i == 1 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        panel->setAccessibleName(QString::fromLatin1(kPanelNames[i]));
        bar->addWidget(panel, last ? 1 : 0);
        panels_[i] = panel;
    }
}

QString MainWindow::panelText(int panel) const
{
    if (panel < 0 || panel >= static_cast<int>(panels_.size()))
        return QString();
    return panels_[static_cast<std::size_t>(panel)]->text();
}

void MainWindow::showCaption()
{
    setWindowTitle(QFile::decodeName(QByteArray::fromStdString(document().Caption())));
}

void MainWindow::showChangedDocument(DocumentChange what)
{
    showCaption();
    if (!editingComment_ && Touches(what, DocumentChange::Comment | DocumentChange::RadioType)) {
        commentEdit_->applyCommentFont(document().Market());
        commentEdit_->showComment(document().Comment());
    }
    showChannelStatus();
    editCommands_->showHistoryItems();
}

void MainWindow::showAtStart(const QStringList& arguments)
{
    RunModal(*splash_);
    show();
    // A file from the command line starts the page afresh, as a read from the radio does.
    if (!arguments.isEmpty() && fileCommands_->openCommandLine(arguments.join(QLatin1Char(' '))))
        menuPage_->showAfterRead();
    editCommands_->updatePasteAvailability();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (fileCommands_->mayClose()) {
        showCaption();
        RememberMainWindowPlace(*this);
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::newDocument()
{
    pages_->setFocus();
    if (fileCommands_->newDocument())
        menuPage_->showAfterNew();
}

void MainWindow::open()
{
    pages_->setFocus();
    if (fileCommands_->open())
        menuPage_->showMenuRow();
}

void MainWindow::openFile(const QString& fileName)
{
    showTransferResult(QString());
    pages_->setFocus();
    if (fileCommands_->openFile(fileName))
        menuPage_->showMenuRow();
}

void MainWindow::readFromRadio(TransferMode mode)
{
    pages_->setFocus();
    radioCommands_->read(mode);
}

void MainWindow::writeToRadio(TransferMode mode)
{
    radioCommands_->write(mode);
    // The write's result stays in view, with how its verification ended, not the read-back's.
    if (const QString& verification = radioCommands_->lastVerification(); !verification.isEmpty())
        showTransferResult(writeWindow_->summary() + QStringLiteral("; ") + verification);
}

void MainWindow::showAbout() { RunModal(*aboutBox_); }

bool MainWindow::memoryPageShown() const { return pages_->currentWidget() == memoryPage_; }

void MainWindow::pageChanged()
{
    editCommands_->pageChanged();
    if (memoryPageShown()) {
        showChannelStatus();
    } else {
        // The channel's facts go; a transfer's result in the last panel stays until the next command.
        for (std::size_t i = 0; i + 1 < panels_.size(); ++i)
            showPanelText(*panels_[i], QString());
    }
}

void MainWindow::showChannelStatus()
{
    if (!memoryPageShown())
        return;
    const QStringList texts = channelGrid_->channelStatusTexts();
    for (int i = 0; i < 3; ++i)
        showPanelText(*panels_[static_cast<std::size_t>(i)], i < texts.size() ? texts[i] : QString());
}

void MainWindow::showTransferResult(const QString& summary)
{
    showPanelText(*panels_.back(), summary);
    panels_.back()->setToolTip(summary);
}

void MainWindow::print() { PrintCommand(document()).print(); }

void MainWindow::editChannel(int channel)
{
    // The grid keeps its current row, whichever channel the editor ends on.
    channelEditor_->editChannel(channel);
}

}  // namespace larkspur
