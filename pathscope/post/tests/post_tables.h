#pragma once
// Track tables for the post-processing tests: small hand-made ones and large random ones,
// always passed through the whole derived-quantity pipeline first, as a load does.

#include "pathscope/core/derived.h"
#include "pathscope/core/tests/track_fixtures.h"

#include <vector>

namespace pathscope::testing {

using track_fixtures::ExpectSameTables;
using track_fixtures::PointRows;
using track_fixtures::Pt;
using track_fixtures::RandomTrack;
using track_fixtures::RandomTrackShape;
using track_fixtures::SameBits;

// Positions in pixels with the scale 1, so columns 5, 6 equal columns 3, 4.
inline TTabulka DerivedTrack(const std::vector<Pt>& points, TTabulka& traj, double dt = 1) {
    TTabulka t = PointRows(points);
    for (std::size_t i = 1; i < t.size(); ++i)
        t.at(i, col::M0) = 100 + double(i - 1);
    DerivedParams p;
    p.dt = dt;
    ComputeDerived(t, traj, p, nullptr, nullptr);
    return t;
}

// Trajectories of 1 to 60 points, marked along the straight-line column, under the scale 1.7
// and the frame time 0.25.
inline TTabulka RandomDerivedTrack(std::size_t points, TTabulka& traj, unsigned seed = 11) {
    RandomTrackShape shape;
    shape.seed = seed;
    shape.longest = 60;
    shape.straightLineMarks = true;
    TTabulka t = RandomTrack(points, shape);
    DerivedParams p;
    p.scale = 1.7;
    p.dt = 0.25;
    ComputeDerived(t, traj, p, nullptr, nullptr);
    return t;
}

// `t` as it stands, or with its last 500 rows numbered 1: a trajectory number that comes back
// at the end, far from its first run (the case that sends the sums through row order).
inline TTabulka WithNumberComingBack(const TTabulka& t, bool comingBack) {
    TTabulka out = t;
    if (comingBack)
        for (std::size_t r = out.size() - 500; r < out.size(); ++r)
            out.at(r, col::Trajectory) = 1;
    return out;
}

} // namespace pathscope::testing
