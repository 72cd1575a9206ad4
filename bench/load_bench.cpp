// Loading and deriving a 1,000,000-point track file, phase by phase and as a whole, and the
// trajectory table computed while the file is read.
//
// The file comes from tools/make_sample_tracks.py --points 1000000 (scripts/run-benchmarks.sh
// makes it); its path is taken from LAB_BENCH_TRACKS. Counters: bytes per second of the file
// text and the process's peak resident memory (ru_maxrss, MiB) next to the file size.
#include "pathscope/core/derived.h"
#include "pathscope/core/track_file.h"
#include "pathscope/core/trajectory_stream.h"
#include "pathscope/session/track_session.h"
#include "process_counters.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

std::string TrackFilePath() {
    const char* env = std::getenv("LAB_BENCH_TRACKS");
    return env ? env : "tracks_1M.txt";
}

double FileBytes(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    std::fseek(f, 0, SEEK_END);
    const double n = static_cast<double>(std::ftell(f));
    std::fclose(f);
    return n;
}

double PeakMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// Resident memory now (not the peak), MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Report(benchmark::State& state, double bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["file_MiB"] = bytes / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = PeakMiB();
}

void BM_ReadText(benchmark::State& state) {
    const std::string path = TrackFilePath();
    for (auto _ : state) {
        pathscope::TextTable text;
        text.LoadFromFile(path);
        benchmark::DoNotOptimize(text.size());
    }
    Report(state, FileBytes(path));
}

void BM_ConvertCells(benchmark::State& state) {
    const std::string path = TrackFilePath();
    pathscope::TextTable text;
    text.LoadFromFile(path);
    for (auto _ : state) {
        pathscope::TTabulka t = pathscope::ReadTrackTable(text, '.', path);
        benchmark::DoNotOptimize(t.data());
    }
    Report(state, FileBytes(path));
}

void BM_ComputeDerived(benchmark::State& state) {
    const std::string path = TrackFilePath();
    const pathscope::TTabulka loaded = pathscope::LoadTrackFile(path, '.');
    pathscope::TTabulka track = loaded, traj;
    for (auto _ : state) {
        pathscope::ComputeDerived(track, traj, pathscope::DerivedParams{}, nullptr, nullptr);
        benchmark::DoNotOptimize(traj.data());
    }
    state.counters["rows"] = static_cast<double>(track.size() - 1);
}

// What the Load button costs: read, convert, derive, with the previous tables released first
// as a second load would.
void BM_LoadAndDerive(benchmark::State& state) {
    const std::string path = TrackFilePath();
    const bench_support::ProcessCounters process;
    for (auto _ : state) {
        pathscope::TextTable text;
        text.LoadFromFile(path);
        pathscope::TTabulka track = pathscope::ReadTrackTable(text, '.', path);
        text.Clear();
        pathscope::TTabulka traj;
        pathscope::ComputeDerived(track, traj, pathscope::DerivedParams{}, nullptr, nullptr);
        benchmark::DoNotOptimize(traj.data());
    }
    Report(state, FileBytes(path));
    process.Report(state);
}

// The trajectory table alone, computed while the file is read (what pathscope-batch
// --trajectories does): no point table is held, so the peak stays near the trajectory table.
void BM_StreamTrajectoryTable(benchmark::State& state) {
    const std::string path = TrackFilePath();
    const bench_support::ProcessCounters process;
    for (auto _ : state) {
        const std::optional<pathscope::TTabulka> traj =
            pathscope::StreamTrajectoryTable(path, pathscope::DerivedParams{});
        if (!traj) {
            state.SkipWithError("the file is not one the streaming reader takes");
            return;
        }
        benchmark::DoNotOptimize(traj->data());
    }
    Report(state, FileBytes(path));
    process.Report(state);
}

// The Load button five times on the same file, as a user who reloads after every change of
// the file: the memory of each load must come back, so that the fifth load holds no more than
// the first. Counters: resident size after the first and after the fifth load, and their ratio
// (within 1.10 is the target).
void BM_FiveReloadsResident(benchmark::State& state) {
    const std::string path = TrackFilePath();
    double first = 0, fifth = 0;
    for (auto _ : state) {
        pathscope::TrackSession session;
        for (int load = 1; load <= 5; ++load) {
            session.ReplaceTrackTable(pathscope::LoadTrackFile(path, '.'));
            session.Derive(pathscope::DerivedParams{});
            session.ComputeHistogram(pathscope::col::AbsV, 20);
            benchmark::DoNotOptimize(session.HistogramState().CountedRows);
            if (load == 1) first = ResidentMiB();
            if (load == 5) fifth = ResidentMiB();
        }
    }
    state.counters["resident_first_MiB"] = first;
    state.counters["resident_fifth_MiB"] = fifth;
    state.counters["fifth_over_first"] = first > 0 ? fifth / first : 0;
}

BENCHMARK(BM_ReadText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertCells)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ComputeDerived)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadAndDerive)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StreamTrajectoryTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiveReloadsResident)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
