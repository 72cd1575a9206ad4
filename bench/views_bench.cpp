// One refresh of the views' computations over a million and over ten million points with three
// criteria active (minimum length, maximum moment, frame window): the histogram with its
// minimum, maximum and counting passes, the statistics summary and the trajectory count. A
// click should answer at once: the targets are 15 ms at a million points and 150 ms at ten
// million.
//
// The refresh gathers the selection in one pass (SelectedValues) and computes the views from
// it; the separate passes over the table, as each function makes them on its own, are measured
// beside it for comparison.
#include "pathscope/core/derived.h"
#include "pathscope/views/histogram.h"
#include "pathscope/views/selected_values.h"
#include "pathscope/views/summary.h"
#include "process_counters.h"
#include "selection_tracks.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pathscope;

using bench_support::ThreeCriteria;

const TTabulka& Track(std::size_t points) {
    return bench_support::SelectionTrack(points);
}

const SummaryTexts kTexts{
    "abs(v)", "Pathscope tracks.txt", "Min length", "Split", "Mean", "SD", "All", "Below", "Above"};

void RefreshViewsComputations(benchmark::State& state) {
    const TTabulka& track = Track(static_cast<std::size_t>(state.range(1)));
    const SelectionContext ctx = ThreeCriteria(track);
    const int bins = static_cast<int>(state.range(0));
    SelectedValues selection;
    THistogram histogram;
    HistogramResults results;
    const bench_support::ProcessCounters process;
    for (auto _ : state) {
        selection.Gather(track, col::AbsV, ctx);
        ComputeHistogram(selection, bins, histogram, results);
        Summary s = SummarizeQuantity(selection, histogram, results.BinCount, bins / 2,
                                      ctx.settings.MinLength, kTexts, '.');
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(selection.trajectories());
    }
    state.counters["counted"] = results.CountedRows;
    process.Report(state);
}
// Arguments: bins, points.
BENCHMARK(RefreshViewsComputations)
    ->Args({20, 1000000})
    ->Args({100, 1000000})
    ->Args({1000, 1000000})
    ->Args({100, 100000})
    ->Args({100, 10000000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void SeparatePassesOverTheTable(benchmark::State& state) {
    const TTabulka& track = Track(1000000);
    const SelectionContext ctx = ThreeCriteria(track);
    const int bins = static_cast<int>(state.range(0));
    THistogram histogram;
    HistogramResults results;
    for (auto _ : state) {
        ComputeHistogram(track, col::AbsV, bins, ctx, histogram, results);
        Summary s =
            SummarizeQuantity(track, col::AbsV, histogram, results.BinCount, bins / 2, ctx, kTexts, '.');
        const int trajectories = CountSelectedTrajectories(track, RowFilter{ctx, track});
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(trajectories);
    }
}
BENCHMARK(SeparatePassesOverTheTable)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
