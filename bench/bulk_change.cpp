// How long Change Selected Channels takes on all 290 regular channels, each a 2 m or 70 cm repeater
// in use, and how long its Undo takes: the change sets a CTCSS tone, the shift and Reverse, so that
// every channel goes through the editor's rules and its records are rebuilt. Both run through the
// document session as the window runs them. The goal is under 16 ms each.
#include "model/channeleditor/ChannelBulkChange.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "model/document/Document.h"
#include "model/session/DocumentSession.h"

namespace {

using namespace larkspur;

Document Repeaters()
{
    Document doc;
    for (int channel = 0; channel < kFirstProgramScanChannel; ++channel) {
        const bool uhf = channel % 2 == 1;
        const long long hz = (uhf ? 430'000'000LL : 144'000'000LL) + 12'500LL * channel;
        char record[64];
        std::snprintf(record, sizeof record, "0%03d%011lld40208080000200060000003%dRPT%03d", channel, hz,
                      channel % 10, channel);
        doc.channels.SetRecord(channel, ChannelSide::Receive, record);
    }
    return doc;
}

const BulkChange kChange{
    .shift = ShiftChoice::Minus, .reverse = true, .tone = ToneKind::Ctcss, .toneIndex = 12};

std::vector<int> RegularChannels()
{
    std::vector<int> channels(kFirstProgramScanChannel);
    std::iota(channels.begin(), channels.end(), 0);
    return channels;
}

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }
}

void BM_ChangeAllRegularChannels(benchmark::State& state)
{
    const std::vector<int> selection = RegularChannels();
    for (auto _ : state) {
        state.PauseTiming();
        DocumentSession session;
        session.Replace(Repeaters());
        state.ResumeTiming();
        const BulkChangeResult result = ChangeChannels(session, selection, kChange, 0);
        benchmark::DoNotOptimize(result.changed);
        state.PauseTiming();
        Check(result.changed == kFirstProgramScanChannel, "not every channel changed");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChangeAllRegularChannels)->Unit(benchmark::kMillisecond);

void BM_UndoTheChange(benchmark::State& state)
{
    const std::vector<int> selection = RegularChannels();
    for (auto _ : state) {
        state.PauseTiming();
        DocumentSession session;
        session.Replace(Repeaters());
        (void)ChangeChannels(session, selection, kChange, 0);
        state.ResumeTiming();
        const bool undone = session.Undo();
        state.PauseTiming();
        Check(undone && session.document().channels == Repeaters().channels, "the undo did not restore");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoTheChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
