#include "model/radio/TransferEngine.h"

#include "model/document/Document.h"
#include "model/radio/CommandSet.h"

namespace larkspur {

namespace {

// The saved bank selection is the three characters "MF0" or "MF1".
constexpr std::size_t kSavedBankLength = 3;

}  // namespace

TransferEngine::TransferEngine(Document& document, TransferIo& io)
    : doc_(document), io_(io), mode_(TransferMode::All)
{
}

void TransferEngine::FormShow()
{
    active_ = true;
    stalled_ = false;
    result_ = TransferResult::Running;
    mode_ = doc_.transferMode;
    io_.SetProgressPosition(0);
    if (const auto reason = RefusalReason()) {
        io_.ShowError(*reason);
        Finish(TransferResult::Refused);
        return;
    }
    if (!io_.CheckCommportValid()) {
        io_.ShowError(kPortInvalidMessage);
        Stall(TransferResult::PortInvalid);
        return;
    }
    if (const auto error = io_.OpenCommport()) {
        // The port passed the check but would not open: nothing is sent, it ends as a time-out does.
        io_.ShowError(*error);
        Finish(TransferResult::CommError);
        return;
    }
    state_.CancelRequested = false;
    SendCommand(1);
}

void TransferEngine::Button1Click()
{
    if (!active_) return;
    io_.StopAnswerTimer();
    state_.CancelRequested = true;
    io_.StartCancelTimer();
}

void TransferEngine::Timer1Timer()
{
    if (!active_ || stalled_) return;
    io_.StopAnswerTimer();
    io_.ShowError(kTimeoutMessage);
    Finish(TransferResult::TimedOut);
}

void TransferEngine::Timer2Timer()
{
    if (!active_ || stalled_) return;
    io_.StopPauseTimer();
    io_.StopAnswerTimer();
    if (state_.CancelRequested) state_.CurrentStep = kCancelledStep;
    // Whatever arrived during the pause is stray; it is dropped before the next command goes out,
    // never after, so an answer that comes back at once is not lost with it.
    io_.DiscardInput();
    if (state_.CurrentStep == kCancelledStep) {
        Finish(TransferResult::Cancelled);
        return;
    }
    OnPauseEnd();
}

void TransferEngine::Timer3Timer()
{
    if (!active_) return;
    io_.StopCancelTimer();
    io_.CloseCommport();
    OnCancelTimer();
    Finish(result_ == TransferResult::Running ? TransferResult::Cancelled : result_);
}

void TransferEngine::KComm1CommEvent()
{
    if (!active_ || stalled_) return;
    if (IgnoresEvent(state_.CurrentStep)) return;
    const std::string received = io_.InputQueue();
    // An event whose bytes a timer has discarded since (or that finds only the start of the next
    // answer) carries no answer: the next ';' raises another event.
    if (received.find(';') == std::string::npos) return;
    io_.StopAnswerTimer();
    if (state_.CancelRequested) state_.CurrentStep = kCancelledStep;
    AnswerAssembler answer(DropCountFor(state_.CurrentStep));
    answer.Feed(received);
    io_.DiscardInput();
    if (state_.CurrentStep == kCancelledStep) {
        Finish(TransferResult::Cancelled);
        return;
    }
    OnAnswer(answer.Text());
}

TransferEngine::Sent TransferEngine::SendCommand(int step)
{
    state_.CurrentStep = step;
    const std::string command = CommandFor(step);
    if (command.empty()) return Sent::Nothing;
    const int entered = state_.CurrentStep;  // CommandFor may have turned the step into another
    if (const auto interval = PauseIntervalFor(entered)) io_.SetPauseInterval(*interval);
    if (const auto error = io_.WriteData(command)) {
        // No timer runs after a failed write: the window waits for Cancel.
        io_.ShowError(*error);
        Stall(TransferResult::CommError);
        return Sent::Failed;
    }
    if (IsPaced(entered)) io_.StartPauseTimer();
    io_.StartAnswerTimer();
    return Sent::Written;
}

std::string TransferEngine::SharedCommandFor(int step) const
{
    switch (step) {
    case 1:
    case 5:
    case 6: return std::string(kTransceiverControlCommand);
    case 17:
    case 18:
    case 19: return std::string(kPresetBurst);
    case 2: return std::string(kAutoInformationOffCommand);
    case kIdentityStep: return std::string(kIdentityQuery);
    case kTypeStep: return std::string(kTypeQuery);
    case kBankQueryStep: return std::string(kMenuBankQuery);
    case kSelectBankAStep: return MenuBankSelectCommand(0);
    case kSelectBankBStep: return MenuBankSelectCommand(1);
    // A saved selection that cannot go back onto the line is not sent.
    case kRestoreBankStep: return RestoreMenuBankCommand(state_.SavedBank).value_or(std::string());
    default: return {};
    }
}

bool TransferEngine::TakeSharedAnswer(const std::string& answer)
{
    switch (state_.CurrentStep) {
    case kIdentityStep:
        if (answer == kRadioIdentity)
            SendCommand(kTypeStep);
        else
            FailInvalidRadio();
        return true;
    case kBankQueryStep:
        state_.SavedBank = answer.substr(0, kSavedBankLength);
        SendCommand(kSelectBankAStep);
        return true;
    default:
        return false;
    }
}

bool TransferEngine::TakeSharedPauseEnd()
{
    switch (state_.CurrentStep) {
    case 1: SendCommand(17); return true;
    case 17: SendCommand(2); return true;
    case 2: SendCommand(kIdentityStep); return true;
    case kSelectBankAStep: SendCommand(5); return true;
    case 5: SendCommand(18); return true;
    case 18: StartBank(0); return true;
    case kSelectBankBStep: SendCommand(6); return true;
    case 6: SendCommand(19); return true;
    case 19: StartBank(1); return true;
    case kRestoreBankStep: Finish(TransferResult::Completed); return true;
    default: return false;
    }
}

void TransferEngine::StartDataPhase()
{
    state_.Counter = 0;
    switch (mode_) {
    case TransferMode::Menu:
        io_.SetProgressRange(kProgressMenu);
        SendCommand(kBankQueryStep);
        return;
    case TransferMode::Memory:
        io_.SetProgressRange(kProgressMemory);
        break;
    case TransferMode::All:
        io_.SetProgressRange(kProgressAll);
        break;
    }
    StartChannels();
}

void TransferEngine::ChannelsDone()
{
    if (mode_ == TransferMode::Memory)
        Finish(TransferResult::Completed);
    else
        SendCommand(kBankQueryStep);
}

void TransferEngine::NextMenuItem()
{
    switch (MenuShapeOf(state_.Counter)) {
    case MenuShape::Single: SendCommand(kSingleMenuStep); return;
    case MenuShape::TwoSubItems: SendCommand(kTwoSubItemStep); return;
    case MenuShape::FiveSubItems: SendCommand(kFiveSubItemStep); return;
    case MenuShape::SixSubItems: SendCommand(kSixSubItemStep); return;
    case MenuShape::DtmfMemory: SendCommand(kDtmfMemoryStep); return;
    }
}

void TransferEngine::StartBank(int bank)
{
    state_.Bank = bank;
    state_.Counter = 0;
    state_.SubItem = 0;
    state_.Entry = 0;
    NextMenuItem();
}

void TransferEngine::MenuValueDone()
{
    io_.AdvanceProgress(1);
    MenuAddress at = CurrentMenuAddress();
    if (NextMenuAddress(at, MenuWalkKind::Radio)) {
        state_.Counter = at.menu;
        state_.SubItem = at.sub;
        state_.Entry = at.entry;
        NextMenuItem();
        return;
    }
    if (state_.Bank == 0) {
        SendCommand(kSelectBankBStep);
        return;
    }
    // Without a saved selection to send back, the read or write is done.
    if (SendCommand(kRestoreBankStep) == Sent::Nothing) Finish(TransferResult::Completed);
}

void TransferEngine::FailInvalidRadio()
{
    io_.ShowError(kInvalidRadioMessage);
    Finish(TransferResult::InvalidRadio);
}

void TransferEngine::Finish(TransferResult result)
{
    io_.StopAnswerTimer();
    io_.StopPauseTimer();
    io_.StopCancelTimer();
    io_.CloseCommport();
    active_ = false;
    stalled_ = false;
    result_ = result;
    io_.CloseWindow(result);
}

void TransferEngine::Stall(TransferResult result)
{
    stalled_ = true;
    result_ = result;
}

}  // namespace larkspur
