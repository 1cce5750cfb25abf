/*
 * Builds the main window around a fixed client area: tool buttons, a tab control with the Memory
 * and Menu pages, a comment line, a four-panel status bar and the menus. It then loads the
 * settings and shows the document. The window holds doc_ and gives it to FileCommands,
 * RadioCommands, PortMenu and the channel grid; the commands call back ShowDocument and
 * ShowCaption to redraw. The page shown decides which edit commands and tool buttons are enabled,
 * and whether the status panels show the current channel's facts. The build order matters: ports_
 * and panels_ are created by the build steps, and later calls use them.
 */
#include "ui/main/Main.h"

#include "ui/main/About.h"
#include "ui/main/Artwork.h"
#include "ui/main/CommentEdit.h"
#include "ui/main/FileCommands.h"
#include "ui/main/ModalRunner.h"
#include "ui/main/PortMenu.h"
#include "ui/main/RadioCommands.h"
#include "link/settings/Settings.h"
#include "ui/main/Setup.h"
#include "ui/main/Welcome.h"
#include "ui/main/WindowPlacement.h"
#include "ui/memory/ChannelGrid.h"
#include "link/serial/DeviceMap.h"
#include "link/serial/Kcomm.h"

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

// The client height includes the status bar; the central widget gets 399 - 19 = 380 pixels and the
// status bar sits below it.
constexpr int kClientWidth = 513;
constexpr int kClientHeight = 399;
constexpr int kStatusBarHeight = 19;

// number gives the button its object name SpeedButtonN and its slot in speedButtons_ (number - 1);
// x is its left edge in the client area.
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

// The window flags leave out a maximize button.
TMainForm::TMainForm(std::unique_ptr<TSetupForm> setupForm, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowIcon(ProgramIcon());
    // The whole window uses a 12-pixel Times New Roman face unless a child sets its own.
    QFont face(QStringLiteral("Times New Roman"));
    face.setPixelSize(12);
    setFont(face);

    // The two callbacks let the file commands redraw the document or only the caption after they
    // change doc_.
    files_ = std::make_unique<FileCommands>(doc_, [this] { ShowDocument(); }, [this] { ShowCaption(); });
    portChecker_ = std::make_unique<::TKComm>();
    // The port check reads ports_ only when it is called, so it is fine that ports_ is made later,
    // in BuildMenus.
    radio_ = std::make_unique<RadioCommands>(
        doc_, *files_, [this] { return portChecker_->CheckCommportValid(ports_->PortName()); },
        [this] { ShowDocument(); });

    // The clipboard commands must exist before any grid signal can reach UpdatePasteAvailability.
    ConnectClipboard();
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight - kStatusBarHeight);
    setCentralWidget(client);
    // BuildMenus comes after the pages, because its handlers reach the grid, and it creates
    // ports_, which the settings step below loads.
    BuildToolButtons(client);
    BuildPages(client);
    BuildCommentLine(client);
    BuildStatusBar();
    BuildMenus();
    ShowCaption();

    // The settings, with the region window on a first run.
    const UserSettings settings = LoadSettings([&setupForm] {
        if (!setupForm)
            setupForm = std::make_unique<TSetupForm>();
        RunModal(*setupForm);
        return setupForm->Choice();
    });
    // The setup form is freed here whether or not it was shown.
    setupForm.reset();
    doc_.SetRadioType(settings.radioType);
    doc_.unit1200 = settings.unit1200;
    files_->SetFolder(settings.folder);
    // ports_ was created in BuildMenus, so this has to follow it.
    ports_->Load(settings);

    ResetMenuPage();
    Edit2->ApplyCommentFont(doc_.Market());
    StringGrid1->RefreshChannelGrid();
    // Cleared after every setup step that touches doc_, so a freshly started window begins with
    // the document unchanged.
    doc_.changed = false;

    // The window size is the menu bar's height plus the 399-pixel client, status bar included.
    FixAndCentre(*this, QSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight));
}

