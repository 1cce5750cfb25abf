// Two running copies of the window program on one X display, each with its own settings and its own
// copy of a channel file, driven by keys as a user drives them: three channels copied in the first
// are pasted in the second and saved there, and what the copy put on the clipboard as plain text is
// the channel list's CSV rows, as a spreadsheet reads them.
#include "tests/support/EarlierRun.h"
#include "tests/support/XClient.h"
#include "tests/support/XvfbDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using larkspur::test::Describe;
using larkspur::test::kKeyControl;
using larkspur::test::kKeyDown;
using larkspur::test::kKeyHome;
using larkspur::test::kKeyShift;
using larkspur::test::XClient;
using larkspur::test::XvfbDisplay;

constexpr int kWaitMs = 60000;  // the splash alone stays 2 s; sanitizer builds start slowly

// One running copy of the program with a copy of field_day.lkp named on its command line.
struct RunningCopy {
    QTemporaryDir home;
    QString file;
    QProcess program;
    xcb_window_t mainWindow = XCB_WINDOW_NONE;
    std::string caption;
};

class ClipboardBetweenCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XvfbDisplay::Installed())
            GTEST_SKIP() << "Xvfb is not installed (package xvfb): no X display for two copies of the program";
        ASSERT_TRUE(display.Start()) << "Xvfb did not start";
        x = std::make_unique<XClient>(display.Name());
        ASSERT_TRUE(x->Connected());
    }

    void TearDown() override
    {
        for (RunningCopy* copy : {&first, &second})
            if (copy->program.state() != QProcess::NotRunning) {
                copy->program.kill();
                copy->program.waitForFinished(kWaitMs);
            }
    }

    void Start(RunningCopy& copy)
    {
        ASSERT_TRUE(copy.home.isValid());
        const QString config = copy.home.filePath("config");
        // field_day.lkp holds channel 289 at 1294 MHz: the radio it belongs to has the 1200 MHz unit.
        larkspur::test::StoreEarlierRunSettings(config, copy.home.path(), true);
        copy.file = copy.home.filePath("field_day.lkp");
        ASSERT_TRUE(QFile::copy(LARKSPUR_FIXTURES "/field_day.lkp", copy.file));
        QFile::setPermissions(copy.file, QFile::permissions(copy.file) | QFileDevice::WriteOwner);
        ASSERT_TRUE(larkspur::test::StartWithSettings(copy.program, LARKSPUR_GUI, {copy.file},
                                                      display.Environment(), config, kWaitMs));
        copy.caption = "LARKSPUR [" + copy.file.toStdString() + "]";
        copy.mainWindow = x->WaitForWindow(copy.caption, copy.program, kWaitMs);
        ASSERT_NE(copy.mainWindow, XCB_WINDOW_NONE)
            << "no window captioned \"" << copy.caption << "\"; shown:" << Describe(x->TopLevelCaptions());
    }

    // A click in the channel grid gives it the keyboard; Ctrl+Home goes to channel 000 and Down
    // `channel` times to the channel.
    void GoToChannel(RunningCopy& copy, int channel)
    {
        x->Activate(copy.mainWindow);
        const QPoint origin = x->Origin(copy.mainWindow);
        const int menuBarHeight = x->Height(copy.mainWindow) - 399;
        x->Click(origin + QPoint(150, menuBarHeight + 32 + 140));
        x->Chord({kKeyControl, kKeyHome});
        for (int i = 0; i < channel; ++i)
            x->Chord({kKeyDown});
    }

    // Channels 000-002 selected with Shift+Down and copied with Ctrl+C; the copy owns the clipboard.
    void CopyFirstThreeChannels(RunningCopy& copy)
    {
        GoToChannel(copy, 0);
        x->Chord({kKeyShift, kKeyDown});
        x->Chord({kKeyShift, kKeyDown});
        x->Chord({kKeyControl, 'c'});
        ASSERT_TRUE(x->WaitForSelectionOwner("CLIPBOARD", kWaitMs)) << "nothing was copied";
    }

    // The file once it holds every one of `lines` (CR LF ended), or what it held when the wait ended.
    static QByteArray WaitForLines(const QString& path, const QList<QByteArray>& lines)
    {
        QByteArray saved;
        const auto holdsAll = [&] {
            for (const QByteArray& line : lines)
                if (!saved.contains("\r\n" + line + "\r\n"))
                    return false;
            return true;
        };
        for (int waited = 0; waited < kWaitMs && !holdsAll(); waited += 100) {
            QThread::msleep(100);
            QFile in(path);
            if (in.open(QIODevice::ReadOnly))
                saved = in.readAll();
        }
        return saved;
    }

    XvfbDisplay display;
    std::unique_ptr<XClient> x;
    RunningCopy first;
    RunningCopy second;
};

