// One refresh of the views' computations over a million points with three criteria active
// (minimum length, maximum moment, frame window): the histogram with its minimum, maximum and
// counting passes, the statistics summary and the trajectory count. A click should answer at
// once: the target is under 50 ms on one core.
//
// The refresh gathers the selection in one pass (SelectedValues) and computes the views from
// it; the separate passes over the table, as each function makes them on its own, are measured
// beside it for comparison.
#include "pathscope/core/derived.h"
#include "pathscope/views/histogram.h"
#include "pathscope/views/selected_values.h"
#include "pathscope/views/summary.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

using namespace pathscope;

constexpr std::size_t kPoints = 1000000;

// Trajectories of 1 to 200 points, speeds spread log-normally, moments and frames uniform.
const TTabulka& Track() {
    static const TTabulka table = [] {
        TTabulka t(kPoints + 1);
        std::mt19937_64 rng(2024);
        std::uniform_int_distribution<int> length(1, 200);
        std::lognormal_distribution<double> speed(3.0, 0.8);
        std::uniform_real_distribution<double> moment(0, 2e6);
        std::size_t row = 1;
        double trajectory = 1, frame = 0;
        while (row <= kPoints) {
            const int n = length(rng);
            const std::size_t end = std::min(row + static_cast<std::size_t>(n), kPoints + 1);
            for (; row < end; ++row) {
                TrackRow& r = t[row];
                r[col::Trajectory] = trajectory;
                r[col::Frame] = frame++;
                r[col::M0] = moment(rng);
                r[col::AbsV] = speed(rng);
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

const SummaryTexts kTexts{
    "abs(v)", "Pathscope tracks.txt", "Min length", "Split", "Mean", "SD", "All", "Below", "Above"};

void RefreshViewsComputations(benchmark::State& state) {
    const TTabulka& track = Track();
    const SelectionContext ctx = ThreeCriteria(track);
    const int bins = static_cast<int>(state.range(0));
    SelectedValues selection;
    THistogram histogram;
    HistogramResults results;
    for (auto _ : state) {
        selection.Gather(track, col::AbsV, ctx);
        ComputeHistogram(selection, bins, histogram, results);
        Summary s = SummarizeQuantity(selection, histogram, results.BinCount, bins / 2,
                                      ctx.settings.MinLength, kTexts, '.');
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(selection.trajectories());
    }
    state.counters["counted"] = results.CountedRows;
}
BENCHMARK(RefreshViewsComputations)->Arg(20)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void SeparatePassesOverTheTable(benchmark::State& state) {
    const TTabulka& track = Track();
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
