// A Read All and a Write All against larkspur-sim over its pseudo-terminal, through the same runner
// the program uses. Reports the total time, the time per command, and for the write the ratio of
// its time to the sum of its fixed pauses. Goals: a read adds less than 1 ms per command; a Write
// All takes at most 1.02 times its pauses.
//
// Then both again with the simulator pacing the line at 9600 and 57600 bit/s, against the line's own
// bound: the bytes on the line (commands and answers) at 10 bits a byte, plus the fixed pauses.
// Goals: a Read All within 1.01 times that bound at 57600 bit/s and 1.005 times at 9600 bit/s, and
// the program's own work at most 0.05 ms a command: from taking an answer to having written the next
// command. The time beyond the bound holds that work and the system's hand-over of the bytes to and
// from the simulator, which on a busy machine waits for the processor. A write does not wait for its
// bytes to be through the line (its pause runs while they are), so its time may stay below the bound.
// The Read All figures are printed again at the end, each with the machine's load average when it was
// taken: the machine may be shared.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/document/ChannelFile.h"
#include "model/document/Document.h"
#include "model/radio/ReadEngine.h"
#include "link/transfer/TransferRunner.h"
#include "model/radio/WriteEngine.h"
#include "link/settings/PortResolution.h"
#include "tests/support/SimProcess.h"

namespace {

using namespace larkspur;
namespace fs = std::filesystem;

// Every channel in use with both sides, alternating between HF and 430 MHz so that the write
// switches band groups as often as it can.
Document FullDocument()
{
    Document doc;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const long long hz =
            channel % 2 == 0 ? 14'100'000LL + channel * 1000 : 440'000'000LL + channel * 12'500;
        char rx[64];
        char tx[64];
        std::snprintf(rx, sizeof rx, "0%03d%011lld400000000000006000000000BENCH%02d", channel, hz,
                      channel % 100);
        std::snprintf(tx, sizeof tx, "1%03d%011lld400000000000006000000000", channel, hz + 5000);
        doc.channels.SetRecord(channel, ChannelSide::Receive, rx);
        doc.channels.SetRecord(channel, ChannelSide::Transmit, tx);
    }
    return doc;
}

// The runner as the program uses it, counting what it writes and the pauses that follow, and timing
// its own work on each answer: from taking the answer to having written the next command.
class MeasuredRunner : public TransferRunner {
public:
    using Clock = std::chrono::steady_clock;

    std::optional<std::string> writeData(std::string_view bytes) override
    {
        ++commands;
        bytesSent += static_cast<long>(bytes.size());
        auto result = TransferRunner::writeData(bytes);
        if (answerTaken_) {
            ownWork += Clock::now() - *answerTaken_;
            ++answersFollowed;
            answerTaken_.reset();
        }
        return result;
    }
    std::string inputQueue() override
    {
        if (!answerTaken_)
            answerTaken_ = Clock::now();
        std::string queue = TransferRunner::inputQueue();
        if (queue.size() > seen_)
            bytesReceived += static_cast<long>(queue.size() - seen_);
        seen_ = queue.size();
        return queue;
    }
    void discardInput() override
    {
        seen_ = 0;
        TransferRunner::discardInput();
    }
    void startPauseTimer() override
    {
        pausesMs += pauseInterval();
        TransferRunner::startPauseTimer();
    }
    long commands = 0;
    long pausesMs = 0;
    long bytesSent = 0;
    long bytesReceived = 0;
    Clock::duration ownWork{};
    long answersFollowed = 0;  // answers the next command was written on

private:
    std::size_t seen_ = 0;
    std::optional<Clock::time_point> answerTaken_;
};

struct Outcome {
    TransferResult result = TransferResult::Running;
    double seconds = 0;
    long commands = 0;
    long pausesMs = 0;
    long bytes = 0;  // on the line, both directions
    double ownMsPerAnswer = 0;
};

template <typename Engine>
Outcome Transfer(Document& doc, const std::string& port)
{
    MeasuredRunner runner;
    runner.setTarget(larkspur::ResolvePort(QString::fromStdString(port)));
    Outcome outcome;
    QObject::connect(&runner, &TransferRunner::finished, [&outcome](TransferResult r) {
        outcome.result = r;
        QCoreApplication::exit(0);
    });
    runner.onError = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };
    Engine engine(doc, runner);
    const auto start = std::chrono::steady_clock::now();
    runner.start(engine, TransferMode::All);
    if (outcome.result == TransferResult::Running)
        QCoreApplication::exec();
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.commands = runner.commands;
    outcome.pausesMs = runner.pausesMs;
    outcome.bytes = runner.bytesSent + runner.bytesReceived;
    if (runner.answersFollowed > 0)
        outcome.ownMsPerAnswer = std::chrono::duration<double, std::milli>(runner.ownWork).count() /
                                 static_cast<double>(runner.answersFollowed);
    return outcome;
}

