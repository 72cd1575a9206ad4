// The correlation plot and the selection export over a million points with three criteria
// active (minimum length, maximum moment, frame window). The plot of one refresh should answer
// at once (under 50 ms on one core, like the histogram); an export of the whole table is a
// file of about 120 MB and may take a moment, but must not hold its text in memory.
#include "pathscope/views/correlation_picture.h"
#include "pathscope/views/exports.h"
#include "selection_tracks.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace pathscope;

constexpr std::size_t kPoints = 1000000;

using bench_support::ThreeCriteria;

const TTabulka& Track() {
    return bench_support::SelectionTrack(kPoints);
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
