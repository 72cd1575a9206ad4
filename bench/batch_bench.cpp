// pathscope-batch's output: the whole point table of a track file as text (a million points
// unless LAB_BENCH_TRACKS names another file). Target: 0.3 s for 1,000,000 rows x 40 columns.
//
// Written to /dev/null, so that the figure is the formatting and writing, not the disk.
#include "pathscope/batch/table_writer.h"
#include "pathscope/core/derived.h"
#include "pathscope/core/track_file.h"
#include "process_counters.h"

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
    const bench_support::ProcessCounters process;
    for (auto _ : state)
        pathscope::batch::WriteTable(track, out, "/dev/null");
    std::fclose(out);
    process.Report(state);
    state.counters["rows"] = static_cast<double>(track.size() - 1);
    state.counters["numbers_per_s"] = benchmark::Counter(static_cast<double>(track.size() - 1) * 40,
                                                         benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_WritePointTable)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
