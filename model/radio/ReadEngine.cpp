#include "model/radio/ReadEngine.h"

#include "model/document/Document.h"
#include "model/radio/CommandSet.h"

namespace larkspur {

std::string ReadEngine::CommandFor(int step)
{
    if (IsMenuValueStep(step)) return MenuReadCommand(CurrentMenuAddress());
    switch (step) {
    case 16: return std::string(kBandGroupVuCommand);
    case 15: return std::string(kBandGroupHfCommand);
    case 20:
    case 22: return std::string(kScanStateQuery);
    case 21:
    case 23: return std::string(kScanStopCommand);
    case 25: return ReadChannelCommand(0, state_.Counter);
    case 26: return ReadChannelCommand(1, state_.Counter);
    default: return SharedCommandFor(step);
    }
}

bool ReadEngine::IsPaced(int step) const
{
    switch (step) {
    case 1: case 17: case 2: case 16: case 21: case 15: case 23:
    case 32: case 5: case 18: case 33: case 6: case 19: case 31:
        return true;
    default:
        return false;
    }
}

bool ReadEngine::IgnoresEvent(int step) const
{
    switch (step) {
    case 1: case 2: case 5: case 6: case 31: case 32: case 33:
        return true;
    default:
        return false;
    }
}

std::size_t ReadEngine::DropCountFor(int step) const
{
    if (step == kBankQueryStep) return kDropNothing;
    if (IsMenuValueStep(step)) return kDropMenuAddress;
    return kDropCommandName;
}

void ReadEngine::OnAnswer(const std::string& answer)
{
    if (TakeSharedAnswer(answer)) return;
    if (IsMenuValueStep(state_.CurrentStep)) {
        doc_.menus.SetMenuValue(state_.Bank, state_.Counter, state_.Entry, state_.SubItem, answer);
        MenuValueDone();
        return;
    }
    switch (state_.CurrentStep) {
    case kTypeStep:
        doc_.SetRadioType(answer);  // the document keeps at most four characters
        SendCommand(16);
        return;
    case 20:
        SendCommand(answer == "0" ? 15 : 21);
        return;
    case 22:
        if (answer == "0")
            StartDataPhase();
        else
            SendCommand(23);
        return;
    case 25:
        if (IsEmptyChannel(answer)) {
            io_.AdvanceProgress(2);
            NextChannel();
            return;
        }
        doc_.channels.SetRecord(state_.Counter, ChannelSide::Receive, answer);
        io_.AdvanceProgress(1);
        SendCommand(26);
        return;
    case 26:
        if (IsSplitChannel(answer, doc_.channels.GetField(state_.Counter, ChannelField::RxRecord), state_.Counter))
            doc_.channels.SetRecord(state_.Counter, ChannelSide::Transmit, answer);
        io_.AdvanceProgress(1);
        NextChannel();
        return;
    default:
        // An answer during a pause: dropped, the pause goes on.
        return;
    }
}

void ReadEngine::OnPauseEnd()
{
    if (TakeSharedPauseEnd()) return;
    switch (state_.CurrentStep) {
    case 16: SendCommand(20); return;
    case 21: SendCommand(15); return;
    case 15: SendCommand(22); return;
    case 23: StartDataPhase(); return;
    default: Finish(TransferResult::Completed); return;  // no step without answer is left
    }
}

void ReadEngine::OnCancelTimer()
{
    io_.RefreshAfterCancel();
}

void ReadEngine::StartChannels()
{
    doc_.channels.ClearAllChannels();
    SendCommand(25);
}

void ReadEngine::NextChannel()
{
    ++state_.Counter;
    if (state_.Counter < kChannelCount) {
        SendCommand(25);
        return;
    }
    ChannelsDone();
}

}  // namespace larkspur
