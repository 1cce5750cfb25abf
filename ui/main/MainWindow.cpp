#include "ui/main/MainWindow.h"

#include "ui/main/AboutBox.h"
#include "ui/main/Artwork.h"
#include "ui/main/BackupCommands.h"
#include "ui/main/BackupsWindow.h"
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
#include "ui/memory/ChangeChannelsDialog.h"
#include "ui/memory/FindDialog.h"
#include "link/document/DocumentSignals.h"
#include "link/serial/SerialDevices.h"
#include "link/serial/SerialPort.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace larkspur {
namespace {

constexpr int kClientWidth = 513;
constexpr int kClientHeight = 399;
constexpr int kStatusBarHeight = 19;

// The status bar panels as a screen reader names them; the panel's text is its description.
constexpr const char* kPanelNames[] = {QT_TRANSLATE_NOOP("larkspur::MainWindow", "Offset"),
                                       QT_TRANSLATE_NOOP("larkspur::MainWindow", "Shift and reverse"),
                                       QT_TRANSLATE_NOOP("larkspur::MainWindow", "Tone"),
                                       QT_TRANSLATE_NOOP("larkspur::MainWindow", "Status")};

// The client area keeps its controls in their designed places as the window grows.
AnchoredLayout& ClientLayout(QWidget* client) { return *dynamic_cast<AnchoredLayout*>(client->layout()); }

// A named panel announces only its name, so its text is given as the description too.
void showPanelText(QLabel& panel, const QString& text)
{
    panel.setText(text);
    panel.setAccessibleDescription(text.isEmpty() ? MainWindow::tr("empty") : text);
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
    channelLists_ = std::make_unique<ChannelListCommands>(
        session_, *fileCommands_, [this] { return selectedMenuBank(); },
        [this] { return channelGrid_ ? channelGrid_->currentChannel() : 0; });
    compareCommands_ = std::make_unique<CompareCommands>(session_.document(), *fileCommands_);

    auto* client = new QWidget(this);
    // Designed size and smallest size; the grid, the menu list, the comment line and the status bar
    // take what the window grows by.
    new AnchoredLayout(client, QSize(kClientWidth, kClientHeight - kStatusBarHeight));
    setCentralWidget(client);
    declareCommands();
    buildToolButtons(client);
    buildPages(client);
    buildCommentLine(client);
    buildStatusBar();
    buildMenus();
    buildWindows();
    buildCommandHelpers();
    showStoredColumns();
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
    storedRadioType_ = settings.radioType;
    storedUnit1200_ = settings.unit1200;
    session_.Begin(settings.radioType, settings.unit1200);
    fileCommands_->setFolder(settings.folder);
    portMenu_->load(settings);
    // Typing merges into one step until the focus moves on.
    connect(qApp, &QApplication::focusChanged, this, [this] { session_.EndMerge(); });
    for (QWidget* box :
         std::initializer_list<QWidget*>{commentEdit_, menuPage_->dtmfNameEdit(), menuPage_->dtmfCodeEdit(),
                                         menuPage_->callSignEdit(), menuPage_->idCodeEdit()})
        editCommands_->routeHistoryKeys(*box, *commands_->action("Undo1"), *commands_->action("Redo1"));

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
    findDialog_ = new FindDialog(this);
    changeChannelsDialog_ = new ChangeChannelsDialog(this);
    readWindow_ = new ReadWindow(this);
    writeWindow_ = new WriteWindow(this);
    const auto link = [this] {
        return TransferWindow::LinkChoice{portMenu_->portName(), portMenu_->speedName()};
    };
    readWindow_->setLinkSource(link);
    writeWindow_->setLinkSource(link);
    backupsWindow_ = new BackupsWindow(this);
    // What the transfer did stays in the status bar once its window has closed.
    for (TransferWindow* window : {static_cast<TransferWindow*>(readWindow_), static_cast<TransferWindow*>(writeWindow_)})
        connect(window, &QDialog::finished, this, [this, window] { showTransferResult(window->summary()); });
}

void MainWindow::buildToolButtons(QWidget* client)
{
    auto* topLine = new QFrame(client);
    topLine->setFrameShape(QFrame::HLine);
    topLine->setFrameShadow(QFrame::Sunken);
    ClientLayout(client).add(topLine, QRect(0, 0, kClientWidth, 1), Anchor::GrowRight);
    commands_->makeToolButtons(*client, 4, 25);
}

void MainWindow::buildCommandHelpers()
{
    editCommands_ = new EditCommands(
        session_, *channelGrid_, *channelLists_, {*sortDialog_, *findDialog_, *changeChannelsDialog_},
        [this] { return selectedMenuBank(); }, this);
    connect(editCommands_, &EditCommands::clipboardWritten, this, &MainWindow::checkPasteAvailability);
    connect(editCommands_, &EditCommands::statusMessage, this, &MainWindow::showTransferResult);
    backupCommands_ = std::make_unique<BackupCommands>(session_, *fileCommands_);
    backupsWindow_->openBackup = [this](const BackupEntry& backup) { return backupCommands_->open(backup); };
    backupsWindow_->compareBackup = [this](const BackupEntry& backup) { backupCommands_->compare(backup); };
    radioCommands_ = std::make_unique<RadioCommands>(
        session_, *fileCommands_, *readWindow_, *writeWindow_, [this]() -> std::optional<PortDiagnosis> {
            const SerialTarget target = ResolveStoredPort(portMenu_->portName(), portMenu_->speedName());
            if (CanOpenSerialDevice(target.devicePath))
                return std::nullopt;
            return DiagnoseTarget(target);
        });
}

void MainWindow::buildPages(QWidget* client)
{
    pages_ = new QTabWidget(client);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    ClientLayout(client).add(pages_, QRect(0, 32, 509, 325), Anchor::GrowBoth);
    pages_->setFocusPolicy(Qt::StrongFocus);
    pages_->setAccessibleName(tr("Pages"));

    memoryPage_ = new QWidget;
    memoryPage_->setObjectName(QStringLiteral("Memory"));
    auto* memoryLayout = new QVBoxLayout(memoryPage_);
    memoryLayout->setContentsMargins(2, 2, 2, 2);
    channelGrid_ = new ChannelGrid(documentSignals_, memoryPage_);
    channelGrid_->setObjectName(QStringLiteral("StringGrid1"));
    memoryLayout->addWidget(channelGrid_);
    pages_->addTab(memoryPage_, tr("Memory"));

    menuPage_ = new MenuPage(documentSignals_);
    pages_->addTab(menuPage_, tr("Menu"));
    pages_->setCurrentWidget(memoryPage_);

    connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::pageChanged);
    connect(channelGrid_, &ChannelGrid::channelStatusChanged, this, &MainWindow::showChannelStatus);
    connect(channelGrid_, &ChannelGrid::gridEntered, this, [this] {
        checkPasteAvailability();
        showChannelStatus();
    });
    // The heading row offers the extra columns; a channel row the channel commands.
    connect(channelGrid_, &ChannelGrid::contextMenuWanted, this, [this](const QPoint& globalPos, bool onHeading) {
        (onHeading ? columnsMenu_ : gridPopupMenu_)->popup(globalPos);
    });
    connect(channelGrid_, &ChannelGrid::selectionCountChanged, this, &MainWindow::showSelectionCount);
    // The Del key deletes the selected channels as Edit > Delete does.
    connect(channelGrid_, &ChannelGrid::deleteWanted, this, [this] {
        if (QAction* item = commands_->action("Delete1"); item->isEnabled())
            item->trigger();
    });

