// The demo as a newcomer runs it (scripts/run --demo): larkspur-sim loaded with data/demo.lkp, COM1
// pointed at it through LARKSPUR_DEVICES, the demo's own settings, and the window program on its own
// X display. Radio > Read > All fills the grid with the radio's channels, a channel changed in the
// editor goes back with Radio > Write > Memory, and the simulated radio holds it. Everything is done
// from the keyboard; what the window shows is read on the accessibility bus, as a screen reader would.
#include "model/memory/GridRows.h"
#include "tests/support/AccessibilityBus.h"
#include "tests/support/EarlierRun.h"
#include "tests/support/SimProcess.h"
#include "tests/support/XClient.h"
#include "tests/support/XvfbDisplay.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using larkspur::test::AccessibilityBus;
using larkspur::test::Accessible;
using larkspur::test::Describe;
using larkspur::test::kKeyAlt;
using larkspur::test::kKeyShift;
using larkspur::test::kKeyTab;
using larkspur::test::SimProcess;
using larkspur::test::XClient;
using larkspur::test::XvfbDisplay;

constexpr int kWaitMs = 60000;       // the splash alone stays 2 s; sanitizer builds start slowly
constexpr int kTransferMs = 240000;  // a read or a memory write at 9600 bit/s under the sanitizers

using larkspur::kNumberColumn;  // where the grid reads a row as one sentence

