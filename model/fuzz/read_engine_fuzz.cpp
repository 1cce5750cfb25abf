// The read engine and its answer assembly on the virtual clock, fed any answer bytes: every read
// ends (completed, failed or timed out) within a bounded number of line events, and nothing is
// stored beyond its capacity.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/document/Document.h"
#include "model/fuzz/DocumentChecks.h"
#include "model/fuzz/FuzzCheck.h"
#include "model/fuzz/ReadAnswers.h"
#include "model/radio/ReadEngine.h"
#include "tests/support/VirtualTransferLine.h"

using namespace larkspur;

namespace {

// A Read All writes 5 opening commands, 6 for the scan of the band groups, 600 for the channels, 4
// around each bank and 220 menu values and one to restore the bank: far below this.
constexpr std::size_t kMaxWrites = 1000;
// Each write waits at most for the answer time-out; the pauses and the cancel timer are shorter.
constexpr long kMaxVirtualMs = static_cast<long>(kMaxWrites) * (kAnswerTimeoutMs + kLongPauseMs);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    Document doc;
    doc.transferMode = static_cast<TransferMode>(input.Byte() % 3);
    const std::uint8_t lineShape = input.Byte();

    test::VirtualTransferLine* linePtr = nullptr;
    ReadEngine* engineRef = nullptr;
    std::size_t writes = 0;
    test::VirtualTransferLine line([&](std::string_view) -> std::string {
        ++writes;
        test::VirtualTransferLine& self = *linePtr;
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
    line.Start(kMaxVirtualMs);
    if (engine.awaitingCancel()) {
        engine.cancel();
        line.Run(kMaxVirtualMs);
    }
    LARKSPUR_FUZZ_CHECK(line.closedWith.has_value() && !engine.active(), "every read ends");
    LARKSPUR_FUZZ_CHECK(*line.closedWith != TransferResult::Running, "a read ends with a result");
    LARKSPUR_FUZZ_CHECK(writes <= kMaxWrites, "a read writes a bounded number of commands");
    LARKSPUR_FUZZ_CHECK(!line.portOpen, "the port is closed when the read ends");
    fuzz::CheckCapacities(doc);
    return 0;
}
