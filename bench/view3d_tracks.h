/*
 * Builds one table of random tracks on the first call and returns that same constant table on
 * every later call. The generator has a fixed seed, so repeated runs of one build measure the same
 * rows.
 */
#pragma once
// A million points for the 3D view's benchmarks: trajectories of 1 to 200 points, each a
// random walk in a 1000 x 1000 micrometre field through consecutive frames of 0..5000.

#include "pathscope/core/track_table.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace view3d_bench {

inline constexpr std::size_t kPoints = 1000000;

inline const pathscope::TTabulka& Tracks() {
    using namespace pathscope;
    static const TTabulka table = [] {
        // Row 0 is left unfilled: the points stand in rows 1 to kPoints, hence the extra element.
        TTabulka t(kPoints + 1);
        std::mt19937_64 rng(2024);
        std::uniform_int_distribution<int> length(1, 200);
        std::uniform_real_distribution<double> place(0, 1000), frameStart(0, 4800);
        std::normal_distribution<double> step(0, 3);
        std::lognormal_distribution<double> speed(3.0, 0.8);
        std::size_t row = 1;
        double trajectory = 1;
        while (row <= kPoints) {
            const int n = length(rng);
            const std::size_t end = std::min(row + static_cast<std::size_t>(n), kPoints + 1);
            // The start is at most 4799, so even 200 points end by frame 4998.
            double x = place(rng), y = place(rng), frame = std::floor(frameStart(rng));
            for (; row < end; ++row) {
                TrackRow& r = t[row];
                r[col::Trajectory] = trajectory;
                r[col::Frame] = frame++;
                // The clamped value goes back into x, so the next step starts inside the field:
                // 999 and a step of 4 give 1000.
                r[col::X] = x = std::clamp(x + step(rng), 0.0, 1000.0);
                r[col::Y] = y = std::clamp(y + step(rng), 0.0, 1000.0);
                r[col::AbsV] = speed(rng);
                r[col::Length] = double(n);
            }
            trajectory += 1;
        }
        return t;
    }();
    return table;
}

} // namespace view3d_bench
