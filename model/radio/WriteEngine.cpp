/*
 * Writes the document into the radio as a chain of steps, which TransferEngine runs from the
 * kSteps table: the type query and its check, the preparation commands, then the channels and then
 * the menu values, as the mode selects. Each channel may first take a band-group command, then its
 * receive side or the clearing command, then its transmit side. The channel walk shares
 * state_.counter and state_.bandGroup across these methods. onCommandWritten records in reach_
 * what went out whole, for WriteStop to report. onStart must run before startChannels, because
 * startChannels reads the firstChannel that onStart puts into reach_.
 */
#include "model/radio/WriteEngine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "model/document/Document.h"
#include "model/memory/DecimalField.h"
#include "model/menu/MenuWalk.h"
#include "model/radio/CommandSet.h"

namespace larkspur {

namespace {

// Each range is half-open, so neighbours such as 200–300 MHz and 300–420 MHz neither overlap nor
// leave a gap at 300 MHz.
struct HzRange {
    std::int64_t from;  // included
    std::int64_t to;    // excluded
};

// The receive ranges written in band group 0 ("DC11;").
constexpr std::array<HzRange, 5> kBandGroupZeroRanges{{
    {118'000'000, 142'000'000},
    {152'000'000, 174'000'000},
    {200'000'000, 300'000'000},
    {300'000'000, 420'000'000},
    {450'000'000, 512'000'000},
}};

// The number is zero-padded to three digits, so channel 7 reads "Channel 007 holds …"; the whole
// sentence is about 52 characters and fits the 64-byte buffer.
std::string ChannelRefusal(int channel)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "Channel %03d holds a character the radio cannot take.", channel);
    return text.data();
}

std::string MenuRefusal(int bank, const MenuAddress& at)
{
    return MenuValueName(bank, at) + " holds a character the radio cannot take.";
}

}  // namespace

// The answer is true when the frequency lies in none of the ranges. For example, 160 MHz lies in
// 152–174 MHz and gives false (group 0), while 145 MHz lies between 142 and 152 MHz and gives true
// (group 1).
bool NeedsBandGroupOne(std::string_view frequencyField)
{
    const std::int64_t hz = LeadingDecimalValue(frequencyField);
    for (const HzRange& range : kBandGroupZeroRanges)
        if (hz >= range.from && hz < range.to)
            return false;
    return true;
}

// Channels are checked first, in Memory and All modes, and then menus, in Menu and All modes,
// matching the order the write sends them; the first record or value that has no command ends the
// search.
std::optional<std::string> FindUnsendableText(const Document& document, TransferMode mode)
{
    if (mode != TransferMode::Menu) {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            const std::string receive = document.channels.GetField(channel, ChannelField::RxRecord);
            if (receive.empty())
                continue;  // sent as the clearing command, whatever the transmit side holds
            // A channel with a receive record is refused if either side has no command.
            if (!WriteChannelCommand(receive) ||
                !WriteChannelCommand(document.channels.GetField(channel, ChannelField::TxRecord)))
                return ChannelRefusal(channel);
        }
    }
    if (mode != TransferMode::Memory) {
        for (int bank = 0; bank < 2; ++bank) {
            MenuAddress at;
            // The do-while checks the starting address before the walk advances, so every address
            // of the radio walk is covered, first one included.
            do {
                const std::string value = document.menus.GetMenuValue(bank, at);
                if (!MenuSetCommand(at, value))
                    return MenuRefusal(bank, at);
            } while (NextMenuAddress(at, MenuWalkKind::Radio));
        }
    }
    return std::nullopt;
}

