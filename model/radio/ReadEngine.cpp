/*
 * Drives the read through a table of steps. Each row gives the command or the method that builds
 * it, what to wait for, the next step and the method that handles the answer. A step whose next is
 * kNone leaves the choice to its handler, which calls sendCommand itself. This is how the
 * scan-state queries skip their stop command and how the channel loop runs. The loop walks
 * state_.counter upward over receive and transmit queries, then hands over to channelsDone.
 */
#include "model/radio/ReadEngine.h"

#include <iterator>

#include "model/document/Document.h"
#include "model/radio/CommandSet.h"

namespace larkspur {

// The read's own steps: after the type, the scan of each band group is stopped; then the channels
// side by side and the menu values one by one, each an answered query.
// clang-format off
const ReadEngine::StepFacts ReadEngine::kSteps[] = {
    // step                 command              builder                                 waits for              events         next                 action                              pause  answer check
    {Step::kTypeQuery,      kTypeQuery,          nullptr,                                Wait::Answer,          Events::Heard, Step::kBandGroupVu,  Act(&ReadEngine::storeType)},
    {Step::kBandGroupVu,    kBandGroupVuCommand, nullptr,                                Wait::Pause,           Events::Heard, Step::kScanQueryVu,  nullptr},
    {Step::kScanQueryVu,    kScanStateQuery,     nullptr,                                Wait::Answer,          Events::Heard, Step::kNone,         Act(&ReadEngine::afterScanQueryVu)},
    {Step::kScanStopVu,     kScanStopCommand,    nullptr,                                Wait::Pause,           Events::Heard, Step::kBandGroupHf,  nullptr},
    {Step::kBandGroupHf,    kBandGroupHfCommand, nullptr,                                Wait::Pause,           Events::Heard, Step::kScanQueryHf,  nullptr},
    {Step::kScanQueryHf,    kScanStateQuery,     nullptr,                                Wait::Answer,          Events::Heard, Step::kNone,         Act(&ReadEngine::afterScanQueryHf)},
    {Step::kScanStopHf,     kScanStopCommand,    nullptr,                                Wait::Pause,           Events::Heard, Step::kNone,         Act(&ReadEngine::startDataPhase)},
    {Step::kReceiveSide,    {},                  Builder(&ReadEngine::receiveSideCommand),  Wait::Answer,          Events::Heard, Step::kNone,         Act(&ReadEngine::storeReceiveSide),  0,     &IsWellFormedChannelAnswer},
    {Step::kTransmitSide,   {},                  Builder(&ReadEngine::transmitSideCommand), Wait::Answer,          Events::Heard, Step::kNone,         Act(&ReadEngine::storeTransmitSide), 0,     &IsWellFormedChannelAnswer},
    {Step::kMenuValue,      {},                  Builder(&ReadEngine::menuValueCommand),    Wait::AddressedAnswer, Events::Heard, Step::kNone,         Act(&ReadEngine::storeMenuValue)},
};
// clang-format on

std::span<const TransferEngine::StepFacts> ReadEngine::ownSteps() const { return kSteps; }

std::string ReadEngine::receiveSideCommand() const { return ReadChannelCommand(0, state_.counter); }

std::string ReadEngine::transmitSideCommand() const { return ReadChannelCommand(1, state_.counter); }

std::string ReadEngine::menuValueCommand() const { return MenuReadCommand(currentMenuAddress()); }

void ReadEngine::storeType(std::string_view answer)
{
    doc_.SetRadioType(answer);  // the document keeps at most four characters
}

void ReadEngine::afterScanQueryVu(std::string_view answer)
{
    // A VU scan state of "0" needs no stop, so the HF group is selected straight away.
    sendCommand(answer == "0" ? Step::kBandGroupHf : Step::kScanStopVu);
}

void ReadEngine::afterScanQueryHf(std::string_view answer)
{
    if (answer == "0")
        startDataPhase();
    else
        sendCommand(Step::kScanStopHf);
}

void ReadEngine::storeReceiveSide(std::string_view answer)
{
    // An empty channel skips its transmit query. Progress therefore moves by 2 here and by 1 twice
    // otherwise, so each channel counts two units.
    if (IsEmptyChannel(answer)) {
        io_.advanceProgress(2);
        nextChannel();
        return;
    }
    doc_.channels.SetRecord(state_.counter, ChannelSide::Receive, answer);
    io_.advanceProgress(1);
    sendCommand(Step::kTransmitSide);
}

void ReadEngine::storeTransmitSide(std::string_view answer)
{
    // The transmit side is stored only when it differs from the receive record past the first four
    // characters, or for channels from 290 on. The progress step and the next channel follow
    // either way.
    if (IsSplitChannel(answer, doc_.channels.GetField(state_.counter, ChannelField::RxRecord),
                       state_.counter))
        doc_.channels.SetRecord(state_.counter, ChannelSide::Transmit, answer);
    io_.advanceProgress(1);
    nextChannel();
}

void ReadEngine::storeMenuValue(std::string_view answer)
{
    // The address comes from the engine's walking state, with the menu number held in counter.
    doc_.menus.SetMenuValue(state_.bank,
                            MenuAddress{.menu = state_.counter, .sub = state_.subItem, .entry = state_.entry},
                            answer);
    menuValueDone();
}

void ReadEngine::onCancelTimer() { io_.refreshAfterCancel(); }

void ReadEngine::startChannels()
{
    // Empty channels are never stored, so the document is emptied first; otherwise it would keep
    // records from before the read for channels now empty on the radio.
    doc_.channels.ClearAllChannels();
    sendCommand(Step::kReceiveSide);
}

void ReadEngine::nextChannel()
{
    ++state_.counter;
    if (state_.counter < kChannelCount) {
        sendCommand(Step::kReceiveSide);
        return;
    }
    channelsDone();
}

}  // namespace larkspur
