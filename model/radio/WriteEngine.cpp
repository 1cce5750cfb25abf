#include "model/radio/WriteEngine.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "model/document/Document.h"
#include "model/menu/MenuWalk.h"
#include "model/radio/CommandSet.h"

namespace larkspur {

namespace {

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

// The frequency field as a decimal number: its leading digits, at most 11 of them.
std::int64_t FrequencyHz(std::string_view field)
{
    std::int64_t hz = 0;
    for (std::size_t i = 0; i < field.size() && i < 11; ++i) {
        const char c = field[i];
        if (c < '0' || c > '9') break;
        hz = hz * 10 + (c - '0');
    }
    return hz;
}

std::string ChannelRefusal(int channel)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "Channel %03d holds a character the radio cannot take.", channel);
    return text.data();
}

// "Menu A 07", "Menu B 28C", "Menu A 45A": how the menu page names a value.
std::string MenuRefusal(int bank, const MenuAddress& at)
{
    std::string name = bank == 0 ? "Menu A " : "Menu B ";
    std::array<char, 8> number{};
    std::snprintf(number.data(), number.size(), "%02d", at.menu);
    name += number.data();
    if (MenuShapeOf(at.menu) != MenuShape::Single) name += static_cast<char>('A' + at.sub);
    return name + " holds a character the radio cannot take.";
}

constexpr int kSubBandStep = 8;
constexpr int kFirstBandGroupStep = 9;
constexpr int kBandGroupOneStep = 15;
constexpr int kBandGroupZeroStep = 16;
constexpr int kReceiveSideStep = 25;
constexpr int kTransmitSideStep = 26;
constexpr int kLastBandGroupStep = 14;

}  // namespace

bool NeedsBandGroupOne(std::string_view frequencyField)
{
    const std::int64_t hz = FrequencyHz(frequencyField);
    for (const HzRange& range : kBandGroupZeroRanges)
        if (hz >= range.from && hz < range.to) return false;
    return true;
}

std::optional<std::string> FindUnsendableText(const Document& document, TransferMode mode)
{
    if (mode != TransferMode::Menu) {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            const std::string receive = document.channels.GetField(channel, ChannelField::RxRecord);
            if (receive.empty()) continue;  // sent as the clearing command, whatever the transmit side holds
            if (!WriteChannelCommand(receive) ||
                !WriteChannelCommand(document.channels.GetField(channel, ChannelField::TxRecord)))
                return ChannelRefusal(channel);
        }
    }
    if (mode != TransferMode::Memory) {
        for (int bank = 0; bank < 2; ++bank) {
            MenuAddress at;
            do {
                const std::string value = document.menus.GetMenuValue(bank, at.menu, at.entry, at.sub);
                if (!MenuSetCommand(at, value)) return MenuRefusal(bank, at);
            } while (NextMenuAddress(at, MenuWalkKind::Radio));
        }
    }
    return std::nullopt;
}

std::optional<std::string> WriteEngine::RefusalReason() const
{
    return FindUnsendableText(doc_, mode_);
}

std::string WriteEngine::CommandFor(int step)
{
    if (IsMenuValueStep(step)) {
        const MenuAddress at = CurrentMenuAddress();
        const std::string value = doc_.menus.GetMenuValue(state_.Bank, at.menu, at.entry, at.sub);
        return MenuSetCommand(at, value).value_or(std::string());
    }
    switch (step) {
    case kSubBandStep: return std::string(kSubBandCommand);
    case kFirstBandGroupStep:
    case kBandGroupZeroStep: return std::string(kBandGroupVuCommand);
    case 10:
    case 12: return std::string(kScanStopVfoCommand);
    case 11:
    case kBandGroupOneStep:
    case kLastBandGroupStep: return std::string(kBandGroupHfCommand);
    case 13: return std::string(kTransmitVfoCommand);
    case kReceiveSideStep: {
        const std::string receive = doc_.channels.GetField(state_.Counter, ChannelField::RxRecord);
        if (receive.empty()) {
            state_.CurrentStep = kChannelClearedStep;
            return ClearChannelCommand(state_.Counter);
        }
        return WriteChannelCommand(receive).value_or(std::string());
    }
    case kTransmitSideStep:
        return WriteChannelCommand(doc_.channels.GetField(state_.Counter, ChannelField::TxRecord))
            .value_or(std::string());
    default: return SharedCommandFor(step);
    }
}