TEST_F(ClipboardBetweenCopies, ThreeChannelsCopiedInOneCopyArePastedInTheOther)
{
    // There is no window manager: the copy started last lies on top, where the clicks land.
    Start(first);
    CopyFirstThreeChannels(first);
    Start(second);

    // In the second copy: channel 003 (empty, as are 004 and 005), Ctrl+V, Ctrl+S.
    GoToChannel(second, 3);
    x->Chord({kKeyControl, 'v'});
    x->Chord({kKeyControl, 's'});

    // The three channels land on 003-005 in their order, numbered for their new places; the file's
    // other channels are as they were.
    const QByteArray dx = "000000014195000200080800000000000000000DX";
    const QByteArray repeater2m = "000100145500000401080800002000600000040RPT 2M";
    const QByteArray repeater70cm = "000200439000000402081200003007600000060RPT70CM";
    const QList<QByteArray> expected = {"0003" + dx.mid(4), "0004" + repeater2m.mid(4), "0005" + repeater70cm.mid(4),
                                        dx, repeater2m, repeater70cm, "005500000531000510080800000000000000020"};
    const QByteArray saved = WaitForLines(second.file, expected);
    for (const QByteArray& line : expected)
        EXPECT_TRUE(saved.contains("\r\n" + line + "\r\n")) << line.toStdString() << " missing in:\n"
                                                            << saved.toStdString();

    // The first copy is unchanged: its close box ends it without a save question.
    x->SendDeleteWindow(first.mainWindow);
    EXPECT_TRUE(first.program.waitForFinished(kWaitMs)) << "shown:" << Describe(x->TopLevelCaptions());
}

TEST_F(ClipboardBetweenCopies, ChannelsCopiedAsTextAreTheChannelListsCsvRows)
{
    Start(first);
    CopyFirstThreeChannels(first);

    // What a spreadsheet pastes: the clipboard's plain text, read by another program on the display.
    QProcess reader;
    reader.setProcessEnvironment(display.Environment());
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.start(CLIPBOARD_PEER, {"text"});
    ASSERT_TRUE(reader.waitForFinished(kWaitMs));
    ASSERT_EQ(reader.exitCode(), 0);
    const QStringList copied = QString::fromUtf8(reader.readAllStandardOutput()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);

    // The same channels as the channel list export writes them: its heading and its first three rows.
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString csv = out.filePath("list.csv");
    QProcess exporter;
    exporter.start(LARKSPUR_CLI, {"csv-export", "--unit1200", "1", LARKSPUR_FIXTURES "/field_day.lkp", csv});
    ASSERT_TRUE(exporter.waitForFinished(kWaitMs));
    ASSERT_EQ(exporter.exitCode(), 0) << exporter.readAllStandardError().toStdString();
    QFile list(csv);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QStringList exported = QString::fromUtf8(list.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    ASSERT_GE(exported.size(), 4);

    ASSERT_EQ(copied.size(), 4) << copied.join('\n').toStdString();
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(copied[line], exported[line]) << "line " << line;
    EXPECT_TRUE(copied[1].contains("DX") && copied[2].contains("RPT 2M") && copied[3].contains("RPT70CM"))
        << copied.join('\n').toStdString();
}

}  // namespace