std::string LoadedFile()
{
    static const std::string path = [] {
        const std::string file =
            (fs::temp_directory_path() / ("bench_transfer_" + std::to_string(getpid()) + ".lkp")).string();
        Document doc = FullDocument();
        if (!SaveChannelFile(doc, file))
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return file;
    }();
    return path;
}

void BM_ReadAll(benchmark::State& state)
{
    test::SimProcess sim(LARKSPUR_SIM, {"--load", LoadedFile()});
    Outcome last;
    for (auto _ : state) {
        Document doc;
        last = Transfer<ReadEngine>(doc, sim.Path());
        if (last.result != TransferResult::Completed)
            state.SkipWithError("the read did not complete");
        state.SetIterationTime(last.seconds);
    }
    state.counters["commands"] = static_cast<double>(last.commands);
    state.counters["ms_per_command_beyond_pauses"] =
        (last.seconds * 1000.0 - static_cast<double>(last.pausesMs)) / static_cast<double>(last.commands);
}
BENCHMARK(BM_ReadAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WriteAll(benchmark::State& state)
{
    test::SimProcess sim(LARKSPUR_SIM, {"--load", LoadedFile()});
    Outcome last;
    for (auto _ : state) {
        Document doc = FullDocument();
        last = Transfer<WriteEngine>(doc, sim.Path());
        if (last.result != TransferResult::Completed)
            state.SkipWithError("the write did not complete");
        state.SetIterationTime(last.seconds);
    }
    state.counters["commands"] = static_cast<double>(last.commands);
    state.counters["ms_per_command"] = last.seconds * 1000.0 / static_cast<double>(last.commands);
    state.counters["pauses_s"] = static_cast<double>(last.pausesMs) / 1000.0;
    state.counters["ratio_to_pauses"] = last.seconds * 1000.0 / static_cast<double>(last.pausesMs);
}
BENCHMARK(BM_WriteAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The line's own bound at `bps`: every byte on the line at 10 bits, then the fixed pauses.
double LineBoundSeconds(const Outcome& outcome, int bps)
{
    return static_cast<double>(outcome.bytes) * 10.0 / bps + static_cast<double>(outcome.pausesMs) / 1000.0;
}

// The load average of the last 1, 5 and 15 minutes, as /proc/loadavg gives it.
std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// A Read All on a paced line, for the summary at the end.
struct LineFigures {
    double ratioToBound = 0;
    double beyondMsPerCommand = 0;  // the time beyond the line's bound, a command's share
    double ownMsPerAnswer = 0;      // the program's own work on an answer
    std::string load;
};
std::map<int, LineFigures>& ReadAllFigures()
{
    static std::map<int, LineFigures> figures;
    return figures;
}

void PrintReadAllFigures()
{
    for (const auto& [bps, figures] : ReadAllFigures()) {
        std::printf("Read All at %d bit/s: %.4f x the line's bound, %.3f ms a command beyond it, the program's "
                    "own work %.3f ms a command (load average %s)\n",
                    bps, figures.ratioToBound, figures.beyondMsPerCommand, figures.ownMsPerAnswer,
                    figures.load.c_str());
    }
}

template <typename Engine>
void LinePacedTransfer(benchmark::State& state, bool loadedRadio)
{
    const int bps = static_cast<int>(state.range(0));
    test::SimProcess sim(LARKSPUR_SIM, {"--load", LoadedFile(), "--line-speed", std::to_string(bps)});
    Outcome last;
    for (auto _ : state) {
        Document doc = loadedRadio ? Document() : FullDocument();
        last = Transfer<Engine>(doc, sim.Path());
        if (last.result != TransferResult::Completed)
            state.SkipWithError("the transfer did not complete");
        state.SetIterationTime(last.seconds);
    }
    const double bound = LineBoundSeconds(last, bps);
    state.counters["bytes_on_line"] = static_cast<double>(last.bytes);
    state.counters["pauses_s"] = static_cast<double>(last.pausesMs) / 1000.0;
    state.counters["line_bound_s"] = bound;
    state.counters["ratio_to_bound"] = last.seconds / bound;
    const double beyondMsPerCommand = (last.seconds - bound) * 1000.0 / static_cast<double>(last.commands);
    state.counters["beyond_bound_ms_per_command"] = beyondMsPerCommand;
    state.counters["own_ms_per_answer"] = last.ownMsPerAnswer;
    if (loadedRadio)
        ReadAllFigures()[bps] = {last.seconds / bound, beyondMsPerCommand, last.ownMsPerAnswer, LoadAverage()};
}

void BM_ReadAllOnLine(benchmark::State& state) { LinePacedTransfer<ReadEngine>(state, true); }
BENCHMARK(BM_ReadAllOnLine)
    ->Arg(9600)
    ->Arg(57600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_WriteAllOnLine(benchmark::State& state) { LinePacedTransfer<WriteEngine>(state, false); }
BENCHMARK(BM_WriteAllOnLine)
    ->Arg(9600)
    ->Arg(57600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintReadAllFigures();
    std::filesystem::remove(LoadedFile());
    return 0;
}
