// pathscope-batch's output: the whole point table of a 1,000,000-point file as text.
//
// Written to /dev/null, so that the figure is the formatting and writing, not the disk.
#include "pathscope/batch/table_writer.h"
#include "pathscope/core/derived.h"
#include "pathscope/core/track_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void BM_WritePointTable(benchmark::State& state) {
    const char* env = std::getenv("LAB_BENCH_TRACKS");
    const std::string path = env ? env : "tracks_1M.txt";
    pathscope::TTabulka track = pathscope::LoadTrackFile(path, '.');
    pathscope::TTabulka traj;
    pathscope::ComputeDerived(track, traj, pathscope::DerivedParams{}, nullptr, nullptr);
    std::FILE* out = std::fopen("/dev/null", "wb");
    for (auto _ : state)
        pathscope::batch::WriteTable(track, out, "/dev/null");
    std::fclose(out);
    state.counters["rows"] = static_cast<double>(track.size() - 1);
    state.counters["numbers_per_s"] = benchmark::Counter(static_cast<double>(track.size() - 1) * 40,
                                                         benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_WritePointTable)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
