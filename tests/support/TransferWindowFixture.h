#pragma once
// The main window with its read and write windows on the real serial port and real timers, the
// simulated radio answering behind a pseudo-terminal from the event loop, the port COM4 mapped to it.
#include "model/radio/TransferEngine.h"
#include "sim/RadioModel.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/ScopedEnvironment.h"
#include "ui/radio/ReadWindow.h"
#include "ui/radio/WriteWindow.h"

#include <QPushButton>
#include <QTimer>

#include <poll.h>
#include <unistd.h>

namespace larkspur::test {

// The simulated radio on the master side of a pseudo-terminal, answering while the event loop runs.
class SimulatedRadioLine {
public:
    SimulatedRadioLine()
    {
        poller_.setTimerType(Qt::PreciseTimer);
        poller_.setInterval(1);
        QObject::connect(&poller_, &QTimer::timeout, [this] { serve(); });
        poller_.start();
    }
    const std::string& path() const { return pty.Path(); }
    // The radio takes what is on the line, then drops it: every later write fails.
    void hangUp()
    {
        serve();
        pty.Close();
    }

    PseudoTerminal pty;
    RadioModel radio;
    bool listening = true;

private:
    void serve()
    {
        if (!pty.Ok())
            return;
        pollfd p{pty.MasterFd(), POLLIN, 0};
        while (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
            char bytes[4096];
            const ssize_t got = ::read(pty.MasterFd(), bytes, sizeof bytes);
            if (got <= 0)
                return;
            if (listening)
                for (const std::string& answer :
                     radio.receive(std::string_view(bytes, static_cast<std::size_t>(got))))
                    pty.Send(answer);
        }
    }

    QTimer poller_;
};

class TransferWindowFixture : public MainWindowFixture {
protected:
    TransferWindowFixture()
    {
        TempSettings::Store("CommPort", "COM4");
        onModal = [this](QDialog& dialog) {
            if (&dialog == readWindow || &dialog == writeWindow)
                return dialog.exec();
            return int(QDialog::Rejected);
        };
        readWindow = Window().readWindow();
        writeWindow = Window().writeWindow();
    }

    // Clicks Cancel of `window` once its progress bar has reached `position`, for as long as `scope`
    // (by default the window) lives.
    QMetaObject::Connection CancelAt(TransferWindow* window, int position, QObject* scope = nullptr)
    {
        return QObject::connect(&window->runner(), &TransferRunner::progressChanged, scope ? scope : window,
                                [this, window, position](int at) {
                                    if (at >= position && window->runner().running() && !cancelled_) {
                                        cancelled_ = true;
                                        window->cancelButton()->click();
                                    }
                                });
    }

    SimulatedRadioLine line;
    ScopedDeviceMap devices{"COM4", line.path()};
    ReadWindow* readWindow = nullptr;
    WriteWindow* writeWindow = nullptr;
    bool cancelled_ = false;
};

}  // namespace larkspur::test
