#pragma once
// Runs a read or a write on the Qt event loop: the engine's serial line is a SerialPort set up as the
// transfer windows' KComm1, its timers are three QTimers (answer 2000 ms, pause 50/500 ms, cancel
// 300 ms). The read and write windows and larkspur-cli drive their transfers through this one class.
#include <QObject>
#include <QTimer>

#include <functional>
#include <string>

#include "link/serial/SerialPort.h"
#include "model/radio/TransferEngine.h"
#include "model/radio/TransferIo.h"

namespace larkspur {

class TransferRunner : public QObject, public TransferIo {
    Q_OBJECT

public:
    explicit TransferRunner(QObject* parent = nullptr);
    ~TransferRunner() override;

    // The port and bit rate of the next transfer.
    SerialPort& KComm1() { return kcomm_; }

    // Shows a message to the user; the transfer goes on once it returns. Events that arrive
    // meanwhile are held back from the engine. By default messages go to the log.
    std::function<void(const std::string&)> showError;
    // After a cancelled read: redraw the views and store the radio type.
    std::function<void()> refreshAfterCancel;

    // FormShow of the engine; the runner serves it until the window closes.
    void Start(TransferEngine& engine);
    // Button1Click.
    void Cancel();
    bool Running() const { return engine_ != nullptr; }
    int ProgressPosition() const { return progress_; }
    int ProgressMaximum() const { return progressMax_; }
    int PauseInterval() const { return pauseTimer_.interval(); }

signals:
    void progressChanged(int position, int maximum);
    // The transfer stopped on a failure that only Cancel ends (an invalid port, a failed write).
    void awaitingCancel();
    void finished(larkspur::TransferResult result);

public:
    // TransferIo
    bool CheckCommportValid() override;
    std::optional<std::string> OpenCommport() override;
    void CloseCommport() override;
    std::optional<std::string> WriteData(std::string_view bytes) override;
    std::string InputQueue() override;
    void DiscardInput() override;
    void StartAnswerTimer() override { answerTimer_.start(); }
    void StopAnswerTimer() override { answerTimer_.stop(); }
    void StartPauseTimer() override { pauseTimer_.start(); }
    void StopPauseTimer() override { pauseTimer_.stop(); }
    void SetPauseInterval(int milliseconds) override { pauseTimer_.setInterval(milliseconds); }
    void StartCancelTimer() override { cancelTimer_.start(); }
    void StopCancelTimer() override { cancelTimer_.stop(); }
    void SetProgressRange(int maximum) override;
    void SetProgressPosition(int position) override;
    void AdvanceProgress(int steps) override;
    void ShowError(std::string_view text) override;
    void RefreshAfterCancel() override;
    void CloseWindow(TransferResult result) override;

private:
    // Hands one event to the engine unless a message is up, then reports a stall once.
    void Forward(void (TransferEngine::*handler)());

    SerialPort kcomm_;
    QTimer answerTimer_;  // Timer1
    QTimer pauseTimer_;   // Timer2
    QTimer cancelTimer_;  // Timer3
    TransferEngine* engine_ = nullptr;
    std::string received_;  // bytes taken from the component and not yet discarded
    int progress_ = 0;
    int progressMax_ = 100;
    bool inMessage_ = false;
    bool stallReported_ = false;
};

}  // namespace larkspur