TMainForm::~TMainForm() = default;

// The three windows are only stored here; each may be null, and ShowAtStart, About1Click and
// MemorySort1Click check for that before use.
void TMainForm::AttachWindows(TWelcomeForm* welcome, TAboutBox* about, QDialog* sort)
{
    welcome_ = welcome;
    about_ = about;
    sort_ = sort;
}

// Looks up an action by the object name AddItem gave it, and gives null when no child has that
// name.
QAction* TMainForm::Item(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name));
}

// With a null handler the item gets no connection here and the caller wires it, as the Read and
// Write items do with their mode.
QAction* TMainForm::AddItem(QMenu* menu, const char* name, const QString& caption,
                            void (TMainForm::*handler)(), const QKeySequence& shortcut)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    if (handler)
        connect(item, &QAction::triggered, this, handler);
    return item;
}

void TMainForm::BuildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    AddItem(file, "New1", QStringLiteral("&New"), &TMainForm::New1Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    AddItem(file, "Open1", QStringLiteral("&Open..."), &TMainForm::Open1Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    AddItem(file, "Save1", QStringLiteral("&Save"), &TMainForm::Save1Click, QKeySequence(Qt::CTRL | Qt::Key_S));
    AddItem(file, "Save2", QStringLiteral("Save &As..."), &TMainForm::Save2Click);
    file->addSeparator();
    AddItem(file, "Print1", QStringLiteral("&Print..."), &TMainForm::Print1Click);
    file->addSeparator();
    AddItem(file, "Exit1", QStringLiteral("E&xit"), &TMainForm::Exit1Click);

    QMenu* radio = bar->addMenu(QStringLiteral("&Radio"));
    radio->setObjectName(QStringLiteral("Radio1"));
    // Read and Write items share captions but need distinct object names so that Item() can tell
    // them apart; each lambda captures its mode by value.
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
    // The 1200 MHz item gets no handler here; it goes to PortMenu with the two port submenus.
    QAction* unit = AddItem(radio, "N1200MHzUnit1", QStringLiteral("&1200MHz Unit"), nullptr);
    // PortMenu gets the port check and the device path lookup as callbacks, and has the window as
    // its Qt parent.
    ports_ = new PortMenu(
        doc_, *portSelect, *portSpeed, *unit,
        [this](const QString& device) { return portChecker_->CheckCommportValid(device); },
        [](const QString& device) { return DevicePathFor(device); }, this);

    // The Edit menu is kept as a member because PageControl1Change enables and disables it as a
    // whole.
    Edit1 = bar->addMenu(QStringLiteral("&Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    AddItem(Edit1, "Cut1", QStringLiteral("Cu&t"), &TMainForm::Cut1Click, QKeySequence(Qt::CTRL | Qt::Key_X));
    AddItem(Edit1, "Copy1", QStringLiteral("&Copy"), &TMainForm::Copy1Click, QKeySequence(Qt::CTRL | Qt::Key_C));
    AddItem(Edit1, "Paste1", QStringLiteral("&Paste"), &TMainForm::Paste1Click, QKeySequence(Qt::CTRL | Qt::Key_V));
    AddItem(Edit1, "Delete1", QStringLiteral("&Delete"), &TMainForm::Delete1Click,
            QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Edit1->addSeparator();
    AddItem(Edit1, "MemorySort1", QStringLiteral("Memory channel &Sort..."), &TMainForm::MemorySort1Click);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    AddItem(help, "About1", QStringLiteral("&About..."), &TMainForm::About1Click);

    // The grid's pop-up menu: the same four commands without shortcuts.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    AddItem(PopupMenu1, "Cut2", QStringLiteral("Cu&t"), &TMainForm::Cut1Click);
    AddItem(PopupMenu1, "Copy2", QStringLiteral("&Copy"), &TMainForm::Copy1Click);
    AddItem(PopupMenu1, "Paste2", QStringLiteral("&Paste"), &TMainForm::Paste1Click);
    AddItem(PopupMenu1, "Delete2", QStringLiteral("&Delete"), &TMainForm::Delete1Click);
}

void TMainForm::BuildToolButtons(QWidget* client)
{
    auto* topLine = new QFrame(client);
    topLine->setFrameShape(QFrame::HLine);
    topLine->setFrameShadow(QFrame::Sunken);
    topLine->setGeometry(0, 0, kClientWidth, 1);

    using Handler = void (TMainForm::*)();
    // The handlers stand in the same order as kToolButtons, so both lists must change together.
    // Read and Write stay null here and get their All handlers after the loop.
    const Handler handlers[] = {&TMainForm::New1Click,  &TMainForm::Open1Click, &TMainForm::Save1Click,
                                &TMainForm::Print1Click, nullptr,              nullptr,
                                &TMainForm::Cut1Click,  &TMainForm::Copy1Click, &TMainForm::Paste1Click};
    int index = 0;
    for (const ToolButtonSpec& layout : kToolButtons) {
        auto* button = new QToolButton(client);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(layout.number));
        button->setGeometry(layout.x, 4, 25, 25);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(ToolIcon(layout.glyph));
        button->setToolTip(QString::fromLatin1(layout.hint));
        // A null handler leaves the button unconnected in the loop.
        if (const Handler handler = handlers[index])
            connect(button, &QToolButton::clicked, this, handler);
        // Each number from 1 to 9 fills one slot; Cut, number 2, goes to slot 1, which
        // SpeedButton(2) reads back.
        speedButtons_[static_cast<std::size_t>(layout.number - 1)] = button;
        ++index;
    }
    // The Read and Write buttons are Read All and Write All.
    connect(SpeedButton(4), &QToolButton::clicked, this, [this] { ReadClick(TransferMode::All); });
    connect(SpeedButton(5), &QToolButton::clicked, this, [this] { WriteClick(TransferMode::All); });
}

void TMainForm::BuildPages(QWidget* client)
{
    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tab control starts at y 32, just under the 25-pixel tool buttons placed at y 4.
    PageControl1->setGeometry(0, 32, 509, 325);
    PageControl1->setFocusPolicy(Qt::StrongFocus);

    Memory = new QWidget;
    Memory->setObjectName(QStringLiteral("Memory"));
    auto* memoryLayout = new QVBoxLayout(Memory);
    memoryLayout->setContentsMargins(2, 2, 2, 2);
    // The grid works on the same doc_ that the commands change, and redraws when asked through
    // RefreshChannelGrid.
    StringGrid1 = new ChannelGrid(doc_, Memory);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    memoryLayout->addWidget(StringGrid1);
    PageControl1->addTab(Memory, QStringLiteral("Memory"));

    // The Menu page is an empty widget; choosing it only switches off the edit commands and clears
    // the panels.
    Menu = new QWidget;
    Menu->setObjectName(QStringLiteral("Menu"));
    PageControl1->addTab(Menu, QStringLiteral("Menu"));
    PageControl1->setCurrentWidget(Memory);

    connect(PageControl1, &QTabWidget::currentChanged, this, &TMainForm::PageControl1Change);
    connect(StringGrid1, &ChannelGrid::channelStatusChanged, this, &TMainForm::ShowChannelStatus);
    // Entering the grid rechecks Paste for the channel now current and refills the status panels.
    connect(StringGrid1, &ChannelGrid::gridEntered, this, [this] {
        UpdatePasteAvailability();
        ShowChannelStatus();
    });
    connect(StringGrid1, &ChannelGrid::contextMenuWanted, this,
            [this](const QPoint& globalPos) { PopupMenu1->popup(globalPos); });
}

void TMainForm::BuildCommentLine(QWidget* client)
{
    auto* label = new QLabel(QStringLiteral("Comment"), client);
    label->setObjectName(QStringLiteral("Label1"));
    label->move(5, 362);
    // The comment box starts at x 59, right of its label, and runs 450 pixels, to the client's
    // edge.
    Edit2 = new CommentEdit(client);
    Edit2->setGeometry(59, 359, 450, 21);
    label->setBuddy(Edit2);
    // Edit2Change
    connect(Edit2, &CommentEdit::commentEdited, this, [this](const std::string& bytes) {
        // Every edit stores the comment bytes at once and marks the document changed.
        doc_.SetComment(bytes);
        doc_.changed = true;
    });
}

void TMainForm::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusBarHeight);
    // One width for each panel, indexed by i, so the array must have as many entries as panels_;
    // only panel 1 is centred.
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

QString TMainForm::PanelText(int panel) const
{
    // An index outside the panels gives an empty string instead of failing.
    if (panel < 0 || panel >= static_cast<int>(panels_.size()))
        return QString();
    return panels_[static_cast<std::size_t>(panel)]->text();
}

void TMainForm::ShowCaption()
{
    // The caption bytes are decoded as a local file name, so a path in the caption shows as the
    // system spells it.
    setWindowTitle(QFile::decodeName(QByteArray::fromStdString(doc_.Caption())));
}

void TMainForm::ResetMenuPage()
{
    // The menu settings go back to the defaults for the document's market.
    doc_.menus.LoadMenuDefaults(doc_.Market());
}

// Redraws everything that shows the document: caption, comment face and text, and the grid.
void TMainForm::ShowDocument()
{
    ShowCaption();
    Edit2->ApplyCommentFont(doc_.Market());
    Edit2->ShowComment(doc_.comment);
    StringGrid1->RefreshChannelGrid();
}

// The welcome window, if any, runs modally before the main window appears.
void TMainForm::ShowAtStart(const QStringList& arguments)
{
    if (welcome_)
        RunModal(*welcome_);
    show();
    // The arguments are joined with spaces, so a path with spaces that arrives as several
    // arguments becomes one name again.
    if (!arguments.isEmpty())
        files_->OpenCommandLine(arguments.join(QLatin1Char(' ')));
    UpdatePasteAvailability();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // When MayClose says no, the event is ignored and the window stays open.
    if (files_->MayClose()) {
        ShowCaption();
        event->accept();
    } else {
        event->ignore();
    }
}

void TMainForm::New1Click()
{
    PageControl1->setFocus();
    files_->New();
}

void TMainForm::Open1Click()
{
    PageControl1->setFocus();
    files_->Open();
}

void TMainForm::Save1Click() { files_->Save(); }
void TMainForm::Save2Click() { files_->SaveAs(); }

void TMainForm::ReadClick(TransferMode mode)
{
    PageControl1->setFocus();
    radio_->Read(mode);
}

void TMainForm::WriteClick(TransferMode mode) { radio_->Write(mode); }

void TMainForm::About1Click()
{
    if (about_)
        RunModal(*about_);
}

bool TMainForm::MemoryPageShown() const { return PageControl1->currentWidget() == Memory; }

// Cut (button 2) and Copy (button 1) follow the page. Paste is switched off away from Memory and,
// on Memory, worked out again from the clipboard. All four panels are cleared when the Menu page
// shows.
void TMainForm::PageControl1Change()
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

// Only the first three panels get channel texts, and a missing text blanks its panel; the fourth
// panel is left as it is.
void TMainForm::ShowChannelStatus()
{
    if (!MemoryPageShown())
        return;
    const QStringList texts = StringGrid1->ChannelStatusTexts();
    for (int i = 0; i < 3; ++i)
        panels_[static_cast<std::size_t>(i)]->setText(i < texts.size() ? texts[i] : QString());
}

// The two Paste items follow the clipboard alone, while the Paste button also needs the Memory
// page.
void TMainForm::SetPasteEnabled(bool enabled)
{
    Item("Paste1")->setEnabled(enabled);
    Item("Paste2")->setEnabled(enabled);
    SpeedButton(3)->setEnabled(enabled && MemoryPageShown());
}

}  // namespace larkspur
