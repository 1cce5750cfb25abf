// The window program as a blind operator meets it: on its own X display with the desktop
// accessibility bus, read through the AT-SPI client library as Orca reads it, and driven by key
// presses alone. Every control a user operates in every window has a name; the main window's
// controls carry the names a sighted user reads; the focus stays on controls that are shown and
// enabled and comes back where it was when a window closes; a channel and a menu value are changed
// and saved without a mouse; selecting several channels is heard.
#include "tests/support/AccessibilityBus.h"
#include "tests/support/EarlierRun.h"
#include "tests/support/XClient.h"
#include "tests/support/XvfbDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using larkspur::test::AccessibilityBus;
using larkspur::test::EventRecorder;
using larkspur::test::Accessible;
using larkspur::test::Describe;
using larkspur::test::StartWithSettings;
using larkspur::test::StoreEarlierRunSettings;
using larkspur::test::kKeyAlt;
using larkspur::test::kKeyControl;
using larkspur::test::kKeyDown;
using larkspur::test::kKeyReturn;
using larkspur::test::kKeyShift;
using larkspur::test::kKeyTab;
using larkspur::test::UnnamedControls;
using larkspur::test::XClient;
using larkspur::test::XvfbDisplay;

constexpr int kWaitMs = 60000;  // the splash alone stays 2 s; sanitizer builds start slowly
constexpr std::uint32_t kKeyEscape = 0xff1b;

std::string Join(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += "\n  " + item;
    return text.empty() ? " none" : text;
}

class AccessibilityBusTest : public ::testing::Test {
protected:
    // One bus for the whole program: the client library starts once.
    static void SetUpTestSuite()
    {
        if (XvfbDisplay::Installed() && AccessibilityBus::Installed()) {
            display_ = new XvfbDisplay;
            bus_ = new AccessibilityBus;
            busUp_ = display_->Start() && bus_->Start();
        }
    }
    static void TearDownTestSuite()
    {
        delete bus_;
        delete display_;
        bus_ = nullptr;
        display_ = nullptr;
    }

    void SetUp() override
    {
        if (!display_)
            GTEST_SKIP() << "needs Xvfb (xvfb) and the accessibility bus (dbus-daemon, at-spi2-core)";
        ASSERT_TRUE(busUp_) << "Xvfb or the accessibility bus did not come up";
        ASSERT_TRUE(home.isValid());
        config = home.filePath("config");
        // field_day.lkp holds channel 289 at 1294 MHz: the radio it belongs to has the 1200 MHz unit.
        StoreEarlierRunSettings(config, home.path(), true);
        file = home.filePath("club.lkp");
        ASSERT_TRUE(QFile::copy(LARKSPUR_FIXTURES "/field_day.lkp", file));
        QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(kWaitMs);
        }
    }

    // Starts the program with `arguments` and waits for its main window under `caption`.
    void Start(const QStringList& arguments, const std::string& caption)
    {
        ASSERT_TRUE(StartWithSettings(program, LARKSPUR_GUI, arguments, bus_->Environment(display_->Environment()),
                                      config, kWaitMs));
        x = std::make_unique<XClient>(display_->Name());
        ASSERT_TRUE(x->Connected());
        mainX = x->WaitForWindow(caption, program, kWaitMs);
        ASSERT_NE(mainX, XCB_WINDOW_NONE) << "shown:" << Describe(x->TopLevelCaptions());
        x->Activate(mainX);
        app = bus_->WaitForApplication(program.processId(), kWaitMs);
        ASSERT_TRUE(app) << "the program is not on the accessibility bus";
        mainWindow = app.WaitForChild(caption, kWaitMs);
        ASSERT_TRUE(mainWindow);
    }

    // The window with the caption, once it shows.
    Accessible Window(const std::string& caption) { return app.WaitForChild(caption, kWaitMs); }

    // The control with the focus in `window`, checked to be one a user can reach.
    Accessible Focus(const Accessible& window)
    {
        Accessible focused = Accessible::Wait([&] { return window.Focused(); }, 5000);
        EXPECT_TRUE(focused) << "nothing has the focus in " << window.Name();
        EXPECT_TRUE(focused.Has(ATSPI_STATE_SHOWING)) << focused.RoleName() << " " << focused.Name();
        EXPECT_TRUE(focused.Has(ATSPI_STATE_ENABLED)) << focused.RoleName() << " " << focused.Name();
        return focused;
    }

    QTemporaryDir home;
    QString config;
    QString file;
    QProcess program;
    std::unique_ptr<XClient> x;
    Accessible app;
    Accessible mainWindow;
    xcb_window_t mainX = XCB_WINDOW_NONE;

    // A dialog of the program that shows and for which `match` holds.
    Accessible ShownDialog(const std::function<bool(const Accessible&)>& match)
    {
        return Accessible::Wait(
            [&] {
                for (const Accessible& child : app.Children())
                    if (child.Role() == ATSPI_ROLE_DIALOG && child.Has(ATSPI_STATE_SHOWING) && match(child))
                        return child;
                return Accessible();
            },
            kWaitMs);
    }

    // Keys that move the focus in `window`: the control it lands on, once the program has taken them.
    Accessible PressMovingFocus(const Accessible& window, std::initializer_list<std::uint32_t> keys)
    {
        const Accessible before = window.Focused();
        const std::string nameBefore = before ? before.Name() : std::string();
        x->Chord(keys);
        Accessible after = window.WaitForFocusChange(before, nameBefore, kWaitMs);
        EXPECT_TRUE(after) << "the focus stayed on " << nameBefore;
        return after;
    }

    // A window closed: there is no window manager here to give the main window the focus back.
    void BackToMainWindow() { x->Activate(mainX); }

    // The controls the focus goes to on `count` presses of Tab, each shown and enabled, as "role name".
    std::vector<std::string> TabRound(int count)
    {
        std::vector<std::string> round;
        for (int i = 0; i < count; ++i) {
            PressMovingFocus(mainWindow, {kKeyTab});
            const Accessible focused = Focus(mainWindow);
            round.push_back(focused.RoleName() + " " + focused.Name());
        }
        return round;
    }

    // Tab until the channel grid has the focus.
    void TabToGrid()
    {
        for (int i = 0; i < 20 && mainWindow.Focused().Name() != "Memory channels"; ++i)
            PressMovingFocus(mainWindow, {kKeyTab});
        ASSERT_EQ(Focus(mainWindow).Name(), "Memory channels");
    }

    static inline XvfbDisplay* display_ = nullptr;
    static inline AccessibilityBus* bus_ = nullptr;
    static inline bool busUp_ = false;
};

