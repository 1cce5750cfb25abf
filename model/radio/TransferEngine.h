#pragma once
// The part of a radio transfer that the read and the write share: the window's state, its event
// entry points (start, cancel, answerArrived, answerTimedOut, pauseEnded, cancelTimerFired), the
// steps both take (the opening, the bank query and the framing of the menu banks), sending a step's
// command with its pacing, answer assembly, and the walk over a menu bank. Each engine adds a table
// of its own steps. An engine is one window: it is started again with start() for the next transfer.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/menu/MenuWalk.h"
#include "model/radio/TransferIo.h"
#include "model/radio/TransferMode.h"

namespace larkspur {

class Document;

// The steps of a read and a write; the two share the names of the steps they have in common.
enum class Step {
    kNone,
    // The opening, both transfers.
    kTransceiverControl,  // "TC 1;"
    kPresetBurst,         // menu 61A, 61E, 62E set to "0"
    kAutoInformationOff,  // "AI0;"
    kIdentityQuery,       // "ID;"
    kTypeQuery,           // "TY;"
    // Writing: the preparation of the radio.
    kSubBand,           // "SB1;", followed by the long pause
    kFirstBandGroupVu,  // "DC11;"
    kScanStopVfoVu,     // "SC0;FR0;" in the VHF/UHF group
    kFirstBandGroupHf,  // "DC00;"
    kScanStopVfoHf,     // "SC0;FR0;" in the HF group
    kTransmitVfo,       // "FT0;"
    // Reading: the scan of each band group stopped; writing: the band group of a channel.
    kBandGroupVu,  // "DC11;"
    kScanQueryVu,  // "SC;"
    kScanStopVu,   // "SC0;"
    kBandGroupHf,  // "DC00;"
    kScanQueryHf,  // "SC;"
    kScanStopHf,   // "SC0;"
    // The channels, one side at a time.
    kReceiveSide,      // "MR0nnn;" / "MW..." of the receive side
    kTransmitSide,     // "MR1nnn;" / "MW..." of the transmit side
    kChannelCleared,   // writing: "MW0nnn000...;" for a channel without a receive side
    kLastBandGroupHf,  // writing: "DC00;" after channel 299
    // The menu banks.
    kBankQuery,                // "MF;"
    kSelectBankA,              // "MF0;"
    kBankATransceiverControl,  // "TC 1;"
    kBankAPresetBurst,
    kSelectBankB,  // "MF1;"
    kBankBTransceiverControl,
    kBankBPresetBurst,
    kMenuValue,    // "EX..." of the value the menu counters point at
    kRestoreBank,  // the saved selection sent back
    // Cancel was taken; the transfer ends with the next event.
    kCancelled,
};

// The progress bar's range for each mode: 2 per channel and 1 per menu value, read or written.
inline constexpr int kProgressAll = 820;
inline constexpr int kProgressMemory = 600;
inline constexpr int kProgressMenu = 220;

struct TransferState {
    Step step = Step::kNone;
    int counter = 0;  // the channel in the memory phase, the menu number in the menu phase
    int bank = 0;     // 0 Menu A, 1 Menu B
    int subItem = 0;  // 0 = A
    int entry = 0;    // entries of menu 45A
    bool cancelRequested = false;
    Step stoppedAt = Step::kNone;  // where a transfer cancelled between two steps stood
    std::string savedBank;  // the radio's "MF;" answer, restored at the end
    int bandGroup = 0;      // writing: 1 after "DC00;", 0 after "DC11;"
};

class TransferEngine {
public:
    TransferEngine(Document& document, TransferIo& io);
    virtual ~TransferEngine() = default;
    TransferEngine(const TransferEngine&) = delete;
    TransferEngine& operator=(const TransferEngine&) = delete;

    // Starts a transfer of what `mode` names.
    void start(TransferMode mode);
    // The user chose Cancel.
    void cancel();
    // The serial line saw the end of an answer.
    void answerArrived();
    // The answer timer expired.
    void answerTimedOut();
    // The pause after a command without answer is over.
    void pauseEnded();
    // The cancel timer expired.
    void cancelTimerFired();

