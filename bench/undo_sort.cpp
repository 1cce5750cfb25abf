// How long Undo and Redo of a sort take in the main window: a file of 300 channels, every one in
// use, split and named, in falling frequency order, sorted by receive frequency; then each Undo and
// each Redo timed with all the window does after it (the grid's 300 rows rebuilt, the menu page, the
// comment and the status bar). The goal is under 5 ms each.
#include "model/document/ChannelFile.h"
#include "tests/support/TempSettings.h"
#include "ui/main/FileCommands.h"
#include "ui/main/MainWindow.h"
#include "ui/common/ModalRunner.h"
#include "ui/main/RegionDialog.h"
#include "ui/memory/SortDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using larkspur::ChannelSide;

// Channel 0 holds the highest frequency, 289 the lowest, so the sort moves every regular channel.
void FillEveryChannel(larkspur::Document& doc)
{
    for (int channel = 0; channel < larkspur::kChannelCount; ++channel) {
        char rx[64];
        char tx[64];
        std::snprintf(rx, sizeof rx, "0%03d%011d41208080001200060000006%dNAME%03d", channel,
                      148000000 - channel * 12500, channel % 10, channel);
        std::snprintf(tx, sizeof tx, "1%03d%011d51208080001200060000006%dNAME%03d", channel,
                      440000000 - channel * 12500, channel % 10, channel);
        doc.channels.SetRecord(channel, ChannelSide::Receive, rx);
        doc.channels.SetRecord(channel, ChannelSide::Transmit, tx);
    }
    doc.SetComment("Three hundred channels, sorted by frequency");
}

// A main window holding the sorted file, the sort on its history.
class SortedWindow {
public:
    explicit SortedWindow(bool shown)
    {
        larkspur::test::TempSettings::Store("Type", "600");
        larkspur::test::TempSettings::Store("1200M", "0");
        window_ = std::make_unique<larkspur::MainWindow>(std::make_unique<larkspur::RegionDialog>());
        larkspur::Document full;
        FillEveryChannel(full);
        const QString path = files_.filePath("full.lkp");
        if (!larkspur::SaveChannelFile(full, path.toStdString()) ||
            !window_->fileCommands().openCommandLine(path)) {
            std::fprintf(stderr, "cannot write and open %s\n", qPrintable(path));
            std::exit(1);
        }
        larkspur::InstallModalRunner([](QDialog& dialog) {
            auto& sort = static_cast<larkspur::SortDialog&>(dialog);
            sort.rxFrequencyButton()->setChecked(true);
            sort.sortButton()->click();
            return dialog.result();
        });
        window_->editCommands().sort();
        larkspur::InstallModalRunner({});
        if (window_->history().UndoName() != "Sort") {
            std::fprintf(stderr, "the sort is not on the history\n");
            std::exit(1);
        }
        if (shown) {
            window_->show();
            QApplication::processEvents();
        }
    }
    larkspur::MainWindow& window() { return *window_; }

private:
    larkspur::test::TempSettings settings_;
    QTemporaryDir files_;
    std::unique_ptr<larkspur::MainWindow> window_;
};

// Times `timed` alone, runs `other` after it untimed; `paint` also lets the shown window paint
// what changed before the clock stops.
template <typename Timed, typename Other>
void TimeEach(benchmark::State& state, bool paint, Timed timed, Other other)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        timed();
        if (paint)
            QApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        other();
        if (paint)
            QApplication::processEvents();
    }
}

void BM_UndoSort(benchmark::State& state)
{
    SortedWindow sorted(false);
    larkspur::MainWindow& window = sorted.window();
    TimeEach(
        state, false, [&] { window.editCommands().undo(); }, [&] { window.editCommands().redo(); });
}
BENCHMARK(BM_UndoSort)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RedoSort(benchmark::State& state)
{
    SortedWindow sorted(false);
    larkspur::MainWindow& window = sorted.window();
    window.editCommands().undo();
    TimeEach(
        state, false, [&] { window.editCommands().redo(); }, [&] { window.editCommands().undo(); });
}
BENCHMARK(BM_RedoSort)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same on a shown window, painting the rows in view, as the user sees it.
void BM_UndoSortAndPaint(benchmark::State& state)
{
    SortedWindow sorted(true);
    larkspur::MainWindow& window = sorted.window();
    TimeEach(
        state, true, [&] { window.editCommands().undo(); }, [&] { window.editCommands().redo(); });
}
BENCHMARK(BM_UndoSortAndPaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RedoSortAndPaint(benchmark::State& state)
{
    SortedWindow sorted(true);
    larkspur::MainWindow& window = sorted.window();
    window.editCommands().undo();
    QApplication::processEvents();
    TimeEach(
        state, true, [&] { window.editCommands().redo(); }, [&] { window.editCommands().undo(); });
}
BENCHMARK(BM_RedoSortAndPaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