TEST_F(AccessibilityBusTest, EveryWindowNamesItsControlsAndTheFocusComesBack)
{
    Start({file}, "LARKSPUR [" + file.toStdString() + "]");

    // The main window: the names a sighted user reads, then no unnamed control on either page.
    const struct {
        AtspiRole role;
        const char* name;
    } expected[] = {
        {ATSPI_ROLE_PUSH_BUTTON, "New"},   {ATSPI_ROLE_PUSH_BUTTON, "Open"},
        {ATSPI_ROLE_PUSH_BUTTON, "Save"},  {ATSPI_ROLE_PUSH_BUTTON, "Print"},
        {ATSPI_ROLE_PUSH_BUTTON, "Read"},  {ATSPI_ROLE_PUSH_BUTTON, "Write"},
        {ATSPI_ROLE_PUSH_BUTTON, "Cut"},   {ATSPI_ROLE_PUSH_BUTTON, "Copy"},
        {ATSPI_ROLE_PUSH_BUTTON, "Paste"}, {ATSPI_ROLE_TABLE, "Memory channels"},
        {ATSPI_ROLE_PAGE_TAB, "Memory"},   {ATSPI_ROLE_PAGE_TAB, "Menu"},
        {ATSPI_ROLE_TEXT, "Comment"},      {ATSPI_ROLE_LABEL, "Offset"},
        {ATSPI_ROLE_LABEL, "Tone"},        {ATSPI_ROLE_MENU_ITEM, "Radio"},
    };
    for (const auto& e : expected)
        EXPECT_TRUE(mainWindow.FindNamed(e.role, e.name)) << "no " << e.name;
    EXPECT_EQ(mainWindow.FindNamed(ATSPI_ROLE_PUSH_BUTTON, "Read").Description(),
              "Read all channels and menus from the radio");
    EXPECT_EQ(Join(UnnamedControls(mainWindow)), Join({})) << "main window, Memory page";
    TabToGrid();

    // Ctrl+Tab: the Menu page.
    x->Chord({kKeyControl, kKeyTab});
    ASSERT_TRUE(
        Accessible::Wait([&] { return mainWindow.FindNamed(ATSPI_ROLE_LIST, "Menu settings"); }, kWaitMs));
    EXPECT_EQ(Join(UnnamedControls(mainWindow)), Join({})) << "main window, Menu page";
    x->Chord({kKeyControl, kKeyTab});
    ASSERT_TRUE(
        Accessible::Wait([&] { return mainWindow.FindNamed(ATSPI_ROLE_TABLE, "Memory channels"); }, kWaitMs));

    // Each window opened from the keyboard: no unnamed control, the focus on a control that is shown
    // and enabled, and after Esc the focus back on the grid.
    const struct {
        const char* what;
        std::vector<std::uint32_t> keys;  // pressed one after the other, Alt held for the first one
        const char* caption;
    } windows[] = {
        {"channel editor (Enter on the grid)", {kKeyReturn}, "Memory Channel"},
        {"sort dialog (Edit > Memory channel Sort...)", {'e', 's'}, "Memory Channel Sort"},
        {"about box (Help > About...)", {'h', 'a'}, "About LARKSPUR"},
        {"Assign Device dialog (Radio > Port Select > Assign Device...)", {'r', 'p', 'a'}, "Assign Device"},
    };
    for (const auto& w : windows) {
        Focus(mainWindow);
        if (w.keys.front() == kKeyReturn)
            x->Chord({kKeyReturn});
        else {
            x->Chord({kKeyAlt, w.keys.front()});
            for (std::size_t i = 1; i < w.keys.size(); ++i)
                x->Chord({w.keys[i]});
        }
        const Accessible window = Window(w.caption);
        ASSERT_TRUE(window) << w.what << "; shown:" << Describe(x->TopLevelCaptions());
        EXPECT_EQ(Join(UnnamedControls(window)), Join({})) << w.what;
        // Tab goes round the window's controls, each shown and enabled.
        for (int i = 0; i < 12; ++i) {
            Focus(window);
            x->Chord({kKeyTab});
        }
        x->Chord({kKeyEscape});
        ASSERT_TRUE(x->WaitForWindowGone(w.caption, kWaitMs)) << w.what;
        BackToMainWindow();
        EXPECT_EQ(Focus(mainWindow).Name(), "Memory channels") << "after the " << w.what;
    }

    // The CSV import report, through File > Import CSV... and its file dialog.
    const QString list = home.filePath("repeaters.csv");
    {
        QFile out(list);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode\n"
                  "20,GB3AA,145.712500,-,0.600000,Tone,88.5,FM\n"
                  "21,Airband,118.100000,,,,,AM\n");
    }
    x->Chord({kKeyAlt, 'f'});
    x->Chord({'i'});
    const Accessible importDialog = ShownDialog([](const Accessible&) { return true; });
    ASSERT_TRUE(importDialog) << "no file dialog";
    Focus(importDialog);  // keys before the dialog has the focus would go to the main window
    x->Type(list.toStdString());
    x->Chord({kKeyReturn});
    const Accessible report = ShownDialog(
        [](const Accessible& d) { return bool(d.FindNamed(ATSPI_ROLE_TEXT, "Replaced channels, refused rows and warnings")); });
    ASSERT_TRUE(report) << "no import report; shown:" << Describe(x->TopLevelCaptions());
    EXPECT_TRUE(report.FindNamed(ATSPI_ROLE_TEXT, "Replaced channels, refused rows and warnings"));
    // The choice of where the list lands, named by its value as the bus names a combo box.
    EXPECT_TRUE(report.FindNamed(ATSPI_ROLE_COMBO_BOX, "at the list's own locations"));
    EXPECT_EQ(Join(UnnamedControls(report)), Join({})) << "CSV import report";
    x->Chord({kKeyEscape});
    ASSERT_TRUE(x->WaitForWindowGone("LARKSPUR", kWaitMs));
    BackToMainWindow();
    EXPECT_EQ(Focus(mainWindow).Name(), "Memory channels") << "after the import report";
}

