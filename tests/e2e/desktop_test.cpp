// The window program as a user starts it: on an X display, with settings already stored (so no
// region window), a channel file named on the command line. Its main window must come up under the
// file's caption, the close box must end the program cleanly, and a channel edited with the mouse
// and the keyboard must reach the file.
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

namespace {

using larkspur::test::Describe;
using larkspur::test::XClient;
using larkspur::test::XvfbDisplay;

constexpr int kWaitMs = 60000;  // the splash alone stays 2 s; sanitizer builds start slowly

class Desktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XvfbDisplay::Installed())
            GTEST_SKIP() << "Xvfb is not installed (package xvfb): no X display to run the window program on";
        ASSERT_TRUE(display.Start()) << "Xvfb did not start";

        // Settings of an earlier run: with a radio type and the unit flag stored, no region window shows.
        ASSERT_TRUE(home.isValid());
        config = home.filePath("config");
        {
            QSettings stored(config + "/NORVELL/LARKSPUR.conf", QSettings::IniFormat);
            stored.setValue("Path", home.path() + "/");
            stored.setValue("CommPort", "COM1");
            stored.setValue("CommSpeed", "9600bps");
            stored.setValue("Type", "600");
            stored.setValue("1200M", "0");
        }
        folder = home.filePath("radio files");
        ASSERT_TRUE(QDir().mkpath(folder));
        file = folder + "/field day.lkp";
        ASSERT_TRUE(QFile::copy(LARKSPUR_FIXTURES "/field_day.lkp", file));
        QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);

        // Unquoted, as a launcher that splits at blanks hands it over: three arguments for one path.
        QProcessEnvironment env = display.Environment();
        env.insert("XDG_CONFIG_HOME", config);
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(LARKSPUR_GUI, file.split(' '));
        ASSERT_TRUE(program.waitForStarted(kWaitMs));

        x = std::make_unique<XClient>(display.Name());
        ASSERT_TRUE(x->Connected());
        caption = "LARKSPUR [" + file.toStdString() + "]";
        mainWindow = x->WaitForWindow(caption, program, kWaitMs);
        ASSERT_NE(mainWindow, XCB_WINDOW_NONE)
            << "no window captioned \"" << caption << "\"; shown:" << Describe(x->TopLevelCaptions());
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(kWaitMs);
        }
    }

    // Closes the main window with its close box and expects a clean end without a question.
    void CloseCleanly()
    {
        x->SendDeleteWindow(mainWindow);
        if (!program.waitForFinished(kWaitMs)) {
            ADD_FAILURE() << "still running after the close box; windows shown:"
                          << Describe(x->TopLevelCaptions());
            return;
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    XvfbDisplay display;
    QTemporaryDir home;
    QString config;
    QString folder;
    QString file;
    QProcess program;
    std::unique_ptr<XClient> x;
    std::string caption;
    xcb_window_t mainWindow = XCB_WINDOW_NONE;
};

TEST_F(Desktop, OpensTheCommandLineFileUnderItsCaptionAndClosesCleanly)
{
    // Only the main window is up: the splash has gone and no message box asks anything.
    const XClient::Captions shown = x->TopLevelCaptions();
    EXPECT_EQ(shown.size(), 1u) << "windows shown:" << Describe(shown);

    // An unchanged document closes without asking.
    CloseCleanly();

    // The open remembered the file's folder for the file dialogs.
    QSettings stored(config + "/NORVELL/LARKSPUR.conf", QSettings::IniFormat);
    EXPECT_EQ(stored.value("Path").toString(), folder + "/");
}

TEST_F(Desktop, AChannelEditedInTheEditorIsSavedToTheFile)
{
    // A double click in the middle of the channel grid opens the editor on the channel there.
    const QPoint origin = x->Origin(mainWindow);
    const int menuBarHeight = x->Height(mainWindow) - 399;
    x->DoubleClick(origin + QPoint(150, menuBarHeight + 32 + 140));
    ASSERT_NE(x->WaitForWindow("Memory Channel", program, kWaitMs), XCB_WINDOW_NONE)
        << "no channel editor; shown:" << Describe(x->TopLevelCaptions());

    // The receive frequency box has the focus; Shift+Tab goes back to the channel number, where
    // typing 5 shows channel 5 (empty in the file); Tab, a frequency, and OK.
    x->Chord({larkspur::test::kKeyShift, larkspur::test::kKeyTab});
    x->Type("5");
    x->Chord({larkspur::test::kKeyTab});
    x->Type("145.5");
    x->Chord({larkspur::test::kKeyAlt, 'o'});
    ASSERT_TRUE(x->WaitForWindowGone("Memory Channel", kWaitMs))
        << "the editor stayed open; shown:" << Describe(x->TopLevelCaptions());

    // Back in the main window: Ctrl+S saves under the file's own name.
    x->Click(origin + QPoint(150, menuBarHeight + 32 + 140));
    x->Chord({larkspur::test::kKeyControl, 's'});

    // clang-format off
    const QByteArray record = "0005" "00145500000" "1" "0" "0" "08" "08" "000" "0" "0" "000600000" "00" "0";
    // clang-format on
    QByteArray saved;
    for (int waited = 0; waited < kWaitMs && !saved.contains("\r\n" + record + "\r\n"); waited += 100) {
        QThread::msleep(100);
        QFile in(file);
        if (in.open(QIODevice::ReadOnly))
            saved = in.readAll();
    }
    EXPECT_TRUE(saved.contains("\r\n" + record + "\r\n")) << "the file holds:\n" << saved.toStdString();
    // The other channels are as they were.
    EXPECT_TRUE(saved.contains("\r\n000100145500000401080800002000600000040RPT 2M\r\n"));

    CloseCleanly();
}

}  // namespace
