#pragma once
// The part of a radio transfer that the read and the write share: the window's state, its handlers
// (FormShow, Button1Click, Timer1Timer, Timer2Timer, Timer3Timer, KComm1CommEvent), sending a step's
// command with its pacing, answer assembly, and the walk over a menu bank. The two engines add their
// own step tables. An engine is one window: it is started again with FormShow for the next transfer.
#include <optional>
#include <string>

#include "model/menu/MenuWalk.h"
#include "model/radio/TransferIo.h"

namespace larkspur {

class Document;
enum class TransferMode;

inline constexpr int kCancelledStep = 999;
inline constexpr int kChannelClearedStep = 998;

// Steps both transfers take.
inline constexpr int kIdentityStep = 3;     // "ID;"
inline constexpr int kTypeStep = 4;         // "TY;"
inline constexpr int kBankQueryStep = 30;   // "MF;"
inline constexpr int kRestoreBankStep = 31; // the saved selection sent back
inline constexpr int kSelectBankAStep = 32; // "MF0;"
inline constexpr int kSelectBankBStep = 33; // "MF1;"

// Menu values are read and written in steps 34 to 38, one per shape of menu.
inline constexpr int kSingleMenuStep = 34;
inline constexpr int kTwoSubItemStep = 35;
inline constexpr int kFiveSubItemStep = 36;
inline constexpr int kSixSubItemStep = 37;
inline constexpr int kDtmfMemoryStep = 38;

// The progress bar's range for each mode: 2 per channel and 1 per menu value, read or written.
inline constexpr int kProgressAll = 820;
inline constexpr int kProgressMemory = 600;
inline constexpr int kProgressMenu = 220;

// The step of every menu value, whatever its shape.
inline constexpr bool IsMenuValueStep(int step) { return step >= kSingleMenuStep && step <= kDtmfMemoryStep; }

struct TransferState {
    int CurrentStep = 0;
    int Counter = 0;       // the channel in the memory phase, the menu number in the menu phase
    int Bank = 0;          // 0 Menu A, 1 Menu B
    int SubItem = 0;       // 0 = A
    int Entry = 0;         // entries of menu 45A
    bool CancelRequested = false;
    std::string SavedBank; // the radio's "MF;" answer, restored at the end
    int BandGroup = 0;     // writing: 1 after "DC00;", 0 after "DC11;"
};

class TransferEngine {
public:
    TransferEngine(Document& document, TransferIo& io);
    virtual ~TransferEngine() = default;
    TransferEngine(const TransferEngine&) = delete;
    TransferEngine& operator=(const TransferEngine&) = delete;

    // Starts a transfer in the document's transfer mode.
    void FormShow();
    // Cancel.
    void Button1Click();
    // The answer timer expired.
    void Timer1Timer();
    // The pause after a command without answer is over.
    void Timer2Timer();
    // The cancel timer expired.
    void Timer3Timer();
    // The serial component saw the end of an answer.
    void KComm1CommEvent();

    const TransferState& State() const { return state_; }
    TransferResult Result() const { return result_; }
    // Between FormShow and the window closing.
    bool Active() const { return active_; }
    // Stopped by a failure that only Cancel ends (an invalid port, a failed serial write).
    bool AwaitingCancel() const { return active_ && stalled_; }

protected:
    enum class Sent { Written, Nothing, Failed };

    // The command of a step ("" when it has nothing to send); may turn the step into another one.
    virtual std::string CommandFor(int step) = 0;
    // The step waits for a pause rather than for an answer.
    virtual bool IsPaced(int step) const = 0;
    // The pause interval a step sets before its command goes out.
    virtual std::optional<int> PauseIntervalFor(int /*step*/) const { return std::nullopt; }
    // Steps in which an event returns at once without reading anything.
    virtual bool IgnoresEvent(int step) const = 0;
    // Leading characters dropped from the answer of a step.
    virtual std::size_t DropCountFor(int step) const = 0;
    // Why the transfer may not start at all; the message to show.
    virtual std::optional<std::string> RefusalReason() const { return std::nullopt; }
    virtual void OnAnswer(const std::string& answer) = 0;
    virtual void OnPauseEnd() = 0;
    virtual void OnCancelTimer() {}
    // The first step of the memory phase, channel 0.
    virtual void StartChannels() = 0;

    // Enters a step: writes its command, starts the pause timer for a paced step and always the
    // answer timer last.
    Sent SendCommand(int step);
    // What both transfers do alike: the opening (steps 1, 17, 2, 3), the bank query (30) and the
    // framing of the menu banks (32, 5, 18, 33, 6, 19, 31). "" / false for any other step.
    std::string SharedCommandFor(int step) const;
    bool TakeSharedAnswer(const std::string& answer);
    bool TakeSharedPauseEnd();
    // The data phase after the preparation: the progress range of the mode, then the channels, or
    // the bank query straight away when only the menus are transferred.
    void StartDataPhase();
    // After channel 299: a memory transfer is done, the others go on with the bank query.
    void ChannelsDone();
    // The value the menu counters point at.
    MenuAddress CurrentMenuAddress() const { return {state_.Counter, state_.SubItem, state_.Entry}; }
    // The step for the menu number Counter.
    void NextMenuItem();
    // Bank b from its first value.
    void StartBank(int bank);
    // A value is read or written: it counts on the progress bar and the counters move to the next
    // value of the bank; the bank's end selects Menu B or restores the saved bank.
    void MenuValueDone();
    void FailInvalidRadio();
    void Finish(TransferResult result);

    Document& doc_;
    TransferIo& io_;
    TransferState state_;
    TransferMode mode_;

private:
    void Stall(TransferResult result);

    TransferResult result_ = TransferResult::Running;
    bool active_ = false;
    bool stalled_ = false;
};

}  // namespace larkspur
