// How long a channel list of 10,000 rows takes to import, and the most memory the import holds at
// once. The list is written the way repeater directories are: all the common columns, 2 m and 70 cm
// repeaters with shifts, tones and names, and its Locations 0-9999 shuffled, so that the rows that land
// are spread over the whole file and the rest is refused for a Location beyond the channels. The goal
// is under 200 ms per import; the peak is printed beside it.
#include "model/interchange/ChannelCsv.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The heap in use and its peak, counted by the allocation functions below.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

void* Allocate(std::size_t size)
{
    // The size is kept before the block so that the release knows it.
    void* block = std::malloc(size + alignof(std::max_align_t));
    if (!block)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    const std::size_t now = heapInUse += size;
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(block) + alignof(std::max_align_t);
}

void Release(void* pointer) noexcept
{
    if (!pointer)
        return;
    void* block = static_cast<char*>(pointer) - alignof(std::max_align_t);
    heapInUse -= *static_cast<std::size_t*>(block);
    std::free(block);
}

constexpr int kRows = 10'000;

std::string RepeaterList()
{
    std::vector<int> locations(kRows);
    std::iota(locations.begin(), locations.end(), 0);
    std::shuffle(locations.begin(), locations.end(), std::mt19937(880));
    std::string csv = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";
    char row[256];
    for (int i = 0; i < kRows; ++i) {
        const bool uhf = i % 3 == 0;
        const int hz = uhf ? 442'000'000 + (i % 400) * 12'500 : 145'100'000 + (i % 60) * 12'500;
        std::snprintf(row, sizeof row,
                      "%d,RPT%04d,%d.%06d,%s,%s,Tone,%s,88.5,023,NN,023,Tone->Tone,%s,5.00,,50W,Club %d,,,,\r\n",
                      locations[static_cast<std::size_t>(i)], i % 10'000, hz / 1'000'000, hz % 1'000'000,
                      uhf ? "+" : "-", uhf ? "5.000000" : "0.600000", i % 2 ? "100.0" : "123.0",
                      i % 5 ? "FM" : "NFM", i);
        csv += row;
    }
    return csv;
}

void BM_ImportShuffledList(benchmark::State& state)
{
    const std::string csv = RepeaterList();
    const larkspur::FrequencyRuleInputs radio{};  // the Americas' version
    std::size_t landed = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        std::istringstream in(csv);
        const std::size_t before = heapInUse;
        heapPeak = before;
        const larkspur::ChannelCsvImport import = larkspur::ReadChannelCsv(in, radio);
        peak = std::max(peak, heapPeak - before);
        landed = import.channels.size();
        benchmark::DoNotOptimize(import.channels.data());
    }
    state.counters["rows"] = kRows;
    state.counters["channels_landed"] = static_cast<double>(landed);
    state.counters["list_MB"] = static_cast<double>(csv.size()) / (1024.0 * 1024.0);
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ImportShuffledList)->Unit(benchmark::kMillisecond);

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }

BENCHMARK_MAIN();
