#pragma once
// Track tables for the post-processing tests: small hand-made ones and large random ones,
// always passed through the whole derived-quantity pipeline first, as a load does.

#include "pathscope/core/derived.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace pathscope::testing {

struct Pt {
    double traj, frame, x, y;
};

// Positions in pixels with the scale 1, so columns 5, 6 equal columns 3, 4.
inline TTabulka DerivedTrack(const std::vector<Pt>& points, TTabulka& traj, double dt = 1) {
    TTabulka t(points.size() + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        TrackRow& r = t[i + 1];
        r[col::Index] = double(i + 1);
        r[col::Trajectory] = points[i].traj;
        r[col::Frame] = points[i].frame;
        r[col::XPixel] = points[i].x;
        r[col::YPixel] = points[i].y;
        r[col::M0] = 100 + double(i);
    }
    DerivedParams p;
    p.dt = dt;
    ComputeDerived(t, traj, p, nullptr, nullptr);
    return t;
}

// Trajectories of 1 to 60 points wandering about, sinking on the whole, with some gaps in the
// frames, under the scale 1.7 and the frame time 0.25.
inline TTabulka RandomDerivedTrack(std::size_t points, TTabulka& traj, unsigned seed = 11) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> length(1, 60);
    std::normal_distribution<double> step(0, 3);
    TTabulka t(points + 1);
    std::size_t row = 1;
    double number = 1;
    while (row <= points) {
        const int n = length(rng);
        double x = 500 + step(rng) * 50, y = 500 + step(rng) * 50;
        for (int k = 0; k < n && row <= points; ++k, ++row) {
            TrackRow& r = t[row];
            r[col::Index] = double(row);
            r[col::Trajectory] = number;
            r[col::Frame] = 100 + k + (k % 7 == 3 ? k : 0);
            r[col::XPixel] = x += step(rng);
            r[col::YPixel] = y += std::abs(step(rng)) + (k % 11 == 5 ? 0 : 1);
            r[col::M0] = 100 + step(rng) * step(rng);
            r[col::StraightLine] = double(k % 3);
        }
        number += 1;
    }
    DerivedParams p;
    p.scale = 1.7;
    p.dt = 0.25;
    ComputeDerived(t, traj, p, nullptr, nullptr);
    return t;
}

inline bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every value of the two tables to the last bit (NaN included).
inline void ExpectSameTables(const TTabulka& a, const TTabulka& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t r = 0; r < a.size(); ++r)
        for (int c = 0; c < kColumnCount; ++c)
            if (!SameBits(a.at(r, c), b.at(r, c))) {
                ADD_FAILURE() << "row " << r << " column " << c << ": " << a.at(r, c) << " vs " << b.at(r, c);
                return;
            }
}

} // namespace pathscope::testing
