#include "ui/main/MainWindow.h"

#include "ui/main/AboutBox.h"
#include "ui/main/Artwork.h"
#include "ui/main/CommentEdit.h"
#include "ui/main/FileCommands.h"
#include "ui/main/ModalRunner.h"
#include "ui/main/PortMenu.h"
#include "ui/main/RadioCommands.h"
#include "link/settings/Settings.h"
#include "ui/main/RegionDialog.h"
#include "ui/main/SplashScreen.h"
#include "ui/main/WindowPlacement.h"
#include "ui/memory/ChannelGrid.h"
#include "link/serial/DeviceMap.h"
#include "link/serial/SerialPort.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace larkspur {
namespace {

constexpr int kClientWidth = 513;
constexpr int kClientHeight = 399;
constexpr int kStatusBarHeight = 19;

struct ToolButtonSpec {
    int number;  // SpeedButtonN
    int x;
    const char* hint;
    ToolGlyph glyph;
};

// Left to right as they stand on the window.
constexpr ToolButtonSpec kToolButtons[] = {
    {7, 4, "New", ToolGlyph::New},      {6, 29, "Open", ToolGlyph::Open},
    {8, 54, "Save", ToolGlyph::Save},   {9, 92, "Print", ToolGlyph::Print},
    {4, 132, "Read", ToolGlyph::Read},  {5, 157, "Write", ToolGlyph::Write},
    {2, 196, "Cut", ToolGlyph::Cut},    {1, 221, "Copy", ToolGlyph::Copy},
    {3, 246, "Paste", ToolGlyph::Paste},
};

}  // namespace

MainWindow::MainWindow(std::unique_ptr<RegionDialog> setupForm, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowIcon(ProgramIcon());
    QFont face(QStringLiteral("Times New Roman"));
    face.setPixelSize(12);
    setFont(face);

    files_ = std::make_unique<FileCommands>(doc_, [this] { ShowDocument(); }, [this] { ShowCaption(); });
    portChecker_ = std::make_unique<::SerialPort>();
    radio_ = std::make_unique<RadioCommands>(
        doc_, *files_, [this] { return portChecker_->CheckCommportValid(ports_->PortName()); },
        [this] { ShowDocument(); });

    ConnectClipboard();
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight - kStatusBarHeight);
    setCentralWidget(client);
    BuildToolButtons(client);
    BuildPages(client);
    BuildCommentLine(client);
    BuildStatusBar();
    BuildMenus();
    ShowCaption();

    // The settings, with the region window on a first run.
    const UserSettings settings = LoadSettings([&setupForm] {
        if (!setupForm)
            setupForm = std::make_unique<RegionDialog>();
        RunModal(*setupForm);
        return setupForm->Choice();
    });
    setupForm.reset();
    doc_.SetRadioType(settings.radioType);
    doc_.unit1200 = settings.unit1200;
    files_->SetFolder(settings.folder);
    ports_->Load(settings);

    ResetMenuPage();
    Edit2->ApplyCommentFont(doc_.Market());
    StringGrid1->RefreshChannelGrid();
    doc_.changed = false;

    FixAndCentre(*this, QSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight));
}

MainWindow::~MainWindow() = default;

void MainWindow::AttachWindows(SplashScreen* welcome, AboutBox* about, QDialog* sort)
{
    welcome_ = welcome;
    about_ = about;
    sort_ = sort;
}

QAction* MainWindow::Item(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name));
}

QAction* MainWindow::AddItem(QMenu* menu, const char* name, const QString& caption,
                            void (MainWindow::*handler)(), const QKeySequence& shortcut)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    if (handler)
        connect(item, &QAction::triggered, this, handler);
    return item;
}