    // Each channel the editor stores (OK, or Yes before it moves on) is a step of its own.
    channelEditor_ = new ChannelEditor(
        session_, [this] { return selectedMenuBank(); }, this);
    connect(channelGrid_, &ChannelGrid::channelActivated, this, &MainWindow::editChannel);
}

void MainWindow::buildCommentLine(QWidget* client)
{
    auto* label = new QLabel(tr("Comment"), client);
    label->setObjectName(QStringLiteral("Label1"));
    ClientLayout(client).add(label, QRect(QPoint(5, 362), label->sizeHint()), Anchor::FollowBottom);
    commentEdit_ = new CommentEdit(client);
    // A longer caption in another language moves the box's left edge on; its right edge stays.
    const int left = std::max(59, 5 + label->sizeHint().width() + 3);
    ClientLayout(client).add(commentEdit_, QRect(left, 359, 509 - left, 21), Anchor::FollowBottomGrowRight);
    label->setBuddy(commentEdit_);
    // A typed change of the comment is an edit; typing on merges into it.
    connect(commentEdit_, &CommentEdit::commentEdited, this, [this](const std::string& bytes) {
        session_.Apply(CommentStep(), [&bytes](Document& doc) { doc.SetComment(bytes); });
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
        panel->setAccessibleName(tr(kPanelNames[i]));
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

void MainWindow::showChangedDocument(const ChangeNotice& notice)
{
    showCaption();
    // The comment's face and encoding follow the market of the radio type.
    if (notice.Touches(DocumentChange::RadioType)) {
        commentEdit_->applyCommentFont(document().Market());
        storeRadioSettings();
    }
    // The box keeps its text (and cursor) when it already shows the comment it typed.
    if (notice.Touches(DocumentChange::Comment | DocumentChange::RadioType))
        commentEdit_->showComment(document().Comment());
    showChannelStatus();
    updateCommandStates();
}

void MainWindow::storeRadioSettings()
{
    QAction* unit = commands_->action("N1200MHzUnit1");
    if (unit->isChecked() != document().Unit1200())
        unit->setChecked(document().Unit1200());
    if (document().RadioType() != storedRadioType_) {
        storedRadioType_ = document().RadioType();
        SaveTypeSetting(storedRadioType_);
    }
    if (document().Unit1200() != storedUnit1200_) {
        storedUnit1200_ = document().Unit1200();
        SaveUnitSetting(storedUnit1200_);
    }
}

void MainWindow::checkPasteAvailability()
{
    pasteAvailable_ = editCommands_->pasteAvailable();
    updateCommandStates();
}

void MainWindow::showAtStart(const QStringList& arguments)
{
    RunModal(*splash_);
    show();
    // A file from the command line starts the page afresh, as a read from the radio does.
    if (!arguments.isEmpty())
        fileCommands_->openCommandLine(arguments.join(QLatin1Char(' ')));
    checkPasteAvailability();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (fileCommands_->mayClose()) {
        RememberMainWindowPlace(*this);
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::newDocument()
{
    pages_->setFocus();
    fileCommands_->newDocument();
}

void MainWindow::open()
{
    pages_->setFocus();
    fileCommands_->open();
}

void MainWindow::openFile(const QString& fileName)
{
    showTransferResult(QString());
    pages_->setFocus();
    fileCommands_->openFile(fileName);
}

void MainWindow::showBackups()
{
    backupsWindow_->refresh();
    RunModal(*backupsWindow_);
}

void MainWindow::readFromRadio(TransferMode mode)
{
    pages_->setFocus();
    radioCommands_->read(mode);
    // A read that completed says why it could not be kept as a backup, and that it turned the
    // 1200 MHz unit on.
    if (const QStringList& notes = radioCommands_->lastReadNotes(); !notes.isEmpty())
        showTransferResult(readWindow_->summary() + QStringLiteral("; ") + notes.join(QStringLiteral("; ")));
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
    if (memoryPageShown())
        checkPasteAvailability();
    else
        updateCommandStates();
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

void MainWindow::showSelectionCount(int count)
{
    if (count > 1) {
        showTransferResult(tr("%1 channels selected").arg(count));
        selectionCountShown_ = true;
    } else if (selectionCountShown_) {
        showTransferResult(QString());
    }
}

void MainWindow::showTransferResult(const QString& summary)
{
    selectionCountShown_ = false;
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
