#include "link/transfer/TransferRunner.h"

#include <QtGlobal>

#include <vector>

namespace larkspur {

TransferRunner::TransferRunner(QObject* parent) : QObject(parent)
{
    // KComm1 as the read and write windows set it up.
    kcomm_.SetFlowControl(TFlowControl::RtsCts);
    kcomm_.SetEventType(TEventType::CharEvent);
    kcomm_.SetInBuffSize(1024);
    kcomm_.SetOutBuffSize(1024);
    kcomm_.SetXonSendSize(256);
    kcomm_.SetXoffSendSize(768);
    kcomm_.SetEventChar(59);
    kcomm_.OnCommEvent = [this](SerialPort*, std::uint32_t&) { Forward(&TransferEngine::KComm1CommEvent); };

    // Precise timers: a write is a long chain of short pauses, and each one adds up.
    const auto setUp = [this](QTimer& timer, int interval, void (TransferEngine::*handler)()) {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        timer.setInterval(interval);
        connect(&timer, &QTimer::timeout, this, [this, handler] { Forward(handler); });
    };
    setUp(answerTimer_, kAnswerTimeoutMs, &TransferEngine::Timer1Timer);
    setUp(pauseTimer_, kPauseMs, &TransferEngine::Timer2Timer);
    setUp(cancelTimer_, kCancelDelayMs, &TransferEngine::Timer3Timer);
}

TransferRunner::~TransferRunner()
{
    kcomm_.OnCommEvent = nullptr;
    kcomm_.CloseCommport();
}

void TransferRunner::Start(TransferEngine& engine)
{
    engine_ = &engine;
    stallReported_ = false;
    received_.clear();
    Forward(&TransferEngine::FormShow);
}

void TransferRunner::Cancel()
{
    // Cancel is the user's: it is taken even while a message is up.
    if (engine_) engine_->Button1Click();
}

void TransferRunner::Forward(void (TransferEngine::*handler)())
{
    if (!engine_ || inMessage_) return;
    TransferEngine* engine = engine_;
    (engine->*handler)();
    if (engine_ == engine && engine->AwaitingCancel() && !stallReported_) {
        stallReported_ = true;
        emit awaitingCancel();
    }
}

bool TransferRunner::CheckCommportValid()
{
    return kcomm_.CheckCommportValid(kcomm_.DeviceName());
}

std::optional<std::string> TransferRunner::OpenCommport()
{
    try {
        kcomm_.OpenCommport();
    } catch (const SerialError& error) {
        return std::string(error.what());
    }
    received_.clear();
    return std::nullopt;
}

void TransferRunner::CloseCommport()
{
    kcomm_.CloseCommport();
    received_.clear();
}

std::optional<std::string> TransferRunner::WriteData(std::string_view bytes)
{
    try {
        kcomm_.WriteData(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    } catch (const SerialError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

std::string TransferRunner::InputQueue()
{
    // Takes what the component holds, up to its own queue size, without waiting for more.
    const std::size_t limit = kcomm_.InBuffSize();
    try {
        for (std::int32_t waiting = kcomm_.CountInBuff(); waiting > 0 && received_.size() < limit;
             waiting = kcomm_.CountInBuff()) {
            std::vector<char> bytes(std::min<std::size_t>(static_cast<std::size_t>(waiting), limit - received_.size()));
            const std::size_t got = kcomm_.ReadData(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
            if (got == 0) break;
            received_.append(bytes.data(), got);
        }
    } catch (const SerialError&) {
        // A line that fails while being read has given what it had.
    }
    return received_;
}

void TransferRunner::DiscardInput()
{
    // Purges the driver's input and the component's queue, so stray bytes from a pause never reach
    // the next answer.
    received_.clear();
    kcomm_.ClearInBuff();
}

void TransferRunner::SetProgressRange(int maximum)
{
    progressMax_ = maximum;
    emit progressChanged(progress_, progressMax_);
}

void TransferRunner::SetProgressPosition(int position)
{
    progress_ = position;
    emit progressChanged(progress_, progressMax_);
}

void TransferRunner::AdvanceProgress(int steps)
{
    progress_ += steps;
    emit progressChanged(progress_, progressMax_);
}

void TransferRunner::ShowError(std::string_view text)
{
    const std::string message(text);
    inMessage_ = true;
    if (showError)
        showError(message);
    else
        qWarning("%s", message.c_str());
    inMessage_ = false;
}

void TransferRunner::RefreshAfterCancel()
{
    if (refreshAfterCancel) refreshAfterCancel();
}

void TransferRunner::CloseWindow(TransferResult result)
{
    engine_ = nullptr;
    emit finished(result);
}

}  // namespace larkspur
