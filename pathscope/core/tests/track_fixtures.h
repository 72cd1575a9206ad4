#pragma once
// Track tables for the tests of the pipeline and of what works on its results: hand-made
// points, random trajectories, and a comparison of two tables to the last bit.

#include "pathscope/core/track_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace pathscope::track_fixtures {

struct Pt {
    double traj, frame, x, y;
};

// Rows 1.. hold the points in pixels with their index, trajectory and frame; row 0 is empty.
inline TTabulka PointRows(const std::vector<Pt>& points) {
    TTabulka t(points.size() + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        TrackRow& r = t[i + 1];
        r[col::Index] = double(i + 1);
        r[col::Trajectory] = points[i].traj;
        r[col::Frame] = points[i].frame;
        r[col::XPixel] = points[i].x;
        r[col::YPixel] = points[i].y;
    }
    return t;
}

struct RandomTrackShape {
    unsigned seed = 7;
    int longest = 80; // trajectories of 1 to `longest` points
    // Some trajectory numbers come back later in the table (a second run of the same number),
    // far enough to fall into another chunk.
    bool repeatNumbers = false;
    // As in tables other than track files: a few trajectories change their number halfway to
    // another one that rounds alike, and a few have none (NaN).
    bool oddNumbers = false;
    // The straight-line column counts 0, 1, 2 along each trajectory.
    bool straightLineMarks = false;
};

// Trajectories moving about and sinking on the whole, with some gaps in the frames and a few
// equal heights in a row, in pixels; nothing derived yet.
inline TTabulka RandomTrack(std::size_t points, const RandomTrackShape& shape) {
    std::mt19937_64 rng(shape.seed);
    std::uniform_int_distribution<int> length(1, shape.longest);
    std::normal_distribution<double> step(0, 3);
    TTabulka t(points + 1);
    std::size_t row = 1;
    double number = 1;
    while (row <= points) {
        const int n = length(rng);
        double x = 500 + step(rng) * 50, y = 500 + step(rng) * 50;
        const double traj = (shape.repeatNumbers && number > 2000 && static_cast<long>(number) % 97 == 0)
                                ? number - 2000
                                : number;
        for (int k = 0; k < n && row <= points; ++k, ++row) {
            TrackRow& r = t[row];
            r[col::Index] = double(row);
            r[col::Trajectory] = traj;
            if (shape.oddNumbers && static_cast<long>(number) % 50 == 7)
                r[col::Trajectory] = traj + (2 * k < n ? 0.2 : 0.4);
            if (shape.oddNumbers && static_cast<long>(number) % 301 == 11) r[col::Trajectory] = std::nan("");
            r[col::Frame] = 100 + k + (k % 7 == 3 ? k : 0);
            r[col::XPixel] = x += step(rng);
            r[col::YPixel] = y += std::abs(step(rng)) + (k % 11 == 5 ? 0 : 1);
            r[col::M0] = 100 + step(rng) * step(rng);
            if (shape.straightLineMarks) r[col::StraightLine] = double(k % 3);
        }
        number += 1;
    }
    return t;
}

inline bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every value of the two tables to the last bit (NaN included); the first difference fails.
inline void ExpectSameTables(const TTabulka& a, const TTabulka& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t r = 0; r < a.size(); ++r)
        for (int c = 0; c < kColumnCount; ++c)
            if (!SameBits(a.at(r, c), b.at(r, c))) {
                ADD_FAILURE() << "row " << r << " column " << c << ": " << a.at(r, c) << " vs " << b.at(r, c);
                return;
            }
}

} // namespace pathscope::track_fixtures