// The write's own steps: after the type, the radio is prepared (sub band, both band groups with the
// scan stopped, the transmit VFO); then each channel side and each menu value, every one a set command
// followed by a pause, with a band-group command before a channel that needs the other group.
// clang-format off
const WriteEngine::StepFacts WriteEngine::kSteps[] = {
    // step                   command              builder                                      waits for     events           next                     action                               pause
    {Step::kTypeQuery,        kTypeQuery,          nullptr,                                     Wait::Answer, Events::Heard,   Step::kNone,             Act(&WriteEngine::checkType)},
    // The long pause after "SB1;" lasts until the next band-group command sets it back, even into
    // the next write when this one is stopped in between.
    {Step::kSubBand,          kSubBandCommand,     nullptr,                                     Wait::Pause,  Events::Heard,   Step::kFirstBandGroupVu, nullptr,                             kLongPauseMs},
    {Step::kFirstBandGroupVu, kBandGroupVuCommand, nullptr,                                     Wait::Pause,  Events::Heard,   Step::kScanStopVfoVu,    nullptr,                             kPauseMs},
    {Step::kScanStopVfoVu,    kScanStopVfoCommand, nullptr,                                     Wait::Pause,  Events::Heard,   Step::kFirstBandGroupHf, Act(&WriteEngine::noteBandGroupHf)},
    {Step::kFirstBandGroupHf, kBandGroupHfCommand, nullptr,                                     Wait::Pause,  Events::Heard,   Step::kScanStopVfoHf,    nullptr},
    {Step::kScanStopVfoHf,    kScanStopVfoCommand, nullptr,                                     Wait::Pause,  Events::Heard,   Step::kTransmitVfo,      nullptr},
    {Step::kTransmitVfo,      kTransmitVfoCommand, nullptr,                                     Wait::Pause,  Events::Heard,   Step::kNone,             Act(&WriteEngine::startDataPhase)},
    {Step::kBandGroupHf,      kBandGroupHfCommand, nullptr,                                     Wait::Pause,  Events::Heard,   Step::kNone,             Act(&WriteEngine::enterBandGroupHf)},
    {Step::kBandGroupVu,      kBandGroupVuCommand, nullptr,                                     Wait::Pause,  Events::Heard,   Step::kNone,             Act(&WriteEngine::enterBandGroupVu)},
    {Step::kReceiveSide,      {},                  Builder(&WriteEngine::receiveSideCommand),   Wait::Pause,  Events::Ignored, Step::kNone,             Act(&WriteEngine::receiveSideDone)},
    {Step::kChannelCleared,   {},                  Builder(&WriteEngine::clearChannelCommand),  Wait::Pause,  Events::Heard,   Step::kNone,             Act(&WriteEngine::channelCleared)},
    // An empty transmit side sends nothing and takes no pause.
    {Step::kTransmitSide,     {},                  Builder(&WriteEngine::transmitSideCommand),  Wait::Pause,  Events::Ignored, Step::kNone,             Act(&WriteEngine::transmitSideDone)},
    {Step::kLastBandGroupHf,  kBandGroupHfCommand, nullptr,                                     Wait::Pause,  Events::Heard,   Step::kNone,             Act(&WriteEngine::channelsDone)},
    {Step::kMenuValue,        {},                  Builder(&WriteEngine::menuValueCommand),     Wait::Pause,  Events::Ignored, Step::kNone,             Act(&WriteEngine::menuValueDone)},
};
// clang-format on

std::span<const TransferEngine::StepFacts> WriteEngine::ownSteps() const { return kSteps; }

std::optional<std::string> WriteEngine::refusalReason() const { return FindUnsendableText(doc_, mode_); }

// This reads the receive record of the channel at state_.counter; a record that
// WriteChannelCommand refuses gives an empty command.
std::string WriteEngine::receiveSideCommand() const
{
    return WriteChannelCommand(doc_.channels.GetField(state_.counter, ChannelField::RxRecord))
        .value_or(std::string());
}

std::string WriteEngine::clearChannelCommand() const { return ClearChannelCommand(state_.counter); }

std::string WriteEngine::transmitSideCommand() const
{
    return WriteChannelCommand(doc_.channels.GetField(state_.counter, ChannelField::TxRecord))
        .value_or(std::string());
}

// The address comes from the base engine's menu walk, and the bank from state_.bank.
std::string WriteEngine::menuValueCommand() const
{
    const MenuAddress at = currentMenuAddress();
    const std::string value = doc_.menus.GetMenuValue(state_.bank, at);
    return MenuSetCommand(at, value).value_or(std::string());
}

// Only the family prefix is compared. A radio answering "602" to a document typed "600" matches on
// "60" and goes on to the sub-band step, which the table chains through the preparation. "682"
// against "600" fails.
void WriteEngine::checkType(std::string_view answer)
{
    // Radios of one family share the first two characters of the type code.
    if (answer.substr(0, 2) == doc_.RadioType().substr(0, 2))
        sendCommand(Step::kSubBand);
    else
        failInvalidRadio();
}

