// Two program processes on one X display exchange a channel through the system clipboard, under the
// private format: the second pastes what the first copied.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kWaitMs = 30000;

class XDisplay {
public:
    bool Start()
    {
        server_.start(QStandardPaths::findExecutable("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
        if (!server_.waitForStarted(kWaitMs))
            return false;
        // Xvfb writes the number of the display it took once it accepts clients.
        while (!server_.canReadLine() && server_.waitForReadyRead(kWaitMs)) {
        }
        const QString number = QString::fromLatin1(server_.readLine()).trimmed();
        if (number.isEmpty())
            return false;
        name_ = ":" + number;
        return true;
    }
    ~XDisplay()
    {
        server_.terminate();
        server_.waitForFinished(kWaitMs);
    }
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", name_);
        env.insert("QT_QPA_PLATFORM", "xcb");
        // The X keyboard library copies counted, unterminated names with strndup, which the strict
        // string check of AddressSanitizer takes for an overflow; the check stays on everywhere else.
        if (env.contains("ASAN_OPTIONS"))
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":strict_string_checks=0");
        return env;
    }

private:
    QProcess server_;
    QString name_;
};

TEST(ClipboardExchange, ASecondProcessPastesTheChannelTheFirstCopied)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (package xvfb): no X display for two clipboard processes";
    XDisplay display;
    ASSERT_TRUE(display.Start()) << "Xvfb did not start";

    const QString rx = "0010001455000004000080800000000600000061RPT";
    const QString tx = "1010001449000004000080800000000600000061RPT";
    QProcess copier;
    copier.setProcessEnvironment(display.Environment());
    copier.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copier.start(CLIPBOARD_PEER, {"copy", rx, tx});
    ASSERT_TRUE(copier.waitForStarted(kWaitMs));
    while (!copier.canReadLine() && copier.waitForReadyRead(kWaitMs)) {
    }
    ASSERT_EQ(copier.readLine().trimmed(), "ready");

    QProcess paster;
    paster.setProcessEnvironment(display.Environment());
    paster.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    paster.start(CLIPBOARD_PEER, {"paste", "20"});
    ASSERT_TRUE(paster.waitForFinished(kWaitMs));
    EXPECT_EQ(paster.exitCode(), 0);
    const QStringList lines = QString::fromLatin1(paster.readAllStandardOutput()).split('\n');

    copier.closeWriteChannel();
    EXPECT_TRUE(copier.waitForFinished(kWaitMs));
    EXPECT_EQ(copier.exitCode(), 0);

    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "available 1");
    EXPECT_EQ(lines[1], "0020" + rx.mid(4));
    EXPECT_EQ(lines[2], "1020" + tx.mid(4));
}

}  // namespace
