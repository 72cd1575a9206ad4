#include "pathscope/select/shape_measures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pathscope {
namespace {

struct Pt {
    double traj;
    double xPixel, yPixel; // columns 3, 4
    double x, y;           // columns 5, 6 (micrometres)
};

// Track table with column 21 set to the length of each run of equal trajectory numbers, and a
// trajectory table with one row per number up to the largest.
struct Tables {
    TTabulka track;
    TTabulka traj;
};

Tables Make(const std::vector<Pt>& points) {
    Tables t{TTabulka(points.size() + 1), {}};
    double largest = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        TrackRow& r = t.track[i + 1];
        r[col::Trajectory] = points[i].traj;
        r[col::XPixel] = points[i].xPixel;
        r[col::YPixel] = points[i].yPixel;
        r[col::X] = points[i].x;
        r[col::Y] = points[i].y;
        largest = std::max(largest, points[i].traj);
    }
    for (std::size_t first = 1; first < t.track.size();) {
        std::size_t last = first;
        while (last + 1 < t.track.size() &&
               t.track.at(last + 1, col::Trajectory) == t.track.at(first, col::Trajectory))
            ++last;
        for (std::size_t i = first; i <= last; ++i)
            t.track.at(i, col::Length) = double(last - first + 1);
        first = last + 1;
    }
    t.traj.resize(static_cast<std::size_t>(largest) + 1);
    return t;
}

std::vector<double> Column(const TTabulka& t, int column) {
    std::vector<double> out;
    for (std::size_t i = 1; i < t.size(); ++i)
        out.push_back(t.at(i, column));
    return out;
}

TEST(ComputeStraightLine, ParticleThatDoesNotMove) {
    // Ten points at one place: the second point sees the 8 after it, so 100 * 9 / 10.
    Tables t = Make(std::vector<Pt>(10, Pt{1, 0, 0, 50, 50}));
    ComputeStraightLine(t.track, t.traj, 1.0);
    EXPECT_EQ(Column(t.track, col::StraightLine), std::vector<double>(10, 90.0));
    EXPECT_EQ(t.traj.at(1, col::StraightLine), 9.0);
}

TEST(ComputeStraightLine, StepsWiderThanTheRadius) {
    Tables t = Make({{1, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 0, 0, 2, 0}, {1, 0, 0, 3, 0}});
    ComputeStraightLine(t.track, t.traj, 1.0); // a distance equal to the radius is not within it
    EXPECT_EQ(Column(t.track, col::StraightLine), std::vector<double>(4, 25.0));
}

TEST(ComputeStraightLine, RunGoesOnIntoTheNextTrajectory) {
    // Trajectory 1 ends at x = 20 where trajectory 2 sits: its last point's run covers all three
    // points of trajectory 2, so 100 * 4 / 3. Trajectory 2's second point sees one: 100 * 2 / 3.
    Tables t = Make({{1, 0, 0, 0, 0},
                     {1, 0, 0, 10, 0},
                     {1, 0, 0, 20, 0},
                     {2, 0, 0, 20, 0},
                     {2, 0, 0, 20, 0},
                     {2, 0, 0, 20, 0.5}});
    ComputeStraightLine(t.track, t.traj, 1.0);
    const std::vector<double> c = Column(t.track, col::StraightLine);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(c[static_cast<std::size_t>(i)], 400.0 / 3);
    for (int i = 3; i < 6; ++i)
        EXPECT_DOUBLE_EQ(c[static_cast<std::size_t>(i)], 200.0 / 3);
}

TEST(ComputeStraightLine, TrajectoryNumberWithoutTableRowGetsNaN) {
    Tables t = Make({{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {7, 0, 0, 100, 0}, {-2, 0, 0, 200, 0}});
    t.traj.resize(2); // rows for trajectories 0 and 1 only
    ComputeStraightLine(t.track, t.traj, 1.0);
    EXPECT_EQ(t.track.at(1, col::StraightLine), 50.0); // 100 * 1 / 2
    EXPECT_TRUE(std::isnan(t.track.at(3, col::StraightLine)));
    EXPECT_TRUE(std::isnan(t.track.at(4, col::StraightLine)));
}

TEST(ComputeAxisRepeat, RunKeepsTheStartingPointsPixelXOrY) {
    struct Row {
        const char* name;
        std::vector<Pt> points;
        double expected;
    };
    const Row rows[] = {
        // Constant pixel row: 100 * (length - 1) / length.
        {"AlongOnePixelRow", {{1, 1, 4, 0, 0}, {1, 2, 4, 0, 0}, {1, 3, 4, 0, 0}, {1, 4, 4, 0, 0}}, 75.0},
        // From (1,2): (5,2) keeps y, (1,7) keeps x, (9,9) neither: a run of 2, 100 * 3 / 5.
        {"XOrYOfTheStart",
         {{1, 1, 1, 0, 0}, {1, 1, 2, 0, 0}, {1, 5, 2, 0, 0}, {1, 1, 7, 0, 0}, {1, 9, 9, 0, 0}},
         60.0},
        {"NeverRepeats", {{1, 1, 1, 0, 0}, {1, 2, 2, 0, 0}, {1, 3, 3, 0, 0}, {1, 4, 4, 0, 0}}, 25.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Tables t = Make(r.points);
        ComputeAxisRepeat(t.track, t.traj);
        EXPECT_EQ(Column(t.track, col::AxisRepeat), std::vector<double>(r.points.size(), r.expected));
    }
}

TEST(ComputePixelDensity, PointsSharingATestSquare) {
    Tables t = Make({
        {1, 0, 0, 1.5, 0},   // 1.5 rounds to the even 2
        {2, 0, 0, 2.5, 0},   // 2.5 rounds to the even 2: same square
        {3, 0, 0, 0.5, 0},   // square 0
        {4, 0, 0, -3.2, -1}, // negative coordinates have squares too
        {5, 0, 0, -2.8, -1.4},
        {6, 0, 0, 900, 400}, // far beyond the others
    });
    ASSERT_EQ(ComputePixelDensity(t.track, 1.0), DensityStatus::Done);
    EXPECT_EQ(Column(t.track, col::Density), (std::vector<double>{2, 2, 1, 2, 2, 1}));

    // With a side of 10 everything near the origin shares one square.
    ASSERT_EQ(ComputePixelDensity(t.track, 10.0), DensityStatus::Done);
    EXPECT_EQ(Column(t.track, col::Density), (std::vector<double>{5, 5, 5, 5, 5, 1}));
}

TEST(ComputePixelDensity, RefusedSidesLeaveTheColumn) {
    struct Row {
        const char* name;
        double side;
        DensityStatus status;
    };
    const Row rows[] = {
        {"Zero", 0.0, DensityStatus::SideNotPositive},
        {"Negative", -1.0, DensityStatus::SideNotPositive},
        {"NotANumber", std::nan(""), DensityStatus::SideNotPositive},
        // 1e9 x 1 squares between the two points
        {"TooFine", 1e-3, DensityStatus::TooManySquares},
        {"Denormal", 1e-320, DensityStatus::TooManySquares},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Tables t = Make({{1, 0, 0, 0, 0}, {1, 0, 0, 1e6, 0}});
        t.track.at(1, col::Density) = -5;
        EXPECT_EQ(ComputePixelDensity(t.track, r.side), r.status);
        EXPECT_EQ(t.track.at(1, col::Density), -5.0);
    }
}

} // namespace
} // namespace pathscope
