#include "ui/main/MainWindow.h"

#include "ui/main/AboutBox.h"
#include "ui/main/Artwork.h"
#include "ui/main/ChannelListCommands.h"
#include "ui/main/CompareCommands.h"
#include "ui/main/CommentEdit.h"
#include "ui/main/FileCommands.h"
#include "ui/common/ModalRunner.h"
#include "ui/common/ProgramFonts.h"
#include "ui/main/PortMenu.h"
#include "ui/main/RadioCommands.h"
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

struct ToolButtonLayout {
    int number;  // SpeedButtonN
    int x;
    const char* hint;  // the tooltip, and the name a screen reader announces
    ToolGlyph glyph;
    const char* description;  // what the button does, for a screen reader
};

// Left to right as they stand on the window.
constexpr ToolButtonLayout kToolButtons[] = {
    {7, 4, "New", ToolGlyph::New, "Start a new channel file"},
    {6, 29, "Open", ToolGlyph::Open, "Open a channel file"},
    {8, 54, "Save", ToolGlyph::Save, "Save the channel file"},
    {9, 92, "Print", ToolGlyph::Print, "Print the channels and menus"},
    {4, 132, "Read", ToolGlyph::Read, "Read all channels and menus from the radio"},
    {5, 157, "Write", ToolGlyph::Write, "Write all channels and menus to the radio"},
    {2, 196, "Cut", ToolGlyph::Cut, "Cut the current channel"},
    {1, 221, "Copy", ToolGlyph::Copy, "Copy the current channel"},
    {3, 246, "Paste", ToolGlyph::Paste, "Paste into the current channel"},
};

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

    connectClipboard();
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
        routeHistoryKeys(box);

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

