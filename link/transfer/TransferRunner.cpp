#include "link/transfer/TransferRunner.h"

#include "link/serial/PortDiagnosis.h"
#include "link/text/ModelText.h"

#include <QtGlobal>

#include <array>

namespace larkspur {

TransferRunner::TransferRunner(QObject* parent) : QObject(parent)
{
    port_.onLineEvent = [this](std::uint32_t) { forward(&TransferEngine::answerArrived); };

    // Precise timers: a write is a long chain of short pauses, and each one adds up.
    const auto setUp = [this](QTimer& timer, int interval, void (TransferEngine::*handler)()) {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        timer.setInterval(interval);
        connect(&timer, &QTimer::timeout, this, [this, handler] { forward(handler); });
    };
    setUp(answerTimer_, kAnswerTimeoutMs, &TransferEngine::answerTimedOut);
    setUp(pauseTimer_, kPauseMs, &TransferEngine::pauseEnded);
    setUp(cancelTimer_, kCancelDelayMs, &TransferEngine::cancelTimerFired);
}

TransferRunner::~TransferRunner()
{
    port_.onLineEvent = nullptr;
    port_.close();
}

void TransferRunner::start(TransferEngine& engine, TransferMode mode)
{
    engine_ = &engine;
    stallReported_ = false;
    received_.clear();
    forward([mode](TransferEngine& started) { started.start(mode); });
}

void TransferRunner::cancel()
{
    // Cancel is the user's: it is taken even while a message is up.
    if (engine_)
        engine_->cancel();
}

void TransferRunner::forward(void (TransferEngine::*handler)())
{
    forward([handler](TransferEngine& engine) { (engine.*handler)(); });
}

void TransferRunner::forward(const std::function<void(TransferEngine&)>& event)
{
    if (!engine_ || inMessage_)
        return;
    TransferEngine* engine = engine_;
    event(*engine);
    if (engine_ == engine && engine->awaitingCancel() && !stallReported_) {
        stallReported_ = true;
        emit awaitingCancel();
    }
}

void TransferRunner::setTarget(const SerialTarget& target)
{
    target_ = target;
}

bool TransferRunner::portAvailable()
{
    return (port_.isOpen() && port_.devicePath() == target_.devicePath) || CanOpenSerialDevice(target_.devicePath);
}

std::optional<std::string> TransferRunner::openPort()
{
    try {
        port_.open(target_);
    } catch (const SerialError& error) {
        return std::string(error.what());
    }
    received_.clear();
    return std::nullopt;
}

void TransferRunner::closePort()
{
    port_.close();
    received_.clear();
}

std::optional<std::string> TransferRunner::writeData(std::string_view bytes)
{
    try {
        port_.write(bytes);
    } catch (const SerialError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

std::string TransferRunner::inputQueue()
{
    // Takes what the port holds, up to its own queue size, without waiting for more.
    try {
        std::array<char, kInputQueueSize> bytes;
        for (std::int32_t waiting = port_.inputWaiting(); waiting > 0 && received_.size() < bytes.size();
             waiting = port_.inputWaiting()) {
            const auto count = std::min<std::size_t>(static_cast<std::size_t>(waiting), bytes.size() - received_.size());
            const std::size_t got = port_.read(bytes.data(), static_cast<std::uint32_t>(count));
            if (got == 0)
                break;
            received_.append(bytes.data(), got);
        }
    } catch (const SerialError&) {
        // A line that fails while being read has given what it had.
    }
    return received_;
}

void TransferRunner::discardInput()
{
    // Purges the driver's input and the port's queue, so stray bytes from a pause never reach
    // the next answer.
    received_.clear();
    port_.clearInput();
}

void TransferRunner::setProgressRange(int maximum)
{
    progressMax_ = maximum;
    emit progressChanged(progress_, progressMax_);
}

void TransferRunner::setProgressPosition(int position)
{
    progress_ = position;
    emit progressChanged(progress_, progressMax_);
}

void TransferRunner::advanceProgress(int steps)
{
    progress_ += steps;
    emit progressChanged(progress_, progressMax_);
}

void TransferRunner::showError(std::string_view text)
{
    QString worded = ModelText(text);
    // The port message says why, in the user's terms.
    if (text == kPortInvalidMessage)
        worded = WithDiagnosis(worded, DiagnoseTarget(target_));
    const std::string message = worded.toStdString();
    inMessage_ = true;
    if (onError)
        onError(message);
    else
        qWarning("%s", message.c_str());
    inMessage_ = false;
}

// A cancelled read is abandoned whole (the window and the command line apply only a completed one),
// so nothing of it is there to redraw.
void TransferRunner::refreshAfterCancel() {}

void TransferRunner::closeWindow(TransferResult result)
{
    engine_ = nullptr;
    emit finished(result);
}

}  // namespace larkspur
