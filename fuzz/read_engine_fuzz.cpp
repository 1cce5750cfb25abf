// The read engine and its answer assembly on the virtual clock, fed any answer bytes: every read
// ends (completed, failed or timed out) within a bounded number of line events, nothing is stored
// beyond its capacity, and nothing is stored from an answer that does not echo its command.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/DocumentChecks.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReadAnswers.h"
#include "model/document/Document.h"
#include "model/menu/MenuStore.h"
#include "model/menu/MenuWalk.h"
#include "model/radio/CommandSet.h"
#include "model/radio/ReadEngine.h"
#include "tests/support/VirtualTransferLine.h"

using namespace larkspur;

namespace {

// A Read All writes 5 opening commands, 6 for the scan of the band groups, 600 for the channels, 4
// around each bank and 220 menu values and one to restore the bank: far below this.
constexpr std::size_t kMaxWrites = 1000;
// Each write waits at most for the answer time-out; the pauses and the cancel timer are shorter.
constexpr long kMaxVirtualMs = static_cast<long>(kMaxWrites) * (kAnswerTimeoutMs + kLongPauseMs);

std::string ChannelEcho(ChannelSide side, int channel)
{
    char echo[16];
    std::snprintf(echo, sizeof echo, "MR%d%03d", side == ChannelSide::Receive ? 0 : 1, channel);
    return echo;
}

// The virtual line, keeping every state of the input queue the engine looked at: an answer is taken
// from one such state. (Answers in pieces can interleave on the line, so the bytes as they arrived
// are not the answers in the order of the commands.)
class WatchedLine : public test::VirtualTransferLine {
public:
    using VirtualTransferLine::VirtualTransferLine;

    std::string inputQueue() override
    {
        std::string queue = VirtualTransferLine::inputQueue();
        if (queue.find(';') != std::string::npos && (seen.empty() || seen.back() != queue))
            seen.push_back(queue);
        return queue;
    }

    bool Seen(const std::string& bytes) const
    {
        for (const std::string& queue : seen)
            if (queue.find(bytes) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> seen;
};

// Every stored channel side and menu value came from an answer that echoed its own command: the
// echo followed by what was stored (cut to its capacity) lay in the input queue as the engine read it.
void CheckEchoes(const Document& doc, const WatchedLine& line)
{
    for (int channel = 0; channel < kChannelCount; ++channel) {
        for (const ChannelSide side : {ChannelSide::Receive, ChannelSide::Transmit}) {
            const std::string& record = doc.channels.Record(channel, side);
            if (record.empty())
                continue;
            const std::string echo = ChannelEcho(side, channel);
            LARKSPUR_FUZZ_CHECK(record.starts_with(echo.substr(2)),
                                "a channel side is stored under its echo");
            LARKSPUR_FUZZ_CHECK(line.Seen("MR" + record),
                                "a channel side comes from an answer echoing its command");
            LARKSPUR_FUZZ_CHECK(IsWellFormedChannelAnswer(record), "a stored channel side is well formed");
        }
    }
    const MenuStore defaults;
    for (int bank = 0; bank < kMenuBanks; ++bank) {
        MenuAddress at;
        do {
            const std::string value = doc.menus.GetMenuValue(bank, at);
            if (value == defaults.GetMenuValue(bank, at))
                continue;
            LARKSPUR_FUZZ_CHECK(line.Seen("EX" + MenuValueAddress(at) + value),
                                "a menu value comes from an answer echoing its command");
        } while (NextMenuAddress(at, MenuWalkKind::Radio));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    Document doc;
    const auto mode = static_cast<TransferMode>(input.Byte() % 3);
    const std::uint8_t lineShape = input.Byte();

    WatchedLine* linePtr = nullptr;
    ReadEngine* engineRef = nullptr;
    std::size_t writes = 0;
    WatchedLine line([&](std::string_view) -> std::string {
        ++writes;
        WatchedLine& self = *linePtr;
        const std::uint8_t control = input.Byte();
        const std::string answer(input.Text());
        const long delay = static_cast<long>(control >> 2) * fuzz::kDelayUnitMs;
        switch (control & 3) {
        case fuzz::kAnswerLate: self.answerDelayMs = delay; return answer;
        case fuzz::kSilentThenStray:
            if (!answer.empty())
                self.Arrive(self.now + delay, answer);
            return {};
        case fuzz::kAnswerThenCancel:
            self.At(self.now + delay, [&engineRef] {
                if (engineRef->active())
                    engineRef->cancel();
            });
            self.answerDelayMs = 0;
            return answer;
        default: self.answerDelayMs = 0; return answer;
        }
    });
    linePtr = &line;
    line.answerPieceSize = lineShape & 7;
    line.pieceGapMs = static_cast<long>(lineShape >> 3) * 10;

    ReadEngine engine(doc, line);
    engineRef = &engine;
    line.Bind(engine);
    line.Start(mode, kMaxVirtualMs);
    if (engine.awaitingCancel()) {
        engine.cancel();
        line.Run(kMaxVirtualMs);
    }
    LARKSPUR_FUZZ_CHECK(line.closedWith.has_value() && !engine.active(), "every read ends");
    LARKSPUR_FUZZ_CHECK(*line.closedWith != TransferResult::Running, "a read ends with a result");
    LARKSPUR_FUZZ_CHECK(writes <= kMaxWrites, "a read writes a bounded number of commands");
    LARKSPUR_FUZZ_CHECK(!line.portOpen, "the port is closed when the read ends");
    fuzz::CheckCapacities(doc);
    CheckEchoes(doc, line);
    return 0;
}