    const TransferState& state() const { return state_; }
    TransferResult result() const { return result_; }
    // Between start() and the window closing.
    bool active() const { return active_; }
    // Stopped by a failure that only Cancel ends (an invalid port, a failed serial write).
    bool awaitingCancel() const { return active_ && stalled_; }

protected:
    // What a step waits for once its command is out.
    enum class Wait {
        Answer,           // an answer, its command name dropped ("ID", "TY", "MR" ...)
        WholeAnswer,      // an answer kept whole (the "MF;" answer)
        AddressedAnswer,  // an answer with the command name and the menu address dropped
        Pause,            // the pause timer; the radio does not answer
    };
    // Whether a line event during the step is looked at. A looked-at event during a pause drops what
    // arrived and stops the answer timer; the pause goes on.
    enum class Events { Heard, Ignored };

    using CommandBuilder = std::string (TransferEngine::*)() const;
    using Action = void (TransferEngine::*)(std::string_view answer);
    // Whether an answer that echoed its command may be taken as it is.
    using AnswerCheck = bool (*)(std::string_view answer);

    // Everything about one step: the command it sends (fixed, or built from the document and the
    // counters; "" sends nothing), what it waits for, the events it ignores, the pause interval it
    // sets before its command goes out (0 keeps the interval as it is), and what its answer or pause
    // end leads to: `action` first when there is one, then the command of `next`. An answer is taken
    // only when it echoes the command, and when the step has a `check`, only when it passes that.
    struct StepFacts {
        Step step;
        std::string_view command;
        CommandBuilder build;
        Wait wait;
        Events events;
        Step next;
        Action action;
        int pauseMs = 0;
        AnswerCheck check = nullptr;
    };

    // Engine-specific builders and actions in a table row.
    template <typename Engine>
    static constexpr CommandBuilder Builder(std::string (Engine::*build)() const)
    {
        return static_cast<CommandBuilder>(build);
    }
    template <typename Engine>
    static constexpr Action Act(void (Engine::*action)(std::string_view))
    {
        return static_cast<Action>(action);
    }

    // The engine's own steps; shared steps it does not list come from the shared table.
    virtual std::span<const StepFacts> ownSteps() const = 0;
    // Why the transfer may not start at all; the message to show.
    virtual std::optional<std::string> refusalReason() const { return std::nullopt; }
    virtual void onCancelTimer() {}
    // A transfer starts in mode_, before anything is checked or sent.
    virtual void onStart() {}
    // The command of `step` has gone out whole (its pause or answer is still to come).
    virtual void onCommandWritten(Step /*step*/) {}
    // The first step of the memory phase, channel 0.
    virtual void startChannels() = 0;

    enum class Sent { Written, Nothing, Failed };
    // Enters a step: writes its command, starts the pause timer for a paced step and always the
    // answer timer last.
    Sent sendCommand(Step step);
    // The data phase after the preparation: the progress range of the mode, then the channels, or
    // the bank query straight away when only the menus are transferred.
    void startDataPhase(std::string_view = {});
    // After channel 299: a memory transfer is done, the others go on with the bank query.
    void channelsDone(std::string_view = {});
    // The value the menu counters point at.
    MenuAddress currentMenuAddress() const { return {state_.counter, state_.subItem, state_.entry}; }
    // A value is read or written: it counts on the progress bar and the counters move to the next
    // value of the bank; the bank's end selects Menu B or restores the saved bank.
    void menuValueDone(std::string_view = {});
    void failInvalidRadio();
    void complete(std::string_view = {});

    Document& doc_;
    TransferIo& io_;
    TransferState state_;
    TransferMode mode_;

private:
    const StepFacts& factsOf(Step step) const;
    void follow(const StepFacts& facts, std::string_view answer);
    void finish(TransferResult result);
    void stall(TransferResult result);
    void stopAsCancelled();
    // The answer does not belong to the command sent: nothing of it is stored, the transfer ends.
    void failUnexpectedAnswer();

    // Shared steps.
    std::string restoreBankCommand() const;
    void checkIdentity(std::string_view answer);
    void saveBank(std::string_view answer);
    void startBankA(std::string_view);
    void startBankB(std::string_view);
    void startBank(int bank);
    static const StepFacts kSharedSteps[];

    // The command whose answer is awaited, without its ';': the echo the answer must start with.
    std::string awaitedEcho_;
    TransferResult result_ = TransferResult::Running;
    bool active_ = false;
    bool stalled_ = false;
};

}  // namespace larkspur
