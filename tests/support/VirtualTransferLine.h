#pragma once
// A transfer engine's world on a virtual clock: the serial line goes to a simulated radio (any
// function from the bytes written to the bytes it sends back), the three timers are due times, and
// Run() plays events in time order until the window closes. A whole write of 820 paced commands
// runs in milliseconds. Everything the engine does is recorded for the test to inspect.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/radio/TransferEngine.h"
#include "model/radio/TransferIo.h"

namespace larkspur::test {

class VirtualTransferLine : public TransferIo {
public:
    using Peer = std::function<std::string(std::string_view)>;

    struct Written {
        long at;            // virtual milliseconds
        std::string bytes;  // one write
    };

    explicit VirtualTransferLine(Peer peer) : peer_(std::move(peer)) {}

    // --- How the line behaves ---
    bool portValid = true;
    std::optional<std::string> openError;   // openPort fails with this message
    std::optional<std::string> writeError;  // the write number writeErrorAt fails with this
    std::size_t writeErrorAt = 0;
    // Before the radio's answer arrives. With 0 (and whole answers) the answer is in the input queue
    // as soon as the write returns, as with a fast adapter; its event follows on the event loop.
    long answerDelayMs = 0;
    std::size_t answerPieceSize = 0;  // answers arrive in pieces of this size (0: whole)
    long pieceGapMs = 0;              // between two pieces
    std::size_t inBuffSize = 1024;    // bytes the input queue keeps

    // --- What the engine did ---
    std::vector<Written> transcript;
    std::vector<std::string> messages;
    int progressMax = 100;
    int progress = 0;
    int refreshes = 0;
    bool portOpen = false;
    bool everOpened = false;
    std::optional<TransferResult> closedWith;
    int pauseInterval = kPauseMs;  // the pause timer keeps its interval from one transfer to the next
    long now = 0;

    void Bind(TransferEngine& engine) { engine_ = &engine; }

    // Starts a transfer of `mode` and plays it to its end (or until nothing more can happen).
    TransferResult Start(TransferMode mode, long limitMs = 3'600'000)
    {
        closedWith.reset();
        engine_->start(mode);
        Run(limitMs);
        return closedWith.value_or(TransferResult::Running);
    }

    // A user action (Cancel) or anything else at a virtual time.
    void At(long time, std::function<void()> action) { Schedule(time, Kind::Action, {}, std::move(action)); }
    // Bytes that arrive on the line by themselves.
    void Arrive(long time, std::string bytes) { Schedule(time, Kind::Bytes, std::move(bytes), {}); }

    // Plays events in time order until the window has closed and nothing is pending, or the limit.
    void Run(long limitMs = 3'600'000)
    {
        for (int guard = 0; guard < 1'000'000; ++guard) {
            const std::optional<long> next = NextDue();
            if (!next || *next > limitMs)
                return;
            now = std::max(now, *next);
            if (answerDue_ && *answerDue_ == *next) {
                answerDue_.reset();
                engine_->answerTimedOut();
                continue;
            }
            if (!events_.empty() && events_.begin()->first.first == *next) {
                FireEvent();
                continue;
            }
            if (pauseDue_ && *pauseDue_ == *next) {
                pauseDue_.reset();
                engine_->pauseEnded();
                continue;
            }
            if (cancelDue_ && *cancelDue_ == *next) {
                cancelDue_.reset();
                engine_->cancelTimerFired();
                continue;
            }
        }
    }

    std::vector<std::string> Commands() const
    {
        std::vector<std::string> out;
        for (const Written& w : transcript)
            out.push_back(w.bytes);
        return out;
    }

    // --- TransferIo ---
    bool portAvailable() override { return portValid; }
    std::optional<std::string> openPort() override
    {
        if (openError)
            return openError;
        portOpen = everOpened = true;
        return std::nullopt;
    }
    void closePort() override
    {
        portOpen = false;
        input_.clear();
    }
    std::optional<std::string> writeData(std::string_view bytes) override
    {
        if (!portOpen)
            return std::string("Have not started communications");
        const std::size_t index = writes_++;
        if (writeError && index == writeErrorAt)
            return writeError;
        transcript.push_back({now, std::string(bytes)});
        std::string answer = peer_(bytes);
        if (answer.empty())
            return std::nullopt;
        if (answerDelayMs == 0 && answerPieceSize == 0) {
            Receive(answer);
            Schedule(now, Kind::Raise, {}, {});
            return std::nullopt;
        }
        const std::size_t piece = answerPieceSize == 0 ? answer.size() : answerPieceSize;
        long at = now + answerDelayMs;
        for (std::size_t pos = 0; pos < answer.size(); pos += piece, at += pieceGapMs)
            Schedule(at, Kind::Bytes, answer.substr(pos, piece), {});
        return std::nullopt;
    }
    std::string inputQueue() override { return input_; }
    void discardInput() override { input_.clear(); }

    void startAnswerTimer() override { answerDue_ = now + kAnswerTimeoutMs; }
    void stopAnswerTimer() override { answerDue_.reset(); }
    void startPauseTimer() override { pauseDue_ = now + pauseInterval; }
    void stopPauseTimer() override { pauseDue_.reset(); }
    void setPauseInterval(int milliseconds) override { pauseInterval = milliseconds; }
    void startCancelTimer() override { cancelDue_ = now + kCancelDelayMs; }
    void stopCancelTimer() override { cancelDue_.reset(); }

    void setProgressRange(int maximum) override { progressMax = maximum; }
    void setProgressPosition(int position) override { progress = position; }
    void advanceProgress(int steps) override { progress += steps; }

    void showError(std::string_view text) override { messages.emplace_back(text); }
    void refreshAfterCancel() override { ++refreshes; }
    void closeWindow(TransferResult result) override { closedWith = result; }

    bool AnyTimerRunning() const { return answerDue_ || pauseDue_ || cancelDue_; }

private:
    enum class Kind { Bytes, Raise, Action };
    struct Event {
        Kind kind;
        std::string bytes;
        std::function<void()> action;
    };

    void Schedule(long at, Kind kind, std::string bytes, std::function<void()> action)
    {
        events_.emplace(std::make_pair(at, seq_++), Event{kind, std::move(bytes), std::move(action)});
    }

    std::optional<long> NextDue() const
    {
        std::optional<long> due;
        const auto consider = [&due](std::optional<long> t) {
            if (t && (!due || *t < *due))
                due = t;
        };
        consider(answerDue_);
        consider(pauseDue_);
        consider(cancelDue_);
        if (!events_.empty())
            consider(events_.begin()->first.first);
        return due;
    }

    void FireEvent()
    {
        Event event = std::move(events_.begin()->second);
        events_.erase(events_.begin());
        if (event.kind == Kind::Action) {
            event.action();
            return;
        }
        if (!portOpen)
            return;  // the line is closed: nobody hears it
        if (event.kind == Kind::Raise) {
            engine_->answerArrived();
            return;
        }
        Receive(event.bytes);
        // The port wakes on the semicolon.
        if (event.bytes.find(';') != std::string::npos)
            engine_->answerArrived();
    }

    void Receive(const std::string& bytes)
    {
        const std::size_t room = inBuffSize - std::min(inBuffSize, input_.size());
        input_ += bytes.substr(0, room);
    }

    Peer peer_;
    TransferEngine* engine_ = nullptr;
    std::string input_;
    std::size_t writes_ = 0;
    std::optional<long> answerDue_;
    std::optional<long> pauseDue_;
    std::optional<long> cancelDue_;
    std::map<std::pair<long, long>, Event> events_;
    long seq_ = 0;
};

}  // namespace larkspur::test