TEST_F(AccessibilityBusTest, AChannelAndAMenuValueAreChangedAndSavedByKeysAlone)
{
    Start({}, "LARKSPUR [Untitled]");

    // Ctrl+O, the file's path in the file dialog, Enter.
    x->Chord({kKeyControl, 'o'});
    const Accessible openDialog = ShownDialog([](const Accessible&) { return true; });
    ASSERT_TRUE(openDialog) << "no file dialog";
    Focus(openDialog);  // keys before the dialog has the focus would go to the main window
    x->Type(file.toStdString());
    x->Chord({kKeyReturn});
    const std::string caption = "LARKSPUR [" + file.toStdString() + "]";
    mainWindow = Window(caption);
    ASSERT_TRUE(mainWindow) << "shown:" << Describe(x->TopLevelCaptions());
    BackToMainWindow();
    TabToGrid();

    // Enter opens the editor on the current channel (channel 0); Tab to the name, a new name, Alt+O.
    x->Chord({kKeyReturn});
    const Accessible editor = Window("Memory Channel");
    ASSERT_TRUE(editor) << "shown:" << Describe(x->TopLevelCaptions());
    std::string focusedName;
    for (int i = 0; i < 30 && (focusedName = Focus(editor).Name()) != "Memory Name"; ++i)
        PressMovingFocus(editor, {kKeyTab});
    ASSERT_EQ(focusedName, "Memory Name");
    x->Type("KEYS");
    x->Chord({kKeyAlt, 'o'});
    ASSERT_TRUE(x->WaitForWindowGone("Memory Channel", kWaitMs));
    BackToMainWindow();
    EXPECT_EQ(Focus(mainWindow).Name(), "Memory channels");

    // Every control of the Memory page is on the Tab round, the comment too.
    const std::string memoryRound = Join(TabRound(8));
    EXPECT_NE(memoryRound.find("text Comment"), std::string::npos) << memoryRound;
    TabToGrid();

    // Ctrl+Tab to the Menu page: the list of settings first, then the bank switch, then the value.
    x->Chord({kKeyControl, kKeyTab});
    ASSERT_TRUE(
        Accessible::Wait([&] { return mainWindow.FindNamed(ATSPI_ROLE_LIST, "Menu settings"); }, kWaitMs));
    std::vector<std::string> round{"list " + Focus(mainWindow).Name()};
    for (const std::string& stop : TabRound(2))
        round.push_back(stop);
    EXPECT_EQ(round[0], "list Menu settings");
    EXPECT_EQ(round[1], "radio button Menu A");
    ASSERT_EQ(round[2].rfind("combo box ", 0), 0u) << Join(round);
    // On the value of the first setting: Down chooses the next value.
    const std::string before = Focus(mainWindow).Name();
    EXPECT_EQ(before, round[2].substr(10));
    const std::string after = PressMovingFocus(mainWindow, {kKeyDown}).Name();
    EXPECT_NE(after, before);

    x->Chord({kKeyControl, 's'});
    QByteArray saved;
    for (int waited = 0; waited < kWaitMs && !saved.contains("KEYS"); waited += 100) {
        QThread::msleep(100);
        QFile in(file);
        if (in.open(QIODevice::ReadOnly))
            saved = in.readAll();
    }
    EXPECT_TRUE(saved.contains("\r\n0000") && saved.contains("KEYS")) << saved.toStdString();
    // The file differs from the one opened in the channel's line and in the first value of menu A.
    QFile original(LARKSPUR_FIXTURES "/field_day.lkp");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QList<QByteArray> was = original.readAll().split('\n');
    const QList<QByteArray> now = saved.split('\n');
    ASSERT_EQ(now.size(), was.size());
    std::vector<std::string> changed;
    for (qsizetype i = 0; i < was.size(); ++i)
        if (was[i] != now[i])
            changed.push_back(now[i].trimmed().toStdString());
    const qsizetype menuA = was.indexOf("MENU A DATA\r");
    ASSERT_GT(menuA, 0);
    ASSERT_EQ(changed.size(), 2u) << Join(changed);
    EXPECT_NE(changed[0].find("KEYS"), std::string::npos) << changed[0];
    EXPECT_EQ(changed[1], now[menuA + 1].trimmed().toStdString());
}

