// The Lagrangian statistics of a 1,000,000-point track file with every point selected: the lag
// sums up to K = 100 (target: 60 ms with the threads of the machine, threads:0; on one thread,
// threads:1, for comparison), and the velocity PDFs in 60 bins from -6 to 6 standard
// deviations, which gather vx and vy in two passes.
//
// The file comes from LAB_BENCH_TRACKS, as for load_bench (scripts/run-benchmarks.sh makes it):
// trajectories of 4 to 60 points, about 32 000 of them. The statistics' pairs of one point are
// then its later points in the trajectory, some 30 on average.
#include "pathscope/core/derived.h"
#include "pathscope/core/track_file.h"
#include "pathscope/views/lagrangian.h"
#include "process_counters.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace pathscope;

// The point table of the benchmark file, loaded and derived once per process.
const TTabulka& Track() {
    static const TTabulka track = [] {
        const char* env = std::getenv("LAB_BENCH_TRACKS");
        TTabulka t = LoadTrackFile(env ? env : "tracks_1M.txt", '.');
        TTabulka trajectories;
        ComputeDerived(t, trajectories, DerivedParams{}, nullptr, nullptr);
        return t;
    }();
    return track;
}

void BM_LagrangianStatistics(benchmark::State& state) {
    const TTabulka& track = Track();
    const int maxLag = static_cast<int>(state.range(0));
    const auto threads = static_cast<unsigned>(state.range(1));
    long long pairs = 0;
    const bench_support::ProcessCounters process;
    for (auto _ : state) {
        const LagrangianStatistics s = ComputeLagrangian(track, SelectionContext{}, maxLag, 1, threads);
        pairs = 0;
        for (const LagRow& l : s.lags)
            pairs += l.pairs;
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["rows"] = static_cast<double>(track.size() - 1);
    state.counters["pairs"] = static_cast<double>(pairs);
    process.Report(state);
}
// Arguments: K, threads (0: those of the machine).
BENCHMARK(BM_LagrangianStatistics)
    ->ArgNames({"K", "threads"})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({10, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_VelocityPdf(benchmark::State& state) {
    const TTabulka& track = Track();
    for (auto _ : state) {
        const VelocityPdf pdf = ComputeVelocityPdf(track, SelectionContext{}, 60, 6);
        benchmark::DoNotOptimize(pdf.vx.data());
    }
}
BENCHMARK(BM_VelocityPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
