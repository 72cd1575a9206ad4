/*
 * Checks the quantities computed from track points against small tables worked out by hand. Track
 * turns a list of points into rows with X and Y filled, and Derive runs the whole ComputeDerived
 * over them, while other cases plant values in a table and call one step alone. Points sit in rows
 * 1 and up, so row 1 is the first point; in the trajectory table the row number is the trajectory
 * number. Infinity and NaN are expected results here, not failures.
 */
#include "pathscope/core/derived.h"
#include "pathscope/core/tests/track_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace pathscope {
namespace {

using track_fixtures::Pt;

// A track table with positions already in micrometres (scale 1, axes not turned).
TTabulka Track(const std::vector<Pt>& points) {
    // Cases that call a single later step, such as ComputeAccelerations or ComputeDstAndLength,
    // get their X and Y only from this scaling.
    TTabulka t = track_fixtures::PointRows(points);
    ScalePositions(t, DerivedParams{});
    return t;
}

// With dt left at 1 a velocity is simply distance per frame. No progress callback and no row
// predicate are passed; the trajectory table is handed out only when trajOut is given.
TTabulka Derive(const std::vector<Pt>& points, TTabulka* trajOut = nullptr, double dt = 1) {
    TTabulka t = Track(points);
    TTabulka traj;
    DerivedParams p;
    p.dt = dt;
    ComputeDerived(t, traj, p, nullptr, nullptr);
    if (trajOut) *trajOut = traj;
    return t;
}

TEST(ScalePositions, PlainAndTurnedAxes) {
    TTabulka t(2);
    t.at(1, col::XPixel) = 3;
    t.at(1, col::YPixel) = 4;
    DerivedParams p;
    p.scale = 2;
    ScalePositions(t, p);
    EXPECT_EQ(t.at(1, col::X), 6);
    EXPECT_EQ(t.at(1, col::Y), 8);
    // Turned: x = s (ox + pixel y), y = s (oy - pixel x): 2 (10 + 4), 2 (100 - 3).
    p.turnAxes = true;
    p.offsetX = 10;
    p.offsetY = 100;
    // The second call must start again from the pixel columns. Scaling the 6 and 8 already stored
    // would give 2 (10 + 8) = 36 for x instead of 28.
    ScalePositions(t, p);
    EXPECT_EQ(t.at(1, col::X), 28);
    EXPECT_EQ(t.at(1, col::Y), 194);
}

// A lone point has no neighbour to take a difference with, so its motion columns are plain zeros
// rather than 0 / 0. Length counts points, not distance, hence 1.
TEST(Kinematics, LonePointIsAtRest) {
    const TTabulka t = Derive({{1, 5, 3, 4}});
    for (int c : {col::Vx, col::Vy, col::AbsV, col::AngleV, col::Ax, col::Ay, col::AbsA, col::AngleA})
        EXPECT_EQ(t.at(1, c), 0.0) << c;
    EXPECT_EQ(t.at(1, col::Length), 1);
    EXPECT_EQ(t.at(1, col::Dst), 0); // no dst for a lone point
}

// The step is divided by the difference of the frame numbers, not by the number of points, so the
// skipped frame 11 halves the velocity.
TEST(Kinematics, TwoPointsUseOneSidedDifferences) {
    // Frames 10 and 12, x 0 and 4: both points 4 / 2 = 2; the velocities are equal, so a = 0.
    const TTabulka t = Derive({{1, 10, 0, 7}, {1, 12, 4, 7}});
    for (int r : {1, 2}) {
        EXPECT_EQ(t.at(r, col::Vx), 2);
        EXPECT_EQ(t.at(r, col::Vy), 0);
        EXPECT_EQ(t.at(r, col::Ax), 0);
    }
}

TEST(Kinematics, ThreePointsCentralInsideOneSidedAtEnds) {
    const TTabulka t = Derive({{1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 4, 0}});
    EXPECT_EQ(t.at(1, col::Vx), 1);
    // The inner point spans both neighbours: (4 - 0) / (3 - 1) = 2. The ends use their single
    // neighbour: (1 - 0) / 1 = 1 and (4 - 1) / 1 = 3.
    EXPECT_EQ(t.at(2, col::Vx), 2);
    EXPECT_EQ(t.at(3, col::Vx), 3);
    // (2-1) 1000, (3-1)/2 1000, (3-2) 1000.
    for (int r : {1, 2, 3})
        EXPECT_EQ(t.at(r, col::Ax), 1000);
}

// Angles are in degrees, zero along +y and growing towards +x, which matches atan2(vx, vy).
// Straight down gives 180 and not -180, and a point at rest gives 0.
TEST(Kinematics, DirectionsFromPlusY) {
    struct Case {
        double vx, vy, degrees;
    };
    const Case cases[] = {{1, 0, 90}, {0, -1, 180}, {-1, 0, -90}, {0, 1, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vx << "," << c.vy);
        // Two points one frame apart moving by (vx, vy).
        const TTabulka t = Derive({{1, 1, 0, 0}, {1, 2, c.vx, c.vy}});
        EXPECT_DOUBLE_EQ(t.at(1, col::AngleV), c.degrees);
    }
}

TEST(Kinematics, AccelerationMagnitudes) {
    // Velocities rising by (0.003, 0.004) per frame give ax = 3, ay = 4: |a| 5, |a|@3D sqrt(34).
    TTabulka v = Track({{1, 1, 0, 0}, {1, 2, 0, 0}});
    // Only row 2 gets a velocity; row 1 stays at 0. That works because the acceleration step is
    // called alone: a velocity step would put zeros back, both points being at the origin. Then ax
    // = (0.003 - 0) / 1 * 1000 = 3.
    v.at(2, col::Vx) = 0.003;
    v.at(2, col::Vy) = 0.004;
    ComputeAccelerations(v, 1);
    EXPECT_DOUBLE_EQ(v.at(1, col::Ax), 3);
    EXPECT_DOUBLE_EQ(v.at(1, col::AbsA), 5);
    // 34 is 9 + 16 + 9, so the square of ax enters twice. Counting ay twice instead would give 41.
    EXPECT_DOUBLE_EQ(v.at(1, col::AbsA3D), std::sqrt(34.0));
}

// Two points in the same frame divide by a zero time: 2 / 0 is infinite in x and 0 / 0 is NaN in
// y. The calculation has to run through without throwing.
TEST(Kinematics, EqualFramesGiveInfinityOrNaNWithoutError) {
    const TTabulka t = Derive({{1, 5, 0, 0}, {1, 5, 2, 0}});
    EXPECT_TRUE(std::isinf(t.at(1, col::Vx)));
    EXPECT_TRUE(std::isnan(t.at(1, col::Vy))); // 0 / 0
    // Here the frames differ, but a time step of 0 makes the divisor zero all the same.
    const TTabulka z = Derive({{1, 1, 0, 0}, {1, 2, 2, 0}}, nullptr, 0.0);
    EXPECT_TRUE(std::isinf(z.at(1, col::Vx)));
}

TEST(Curvature, CircleThroughThreePoints) {
    const TTabulka t = Derive({{1, 1, 0, 0}, {1, 2, 5, 3}, {1, 3, 10, 0}});
    // Centre (5, -8/3), squared radius (3 + 8/3)^2 = 289/9, for all three rows.
    for (int r : {1, 2, 3}) {
        SCOPED_TRACE(r);
        EXPECT_DOUBLE_EQ(t.at(r, col::CentreX), 5);
        EXPECT_DOUBLE_EQ(t.at(r, col::CentreY), -8.0 / 3.0);
        // The column holds the squared radius, not one over the radius. From the point (0, 0) the
        // check is 5^2 + (8/3)^2 = 25 + 64/9 = 289/9.
        EXPECT_DOUBLE_EQ(t.at(r, col::Curvature), 289.0 / 9.0);
    }
}

// Points on one line may give infinity or NaN, so only the lack of a finite value is asked for.
// Three coinciding points must give NaN.
TEST(Curvature, CollinearPointsGiveNoFiniteCircle) {
    const TTabulka t = Derive({{1, 1, 0, 0}, {1, 2, 1, 1}, {1, 3, 2, 2}});
    EXPECT_FALSE(std::isfinite(t.at(2, col::Curvature)));
    const TTabulka same = Derive({{1, 1, 1, 1}, {1, 2, 1, 1}, {1, 3, 1, 1}});
    EXPECT_TRUE(std::isnan(same.at(2, col::Curvature)));
}

// The circle of trajectory 1 goes through its own two points and (10, 0), the first point of
// trajectory 2, which gives the same centre as the three-point case above. Only the circle reaches
// over the border: Length stays 2.
TEST(Curvature, TwoPointTrajectoryBorrowsTheNextTrajectorysFirstPoint) {
    const TTabulka t = Derive({{1, 1, 0, 0}, {1, 2, 5, 3}, {2, 1, 10, 0}, {2, 2, 50, 50}});
    EXPECT_DOUBLE_EQ(t.at(1, col::CentreX), 5);
    EXPECT_DOUBLE_EQ(t.at(1, col::CentreY), -8.0 / 3.0);
    EXPECT_EQ(t.at(2, col::CentreX), t.at(1, col::CentreX)); // the last row copies
    EXPECT_EQ(t.at(1, col::Length), 2);
}

// Trajectory 2 ends the table, so there is no following row to supply a third point, and the
// circle columns stay 0 in both of its rows.
TEST(Curvature, TwoPointTrajectoryAtTheEndStoresNoCircle) {
    const TTabulka t = Derive({{1, 1, 0, 0}, {2, 1, 1, 0}, {2, 2, 5, 3}});
    EXPECT_EQ(t.at(2, col::CentreX), 0);
    EXPECT_EQ(t.at(2, col::Curvature), 0);
    EXPECT_EQ(t.at(3, col::Curvature), 0);
}

TEST(DstAndLength, SignedDistanceFromTheMeanLine) {
    const TTabulka t = Derive({{1, 1, 0, 0}, {1, 2, 5, 3}, {1, 3, 10, 0}});
    // mean (5, 1), chord along +x: dst = -(y - 1).
    EXPECT_DOUBLE_EQ(t.at(1, col::Dst), 1);
    // The line runs through the mean, parallel to the chord from first to last point. The middle
    // point lies at y = 3, so -(3 - 1) = -2; points on the left of the direction of travel are
    // negative, and the three distances add up to zero.
    EXPECT_DOUBLE_EQ(t.at(2, col::Dst), -2);
    EXPECT_DOUBLE_EQ(t.at(3, col::Dst), 1);
    for (int r : {1, 2, 3})
        EXPECT_EQ(t.at(r, col::Length), 3);
}

// First and last point coincide, so the chord has no direction and no distance can be measured.
// The step then leaves the column as it found it, which the planted 42 shows, but still writes
// Length.
TEST(DstAndLength, ClosedTrajectoryKeepsItsDst) {
    TTabulka t = Track({{1, 1, 0, 0}, {1, 2, 5, 5}, {1, 3, 0, 0}});
    t.at(2, col::Dst) = 42;
    ComputeDstAndLength(t);
    EXPECT_EQ(t.at(2, col::Dst), 42);
    EXPECT_EQ(t.at(2, col::Length), 3);
}

TEST(TrajectoryTable, UpAndDownSharesAndMeans) {
    TTabulka traj;
    // Trajectory 2 with y 0, 1, 0.5: one step up, one down.
    const TTabulka t = Derive({{1, 1, 3, 3}, {2, 1, 0, 0}, {2, 2, 1, 1}, {2, 3, 2, 0.5}}, &traj);
    // The table reaches up to the highest trajectory number, 2, plus the row 0 that stands for no
    // trajectory.
    ASSERT_EQ(traj.size(), 3u);
    for (int r : {2, 3, 4}) {
        // The shares are taken over the 3 points, not the 2 steps between them, so one step up
        // gives 1/3 and not 1/2.
        EXPECT_DOUBLE_EQ(t.at(r, col::UpShare), 1.0 / 3);
        EXPECT_DOUBLE_EQ(t.at(r, col::DownShare), 1.0 / 3);
    }
    EXPECT_DOUBLE_EQ(traj.at(2, col::UpShare), 1.0 / 3);
    EXPECT_EQ(traj.at(2, col::Length), 3);
    EXPECT_DOUBLE_EQ(traj.at(2, col::X), 1);
    EXPECT_DOUBLE_EQ(traj.at(2, col::Y), 0.5);
    // Column 22 of a trajectory's points sums to zero.
    double sum = 0;
    for (int r : {2, 3, 4})
        sum += t.at(r, col::FirstError);
    // An error is the point's value minus the mean of its trajectory, so the errors cancel; the
    // tolerance only allows for rounding.
    EXPECT_NEAR(sum, 0, 1e-12);
}

// Number 2 has no points but still has a row, because rows are found by number. Its mean position
// reads 0 like that of a real trajectory around the origin, so Length 0 is what tells them apart.
TEST(TrajectoryTable, MissingTrajectoryNumberGivesZerosAndNaNShares) {
    TTabulka traj;
    Derive({{1, 1, 0, 0}, {3, 1, 1, 1}}, &traj);
    ASSERT_EQ(traj.size(), 4u);
    EXPECT_EQ(traj.at(2, col::Length), 0);
    EXPECT_EQ(traj.at(2, col::X), 0);
    EXPECT_TRUE(std::isnan(traj.at(2, col::UpShare)));
    EXPECT_TRUE(std::isnan(traj.at(2, col::DownShare)));
}

// A mean over one point is that point, so the columns up to Curvature must match exactly, and
// every error against that mean is zero.
TEST(TrajectoryTable, LonePointRowEqualsThePoint) {
    TTabulka traj;
    TTabulka t = Track({{1, 1, 3, 4}});
    t.at(1, col::M0) = 9;
    ComputeDerived(t, traj, DerivedParams{}, nullptr, nullptr);
    for (int c = 0; c <= col::Curvature; ++c)
        EXPECT_EQ(traj.at(1, c), t.at(1, c)) << c;
    EXPECT_EQ(traj.at(1, col::UpShare), 0);
    for (int c = col::FirstError; c <= col::LastError; ++c)
        EXPECT_EQ(t.at(1, c), 0) << c;
}

// The difference is brought back by one full turn when it leaves -180 to 180: 170 - (-170) = 340
// becomes -20. Both limits are kept as they are, so 180 and -180 do not turn into each other. One
// turn is enough because two angles within the limits differ by at most 360.
TEST(ErrorColumns, AngleDifferencesWrapOnce) {
    struct Case {
        double point, mean, expected;
    };
    const Case cases[] = {{170, -170, -20}, {10, -10, 20}, {-170, 170, 20}, {180, 0, 180}, {-180, 0, -180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point << " vs " << c.mean);
        TTabulka t(2), traj(2);
        t.at(1, col::Trajectory) = 1;
        t.at(1, col::AngleV) = c.point;
        traj.at(1, col::AngleV) = c.mean;
        t.at(1, col::AngleA) = c.point;
        traj.at(1, col::AngleA) = c.mean;
        ComputeErrorColumns(t, traj);
        EXPECT_DOUBLE_EQ(t.at(1, col::AngleVError), c.expected);
        EXPECT_DOUBLE_EQ(t.at(1, col::AngleAError), c.expected);
    }
}

// The predicate gets the row number and narrows only the maxima. Refusing row 3 hides its x of 10
// and its frame 7, which leaves 5 and 2 from the first trajectory.
TEST(Pipeline, StepsProgressSevenTimesAndTakesMaximaOverTheSelection) {
    TTabulka t = Track({{1, 1, 0, 0}, {1, 2, 5, 3}, {2, 7, 10, 1}});
    TTabulka traj;
    int steps = 0;
    const DerivedMaxima m = ComputeDerived(
        t, traj, DerivedParams{}, [&] { ++steps; }, [](int row) { return row != 3; });
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(m.maxX, 5);
    EXPECT_EQ(m.maxY, 3);
    EXPECT_EQ(m.maxFrame, 2);
}

TEST(Pipeline, NaNAndInfinityFlowThrough) {
    TTabulka t = Track({{1, 1, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}});
    TTabulka traj;
    ComputeDerived(t, traj, DerivedParams{}, nullptr, nullptr);
    EXPECT_TRUE(std::isnan(t.at(1, col::Vx))); // 0 / 0 at equal frames
    EXPECT_TRUE(std::isnan(traj.at(1, col::Vx)));
    // Row 3 has a frame of its own, yet its error is NaN because the trajectory mean it is
    // measured against already is.
    EXPECT_TRUE(std::isnan(t.at(3, col::FirstError + 1)));
}

TEST(ColumnExtremes, StartValuesAndPredicate) {
    TTabulka t(4);
    // The two large values never get below the minimum's start of 1e9, so the start itself comes
    // back. NaN fails each comparison and is passed over. The zero in row 0 would win the minimum
    // if that row were looked at.
    t.at(1, 5) = 2e9, t.at(2, 5) = 3e9, t.at(3, 5) = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ColumnMin(t, 5, AllRowsPass), 1e9);
    EXPECT_EQ(ColumnMax(t, 5, AllRowsPass), 3e9);
    EXPECT_EQ(ColumnMin(t, 5, [](int) { return false; }), 1e9);
    EXPECT_EQ(ColumnMax(t, 5, [](int) { return false; }), -1e9);
    // The predicate is asked only for rows that would replace the extreme.
    int asked = 0;
    TTabulka u(4);
    u.at(1, 6) = 5, u.at(2, 6) = 4, u.at(3, 6) = 9;
    ColumnMax(u, 6, [&](int) { return ++asked, true; });
    // 5 beats the start value and 9 beats 5, so the predicate is asked twice; 4 beats nothing and
    // is not asked about.
    EXPECT_EQ(asked, 2);
}

