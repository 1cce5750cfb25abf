#include "model/radio/TransferEngine.h"

#include <algorithm>

#include "model/document/Document.h"
#include "model/radio/CommandSet.h"

namespace larkspur {

namespace {

// The saved bank selection is the three characters "MF0" or "MF1".
constexpr std::size_t kSavedBankLength = 3;

}  // namespace

// The steps both transfers take, alike in each.
// clang-format off
const TransferEngine::StepFacts TransferEngine::kSharedSteps[] = {
    // step                            command                     builder                               waits for          events           next
    {Step::kTransceiverControl,        kTransceiverControlCommand, nullptr,                              Wait::Pause,       Events::Ignored, Step::kPresetBurst,              nullptr},
    {Step::kPresetBurst,               kPresetBurst,               nullptr,                              Wait::Pause,       Events::Heard,   Step::kAutoInformationOff,       nullptr},
    {Step::kAutoInformationOff,        kAutoInformationOffCommand, nullptr,                              Wait::Pause,       Events::Ignored, Step::kIdentityQuery,            nullptr},
    {Step::kIdentityQuery,             kIdentityQuery,             nullptr,                              Wait::Answer,      Events::Heard,   Step::kNone,                     &TransferEngine::checkIdentity},
    {Step::kBankQuery,                 kMenuBankQuery,             nullptr,                              Wait::WholeAnswer, Events::Heard,   Step::kSelectBankA,              &TransferEngine::saveBank},
    {Step::kSelectBankA,               kSelectMenuBankACommand,    nullptr,                              Wait::Pause,       Events::Ignored, Step::kBankATransceiverControl,  nullptr},
    {Step::kBankATransceiverControl,   kTransceiverControlCommand, nullptr,                              Wait::Pause,       Events::Ignored, Step::kBankAPresetBurst,         nullptr},
    {Step::kBankAPresetBurst,          kPresetBurst,               nullptr,                              Wait::Pause,       Events::Heard,   Step::kNone,                     &TransferEngine::startBankA},
    {Step::kSelectBankB,               kSelectMenuBankBCommand,    nullptr,                              Wait::Pause,       Events::Ignored, Step::kBankBTransceiverControl,  nullptr},
    {Step::kBankBTransceiverControl,   kTransceiverControlCommand, nullptr,                              Wait::Pause,       Events::Ignored, Step::kBankBPresetBurst,         nullptr},
    {Step::kBankBPresetBurst,          kPresetBurst,               nullptr,                              Wait::Pause,       Events::Heard,   Step::kNone,                     &TransferEngine::startBankB},
    // A saved selection that cannot go back onto the line is not sent.
    {Step::kRestoreBank,               {},                         &TransferEngine::restoreBankCommand, Wait::Pause,       Events::Ignored, Step::kNone,                     &TransferEngine::complete},
};
// clang-format on

TransferEngine::TransferEngine(Document& document, TransferIo& io)
    : doc_(document), io_(io), mode_(TransferMode::All)
{}

void TransferEngine::start(TransferMode mode)
{
    active_ = true;
    stalled_ = false;
    result_ = TransferResult::Running;
    mode_ = mode;
    onStart();
    io_.setProgressPosition(0);
    if (const auto reason = refusalReason()) {
        io_.showError(*reason);
        finish(TransferResult::Refused);
        return;
    }
    if (!io_.portAvailable()) {
        io_.showError(kPortInvalidMessage);
        stall(TransferResult::PortInvalid);
        return;
    }
    if (const auto error = io_.openPort()) {
        // The port passed the check but would not open: nothing is sent, it ends as a time-out does.
        io_.showError(*error);
        finish(TransferResult::CommError);
        return;
    }
    state_.cancelRequested = false;
    sendCommand(Step::kTransceiverControl);
}

void TransferEngine::cancel()
{
    if (!active_)
        return;
    io_.stopAnswerTimer();
    state_.cancelRequested = true;
    io_.startCancelTimer();
}

void TransferEngine::answerTimedOut()
{
    if (!active_ || stalled_)
        return;
    io_.stopAnswerTimer();
    io_.showError(kTimeoutMessage);
    finish(TransferResult::TimedOut);
}

void TransferEngine::pauseEnded()
{
    if (!active_ || stalled_)
        return;
    io_.stopPauseTimer();
    io_.stopAnswerTimer();
    if (state_.cancelRequested)
        stopAsCancelled();
    // Whatever arrived during the pause is stray; it is dropped before the next command goes out,
    // never after, so an answer that comes back at once is not lost with it.
    io_.discardInput();
    if (state_.step == Step::kCancelled) {
        finish(TransferResult::Cancelled);
        return;
    }
    const StepFacts& facts = factsOf(state_.step);
    if (facts.wait == Wait::Pause)
        follow(facts, {});
    else
        complete();  // no step without answer is left
}

// The step the transfer stood at is kept, so that a cancelled read can say how far it got.
void TransferEngine::stopAsCancelled()
{
    state_.stoppedAt = state_.step;
    state_.step = Step::kCancelled;
}

void TransferEngine::cancelTimerFired()
{
    if (!active_)
        return;
    io_.stopCancelTimer();
    io_.closePort();
    onCancelTimer();
    finish(result_ == TransferResult::Running ? TransferResult::Cancelled : result_);
}

void TransferEngine::answerArrived()
{
    if (!active_ || stalled_)
        return;
    if (factsOf(state_.step).events == Events::Ignored)
        return;
    const std::string received = io_.inputQueue();
    // An event whose bytes a timer has discarded since (or that finds only the start of the next
    // answer) carries no answer: the next ';' raises another event.
    if (received.find(';') == std::string::npos)
        return;
    const StepFacts& facts = factsOf(state_.step);
    EchoedAnswer answer;
    if (facts.wait != Wait::Pause && !state_.cancelRequested) {
        answer = FindEchoedAnswer(received, awaitedEcho_,
                                  facts.wait == Wait::WholeAnswer       ? kDropNothing
                                  : facts.wait == Wait::AddressedAnswer ? kDropMenuAddress
                                                                        : kDropCommandName);
        // The ';' belonged to noise in front of the echo; the answer itself is still coming.
        if (answer.status == EchoedAnswer::Status::Incomplete)
            return;
    }
    io_.stopAnswerTimer();
    io_.discardInput();
    if (state_.cancelRequested) {
        stopAsCancelled();
        finish(TransferResult::Cancelled);
        return;
    }
    // An answer during a pause is dropped; the pause goes on.
    if (facts.wait == Wait::Pause)
        return;
    if (answer.status != EchoedAnswer::Status::Complete || (facts.check && !facts.check(answer.text))) {
        failUnexpectedAnswer();
        return;
    }
    follow(facts, answer.text);
}

const TransferEngine::StepFacts& TransferEngine::factsOf(Step step) const
{
    const auto has = [step](const StepFacts& facts) { return facts.step == step; };
    const std::span<const StepFacts> own = ownSteps();
    if (const auto it = std::find_if(own.begin(), own.end(), has); it != own.end())
        return *it;
    if (const auto it = std::find_if(std::begin(kSharedSteps), std::end(kSharedSteps), has);
        it != std::end(kSharedSteps))
        return *it;
    // Cancelled: no command, and its events are heard.
    static constexpr StepFacts kNoStep{Step::kNone,   {},          nullptr, Wait::Answer,
                                       Events::Heard, Step::kNone, nullptr};
    return kNoStep;
}

void TransferEngine::follow(const StepFacts& facts, std::string_view answer)
{
    if (facts.action)
        (this->*facts.action)(answer);
    if (facts.next != Step::kNone)
        sendCommand(facts.next);
    else if (!facts.action)
        complete();
}

TransferEngine::Sent TransferEngine::sendCommand(Step step)
{
    state_.step = step;
    const StepFacts& facts = factsOf(step);
    const std::string command = facts.build ? (this->*facts.build)() : std::string(facts.command);
    if (command.empty())
        return Sent::Nothing;
    if (facts.pauseMs > 0)
        io_.setPauseInterval(facts.pauseMs);
    if (const auto error = io_.writeData(command)) {
        // No timer runs after a failed write: the window waits for Cancel.
        io_.showError(*error);
        stall(TransferResult::CommError);
        return Sent::Failed;
    }
    onCommandWritten(step);
    if (facts.wait == Wait::Pause)
        io_.startPauseTimer();
    else
        awaitedEcho_ = command.substr(0, command.find(';'));
    io_.startAnswerTimer();
    return Sent::Written;
}

std::string TransferEngine::restoreBankCommand() const
{
    return RestoreMenuBankCommand(state_.savedBank).value_or(std::string());
}

void TransferEngine::checkIdentity(std::string_view answer)
{
    if (answer == kRadioIdentity)
        sendCommand(Step::kTypeQuery);
    else
        failInvalidRadio();
}

void TransferEngine::saveBank(std::string_view answer)
{
    state_.savedBank = std::string(answer.substr(0, kSavedBankLength));
}

void TransferEngine::startBankA(std::string_view) { startBank(0); }
void TransferEngine::startBankB(std::string_view) { startBank(1); }

void TransferEngine::startDataPhase(std::string_view)
{
    state_.counter = 0;
    switch (mode_) {
    case TransferMode::Menu:
        io_.setProgressRange(kProgressMenu);
        sendCommand(Step::kBankQuery);
        return;
    case TransferMode::Memory: io_.setProgressRange(kProgressMemory); break;
    case TransferMode::All: io_.setProgressRange(kProgressAll); break;
    }
    startChannels();
}

void TransferEngine::channelsDone(std::string_view)
{
    if (mode_ == TransferMode::Memory)
        complete();
    else
        sendCommand(Step::kBankQuery);
}

void TransferEngine::startBank(int bank)
{
    state_.bank = bank;
    state_.counter = 0;
    state_.subItem = 0;
    state_.entry = 0;
    sendCommand(Step::kMenuValue);
}

void TransferEngine::menuValueDone(std::string_view)
{
    io_.advanceProgress(1);
    MenuAddress at = currentMenuAddress();
    if (NextMenuAddress(at, MenuWalkKind::Radio)) {
        state_.counter = at.menu;
        state_.subItem = at.sub;
        state_.entry = at.entry;
        sendCommand(Step::kMenuValue);
        return;
    }
    if (state_.bank == 0) {
        sendCommand(Step::kSelectBankB);
        return;
    }
    // Without a saved selection to send back, the read or write is done.
    if (sendCommand(Step::kRestoreBank) == Sent::Nothing)
        complete();
}

void TransferEngine::failInvalidRadio()
{
    io_.showError(kInvalidRadioMessage);
    finish(TransferResult::InvalidRadio);
}

void TransferEngine::failUnexpectedAnswer()
{
    io_.showError(UnexpectedAnswerMessage(awaitedEcho_));
    finish(TransferResult::UnexpectedAnswer);
}

void TransferEngine::complete(std::string_view) { finish(TransferResult::Completed); }

void TransferEngine::finish(TransferResult result)
{
    io_.stopAnswerTimer();
    io_.stopPauseTimer();
    io_.stopCancelTimer();
    io_.closePort();
    active_ = false;
    stalled_ = false;
    result_ = result;
    io_.closeWindow(result);
}

void TransferEngine::stall(TransferResult result)
{
    stalled_ = true;
    result_ = result;
}

}  // namespace larkspur