void MainWindow::BuildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    AddItem(file, "New1", QStringLiteral("&New"), &MainWindow::New1Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    AddItem(file, "Open1", QStringLiteral("&Open..."), &MainWindow::Open1Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    AddItem(file, "Save1", QStringLiteral("&Save"), &MainWindow::Save1Click, QKeySequence(Qt::CTRL | Qt::Key_S));
    AddItem(file, "Save2", QStringLiteral("Save &As..."), &MainWindow::Save2Click);
    file->addSeparator();
    AddItem(file, "Print1", QStringLiteral("&Print..."), &MainWindow::Print1Click);
    file->addSeparator();
    AddItem(file, "Exit1", QStringLiteral("E&xit"), &MainWindow::Exit1Click);

    QMenu* radio = bar->addMenu(QStringLiteral("&Radio"));
    radio->setObjectName(QStringLiteral("Radio1"));
    struct TransferItem { const char* name; const char* caption; TransferMode mode; };
    const TransferItem readItems[] = {{"ReadAll1", "&All", TransferMode::All},
                                      {"ReadMemory1", "&Memory", TransferMode::Memory},
                                      {"ReadMenu1", "M&enu", TransferMode::Menu}};
    const TransferItem writeItems[] = {{"WriteAll1", "&All", TransferMode::All},
                                       {"WriteMemory1", "&Memory", TransferMode::Memory},
                                       {"WriteMenu1", "M&enu", TransferMode::Menu}};
    QMenu* read = radio->addMenu(QStringLiteral("&Read"));
    read->setObjectName(QStringLiteral("Read1"));
    for (const TransferItem& it : readItems) {
        QAction* item = AddItem(read, it.name, QString::fromLatin1(it.caption), nullptr);
        connect(item, &QAction::triggered, this, [this, mode = it.mode] { ReadClick(mode); });
    }
    QMenu* write = radio->addMenu(QStringLiteral("&Write"));
    write->setObjectName(QStringLiteral("Write1"));
    for (const TransferItem& it : writeItems) {
        QAction* item = AddItem(write, it.name, QString::fromLatin1(it.caption), nullptr);
        connect(item, &QAction::triggered, this, [this, mode = it.mode] { WriteClick(mode); });
    }
    radio->addSeparator();
    QMenu* portSelect = radio->addMenu(QStringLiteral("&Port Select"));
    portSelect->setObjectName(QStringLiteral("PortSelect1"));
    QMenu* portSpeed = radio->addMenu(QStringLiteral("Port &Speed"));
    portSpeed->setObjectName(QStringLiteral("PortSpeed1"));
    radio->addSeparator();
    QAction* unit = AddItem(radio, "N1200MHzUnit1", QStringLiteral("&1200MHz Unit"), nullptr);
    ports_ = new PortMenu(
        doc_, *portSelect, *portSpeed, *unit,
        [this](const QString& device) { return portChecker_->CheckCommportValid(device); },
        [](const QString& device) { return DevicePathFor(device); }, this);

    Edit1 = bar->addMenu(QStringLiteral("&Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    AddItem(Edit1, "Cut1", QStringLiteral("Cu&t"), &MainWindow::Cut1Click, QKeySequence(Qt::CTRL | Qt::Key_X));
    AddItem(Edit1, "Copy1", QStringLiteral("&Copy"), &MainWindow::Copy1Click, QKeySequence(Qt::CTRL | Qt::Key_C));
    AddItem(Edit1, "Paste1", QStringLiteral("&Paste"), &MainWindow::Paste1Click, QKeySequence(Qt::CTRL | Qt::Key_V));
    AddItem(Edit1, "Delete1", QStringLiteral("&Delete"), &MainWindow::Delete1Click,
            QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Edit1->addSeparator();
    AddItem(Edit1, "MemorySort1", QStringLiteral("Memory channel &Sort..."), &MainWindow::MemorySort1Click);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    AddItem(help, "About1", QStringLiteral("&About..."), &MainWindow::About1Click);

    // The grid's pop-up menu: the same four commands without shortcuts.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    AddItem(PopupMenu1, "Cut2", QStringLiteral("Cu&t"), &MainWindow::Cut1Click);
    AddItem(PopupMenu1, "Copy2", QStringLiteral("&Copy"), &MainWindow::Copy1Click);
    AddItem(PopupMenu1, "Paste2", QStringLiteral("&Paste"), &MainWindow::Paste1Click);
    AddItem(PopupMenu1, "Delete2", QStringLiteral("&Delete"), &MainWindow::Delete1Click);
}

void MainWindow::BuildToolButtons(QWidget* client)
{
    auto* topLine = new QFrame(client);
    topLine->setFrameShape(QFrame::HLine);
    topLine->setFrameShadow(QFrame::Sunken);
    topLine->setGeometry(0, 0, kClientWidth, 1);

    using Handler = void (MainWindow::*)();
    const Handler handlers[] = {&MainWindow::New1Click,  &MainWindow::Open1Click, &MainWindow::Save1Click,
                                &MainWindow::Print1Click, nullptr,              nullptr,
                                &MainWindow::Cut1Click,  &MainWindow::Copy1Click, &MainWindow::Paste1Click};
    int index = 0;
    for (const ToolButtonSpec& layout : kToolButtons) {
        auto* button = new QToolButton(client);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(layout.number));
        button->setGeometry(layout.x, 4, 25, 25);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(ToolIcon(layout.glyph));
        button->setToolTip(QString::fromLatin1(layout.hint));
        if (const Handler handler = handlers[index])
            connect(button, &QToolButton::clicked, this, handler);
        speedButtons_[static_cast<std::size_t>(layout.number - 1)] = button;
        ++index;
    }
    // The Read and Write buttons are Read All and Write All.
    connect(SpeedButton(4), &QToolButton::clicked, this, [this] { ReadClick(TransferMode::All); });
    connect(SpeedButton(5), &QToolButton::clicked, this, [this] { WriteClick(TransferMode::All); });
}

void MainWindow::BuildPages(QWidget* client)
{
    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 32, 509, 325);
    PageControl1->setFocusPolicy(Qt::StrongFocus);

    Memory = new QWidget;
    Memory->setObjectName(QStringLiteral("Memory"));
    auto* memoryLayout = new QVBoxLayout(Memory);
    memoryLayout->setContentsMargins(2, 2, 2, 2);
    StringGrid1 = new ChannelGrid(doc_, Memory);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    memoryLayout->addWidget(StringGrid1);
    PageControl1->addTab(Memory, QStringLiteral("Memory"));

    Menu = new QWidget;
    Menu->setObjectName(QStringLiteral("Menu"));
    PageControl1->addTab(Menu, QStringLiteral("Menu"));
    PageControl1->setCurrentWidget(Memory);

    connect(PageControl1, &QTabWidget::currentChanged, this, &MainWindow::PageControl1Change);
    connect(StringGrid1, &ChannelGrid::channelStatusChanged, this, &MainWindow::ShowChannelStatus);
    connect(StringGrid1, &ChannelGrid::gridEntered, this, [this] {
        UpdatePasteAvailability();
        ShowChannelStatus();
    });
    connect(StringGrid1, &ChannelGrid::contextMenuWanted, this,
            [this](const QPoint& globalPos) { PopupMenu1->popup(globalPos); });
}

void MainWindow::BuildCommentLine(QWidget* client)
{
    auto* label = new QLabel(QStringLiteral("Comment"), client);
    label->setObjectName(QStringLiteral("Label1"));
    label->move(5, 362);
    Edit2 = new CommentEdit(client);
    Edit2->setGeometry(59, 359, 450, 21);
    label->setBuddy(Edit2);
    // Edit2Change
    connect(Edit2, &CommentEdit::commentEdited, this, [this](const std::string& bytes) {
        doc_.SetComment(bytes);
        doc_.changed = true;
    });
}

void MainWindow::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusBarHeight);
    const int widths[] = {150, 50, 90, 50};
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel->setFixedWidth(widths[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(i == 1 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        bar->addWidget(panel);
        panels_[i] = panel;
    }
}

QString MainWindow::PanelText(int panel) const
{
    if (panel < 0 || panel >= static_cast<int>(panels_.size()))
        return QString();
    return panels_[static_cast<std::size_t>(panel)]->text();
}

void MainWindow::ShowCaption()
{
    setWindowTitle(QFile::decodeName(QByteArray::fromStdString(doc_.Caption())));
}

void MainWindow::ResetMenuPage()
{
    doc_.menus.LoadMenuDefaults(doc_.Market());
}

void MainWindow::ShowDocument()
{
    ShowCaption();
    Edit2->ApplyCommentFont(doc_.Market());
    Edit2->ShowComment(doc_.comment);
    StringGrid1->RefreshChannelGrid();
}

void MainWindow::ShowAtStart(const QStringList& arguments)
{
    if (welcome_)
        RunModal(*welcome_);
    show();
    if (!arguments.isEmpty())
        files_->OpenCommandLine(arguments.join(QLatin1Char(' ')));
    UpdatePasteAvailability();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (files_->MayClose()) {
        ShowCaption();
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::New1Click()
{
    PageControl1->setFocus();
    files_->New();
}

void MainWindow::Open1Click()
{
    PageControl1->setFocus();
    files_->Open();
}

void MainWindow::Save1Click() { files_->Save(); }
void MainWindow::Save2Click() { files_->SaveAs(); }

void MainWindow::ReadClick(TransferMode mode)
{
    PageControl1->setFocus();
    radio_->Read(mode);
}

void MainWindow::WriteClick(TransferMode mode) { radio_->Write(mode); }

void MainWindow::About1Click()
{
    if (about_)
        RunModal(*about_);
}

bool MainWindow::MemoryPageShown() const { return PageControl1->currentWidget() == Memory; }

void MainWindow::PageControl1Change()
{
    const bool memory = MemoryPageShown();
    Edit1->menuAction()->setEnabled(memory);
    SpeedButton(2)->setEnabled(memory);
    SpeedButton(1)->setEnabled(memory);
    if (memory) {
        UpdatePasteAvailability();
        ShowChannelStatus();
    } else {
        SpeedButton(3)->setEnabled(false);
        for (QLabel* panel : panels_)
            panel->clear();
    }
}

void MainWindow::ShowChannelStatus()
{
    if (!MemoryPageShown())
        return;
    const QStringList texts = StringGrid1->ChannelStatusTexts();
    for (int i = 0; i < 3; ++i)
        panels_[static_cast<std::size_t>(i)]->setText(i < texts.size() ? texts[i] : QString());
}

void MainWindow::SetPasteEnabled(bool enabled)
{
    Item("Paste1")->setEnabled(enabled);
    Item("Paste2")->setEnabled(enabled);
    SpeedButton(3)->setEnabled(enabled && MemoryPageShown());
}

}  // namespace larkspur
