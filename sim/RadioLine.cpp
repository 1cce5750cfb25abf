/*
 * Stands between the serial bytes and the simulated radio. receive cuts the incoming bytes after
 * each ';' and hands every piece to the radio, and each piece the transcript shows as a command
 * yields timed transmissions. Without chaos, or when the command's draw misses the rate, each
 * answer goes out after the fixed answer delay. Otherwise one fault is drawn, misbehave reshapes
 * the answers, and a ChaosEvent is logged. All randomness comes from random_, seeded from the
 * settings, so the same seed and commands give the same faults.
 */
#include "sim/RadioLine.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "model/menu/MenuWalk.h"
#include "model/radio/CommandSet.h"
#include "sim/RadioModel.h"

namespace larkspur {

namespace {

constexpr int kShortestDelayMs = 100;
constexpr int kMostPieces = 5;
constexpr int kLongestPieceGapMs = 40;
constexpr int kMostStrayBytes = 8;
constexpr int kMostGarbageBytes = 12;
constexpr int kLongestGarbageGapMs = 60;
constexpr int kMostUnrequestedAnswers = 6;
constexpr int kLongestBurstGapMs = 20;
constexpr int kHighestMenu = 62;

// Bytes shown readably in the chaos log: printable ASCII as it is, everything else as \xHH.
std::string Printable(std::string_view bytes)
{
    std::string shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && c != '\\') {
            shown += c;
        } else {
            std::array<char, 8> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02x", byte);
            shown += hex.data();
        }
    }
    return shown;
}

std::string ThreeDigits(int number)
{
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%03d", number);
    return text.data();
}

}  // namespace

const char* ChaosFaultName(ChaosFault fault)
{
    switch (fault) {
    case ChaosFault::Delay: return "delay";
    case ChaosFault::Split: return "split";
    case ChaosFault::Drop: return "drop";
    case ChaosFault::StrayBytes: return "stray bytes";
    case ChaosFault::Garbage: return "garbage";
    case ChaosFault::HangUp: return "hang-up";
    case ChaosFault::Burst: return "burst";
    }
    return "";
}

RadioLine::RadioLine(RadioModel& radio, int answerDelayMs, const ChaosSettings& chaos)
    : radio_(radio), answerDelayMs_(answerDelayMs), chaos_(chaos), random_(chaos.seed)
{}

bool RadioLine::hungUp() const { return radio_.hungUp(); }

std::vector<Transmission> RadioLine::receive(std::string_view bytes)
{
    std::vector<Transmission> out;
    std::size_t start = 0;
    // One command at a time, so that every answer is known with the command it answers.
    while (start < bytes.size()) {
        const std::size_t end = bytes.find(';', start);
        // A trailing piece without ';' is still handed to the radio; the transcript check below
        // decides whether it made a command.
        const std::size_t stop = end == std::string_view::npos ? bytes.size() : end + 1;
        const std::size_t commandsBefore = radio_.transcript().size();
        std::vector<std::string> answers = radio_.receive(bytes.substr(start, stop - start));
        start = stop;
        // Only a piece that grew the transcript is answered, so a fragment draws no random number
        // and adds no transmission.
        if (radio_.transcript().size() != commandsBefore) {
            if (commandHeard_)
                commandHeard_(radio_.transcript().back());
            answerCommand(std::move(answers), out);
        }
    }
    return out;
}

void RadioLine::answerCommand(std::vector<std::string> answers, std::vector<Transmission>& out)
{
    // The draw is made for every command, so the faults depend on the seed and the commands alone.
    const double draw = static_cast<double>(random_() >> 11) * 0x1.0p-53;
    if (!chaos_.enabled || draw >= chaos_.rate) {
        for (std::string& answer : answers)
            out.push_back({answerDelayMs_, std::move(answer)});
        return;
    }
    const ChaosFault fault = drawFault(!answers.empty());
    misbehave(fault, std::move(answers), out);
}

ChaosFault RadioLine::drawFault(bool answered)
{
    // A command without an answer has none to delay, cut or drop.
    static constexpr std::array kWithoutAnswer{ChaosFault::StrayBytes, ChaosFault::Garbage,
                                               ChaosFault::HangUp, ChaosFault::Burst};
    if (answered)
        return static_cast<ChaosFault>(between(0, kChaosFaultKinds - 1));
    return kWithoutAnswer[static_cast<std::size_t>(between(0, static_cast<int>(kWithoutAnswer.size()) - 1))];
}