// The preparation ends by selecting the HF band group, so bandGroup is set to 1 here; the first
// checkBandGroup then compares against the group the radio is in.
void WriteEngine::noteBandGroupHf(std::string_view) { state_.bandGroup = 1; }

// After the band-group command, the channel is sent without a second check, since the group now
// matches.
void WriteEngine::enterBandGroupHf(std::string_view)
{
    state_.bandGroup = 1;
    sendChannel();
}

void WriteEngine::enterBandGroupVu(std::string_view)
{
    state_.bandGroup = 0;
    sendChannel();
}

// Progress counts one unit per side, so two per channel. When the transmit step sends nothing, its
// unit is counted here and the next channel starts at once, without the transmit step's pause.
void WriteEngine::receiveSideDone(std::string_view)
{
    io_.advanceProgress(1);
    if (sendCommand(Step::kTransmitSide) != Sent::Nothing)
        return;
    io_.advanceProgress(1);
    nextChannel();
}

void WriteEngine::transmitSideDone(std::string_view)
{
    io_.advanceProgress(1);
    nextChannel();
}

// Both sides' units are counted at once, because a cleared channel has only one command.
void WriteEngine::channelCleared(std::string_view)
{
    // The next channel follows at once, without a band-group check.
    io_.advanceProgress(2);
    ++state_.counter;
    // After the last channel, the HF band group is selected once more before channelsDone runs.
    if (state_.counter < kChannelCount)
        sendChannel();
    else
        sendCommand(Step::kLastBandGroupHf);
}

void WriteEngine::onStart()
{
    // The first channel is clamped into range, so -5 gives 0 and a number past the end gives the
    // last channel. Menu writes always start at 0.
    const int first = mode_ == TransferMode::Menu ? 0 : std::clamp(pendingFirstChannel_, 0, kChannelCount - 1);
    // Resetting the pending value makes setFirstChannel hold for this one start only.
    pendingFirstChannel_ = 0;
    // nextChannel starts equal to first, so a write stopped before any channel reports that
    // channel as the one not yet sent.
    reach_ = WriteReach{.mode = mode_, .firstChannel = first, .nextChannel = first};
}

void WriteEngine::onCommandWritten(Step step)
{
    switch (step) {
    // A receive side with no transmit side completes the channel. Otherwise the channel stays
    // pending, with only its receive side written.
    case Step::kReceiveSide:
        reach_.anythingSent = true;
        // A channel without a transmit side is whole with its receive side.
        if (doc_.channels.GetField(state_.counter, ChannelField::TxRecord).empty())
            reach_.nextChannel = state_.counter + 1;
        else
            reach_.receiveSideOnly = true;
        break;
    // The transmit side or the clearing command completes the channel and ends any receive-only
    // state.
    case Step::kTransmitSide:
    case Step::kChannelCleared:
        reach_.anythingSent = true;
        reach_.nextChannel = state_.counter + 1;
        reach_.receiveSideOnly = false;
        break;
    case Step::kMenuValue:
        reach_.anythingSent = true;
        ++reach_.menuValuesSent;
        break;
    default: break;
    }
}

void WriteEngine::startChannels()
{
    // The channels before the first one count as written on the progress bar.
    state_.counter = reach_.firstChannel;
    // Each skipped channel stands for two units, so starting at 150 advances the bar by 300 at
    // once.
    io_.advanceProgress(2 * reach_.firstChannel);
    checkBandGroup();
}

// If the needed group differs, the band-group step is sent first; its action records the new group
// and then sends the channel.
void WriteEngine::checkBandGroup()
{
    const int needed =
        NeedsBandGroupOne(doc_.channels.GetField(state_.counter, ChannelField::Frequency)) ? 1 : 0;
    if (needed == state_.bandGroup)
        sendChannel();
    else
        sendCommand(state_.bandGroup == 1 ? Step::kBandGroupVu : Step::kBandGroupHf);
}

void WriteEngine::sendChannel()
{
    const bool cleared = doc_.channels.GetField(state_.counter, ChannelField::RxRecord).empty();
    sendCommand(cleared ? Step::kChannelCleared : Step::kReceiveSide);
}

// Unlike channelCleared, this path checks the band group before each following channel.
void WriteEngine::nextChannel()
{
    ++state_.counter;
    if (state_.counter < kChannelCount)
        checkBandGroup();
    else
        sendCommand(Step::kLastBandGroupHf);
}

}  // namespace larkspur
