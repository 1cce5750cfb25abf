// How long the channel grid takes to rebuild all 300 rows, with every channel in use, split and
// named, so that no row takes a short cut. The goal is well under 5 ms per refresh.
#include "link/document/DocumentSignals.h"
#include "model/document/Document.h"
#include "ui/memory/ChannelGrid.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void FillEveryChannel(larkspur::Document& doc)
{
    for (int channel = 0; channel < larkspur::kChannelCount; ++channel) {
        char rx[64];
        char tx[64];
        std::snprintf(rx, sizeof rx, "0%03d%011d41208080001200060000006%dNAME%03d", channel,
                      144000000 + channel * 12500, channel % 10, channel);
        std::snprintf(tx, sizeof tx, "1%03d%011d51208080001200060000006%dNAME%03d", channel,
                      430000000 + channel * 12500, channel % 10, channel);
        doc.channels.SetRecord(channel, larkspur::ChannelSide::Receive, rx);
        doc.channels.SetRecord(channel, larkspur::ChannelSide::Transmit, tx);
    }
}

void BM_RefreshChannelGrid(benchmark::State& state)
{
    larkspur::Document doc;
    FillEveryChannel(doc);
    larkspur::DocumentSession session;
    session.Replace(std::move(doc));
    larkspur::DocumentSignals documentSignals(session);
    larkspur::ChannelGrid grid(documentSignals);
    grid.resize(501, 297);
    for (auto _ : state) {
        grid.refresh();
        benchmark::DoNotOptimize(grid.cellText(299, 7));
    }
}
BENCHMARK(BM_RefreshChannelGrid)->Unit(benchmark::kMicrosecond);

// The refresh together with painting the rows in view, as the user sees it.
void BM_RefreshAndPaintChannelGrid(benchmark::State& state)
{
    larkspur::Document doc;
    FillEveryChannel(doc);
    larkspur::DocumentSession session;
    session.Replace(std::move(doc));
    larkspur::DocumentSignals documentSignals(session);
    larkspur::ChannelGrid grid(documentSignals);
    grid.resize(501, 297);
    grid.show();
    for (auto _ : state) {
        grid.refresh();
        QPixmap shown = grid.grab();
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_RefreshAndPaintChannelGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
