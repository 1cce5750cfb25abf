/*
 * Builds the command strings sent to the radio and takes its answers apart. The builders return
 * nullopt for text that could break a command open, and "" when there is nothing to send or the
 * channel or address is out of range. Received bytes go through AnswerAssembler, either directly
 * or after FindEchoedAnswer has cut out one query's part.
 */
#include "model/radio/CommandSet.h"

#include <algorithm>

#include "model/memory/ChannelStore.h"

namespace larkspur {

namespace {

bool IsRadioChannel(int channel) { return channel >= 0 && channel < kRadioChannelCount; }

// Channel numbers always travel as three digits.
std::string ThreeDigits(int number)
{
    std::string digits(3, '0');
    for (int i = 2; i >= 0; --i) {
        // The digits are filled from the right and only the last three are kept, so 5 gives "005";
        // both callers pass only 0..299.
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + number % 10);
        number /= 10;
    }
    return digits;
}

}  // namespace

bool IsLineSafeText(std::string_view text)
{
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return c == ';' || static_cast<unsigned char>(c) < 32; });
}

std::optional<std::string> RestoreMenuBankCommand(std::string_view savedBank)
{
    if (!IsLineSafeText(savedBank))
        return std::nullopt;
    return std::string(savedBank) + ';';
}

std::string ReadChannelCommand(int side, int channel)
{
    if ((side != 0 && side != 1) || !IsRadioChannel(channel))
        return {};
    return std::string("MR") + static_cast<char>('0' + side) + ThreeDigits(channel) + ';';
}

std::optional<std::string> WriteChannelCommand(std::string_view record)
{
    // Only the part that will be sent is checked, so bytes past the 46th are neither sent nor
    // judged.
    const std::string_view sent = record.substr(0, std::min(record.size(), kChannelTextLimit));
    if (!IsLineSafeText(sent))
        return std::nullopt;
    if (sent.empty())
        return std::string();
    return "MW" + std::string(sent) + ';';
}

std::string ClearChannelCommand(int channel)
{
    if (!IsRadioChannel(channel))
        return {};
    // Channel 42 gives "MW0042", then 41 zeros and ";".
    return "MW0" + ThreeDigits(channel) + std::string(kEmptyChannelZeros, '0') + ';';
}

std::string MenuReadCommand(const MenuAddress& at)
{
    const std::string address = MenuValueAddress(at);
    if (address.empty())
        return {};
    return "EX" + address + ';';
}

std::optional<std::string> MenuSetCommand(const MenuAddress& at, std::string_view value)
{
    if (!IsLineSafeText(value))
        return std::nullopt;
    const std::string address = MenuValueAddress(at);
    if (address.empty())
        return std::string();
    std::string command = "EX" + address;
    if (value.empty() && MenuShapeOf(at.menu) != MenuShape::Single)
        command += ' ';
    else
        command += value;
    command += ';';
    return command;
}

void AnswerAssembler::feed(char byte)
{
    // The ';' is never kept or counted against the drop, and it still marks completion after an
    // overflow.
    if (byte == ';') {
        complete_ = true;
        return;
    }
    if (toDrop_ > 0) {
        --toDrop_;
        return;
    }
    // Once the text is full, every further byte except ';' is discarded and flagged.
    if (text_.size() >= kAnswerCapacity) {
        overflowed_ = true;
        return;
    }
    text_ += byte;
}

void AnswerAssembler::feed(std::string_view bytes)
{
    for (char byte : bytes)
        feed(byte);
}

std::string AssembleAnswer(std::string_view bytes, std::size_t dropCount)
{
    AnswerAssembler answer(dropCount);
    answer.feed(bytes);
    return answer.text();
}

EchoedAnswer FindEchoedAnswer(std::string_view received, std::string_view echo, std::size_t dropCount)
{
    EchoedAnswer found;
    if (echo.empty())
        return found;
    const std::size_t at = received.find(echo);
    if (at == std::string_view::npos)
        return found;
    // The ';' is searched for only after the echo, so a ';' that ended an earlier answer does not
    // close this one.
    const std::size_t end = received.find(';', at + echo.size());
    if (end == std::string_view::npos) {
        found.status = EchoedAnswer::Status::Incomplete;
        return found;
    }
    found.status = EchoedAnswer::Status::Complete;
    // The echo itself is passed on for dropCount to remove: "xMR0005123;" with echo "MR0005" and
    // dropCount 2 gives "0005123".
    found.text = AssembleAnswer(received.substr(at, end - at), dropCount);
    return found;
}

bool IsWellFormedChannelAnswer(std::string_view answer)
{
    if (IsEmptyChannel(answer))
        return true;
    const std::size_t fixed = FieldLayoutOf(ChannelField::Name).pos;
    // Every character before the name field's position must be a digit, and a shorter answer
    // fails.
    return answer.size() >= fixed &&
           std::all_of(answer.begin(), answer.begin() + static_cast<std::ptrdiff_t>(fixed),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool IsEmptyChannel(std::string_view answer)
{
    if (answer.size() <= 4)
        return true;
    // From index 4 onward the answer must be all '0': "0005" followed by 41 zeros is empty.
    return answer.find_first_not_of('0', 4) == std::string_view::npos;
}

bool IsSplitChannel(std::string_view transmitAnswer, std::string_view receiveRecord, int channel)
{
    if (channel >= kFirstScanEdgeChannel)
        return true;
    const auto afterPrefix = [](std::string_view text) {
        return text.substr(std::min<std::size_t>(4, text.size()));
    };
    // The first four characters are left out, so the side digit alone does not make a channel
    // split.
    return afterPrefix(transmitAnswer) != afterPrefix(receiveRecord);
}

}  // namespace larkspur