bool WriteEngine::IsPaced(int step) const
{
    return step != kIdentityStep && step != kTypeStep && step != kBankQueryStep;
}

std::optional<int> WriteEngine::PauseIntervalFor(int step) const
{
    // The long pause after "SB1;" lasts until the next band-group command sets it back, even into
    // the next write when this one is stopped in between.
    if (step == kSubBandStep) return kLongPauseMs;
    if (step == kFirstBandGroupStep) return kPauseMs;
    return std::nullopt;
}

bool WriteEngine::IgnoresEvent(int step) const
{
    switch (step) {
    case 1: case 2: case 5: case 6: case kReceiveSideStep: case kTransmitSideStep:
        return true;
    default:
        return step >= 31 && step <= kDtmfMemoryStep;
    }
}

std::size_t WriteEngine::DropCountFor(int step) const
{
    return step == kBankQueryStep ? kDropNothing : kDropCommandName;
}

void WriteEngine::OnAnswer(const std::string& answer)
{
    if (TakeSharedAnswer(answer)) return;
    switch (state_.CurrentStep) {
    case kTypeStep:
        // Radios of one family share the first two characters of the type code.
        if (answer.substr(0, 2) == doc_.RadioType().substr(0, 2))
            SendCommand(kSubBandStep);
        else
            FailInvalidRadio();
        return;
    default:
        // Set commands have no answers; anything else heard during a pause is dropped.
        return;
    }
}

void WriteEngine::OnPauseEnd()
{
    if (TakeSharedPauseEnd()) return;
    if (IsMenuValueStep(state_.CurrentStep)) {
        MenuValueDone();
        return;
    }
    switch (state_.CurrentStep) {
    case kSubBandStep: SendCommand(kFirstBandGroupStep); return;
    case kFirstBandGroupStep: SendCommand(10); return;
    case 10:
        state_.BandGroup = 1;
        SendCommand(11);
        return;
    case 11: SendCommand(12); return;
    case 12: SendCommand(13); return;
    case 13: StartDataPhase(); return;
    case kBandGroupOneStep:
        state_.BandGroup = 1;
        SendCommand(kReceiveSideStep);
        return;
    case kBandGroupZeroStep:
        state_.BandGroup = 0;
        SendCommand(kReceiveSideStep);
        return;
    case kReceiveSideStep:
        io_.AdvanceProgress(1);
        TransmitSide();
        return;
    case kChannelClearedStep:
        AfterChannelClear();
        return;
    case kTransmitSideStep:
        io_.AdvanceProgress(1);
        NextChannel();
        return;
    case kLastBandGroupStep: ChannelsDone(); return;
    default: Finish(TransferResult::Completed); return;  // no step without answer is left
    }
}

void WriteEngine::StartChannels()
{
    CheckBandGroup();
}

void WriteEngine::CheckBandGroup()
{
    const int needed = NeedsBandGroupOne(doc_.channels.GetField(state_.Counter, ChannelField::Frequency)) ? 1 : 0;
    if (needed == state_.BandGroup)
        SendCommand(kReceiveSideStep);
    else
        SendCommand(state_.BandGroup == 1 ? kBandGroupZeroStep : kBandGroupOneStep);
}

void WriteEngine::TransmitSide()
{
    // An empty transmit side sends nothing and takes no pause.
    if (SendCommand(kTransmitSideStep) != Sent::Nothing) return;
    io_.AdvanceProgress(1);
    NextChannel();
}

void WriteEngine::NextChannel()
{
    ++state_.Counter;
    if (state_.Counter < kChannelCount)
        CheckBandGroup();
    else
        SendCommand(kLastBandGroupStep);
}

void WriteEngine::AfterChannelClear()
{
    // The next channel follows at once, without a band-group check.
    io_.AdvanceProgress(2);
    ++state_.Counter;
    if (state_.Counter < kChannelCount)
        SendCommand(kReceiveSideStep);
    else
        SendCommand(kLastBandGroupStep);
}

}  // namespace larkspur
