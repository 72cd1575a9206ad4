#pragma once
// The track table of the views' and the exports' benchmarks, and the three criteria they select
// with (minimum length, maximum moment, frame window).
#include "pathscope/select/row_passes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace bench_support {

// Trajectories of 1 to 200 points; speeds spread log-normally, accelerations normally around
// the speed, moments and frames uniform. One table of one size at a time (ten million points
// are 3.2 GB).
inline const pathscope::TTabulka& SelectionTrack(std::size_t points) {
    using namespace pathscope;
    static std::size_t madeFor = 0;
    static std::unique_ptr<TTabulka> table;
    if (table && madeFor == points) return *table;
    table.reset();
    table = std::make_unique<TTabulka>(points + 1);
    TTabulka& t = *table;
    std::mt19937_64 rng(2024);
    std::uniform_int_distribution<int> length(1, 200);
    std::lognormal_distribution<double> speed(3.0, 0.8);
    std::normal_distribution<double> scatter(0, 5);
    std::uniform_real_distribution<double> moment(0, 2e6);
    std::size_t row = 1;
    double trajectory = 1, frame = 0;
    while (row <= points) {
        const int n = length(rng);
        const std::size_t end = std::min(row + static_cast<std::size_t>(n), points + 1);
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
    madeFor = points;
    return t;
}

inline pathscope::SelectionContext ThreeCriteria(const pathscope::TTabulka& track) {
    using namespace pathscope;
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

} // namespace bench_support
