#pragma once
// Runs a read or a write on the Qt event loop: the engine's serial line is a SerialPort (RTS/CTS, an
// event on each ';'), its timers are three QTimers (answer 2000 ms, pause 50/500 ms,
// cancel 300 ms). The read and write windows and larkspur-cli drive their transfers through this one
// class.
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <string>

#include "link/serial/SerialPort.h"
#include "link/serial/SerialTarget.h"
#include "model/radio/TransferEngine.h"
#include "model/radio/TransferIo.h"

namespace larkspur {

class TransferRunner : public QObject, public TransferIo {
    Q_OBJECT

public:
    explicit TransferRunner(QObject* parent = nullptr);
    ~TransferRunner() override;

    // Points the port at the target's device and bit rate for the next transfer; its messages name
    // the port as the target does.
    void setTarget(const SerialTarget& target);
    SerialPort& port() { return port_; }

    // Shows a message to the user; the transfer goes on once it returns. Events that arrive
    // meanwhile are held back from the engine. By default messages go to the log.
    std::function<void(const std::string&)> onError;

    // Starts the engine's transfer of what `mode` names; the runner serves it until the window closes.
    void start(TransferEngine& engine, TransferMode mode);
    // The user's Cancel.
    void cancel();
    bool running() const { return engine_ != nullptr; }
    int progressPosition() const { return progress_; }
    int progressMaximum() const { return progressMax_; }
    int pauseInterval() const { return pauseTimer_.interval(); }

signals:
    void progressChanged(int position, int maximum);
    // The transfer stopped on a failure that only Cancel ends (an invalid port, a failed write).
    void awaitingCancel();
    void finished(larkspur::TransferResult result);

public:
    // TransferIo
    bool portAvailable() override;
    std::optional<std::string> openPort() override;
    void closePort() override;
    std::optional<std::string> writeData(std::string_view bytes) override;
    std::string inputQueue() override;
    void discardInput() override;
    void startAnswerTimer() override { answerTimer_.start(); }
    void stopAnswerTimer() override { answerTimer_.stop(); }
    void startPauseTimer() override { pauseTimer_.start(); }
    void stopPauseTimer() override { pauseTimer_.stop(); }
    void setPauseInterval(int milliseconds) override { pauseTimer_.setInterval(milliseconds); }
    void startCancelTimer() override { cancelTimer_.start(); }
    void stopCancelTimer() override { cancelTimer_.stop(); }
    void setProgressRange(int maximum) override;
    void setProgressPosition(int position) override;
    void advanceProgress(int steps) override;
    void showError(std::string_view text) override;
    void refreshAfterCancel() override;
    void closeWindow(TransferResult result) override;

private:
    // Hands one event to the engine unless a message is up, then reports a stall once.
    void forward(void (TransferEngine::*handler)());
    void forward(const std::function<void(TransferEngine&)>& event);

    SerialPort port_;
    SerialTarget target_;
    QTimer answerTimer_;
    QTimer pauseTimer_;
    QTimer cancelTimer_;
    TransferEngine* engine_ = nullptr;
    std::string received_;  // bytes taken from the port and not yet discarded
    int progress_ = 0;
    int progressMax_ = 100;
    bool inMessage_ = false;
    bool stallReported_ = false;
};

}  // namespace larkspur
