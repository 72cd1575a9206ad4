// Radial coordinates: hand-computed points, the columns kept, the point at the centre, the
// header row and thread independence.
#include "pathscope/post/radial.h"

#include "post_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pathscope {
namespace {

using testing::ExpectSameTables;
using testing::RandomDerivedTrack;
using testing::SameBits;

struct RadialCase {
    const char* name;
    double x0, y0, x, y, vx, vy, ax, ay;
    double along, across, accelAlong, rTimesAlong; // columns 8, 9, 12, 13
};

TEST(ConvertToRadial, HandComputedPoints) {
    const RadialCase cases[] = {
        // r = 5, u = (0.6, 0.8): v.u = 1.8 + 3.2, vx uy - vy ux = 2.4 - 2.4, a.u = 0.6, r v.u = 25.
        {"point (3, 4)", 0, 0, 3, 4, 3, 4, 1, 0, 5, 0, 0.6, 25},
        // Above the centre, moving along +x: no radial part, across = 1 * 1 - 0.
        {"point (0, 2)", 0, 0, 0, 2, 1, 0, 0, 0, 0, 1, 0, 0},
        // Right of the centre, moving along +y: across = 0 * 0 - 1 * 1.
        {"point (2, 0)", 0, 0, 2, 0, 0, 1, 0, 0, 0, -1, 0, 0},
        // The centre moved: (13, 1) from (10, 5) is (3, -4), u = (0.6, -0.8), r = 5; across
        // = 0 (-0.8) - (-2) 0.6.
        {"centre (10, 5)", 10, 5, 13, 1, 0, -2, 0, 5, 1.6, 1.2, -4, 8},
    };
    for (const RadialCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTabulka source(2), target;
        TrackRow& s = source[1];
        s[col::X] = c.x;
        s[col::Y] = c.y;
        s[col::Vx] = c.vx;
        s[col::Vy] = c.vy;
        s[col::Ax] = c.ax;
        s[col::Ay] = c.ay;
        ConvertToRadial(source, target, c.x0, c.y0);
        ASSERT_EQ(target.size(), 2u);
        EXPECT_NEAR(target.at(1, col::Vx), c.along, 1e-12);
        EXPECT_NEAR(target.at(1, col::Vy), c.across, 1e-12);
        EXPECT_NEAR(target.at(1, col::Ax), c.accelAlong, 1e-12);
        EXPECT_NEAR(target.at(1, col::Ay), c.rTimesAlong, 1e-12);
        EXPECT_EQ(target.at(1, col::X), c.x); // positions stay Cartesian
        EXPECT_EQ(target.at(1, col::Y), c.y);
    }
}

TEST(ConvertToRadial, APointAtTheCentreGetsNaN) {
    TTabulka source(3), target;
    source.at(1, col::X) = 4;
    source.at(1, col::Y) = 7;
    source.at(1, col::Vx) = 1;
    source.at(2, col::X) = 5;
    source.at(2, col::Y) = 7;
    ConvertToRadial(source, target, 4, 7);
    for (const int c : {col::Vx, col::Vy, col::Ax, col::Ay})
        EXPECT_TRUE(std::isnan(target.at(1, c))) << "column " << c;
    EXPECT_EQ(target.at(2, col::Vx), 0); // a resting point beside it: 0 along (1, 0)
}

TEST(ConvertToRadial, CopiesEveryOtherColumnAndLeavesTheHeaderRowZero) {
    TTabulka traj;
    const TTabulka track = RandomDerivedTrack(3000, traj);
    TTabulka target(track.size());
    target[0].fill(5); // a header row must not carry values into the views
    ConvertToRadial(track, target, 300, 5500);
    ASSERT_EQ(target.size(), track.size());
    for (int c = 0; c < kColumnCount; ++c)
        EXPECT_EQ(target.at(0, c), 0) << "column " << c;
    for (std::size_t r = 1; r < track.size(); ++r)
        for (int c = 0; c < kColumnCount; ++c) {
            if (c == col::Vx || c == col::Vy || c == col::Ax || c == col::Ay) continue;
            ASSERT_TRUE(SameBits(target.at(r, c), track.at(r, c))) << "row " << r << " column " << c;
        }
}

TEST(ConvertToRadial, EmptySourceGivesAnEmptyTable) {
    // The radial table of a smoothed table that was never made.
    TTabulka source, target(12);
    ConvertToRadial(source, target, 0, 5500);
    EXPECT_TRUE(target.empty());
}

TEST(ConvertToRadial, ResultsDoNotDependOnTheThreadCount) {
    TTabulka traj;
    const TTabulka track = RandomDerivedTrack(200000, traj, 3);
    TTabulka one, many;
    ConvertToRadial(track, one, 0, 5500, 1);
    for (const unsigned threads : {3u, 0u}) {
        SCOPED_TRACE("threads " + std::to_string(threads));
        ConvertToRadial(track, many, 0, 5500, threads);
        ExpectSameTables(many, one);
    }
}

} // namespace
} // namespace pathscope
