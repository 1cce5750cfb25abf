#pragma once
// A private virtual X display (Xvfb) for tests that run the real window programs, so they never
// touch the desktop of whoever runs the tests. Xvfb picks a free display number itself.
//
//   if (!XvfbDisplay::Installed()) GTEST_SKIP() << "...";
//   XvfbDisplay display;
//   ASSERT_TRUE(display.Start());
//   process.setProcessEnvironment(display.Environment());
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace larkspur::test {

class XvfbDisplay {
public:
    static constexpr int kWaitMs = 30000;

    static bool Installed() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

    // Starts the server and waits until it accepts clients; false when it did not come up.
    bool Start(const QString& screen = QStringLiteral("1024x768x24"))
    {
        server_.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                       QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), screen});
        if (!server_.waitForStarted(kWaitMs))
            return false;
        // Xvfb writes the number of the display it took once it accepts clients.
        while (!server_.canReadLine() && server_.waitForReadyRead(kWaitMs)) {}
        const QString number = QString::fromLatin1(server_.readLine()).trimmed();
        if (number.isEmpty())
            return false;
        name_ = QStringLiteral(":") + number;
        return true;
    }

    ~XvfbDisplay()
    {
        server_.terminate();
        server_.waitForFinished(kWaitMs);
    }

    // ":N", the value of DISPLAY for clients of this server.
    const QString& Name() const { return name_; }

    // The environment of a Qt program drawing on this display.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The X keyboard library copies counted, unterminated names with strndup, which the strict
        // string check of AddressSanitizer takes for an overflow; the check stays on everywhere else.
        if (env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));
        return env;
    }

private:
    QProcess server_;
    QString name_;
};

}  // namespace larkspur::test