TEST_F(AccessibilityBusTest, SelectingSeveralChannelsIsHeard)
{
    Start({file}, "LARKSPUR [" + file.toStdString() + "]");
    TabToGrid();
    const Accessible grid = Focus(mainWindow);
    const std::string hint = grid.Description();
    EXPECT_FALSE(hint.empty());

    // Shift+Down twice from the current channel: the focused table's description says how many
    // channels are selected, and the bus carries each change to the screen reader as it happens.
    EventRecorder described("object:property-change:accessible-description");
    ASSERT_TRUE(described.Registered());
    x->Chord({kKeyShift, kKeyDown});
    EXPECT_TRUE(described.WaitFor("Memory channels", "2 channels selected", kWaitMs)) << described.Describe();
    x->Chord({kKeyShift, kKeyDown});
    EXPECT_TRUE(described.WaitFor("Memory channels", "3 channels selected", kWaitMs)) << described.Describe();
    EXPECT_EQ(grid.Description(), "3 channels selected");
    // The status bar's last panel shows the same count.
    const Accessible status = mainWindow.FindNamed(ATSPI_ROLE_LABEL, "Status");
    ASSERT_TRUE(status);
    EXPECT_EQ(status.Description(), "3 channels selected");

    // Down alone goes back to one channel: the table's usage hint returns.
    x->Chord({kKeyDown});
    EXPECT_TRUE(described.WaitFor("Memory channels", hint, kWaitMs)) << described.Describe();
}

}  // namespace
