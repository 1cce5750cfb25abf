// Two program processes on one X display exchange a channel through the system clipboard, under the
// private format: the second pastes what the first copied.
#include "tests/support/XvfbDisplay.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <string>

namespace {

using larkspur::test::XvfbDisplay;
// Uses the display helper's timeout, so every wait in this test matches it.
constexpr int kWaitMs = XvfbDisplay::kWaitMs;

TEST(ClipboardExchange, ASecondProcessPastesTheChannelTheFirstCopied)
{
    if (!XvfbDisplay::Installed())
        GTEST_SKIP() << "Xvfb is not installed (package xvfb): no X display for two clipboard processes";
    XvfbDisplay display;
    // The screen is 640x480 pixels with 24-bit depth.
    ASSERT_TRUE(display.Start(QStringLiteral("640x480x24"))) << "Xvfb did not start";

    // The copier places these records on channel 10. The paste is expected to keep everything
    // after the first four characters and renumber those for the target channel.
    const QString rx = "0010001455000004000080800000000600000061RPT";
    const QString tx = "1010001449000004000080800000000600000061RPT";
    QProcess copier;
    copier.setProcessEnvironment(display.Environment());
    copier.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copier.start(CLIPBOARD_PEER, {"copy", rx, tx});
    ASSERT_TRUE(copier.waitForStarted(kWaitMs));
    // Reads until a whole line arrives; if the wait times out, the loop ends and the ASSERT below
    // fails.
    while (!copier.canReadLine() && copier.waitForReadyRead(kWaitMs)) {}
    ASSERT_EQ(copier.readLine().trimmed(), "ready");

    QProcess paster;
    paster.setProcessEnvironment(display.Environment());
    paster.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    paster.start(CLIPBOARD_PEER, {"paste", "20"});
    ASSERT_TRUE(paster.waitForFinished(kWaitMs));
    EXPECT_EQ(paster.exitCode(), 0);
    const QStringList lines = QString::fromLatin1(paster.readAllStandardOutput()).split('\n');

    // The copier holds the clipboard's data, so it must keep running until the paste is done.
    // Closing its stdin then makes it quit.
    copier.closeWriteChannel();
    EXPECT_TRUE(copier.waitForFinished(kWaitMs));
    EXPECT_EQ(copier.exitCode(), 0);

    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "available 1");
    // Pasted onto channel 20, the first four characters become "0020" and the rest is the copied
    // record unchanged.
    EXPECT_EQ(lines[1], "0020" + rx.mid(4));
    EXPECT_EQ(lines[2], "1020" + tx.mid(4));
}

}  // namespace