QAction* MainWindow::item(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

QAction* MainWindow::addItem(QMenu* menu, const char* name, const QString& caption,
                             void (MainWindow::*handler)(), const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    // Each command clears the last transfer's result first; a transfer then shows its own.
    connect(action, &QAction::triggered, this, [this] { showTransferResult(QString()); });
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    return action;
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    addItem(file, "New1", QStringLiteral("&New"), &MainWindow::newDocument,
            QKeySequence(Qt::CTRL | Qt::Key_N));
    addItem(file, "Open1", QStringLiteral("&Open..."), &MainWindow::open, QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(file, "Save1", QStringLiteral("&Save"), &MainWindow::save, QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(file, "Save2", QStringLiteral("Save &As..."), &MainWindow::saveAs);
    addItem(file, "CompareFile1", QStringLiteral("Compare &With File\u2026"), &MainWindow::compareWithFile);
    file->addSeparator();
    addItem(file, "ImportCsv1", QStringLiteral("&Import CSV..."), &MainWindow::importChannelList);
    addItem(file, "ExportCsv1", QStringLiteral("&Export CSV..."), &MainWindow::exportChannelList);
    addItem(file, "ExportPdf1", QStringLiteral("Export P&DF..."), &MainWindow::exportPdf);
    file->addSeparator();
    addItem(file, "Print1", QStringLiteral("&Print..."), &MainWindow::print);
    file->addSeparator();
    QAction* exitItem = addItem(file, "Exit1", QStringLiteral("E&xit"), nullptr);
    connect(exitItem, &QAction::triggered, this, &QWidget::close);

    QMenu* radio = bar->addMenu(QStringLiteral("&Radio"));
    radio->setObjectName(QStringLiteral("Radio1"));
    struct TransferItem {
        const char* name;
        const char* caption;
        TransferMode mode;
    };
    const TransferItem readItems[] = {{"ReadAll1", "&All", TransferMode::All},
                                      {"ReadMemory1", "&Memory", TransferMode::Memory},
                                      {"ReadMenu1", "M&enu", TransferMode::Menu}};
    const TransferItem writeItems[] = {{"WriteAll1", "&All", TransferMode::All},
                                       {"WriteMemory1", "&Memory", TransferMode::Memory},
                                       {"WriteMenu1", "M&enu", TransferMode::Menu}};
    QMenu* read = radio->addMenu(QStringLiteral("&Read"));
    read->setObjectName(QStringLiteral("Read1"));
    for (const TransferItem& it : readItems) {
        QAction* action = addItem(read, it.name, QString::fromLatin1(it.caption), nullptr);
        connect(action, &QAction::triggered, this, [this, mode = it.mode] { readFromRadio(mode); });
    }
    QMenu* write = radio->addMenu(QStringLiteral("&Write"));
    write->setObjectName(QStringLiteral("Write1"));
    for (const TransferItem& it : writeItems) {
        QAction* action = addItem(write, it.name, QString::fromLatin1(it.caption), nullptr);
        connect(action, &QAction::triggered, this, [this, mode = it.mode] { writeToRadio(mode); });
    }
    radio->addSeparator();
    QMenu* portSelect = radio->addMenu(QStringLiteral("&Port Select"));
    portSelect->setObjectName(QStringLiteral("PortSelect1"));
    QMenu* portSpeed = radio->addMenu(QStringLiteral("Port &Speed"));
    portSpeed->setObjectName(QStringLiteral("PortSpeed1"));
    radio->addSeparator();
    QAction* unit = addItem(radio, "N1200MHzUnit1", QStringLiteral("&1200MHz Unit"), nullptr);
    portMenu_ = new PortMenu(
        session_, *portSelect, *portSpeed, *unit,
        [this](const QString& device) { return portChecker_->canOpen(ResolvePort(device).devicePath); },
        [](const QString& device) { return DescribeDevicePath(ResolvePort(device).devicePath); }, this);

    editMenu_ = bar->addMenu(QStringLiteral("&Edit"));
    editMenu_->setObjectName(QStringLiteral("Edit1"));
    addItem(editMenu_, "Undo1", QStringLiteral("&Undo"), &MainWindow::undo,
            QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redoItem = addItem(editMenu_, "Redo1", QStringLiteral("&Redo"), &MainWindow::redo);
    redoItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editMenu_->addSeparator();
    addItem(editMenu_, "Cut1", QStringLiteral("Cu&t"), &MainWindow::cut, QKeySequence(Qt::CTRL | Qt::Key_X));
    addItem(editMenu_, "Copy1", QStringLiteral("&Copy"), &MainWindow::copy,
            QKeySequence(Qt::CTRL | Qt::Key_C));
    addItem(editMenu_, "Paste1", QStringLiteral("&Paste"), &MainWindow::paste,
            QKeySequence(Qt::CTRL | Qt::Key_V));
    addItem(editMenu_, "Delete1", QStringLiteral("&Delete"), &MainWindow::deleteChannel,
            QKeySequence(Qt::CTRL | Qt::Key_Delete));
    editMenu_->addSeparator();
    addItem(editMenu_, "MemorySort1", QStringLiteral("Memory channel &Sort..."), &MainWindow::sortChannels);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    addItem(help, "About1", QStringLiteral("&About..."), &MainWindow::showAbout);

    // The grid's pop-up menu: the same four commands without shortcuts.
    gridPopupMenu_ = new QMenu(this);
    gridPopupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    addItem(gridPopupMenu_, "Cut2", QStringLiteral("Cu&t"), &MainWindow::cut);
    addItem(gridPopupMenu_, "Copy2", QStringLiteral("&Copy"), &MainWindow::copy);
    addItem(gridPopupMenu_, "Paste2", QStringLiteral("&Paste"), &MainWindow::paste);
    addItem(gridPopupMenu_, "Delete2", QStringLiteral("&Delete"), &MainWindow::deleteChannel);
}

void MainWindow::buildToolButtons(QWidget* client)
{
    auto* topLine = new QFrame(client);
    topLine->setFrameShape(QFrame::HLine);
    topLine->setFrameShadow(QFrame::Sunken);
    ClientLayout(client).add(topLine, QRect(0, 0, kClientWidth, 1), Anchor::GrowRight);

    using Handler = void (MainWindow::*)();
    const Handler handlers[] = {&MainWindow::newDocument, &MainWindow::open, &MainWindow::save,
                                &MainWindow::print,       nullptr,           nullptr,
                                &MainWindow::cut,         &MainWindow::copy, &MainWindow::paste};
    int index = 0;
    for (const ToolButtonLayout& layout : kToolButtons) {
        auto* button = new QToolButton(client);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(layout.number));
        button->setGeometry(layout.x, 4, 25, 25);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(ToolIcon(layout.glyph));
        button->setToolTip(QString::fromLatin1(layout.hint));
        button->setAccessibleName(QString::fromLatin1(layout.hint));
        button->setAccessibleDescription(QString::fromLatin1(layout.description));
        connect(button, &QToolButton::clicked, this, [this] { showTransferResult(QString()); });
        if (const Handler handler = handlers[index])
            connect(button, &QToolButton::clicked, this, handler);
        toolButtons_[static_cast<std::size_t>(layout.number - 1)] = button;
        ++index;
    }
    // The Read and Write buttons are Read All and Write All.
    connect(toolButton(4), &QToolButton::clicked, this, [this] { readFromRadio(TransferMode::All); });
    connect(toolButton(5), &QToolButton::clicked, this, [this] { writeToRadio(TransferMode::All); });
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
        updatePasteAvailability();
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
        commentEdit_->showComment(document().comment);
    }
    showChannelStatus();
    showHistoryItems();
}

void MainWindow::showAtStart(const QStringList& arguments)
{
    RunModal(*splash_);
    show();
    // A file from the command line starts the page afresh, as a read from the radio does.
    if (!arguments.isEmpty() && fileCommands_->openCommandLine(arguments.join(QLatin1Char(' '))))
        menuPage_->showAfterRead();
    updatePasteAvailability();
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

void MainWindow::save() { fileCommands_->save(); }
void MainWindow::saveAs() { fileCommands_->saveAs(); }
void MainWindow::compareWithFile() { compareCommands_->compareWithFile(); }
void MainWindow::importChannelList() { channelLists_->importList(); }
void MainWindow::exportChannelList() { channelLists_->exportList(); }
void MainWindow::exportPdf() { channelLists_->exportPdf(); }

void MainWindow::readFromRadio(TransferMode mode)
{
    pages_->setFocus();
    radioCommands_->read(mode);
}

void MainWindow::writeToRadio(TransferMode mode) { radioCommands_->write(mode); }

void MainWindow::showAbout() { RunModal(*aboutBox_); }

bool MainWindow::memoryPageShown() const { return pages_->currentWidget() == memoryPage_; }

void MainWindow::pageChanged()
{
    // Undo and Redo act on the whole document; the other Edit items on the Memory page's grid.
    const bool memory = memoryPageShown();
    for (const char* name : {"Cut1", "Copy1", "Paste1", "Delete1", "MemorySort1"})
        item(name)->setEnabled(memory);
    toolButton(2)->setEnabled(memory);
    toolButton(1)->setEnabled(memory);
    if (memory) {
        updatePasteAvailability();
        showChannelStatus();
    } else {
        toolButton(3)->setEnabled(false);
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

void MainWindow::setPasteEnabled(bool enabled)
{
    item("Paste1")->setEnabled(enabled && memoryPageShown());
    item("Paste2")->setEnabled(enabled);
    toolButton(3)->setEnabled(enabled && memoryPageShown());
}

}  // namespace larkspur
