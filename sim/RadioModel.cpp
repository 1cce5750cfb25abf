/*
 * Stands in for the radio behind the serial line. receive gathers bytes into a pending command
 * until ';', and process logs and counts each command, asks execute for the radio's own answer,
 * then bends that answer by the configured faults. execute picks a handler by the command's first
 * two letters. Channel texts live in channels_, menu values in menus_; the menus are refilled from
 * the market defaults on construction and on every setType, which overwrites menu changes made
 * before it.
 */
#include "sim/RadioModel.h"

#include <algorithm>

#include "model/menu/MenuStore.h"
#include "model/radiotype/RadioType.h"

namespace larkspur {

namespace {

// Answers that are to run long are stretched to this many characters after the command name.
constexpr std::size_t kLongAnswerLength = 60;
// For "MR0042" on an empty channel the answer is "MR0042", then this many zeros, then ';'.
constexpr std::size_t kEmptyChannelZeros = 41;

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // An empty prefix matches nothing, which is how a fault string left at "" stays off.
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "nnn" as a channel number, or -1.
int ChannelNumber(std::string_view digits)
{
    // Exactly three digits below kChannels: "042" gives 42, while "300" and "42" give -1.
    if (digits.size() != 3 || !AllDigits(digits))
        return -1;
    const int number = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
    return number < RadioModel::kChannels ? number : -1;
}

// Every address of a bank, in the radio's order.
std::vector<MenuAddress> BankAddresses()
{
    std::vector<MenuAddress> all;
    MenuAddress at;
    // The do-while lists the default-constructed address, where the walk starts, before
    // NextMenuAddress first advances it.
    do
        all.push_back(at);
    while (NextMenuAddress(at, MenuWalkKind::Radio));
    return all;
}

}  // namespace

RadioModel::RadioModel() { loadMenuDefaults(); }

void RadioModel::setType(std::string_view type)
{
    type_ = type;
    loadMenuDefaults();
}

void RadioModel::loadMenuDefaults()
{
    MenuStore defaults;
    defaults.LoadMenuDefaults(MarketCode(type_));
    // Every bank address gets a key here; neither menuCommand nor setMenuValue adds keys, so the
    // map's keys are the addresses the radio has.
    for (int bank = 0; bank < kBanks; ++bank)
        for (const MenuAddress& at : BankAddresses())
            menus_[static_cast<std::size_t>(bank)][MenuValueAddress(at)] = defaults.GetMenuValue(bank, at);
}

char RadioModel::scanState(int group) const
{
    return group == 0 || group == 1 ? scanState_[static_cast<std::size_t>(group)] : '0';
}

void RadioModel::setScanState(int group, char state)
{
    if (group == 0 || group == 1)
        scanState_[static_cast<std::size_t>(group)] = state;
}

const std::string& RadioModel::channel(int channel, int side) const
{
    // A static empty string lets an out-of-range request still return a reference.
    static const std::string none;
    if (channel < 0 || channel >= kChannels || (side != 0 && side != 1))
        return none;
    return channels_[static_cast<std::size_t>(channel)][static_cast<std::size_t>(side)];
}

void RadioModel::setChannel(int channel, int side, std::string_view text)
{
    if (channel < 0 || channel >= kChannels || (side != 0 && side != 1))
        return;
    channels_[static_cast<std::size_t>(channel)][static_cast<std::size_t>(side)] =
        text.substr(0, std::min(text.size(), kCommandLimit));
}

std::string RadioModel::menuValue(int bank, const MenuAddress& at) const
{
    if (bank != 0 && bank != 1)
        return {};
    const auto& values = menus_[static_cast<std::size_t>(bank)];
    const auto found = values.find(MenuValueAddress(at));
    return found == values.end() ? std::string() : found->second;
}

void RadioModel::setMenuValue(int bank, const MenuAddress& at, std::string_view value)
{
    if (bank != 0 && bank != 1)
        return;
    auto& values = menus_[static_cast<std::size_t>(bank)];
    const auto found = values.find(MenuValueAddress(at));
    if (found != values.end())
        found->second = value;
}

std::vector<std::string> RadioModel::receive(std::string_view bytes)
{
    std::vector<std::string> out;
    // pending_ outlives the call, so a command may arrive split over several calls. Bytes past
    // kCommandLimit are dropped, but the ';' still ends the command. Once hung up, the rest of
    // this chunk and all later bytes are ignored.
    for (char byte : bytes) {
        if (hungUp_)
            break;
        if (byte == '\r' || byte == '\n')
            continue;  // line ends from a terminal are no part of a command
        if (byte != ';') {
            if (pending_.size() < kCommandLimit)
                pending_ += byte;
            continue;
        }
        process(out);
        pending_.clear();
    }
    return out;
}

void RadioModel::process(std::vector<std::string>& out)
{
    const std::string command = pending_ + ';';
    transcript_.push_back(command);
    ++commandCount_;

    std::string answer = execute(pending_);
    // commandCount_ is at least 1 here, so a silentCommand of 0 never silences anything.
    if (commandCount_ == faults_.silentCommand || StartsWith(command, faults_.silentPrefix))
        answer.clear();
    if (!answer.empty() && StartsWith(command, faults_.longAnswerPrefix)) {
        // Pads with zeros before the ';' until 60 characters follow the two-letter name. "ID019;"
        // has a body of 5, so it gets 57 zeros: 62 characters, then ';'.
        const std::size_t body = answer.size() - 1;  // before the ';'
        if (body < 2 + kLongAnswerLength)
            answer.insert(body, 2 + kLongAnswerLength - body, '0');
    }
    // Burst bytes ride in the same transmission as the answer, and only when there is an answer.
    if (!answer.empty() && StartsWith(command, faults_.burstPrefix))
        answer += faults_.burstExtra;
    // This is taken before the noise goes in, so noise alone does not count as an answer for the
    // garbage rule. For an unanswered command the noise is still sent on its own.
    const bool answered = !answer.empty();
    if (StartsWith(command, faults_.noisePrefix))
        answer.insert(0, faults_.noise);
    if (!answer.empty())
        out.push_back(answer);

    // With garbageAfter 0, garbage follows every command left without an answer, silenced ones
    // included. Otherwise it follows only that numbered command, answered or not. The garbage is
    // always its own transmission.
    const bool garbageNow = faults_.garbageAfter == 0 ? !answered : commandCount_ == faults_.garbageAfter;
    if (!faults_.garbage.empty() && garbageNow)
        out.push_back(faults_.garbage);

    // The >= keeps the line down. receive stops at the next byte, even within the same chunk.
    if (faults_.hangUpAfter > 0 && commandCount_ >= faults_.hangUpAfter)
        hungUp_ = true;
}

std::string RadioModel::execute(std::string_view body)
{
    const std::string_view name = body.substr(0, 2);
    const std::string_view rest = body.substr(std::min<std::size_t>(2, body.size()));
    if (body == "ID")
        return "ID" + identity_ + ';';
    if (body == "TY")
        return "TY" + type_ + ';';
    if (body == "SC")
        return std::string("SC") + scanState(bandGroup_) + ';';
    if (name == "SC" && rest.size() == 1) {
        setScanState(bandGroup_, rest[0]);
        return {};
    }
    // These selections, like MW below, do not return. They fall through to the silent end, so no
    // set command is answered.
    if (body == "DC00")
        bandGroup_ = 0;
    if (body == "DC11")
        bandGroup_ = 1;
    if (body == "MF")
        return "MF" + std::to_string(menuBank_) + ';';
    if (body == "MF0" || body == "MF1")
        menuBank_ = body[2] - '0';
    if (name == "MR")
        return answerChannel(rest);
    if (name == "MW")
        writeChannel(rest);
    if (name == "EX")
        return menuCommand(rest);
    return {};  // everything else is taken in silence
}

std::string RadioModel::answerChannel(std::string_view rest) const
{
    // The rest must be exactly a side digit and three channel digits; anything else gets no
    // answer.
    if (rest.size() != 4 || (rest[0] != '0' && rest[0] != '1'))
        return {};
    const int number = ChannelNumber(rest.substr(1));
    if (number < 0)
        return {};
    const int side = rest[0] - '0';
    const std::string& rx = channel(number, 0);
    // Side 1 answers with its transmit text if one is stored, else with the receive text.
    std::string text = side == 1 && !channel(number, 1).empty() ? channel(number, 1) : rx;
    if (text.empty())
        text = std::string(rest) + std::string(kEmptyChannelZeros, '0');
    else
        text[0] = rest[0];  // without a transmit side of its own, the receive text with side digit 1
    return "MR" + text + ';';
}

void RadioModel::writeChannel(std::string_view rest)
{
    // The whole rest, side and channel digits included, is stored as the side's text, cut to
    // kCommandLimit.
    if (rest.size() < 4 || (rest[0] != '0' && rest[0] != '1'))
        return;
    const int channel = ChannelNumber(rest.substr(1, 3));
    if (channel < 0)
        return;
    // A radio that loses a channel's write answers as always: only reading it back shows the loss.
    if (channel == faults_.dropWriteChannel)
        return;
    if (rest[0] == '1') {
        setChannel(channel, 1, rest);
        return;
    }
    // Only zeros after the channel digits, or nothing at all, clears the receive side: "0042000"
    // clears channel 42. A side-0 write always empties side 1, so a transmit side has to be
    // written after its receive side.
    const bool clearing = rest.find_first_not_of('0', 4) == std::string_view::npos;
    setChannel(channel, 0, clearing ? std::string_view() : rest);
    setChannel(channel, 1, {});
}

std::string RadioModel::menuCommand(std::string_view rest)
{
    constexpr std::size_t kAddressLength = 7;
    if (rest.size() < kAddressLength || !AllDigits(rest.substr(0, kAddressLength)))
        return {};
    const std::string address(rest.substr(0, kAddressLength));
    // This works on the bank last chosen with MF0 or MF1. An address that bank lacks gets no
    // answer and stores nothing.
    auto& values = menus_[static_cast<std::size_t>(menuBank_)];
    const auto found = values.find(address);
    if (found == values.end())
        return {};
    // Seven digits alone read the value back; anything longer sets it, without an answer.
    if (rest.size() == kAddressLength)
        return "EX" + address + found->second + ';';
    std::string_view value = rest.substr(kAddressLength);
    // A sub-item value travels as one blank when it is empty.
    if (value == " " && address.substr(3, 2) != "00")
        value = {};
    found->second = value;
    return {};
}

}  // namespace larkspur