void RadioLine::misbehave(ChaosFault fault, std::vector<std::string> answers, std::vector<Transmission>& out)
{
    // Numbered by the transcript's size, so the first command heard is event 1.
    ChaosEvent event{static_cast<int>(radio_.transcript().size()), radio_.transcript().back(), fault, {}};
    const bool answered = !answers.empty();
    // Only the first answer is subject to the fault; the others are queued unchanged in rest.
    std::string answer = answered ? answers.front() : std::string();
    // What the radio would have sent after the answer (its own garbage fault) goes out unchanged.
    std::vector<Transmission> rest;
    for (std::size_t i = 1; i < answers.size(); ++i)
        rest.push_back({answerDelayMs_, answers[i]});

    switch (fault) {
    case ChaosFault::Delay: {
        const int delay = between(kShortestDelayMs, kChaosLongestDelayMs);
        out.push_back({answerDelayMs_ + delay, answer});
        event.detail = std::to_string(delay) + " ms";
        break;
    }
    case ChaosFault::Split: {
        const int size = static_cast<int>(answer.size());
        // There are no more pieces than bytes, and at least one. A 3-byte answer with 5 drawn gets
        // 3; if both cuts drawn are 1, the cuts {1,3} give only 2 pieces after duplicates
        // collapse.
        const int pieces = std::min(between(2, kMostPieces), std::max(size, 1));
        std::vector<int> cuts;
        for (int i = 1; i < pieces; ++i)
            cuts.push_back(between(1, std::max(size - 1, 1)));
        cuts.push_back(size);
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        int from = 0;
        for (const int cut : cuts) {
            // Delays count from the previous transmission, so the first piece keeps the answer
            // delay and each later one follows 1 to 40 ms after it.
            const int gap = from == 0 ? answerDelayMs_ : between(1, kLongestPieceGapMs);
            out.push_back(
                {gap, answer.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(cut - from))});
            from = cut;
        }
        event.detail = std::to_string(cuts.size()) + " pieces";
        break;
    }
    // The first answer is never queued; only rest goes out.
    case ChaosFault::Drop: break;
    case ChaosFault::StrayBytes: {
        const std::string stray = strayBytes(between(1, kMostStrayBytes));
        // The stray bytes travel in the same transmission, right before the answer.
        out.push_back({answerDelayMs_, stray + answer});
        event.detail = Printable(stray);
        break;
    }
    case ChaosFault::Garbage: {
        if (answered)
            out.push_back({answerDelayMs_, answer});
        const std::string bytes = garbage();
        out.push_back({between(1, kLongestGarbageGapMs), bytes});
        event.detail = Printable(bytes);
        break;
    }
    case ChaosFault::HangUp:
        if (answered)
            out.push_back({answerDelayMs_, answer});
        // The answer, if any, is queued before the radio is marked hung up, so it is still sent.
        radio_.hangUp();
        break;
    case ChaosFault::Burst: {
        std::string burst;
        const int count = between(2, kMostUnrequestedAnswers);
        for (int i = 0; i < count; ++i)
            burst += unrequestedAnswer();
        // Right behind the answer in the same transmission, or a moment later.
        const bool together = answered && between(0, 1) == 0;
        // This draw is only made when there is an answer, so the number of draws per command
        // depends on it.
        if (together) {
            out.push_back({answerDelayMs_, answer + burst});
        } else {
            if (answered)
                out.push_back({answerDelayMs_, answer});
            out.push_back({between(1, kLongestBurstGapMs), burst});
        }
        event.detail = std::to_string(count) + (together ? " answers with the answer: " : " answers: ") +
                       Printable(burst);
        break;
    }
    }
    out.insert(out.end(), rest.begin(), rest.end());
    events_.push_back(std::move(event));
}

int RadioLine::between(int low, int high)
{
    if (high <= low)
        return low;
    // Gives a value from low to high inclusive: between(2, 5) is low plus random % 4. A reversed
    // or one-value range returns low without drawing.
    return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1));
}

std::string RadioLine::strayBytes(int count)
{
    // Anything a noisy line makes of a few bits, but never the ';' that ends an answer.
    std::string bytes;
    // A ';' is drawn again rather than kept, so exactly `count` bytes come back.
    while (static_cast<int>(bytes.size()) < count) {
        const auto byte = static_cast<char>(between(0, 255));
        if (byte != ';')
            bytes += byte;
    }
    return bytes;
}

std::string RadioLine::garbage()
{
    // Stray bytes, half of the time ended by a ';' as if they were an answer.
    std::string bytes = strayBytes(between(1, kMostGarbageBytes));
    if (between(0, 1) == 0)
        bytes += ';';
    return bytes;
}

std::string RadioLine::unrequestedAnswer()
{
    switch (between(0, 5)) {
    case 0: {
        const int channel = between(0, RadioModel::kChannels - 1);
        const std::string& text = radio_.channel(channel, 0);
        // MR0 is followed by the three-digit channel, then the receive record from its fifth
        // character, or kEmptyChannelZeros zeros when the record is no longer than 4.
        return "MR0" + ThreeDigits(channel) +
               (text.size() > 4 ? text.substr(4) : std::string(kEmptyChannelZeros, '0')) + ';';
    }
    case 1: {
        // Only the menu number is drawn; the address's other fields keep their defaults.
        const MenuAddress at{.menu = between(0, kHighestMenu)};
        return "EX" + MenuValueAddress(at) + radio_.menuValue(radio_.menuBank(), at) + ';';
    }
    case 2: return "ID019;";
    case 3: return "TY" + radio_.type() + ';';
    case 4: return "SC0;";
    // Three zeros and an eight-digit number make eleven digits, such as FA00012345678;.
    default: return "FA" + std::string(11 - 8, '0') + std::to_string(between(10'000'000, 99'999'999)) + ';';
    }
}

}  // namespace larkspur