// What is counted is runs of equal numbers along the selected rows, not distinct numbers: 3 3, 5
// 5, 3 makes three although 3 occurs twice. Leaving out row 5 removes the last run.
TEST(CountSelectedTrajectories, CountsChangesAlongSelectedRows) {
    TTabulka t(6);
    const double traj[] = {3, 3, 5, 5, 3};
    for (int i = 0; i < 5; ++i)
        t.at(i + 1, col::Trajectory) = traj[i];
    EXPECT_EQ(CountSelectedTrajectories(t, AllRowsPass), 3);
    EXPECT_EQ(CountSelectedTrajectories(t, [](int r) { return r != 5; }), 2);
    EXPECT_EQ(CountSelectedTrajectories(t, [](int) { return false; }), 0);
}

// The index of a trajectory number is the number rounded to nearest, ties to even, as the
// library's rounding gives it; -1 for NaN and beyond 9e15.
TEST(TrajectoryIndex, RoundsAsTheLibraryRoundsToNearest) {
    // The bounds are tested before the cast, since converting a double outside the range of long
    // long is undefined. NaN fails both comparisons and so ends at -1.
    auto reference = [](double v) -> long long {
        const double r = std::nearbyint(v);
        return r >= -9.0e15 && r <= 9.0e15 ? static_cast<long long>(r) : -1;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The awkward values are those where adding a half and cutting off goes wrong:
    // 0.49999999999999994 + 0.5 rounds up to 1 in double arithmetic, and 2.5 has to go to 2, not
    // 3.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  1.5,
                                  2.5,
                                  -0.5,
                                  -1.5,
                                  -2.5,
                                  0.49999999999999994,
                                  1.4999999999999998,
                                  2.5000000000000004,
                                  -3.5,
                                  7,
                                  7.2,
                                  7.7,
                                  -7.2,
                                  -7.7,
                                  9.0e15,
                                  -9.0e15,
                                  9.0e15 + 2,
                                  -9.0e15 - 2,
                                  4503599627370495.5,
                                  -4503599627370495.5,
                                  1e300,
                                  -1e300,
                                  inf,
                                  -inf,
                                  std::nan(""),
                                  std::numeric_limits<double>::denorm_min()};
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> wide(-2e7, 2e7);
    for (int i = 0; i < 100000; ++i) {
        const double v = wide(rng);
        values.push_back(v);
        // A random draw hardly ever lands on a tie, so each one also contributes an exact half.
        // Below 2e7 a double holds such halves without rounding.
        values.push_back(std::floor(v) + 0.5);
    }
    for (const double v : values)
        EXPECT_EQ(TrajectoryIndex(v), reference(v)) << std::hexfloat << v;
}

} // namespace
} // namespace pathscope
