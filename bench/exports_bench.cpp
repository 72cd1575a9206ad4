// The correlation plot and the selection export over a million points with three criteria
// active (minimum length, maximum moment, frame window). The plot of one refresh should answer
// at once (under 50 ms on one core, like the histogram); an export of the whole table is a
// file of about 120 MB and may take a moment, but must not hold its text in memory.
#include "pathscope/views/correlation_picture.h"
#include "pathscope/views/exports.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

using namespace pathscope;

constexpr std::size_t kPoints = 1000000;

// Trajectories of 1 to 200 points; speeds log-normal, accelerations normal around the speed,
// moments and frames uniform.
const TTabulka& Track() {
    static const TTabulka table = [] {
        TTabulka t(kPoints + 1);
        std::mt19937_64 rng(2024);
        std::uniform_int_distribution<int> length(1, 200);
        std::lognormal_distribution<double> speed(3.0, 0.8);
        std::normal_distribution<double> scatter(0, 5);
        std::uniform_real_distribution<double> moment(0, 2e6);
        std::size_t row = 1;
        double trajectory = 1, frame = 0;
        while (row <= kPoints) {
            const int n = length(rng);
            const std::size_t end = std::min(row + static_cast<std::size_t>(n), kPoints + 1);
            for (; row < end; ++row) {
                TrackRow& r = t[row];
                r[col::Index] = double(row);
                r[col::Trajectory] = trajectory;
                r[col::Frame] = frame++;
                r[col::M0] = moment(rng);
                r[col::AbsV] = speed(rng);
                r[col::AbsA] = r[col::AbsV] + scatter(rng);
                r[col::Length] = double(n);
            }
            trajectory += 1;
            frame = std::fmod(frame, 5000);
        }
        return t;
    }();
    return table;
}

SelectionContext ThreeCriteria(const TTabulka& track) {
    SelectionContext ctx;
    ctx.settings.FilterOn[criterion::MinLength] = true;
    ctx.settings.FilterOn[criterion::MaxMoment] = true;
    ctx.settings.FilterOn[criterion::Frames] = true;
    ctx.settings.MaxM0 = 1e6;
    ctx.ScrollBar2Position = 500;
    ctx.ScrollBar1Position = 4500;
    ctx.QuantityColumn = col::AbsV;
    ctx.trackTable = &track;
    return ctx;
}

void DrawCorrelationPicture(benchmark::State& state) {
    const TTabulka& track = Track();
    const SelectionContext ctx = ThreeCriteria(track);
    for (auto _ : state) {
        CorrelationPicture p =
            PictureOfCorrelation({track, col::AbsV, track, col::AbsA}, ctx, 256, 256, "r", '.');
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(DrawCorrelationPicture)->Unit(benchmark::kMillisecond);

void ExportSelectionFiles(benchmark::State& state) {
    const TTabulka& track = Track();
    const SelectionContext ctx = ThreeCriteria(track);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pathscope_exports_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const SelectionExportInput in{track, track, 10000, ctx, 5, false, false, {}, '.', {}};
    for (auto _ : state) {
        SelectionExportResult r = ExportSelection(in, dir.string());
        benchmark::DoNotOptimize(r);
    }
    state.counters["MB"] = double(std::filesystem::file_size(dir / "Tracks5.TXT")) / 1e6;
    std::filesystem::remove_all(dir);
}
BENCHMARK(ExportSelectionFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