TEST(DemoRadio, ReadChangeWriteBackFromTheKeyboard)
{
    if (!XvfbDisplay::Installed() || !AccessibilityBus::Installed())
        GTEST_SKIP() << "needs Xvfb (xvfb) and the accessibility bus (dbus-daemon, at-spi2-core)";
    XvfbDisplay display;
    ASSERT_TRUE(display.Start()) << "Xvfb did not start";
    AccessibilityBus bus;
    ASSERT_TRUE(bus.Start()) << "the accessibility bus did not come up";

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string radioFile = home.filePath("radio.lkp").toStdString();
    SimProcess sim(LARKSPUR_SIM, {"--load", LARKSPUR_DEMO_FILE, "--type", "600", "--save", radioFile});
    ASSERT_FALSE(sim.Path().empty()) << "larkspur-sim did not come up";

    // The settings scripts/run --demo writes: COM1 at 9600 bit/s, the Americas with the 1200 MHz unit.
    const QString config = home.filePath("config");
    larkspur::test::StoreEarlierRunSettings(config, home.path(), true);
    QProcess program;
    QProcessEnvironment env = bus.Environment(display.Environment());
    env.insert("LARKSPUR_DEVICES", QString::fromStdString("COM1=" + sim.Path()));
    ASSERT_TRUE(larkspur::test::StartWithSettings(program, LARKSPUR_GUI, {}, env, config, kWaitMs));

    XClient x(display.Name());
    ASSERT_TRUE(x.Connected());
    const xcb_window_t mainWindow = x.WaitForWindow("LARKSPUR [Untitled]", program, kWaitMs);
    ASSERT_NE(mainWindow, XCB_WINDOW_NONE) << "shown:" << Describe(x.TopLevelCaptions());
    x.Activate(mainWindow);
    const Accessible app = bus.WaitForApplication(program.processId(), kWaitMs);
    ASSERT_TRUE(app) << "the program is not on the accessibility bus";
    const Accessible window = app.WaitForChild("LARKSPUR [Untitled]", kWaitMs);
    ASSERT_TRUE(window);
    const Accessible grid = window.FindNamed(ATSPI_ROLE_TABLE, "Memory channels");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid.Cell(21, kNumberColumn).Name(), "Channel 021, empty");

    // Radio > Read > All by its access keys. The read window's progress bar is named and counts up.
    x.Chord({kKeyAlt, 'r'});
    x.Type("ra");
    const Accessible readWindow = app.WaitForChild("Read", kWaitMs);
    ASSERT_TRUE(readWindow) << "no read window; shown:" << Describe(x.TopLevelCaptions());
    const Accessible progress =
        readWindow.Find([](const Accessible& a) { return a.Role() == ATSPI_ROLE_PROGRESS_BAR; });
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress.Name(), "Reading data from the Radio.");
    EXPECT_EQ(readWindow.Focused().Name(), "Cancel");
    EXPECT_TRUE(larkspur::test::UnnamedControls(readWindow).empty());
    const double early = progress.Value().value_or(-1);
    Accessible::Wait([&] { return progress.Value().value_or(-1) > early ? progress : Accessible(); },
                     kTransferMs);
    EXPECT_GT(progress.Value().value_or(-1), early) << "the progress bar's value never changed";
    ASSERT_TRUE(x.WaitForWindowGone("Read", kTransferMs)) << "the read did not end";
    x.Activate(mainWindow);  // no window manager here to give the focus back
    const Accessible radioWindow = app.WaitForChild("LARKSPUR [Radio]", kWaitMs);
    ASSERT_TRUE(radioWindow) << "shown:" << Describe(x.TopLevelCaptions());

    // The grid shows the radio's channels.
    const std::string call = grid.Cell(21, kNumberColumn).Name();
    EXPECT_TRUE(call.starts_with("Channel 021, group 2, 146.520000 MHz FM")) << call;
    EXPECT_NE(grid.Cell(22, kNumberColumn).Name().find("RPT 94"), std::string::npos)
        << grid.Cell(22, kNumberColumn).Name();
    EXPECT_EQ(grid.Cell(12, kNumberColumn).Name(), "Channel 012, empty");

    // Enter opens the editor on the current channel; in the channel number box 12 goes to channel 12,
    // then a frequency, and OK.
    for (int i = 0; i < 20 && radioWindow.Focused().Name() != "Memory channels"; ++i) {
        const Accessible before = radioWindow.Focused();
        x.Chord({kKeyTab});
        ASSERT_TRUE(radioWindow.WaitForFocusChange(before, before ? before.Name() : "", kWaitMs));
    }
    ASSERT_EQ(radioWindow.Focused().Name(), "Memory channels");
    x.Chord({larkspur::test::kKeyReturn});
    const Accessible editor = app.WaitForChild("Memory Channel", kWaitMs);
    ASSERT_TRUE(editor) << "shown:" << Describe(x.TopLevelCaptions());
    // Keys before the editor has the focus would go to the main window.
    ASSERT_TRUE(Accessible::Wait([&] { return editor.Focused(); }, kWaitMs));
    x.Chord({kKeyShift, kKeyTab});
    x.Type("12");
    x.Chord({kKeyTab});
    x.Type("145.5");
    x.Chord({kKeyAlt, 'o'});
    ASSERT_TRUE(x.WaitForWindowGone("Memory Channel", kWaitMs));
    x.Activate(mainWindow);
    const std::string changed = grid.Cell(12, kNumberColumn).Name();
    EXPECT_TRUE(changed.starts_with("Channel 012, ") && changed.find("145.500000 MHz") != std::string::npos)
        << changed;

    // Radio > Write > Memory, Yes to the question, and the write window until it closes.
    x.Chord({kKeyAlt, 'r'});
    x.Type("wm");
    const xcb_window_t question = x.WaitForWindow("LARKSPUR", program, kWaitMs);
    ASSERT_NE(question, XCB_WINDOW_NONE) << "no question; shown:" << Describe(x.TopLevelCaptions());
    // On a busy machine the question is mapped before it has the focus: the answer goes to it once
    // the program has made it the active window.
    x.Activate(question);
    const Accessible questionWindow = app.WaitForChild("LARKSPUR", kWaitMs);
    ASSERT_TRUE(questionWindow);
    ASSERT_TRUE(Accessible::Wait([&] { return questionWindow.Focused(); }, kWaitMs)) << "the question has no focus";
    x.Chord({kKeyAlt, 'y'});
    ASSERT_TRUE(app.WaitForChild("Write", kWaitMs))
        << "no write window; shown:" << Describe(x.TopLevelCaptions());
    ASSERT_TRUE(x.WaitForWindowGone("Write", kTransferMs)) << "the write did not end";
    // A write leaves the document as it was: still the radio's, still changed.
    EXPECT_TRUE(app.WaitForChild("LARKSPUR [Radio]", kWaitMs));

    // The simulated radio holds the new channel and kept the others.
    EXPECT_EQ(sim.Stop(), 0);
    QFile saved(QString::fromStdString(radioFile));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray contents = saved.readAll();
    EXPECT_TRUE(contents.contains("\r\n001200145500000")) << "the radio holds:\n" << contents.toStdString();
    EXPECT_TRUE(contents.contains("\r\n0021001465200004000808000000006000000022M CALL\r\n"));

    program.kill();
    program.waitForFinished(kWaitMs);
}

}  // namespace
