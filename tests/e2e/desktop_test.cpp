// The window program as a user starts it: on an X display, with settings already stored (so no
// region window), a channel file named on the command line. Its main window must come up under the
// file's caption, the close box must end the program cleanly, a channel edited with the mouse and the
// keyboard must reach the file, a read from a radio that falls silent part-way must leave the
// document as it was, a read of a radio with 1200 MHz channels must turn the unit on and keep a backup,
// File > Radio Backups... must open a backup, and without the unit a file's 1200 MHz channel must bring
// a notice and survive OK in the channel editor.
#include "tests/support/EarlierRun.h"
#include "tests/support/SimProcess.h"
#include "tests/support/XClient.h"
#include "tests/support/XvfbDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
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
        larkspur::test::StoreEarlierRunSettings(config, home.path(), Unit1200Fitted());
        folder = home.filePath("radio files");
        ASSERT_TRUE(QDir().mkpath(folder));
        file = folder + "/field day.lkp";
        ASSERT_TRUE(QFile::copy(LARKSPUR_FIXTURES "/field_day.lkp", file));
        QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);

        // Unquoted, as a launcher that splits at blanks hands it over: three arguments for one path.
        QProcessEnvironment env = display.Environment();
        AddToEnvironment(env);
        ASSERT_TRUE(larkspur::test::StartWithSettings(program, LARKSPUR_GUI, file.split(' '), env, config, kWaitMs));

        x = std::make_unique<XClient>(display.Name());
        ASSERT_TRUE(x->Connected());
        caption = "LARKSPUR [" + file.toStdString() + "]";
        mainWindow = x->WaitForWindow(caption, program, kWaitMs);
        ASSERT_NE(mainWindow, XCB_WINDOW_NONE)
            << "no window captioned \"" << caption << "\"; shown:" << Describe(x->TopLevelCaptions());
        if (!Unit1200Fitted())
            DismissThe1200Notice();
    }

    // What a test adds to the program's environment before it starts.
    virtual void AddToEnvironment(QProcessEnvironment&) {}
    // field_day.lkp holds channel 289 at 1294 MHz: the radio it belongs to has the 1200 MHz unit.
    virtual bool Unit1200Fitted() const { return true; }

    // Without the unit, the file's 1200 MHz channel brings a notice once the file is open; Enter
    // closes it.
    void DismissThe1200Notice()
    {
        const xcb_window_t notice = x->WaitForWindow("LARKSPUR", program, kWaitMs);
        ASSERT_NE(notice, XCB_WINDOW_NONE) << "no notice of the 1200 MHz channel; shown:" << Describe(x->TopLevelCaptions());
        x->Activate(notice);
        x->Chord({larkspur::test::kKeyReturn});
        ASSERT_TRUE(x->WaitForWindowGone("LARKSPUR", kWaitMs)) << "shown:" << Describe(x->TopLevelCaptions());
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

    // Closes the main window of a changed document with its close box and answers No to the save
    // question; the program ends cleanly.
    void CloseWithoutSaving()
    {
        x->SendDeleteWindow(mainWindow);
        const xcb_window_t question = x->WaitForWindow("LARKSPUR", program, kWaitMs);
        ASSERT_NE(question, XCB_WINDOW_NONE) << "no save question; shown:" << Describe(x->TopLevelCaptions());
        x->Activate(question);
        x->Chord({larkspur::test::kKeyAlt, 'n'});
        ASSERT_TRUE(program.waitForFinished(kWaitMs)) << "shown:" << Describe(x->TopLevelCaptions());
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
    const xcb_window_t editor = x->WaitForWindow("Memory Channel", program, kWaitMs);
    ASSERT_NE(editor, XCB_WINDOW_NONE) << "no channel editor; shown:" << Describe(x->TopLevelCaptions());
    ASSERT_TRUE(x->WaitForFocus(editor, kWaitMs)) << "the editor did not take the keyboard";

    // The receive frequency box has the focus; Shift+Tab goes back to the channel number, where
    // typing 5 shows channel 5 (empty in the file); Tab, a frequency, and OK.
    x->Chord({larkspur::test::kKeyShift, larkspur::test::kKeyTab});
    x->Type("5");
    x->Chord({larkspur::test::kKeyTab});
    x->Type("145.5");
    x->Chord({larkspur::test::kKeyAlt, 'o'});
    ASSERT_TRUE(x->WaitForWindowGone("Memory Channel", kWaitMs))
        << "the editor stayed open; shown:" << Describe(x->TopLevelCaptions());

    // Back in the main window (no window manager gives it the focus back): Ctrl+S saves under the
    // file's own name.
    x->Activate(mainWindow);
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

// The radio has no 1200 MHz unit, and the file holds channel 289 at 1294 MHz.
class DesktopWithout1200Unit : public Desktop {
protected:
    bool Unit1200Fitted() const override { return false; }
};

TEST_F(DesktopWithout1200Unit, OkOnThe23cmChannelLeftAsItWasChangesNothing)
{
    // The notice came once the file was open (SetUp). The editor on channel 289: a double click in
    // the grid, Shift+Tab to the channel number, 289 typed, and OK.
    const QPoint origin = x->Origin(mainWindow);
    const int menuBarHeight = x->Height(mainWindow) - 399;
    x->DoubleClick(origin + QPoint(150, menuBarHeight + 32 + 140));
    const xcb_window_t editor = x->WaitForWindow("Memory Channel", program, kWaitMs);
    ASSERT_NE(editor, XCB_WINDOW_NONE) << "no channel editor; shown:" << Describe(x->TopLevelCaptions());
    ASSERT_TRUE(x->WaitForFocus(editor, kWaitMs)) << "the editor did not take the keyboard";
    x->Chord({larkspur::test::kKeyShift, larkspur::test::kKeyTab});
    x->Type("289");
    x->Chord({larkspur::test::kKeyAlt, 'o'});
    ASSERT_TRUE(x->WaitForWindowGone("Memory Channel", kWaitMs))
        << "the editor stayed open; shown:" << Describe(x->TopLevelCaptions());

    // Nothing changed: the close box ends the program without a save question, and the file is as
    // it was.
    CloseCleanly();
    QFile original(LARKSPUR_FIXTURES "/field_day.lkp");
    QFile kept(file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), original.readAll());
}

// COM1 is a simulated radio that stops answering at channel 051.
class DesktopWithSilentRadio : public Desktop {
protected:
    void AddToEnvironment(QProcessEnvironment& env) override
    {
        env.insert("LARKSPUR_DEVICES", QString::fromStdString("COM1=" + sim.Path()));
    }

    larkspur::test::SimProcess sim{LARKSPUR_SIM, {"--load", LARKSPUR_FIXTURES "/field_day.lkp", "--silent-prefix", "MR0051"}};
};

TEST_F(DesktopWithSilentRadio, AReadThatFailsPartWayLeavesTheOpenedFileAsItWas)
{
    ASSERT_FALSE(sim.Path().empty()) << "larkspur-sim did not come up";
    QFile original(file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    // Radio > Read > All by its access keys; the read runs under the radio's caption.
    x->Activate(mainWindow);
    x->Chord({larkspur::test::kKeyAlt, 'r'});
    x->Type("ra");
    ASSERT_NE(x->WaitForWindow("Read", program, kWaitMs), XCB_WINDOW_NONE)
        << "no read window; shown:" << Describe(x->TopLevelCaptions());
    ASSERT_NE(x->WaitForWindow("LARKSPUR [Radio]", program, kWaitMs), XCB_WINDOW_NONE)
        << "shown:" << Describe(x->TopLevelCaptions());

    // The radio falls silent: the time-out's message, then Enter closes it and the read window goes.
    constexpr int kReadMs = 240000;  // 51 channels at 9600 bit/s under the sanitizers, and the time-out
    const xcb_window_t message = x->WaitForWindow("LARKSPUR", program, kReadMs);
    ASSERT_NE(message, XCB_WINDOW_NONE) << "no message; shown:" << Describe(x->TopLevelCaptions());
    x->Activate(message);
    x->Chord({larkspur::test::kKeyReturn});
    ASSERT_TRUE(x->WaitForWindowGone("Read", kWaitMs)) << "shown:" << Describe(x->TopLevelCaptions());

    // The caption names the file again; Ctrl+S writes it byte for byte as it was.
    ASSERT_NE(x->WaitForWindow(caption, program, kWaitMs), XCB_WINDOW_NONE)
        << "shown:" << Describe(x->TopLevelCaptions());
    {
        // Something else in the file meanwhile, so that what is there afterwards is the save's.
        QFile meanwhile(file);
        ASSERT_TRUE(meanwhile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        meanwhile.write("overwritten\r\n");
    }
    x->Activate(mainWindow);
    x->Chord({larkspur::test::kKeyControl, 's'});
    QByteArray saved;
    for (int waited = 0; waited < kWaitMs && saved != before; waited += 100) {
        QThread::msleep(100);
        QFile in(file);
        if (in.open(QIODevice::ReadOnly))
            saved = in.readAll();
    }
    EXPECT_EQ(saved, before);

    // Nothing is left to save: the close box ends the program without a question.
    CloseCleanly();
}

// A backup of an earlier read in the data folder: File > Radio Backups… lists it, compares it with the
// document and opens it as the radio's contents.
class DesktopWithBackup : public Desktop {
protected:
    // The program's data folder is home/data, beside its settings (StartWithSettings).
    void AddToEnvironment(QProcessEnvironment&) override
    {
        const QString backups = home.filePath("data/NORVELL/LARKSPUR/backups");
        QDir().mkpath(backups);
        QFile::copy(LARKSPUR_FIXTURES "/field_day.lkp", backups + "/2026-03-01_09-30-00_600_all.lkp");
    }
};

TEST_F(DesktopWithBackup, RadioBackupsComparesAndOpensABackup)
{
    // File > Radio Backups… by its access keys.
    x->Activate(mainWindow);
    x->Chord({larkspur::test::kKeyAlt, 'f'});
    x->Type("b");
    const xcb_window_t backups = x->WaitForWindow("Radio Backups", program, kWaitMs);
    ASSERT_NE(backups, XCB_WINDOW_NONE) << "no Radio Backups window; shown:" << Describe(x->TopLevelCaptions());

    // Compare With Document: the comparison comes up over the list, and Escape closes it.
    x->Activate(backups);
    x->Chord({larkspur::test::kKeyAlt, 'd'});
    const xcb_window_t comparison = x->WaitForWindow("LARKSPUR", program, kWaitMs);
    ASSERT_NE(comparison, XCB_WINDOW_NONE) << "no comparison; shown:" << Describe(x->TopLevelCaptions());
    x->Activate(comparison);
    x->Chord({larkspur::test::kKeyEscape});
    ASSERT_TRUE(x->WaitForWindowGone("LARKSPUR", kWaitMs)) << "shown:" << Describe(x->TopLevelCaptions());

    // Open: the backup becomes the document as a read would make it, under the radio's caption.
    x->Activate(backups);
    x->Chord({larkspur::test::kKeyAlt, 'o'});
    ASSERT_TRUE(x->WaitForWindowGone("Radio Backups", kWaitMs)) << "shown:" << Describe(x->TopLevelCaptions());
    ASSERT_NE(x->WaitForWindow("LARKSPUR [Radio]", program, kWaitMs), XCB_WINDOW_NONE)
        << "shown:" << Describe(x->TopLevelCaptions());

    // The opened backup is a change: closing asks to save it.
    CloseWithoutSaving();
}

// COM1 is a simulated radio whose channels include one in the 1200 MHz band; the unit is off.
class DesktopWith1200Radio : public Desktop {
protected:
    bool Unit1200Fitted() const override { return false; }
    void AddToEnvironment(QProcessEnvironment& env) override
    {
        env.insert("LARKSPUR_DEVICES", QString::fromStdString("COM1=" + sim.Path()));
    }
    static std::string RadioFile()
    {
        static QTemporaryDir folder;
        const QString path = folder.filePath("23cm.lkp");
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
        // clang-format off
            out.write("COMMENT\r\n\r\nMEMORY DATA\r\n"
                      "0040" "01294500000" "4" "0" "1" "08" "08" "000" "0" "0" "000000000" "00" "0" "\r\n");
        // clang-format on
        return path.toStdString();
    }

    larkspur::test::SimProcess sim{LARKSPUR_SIM, {"--load", RadioFile()}};
};

TEST_F(DesktopWith1200Radio, AReadOf1200MHzChannelsTurnsTheUnitOnAndKeepsABackup)
{
    ASSERT_FALSE(sim.Path().empty()) << "larkspur-sim did not come up";
    const QString conf = config + "/NORVELL/LARKSPUR.conf";
    EXPECT_EQ(QSettings(conf, QSettings::IniFormat).value("1200M").toString(), "0");

    // Radio > Read > Memory by its access keys; the open file is unchanged, so no question comes first.
    x->Activate(mainWindow);
    x->Chord({larkspur::test::kKeyAlt, 'r'});
    x->Type("rm");
    ASSERT_NE(x->WaitForWindow("LARKSPUR [Radio]", program, kWaitMs), XCB_WINDOW_NONE)
        << "shown:" << Describe(x->TopLevelCaptions());
    constexpr int kReadMs = 240000;
    ASSERT_TRUE(x->WaitForWindowGone("Read", kReadMs)) << "shown:" << Describe(x->TopLevelCaptions());

    // The unit is on in the settings, and the read is kept in the data folder.
    QString unit;
    for (int waited = 0; waited < kWaitMs && unit != "1"; waited += 100) {
        QThread::msleep(100);
        unit = QSettings(conf, QSettings::IniFormat).value("1200M").toString();
    }
    EXPECT_EQ(unit, "1");
    const QStringList backups =
        QDir(home.filePath("data/NORVELL/LARKSPUR/backups")).entryList({"*_600_memory.lkp"}, QDir::Files);
    EXPECT_EQ(backups.size(), 1) << backups.join(' ').toStdString();

    // The read is a change: closing asks to save it.
    CloseWithoutSaving();
}

}  // namespace
