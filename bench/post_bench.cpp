// Post-processing of a 1,000,000-point track file: the smoothing with L = 5, k = 3 together with
// the recomputation of the smoothed pair, the radial tables and the radii; each with the
// threads of the machine (threads:0) and on one thread (threads:1).
//
// The file comes from LAB_BENCH_TRACKS, as for load_bench (scripts/run-benchmarks.sh makes it).
// The smoothed table is kept between iterations, as the window keeps it between two presses
// of OK, so its memory is reused.
#include "pathscope/core/derived.h"
#include "pathscope/core/track_file.h"
#include "pathscope/post/radial.h"
#include "pathscope/post/radii.h"
#include "pathscope/post/smoothing.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

struct Loaded {
    pathscope::TTabulka track, traj;
};

// The track pair of the benchmark file, loaded and derived once per process.
const Loaded& Tracks() {
    static const Loaded loaded = [] {
        const char* env = std::getenv("LAB_BENCH_TRACKS");
        Loaded l;
        l.track = pathscope::LoadTrackFile(env ? env : "tracks_1M.txt", '.');
        pathscope::ComputeDerived(l.track, l.traj, pathscope::DerivedParams{}, nullptr, nullptr);
        return l;
    }();
    return loaded;
}

unsigned Threads(const benchmark::State& state) {
    return static_cast<unsigned>(state.range(0));
}

void BM_SmoothL5K3(benchmark::State& state) {
    const Loaded& l = Tracks();
    pathscope::TTabulka smoothed, smoothedTraj;
    for (auto _ : state) {
        pathscope::SmoothTracks(l.track, smoothed, smoothedTraj, 5, 3, 1.0, Threads(state));
        benchmark::DoNotOptimize(smoothedTraj.data());
    }
    state.counters["rows"] = static_cast<double>(l.track.size() - 1);
}

void BM_RadialTables(benchmark::State& state) {
    const Loaded& l = Tracks();
    pathscope::TTabulka smoothed, smoothedTraj, radial, radialSmoothed;
    pathscope::SmoothTracks(l.track, smoothed, smoothedTraj, 5, 3, 1.0);
    for (auto _ : state) {
        pathscope::ConvertToRadial(l.track, radial, 0, 5500, Threads(state));
        pathscope::ConvertToRadial(smoothed, radialSmoothed, 0, 5500, Threads(state));
        benchmark::DoNotOptimize(radialSmoothed.data());
    }
}

void BM_Radii(benchmark::State& state) {
    const Loaded& l = Tracks();
    pathscope::TTabulka track = l.track, traj = l.traj, smoothed, smoothedTraj;
    pathscope::SmoothTracks(track, smoothed, smoothedTraj, 5, 3, 1.0);
    for (auto _ : state) {
        pathscope::ReplaceA3DByRadius(track, traj, smoothed, smoothedTraj, 1.5E-6, 145.65, 200);
        benchmark::DoNotOptimize(smoothedTraj.data());
    }
}

BENCHMARK(BM_SmoothL5K3)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RadialTables)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Radii)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
