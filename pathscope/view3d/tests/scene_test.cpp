// The 3D view's scene built from small tables: which segments, in which order and colour, the
// frame window's rectangles, the time axis and the radial centre line.
#include "pathscope/view3d/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace pathscope {
namespace {

struct Point {
    double trajectory, frame, x, y;
    double quantity = 0; // column 10, |v|
    double m0 = 0;
};

// Rows 1.. in order; column 21 (the length) is filled with each trajectory's number of points.
TTabulka Table(const std::vector<Point>& points) {
    TTabulka t(points.size() + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        TrackRow& r = t[i + 1];
        r[col::Trajectory] = points[i].trajectory;
        r[col::Frame] = points[i].frame;
        r[col::X] = points[i].x;
        r[col::Y] = points[i].y;
        r[col::AbsV] = points[i].quantity;
        r[col::M0] = points[i].m0;
    }
    for (std::size_t begin = 1; begin < t.size();) {
        std::size_t end = begin;
        while (end < t.size() && t[end][col::Trajectory] == t[begin][col::Trajectory])
            ++end;
        for (std::size_t r = begin; r < end; ++r)
            t[r][col::Length] = double(end - begin);
        begin = end;
    }
    return t;
}

// Trajectory 1 with 10 points in frames 0..9, then trajectory 2 with 5 points in frames 0..4.
TTabulka TwoTrajectories() {
    std::vector<Point> p;
    for (int k = 0; k < 10; ++k)
        p.push_back({1, double(k), 10.0 * k, 100, double(k)});
    for (int k = 0; k < 5; ++k)
        p.push_back({2, double(k), 200, 5.0 * k, double(10 + k)});
    return Table(p);
}

SceneInput Input(const TTabulka& table, int lower = 0, int upper = 9) {
    SceneInput in;
    in.table = &table;
    in.selection.ScrollBar2Position = lower;
    in.selection.ScrollBar1Position = upper;
    in.maxima = {200, 100, 9};
    return in;
}

void ExpectColour(const Colour3& c, double red, double green, double blue) {
    EXPECT_NEAR(c.red, red, 5e-7);
    EXPECT_NEAR(c.green, green, 5e-7);
    EXPECT_NEAR(c.blue, blue, 5e-7);
}

// Frames of the first points of the segments, in drawing order.
std::vector<float> StartDepths(const Scene3D& s) {
    std::vector<float> d;
    for (std::size_t k = 0; k < s.SegmentCount(); ++k)
        d.push_back(s.vertices[2 * k].z);
    return d;
}

TEST(TrajectoryColour, ByNumberAndLength) {
    struct Row {
        double n, m, red, green, blue;
    };
    // sin^2 n, cos^2 m, 1 - e^(-8 m / 100), computed by hand.
    const Row rows[] = {
        {1, 10, 0.708073, 0.704041, 0.550671},
        {2, 5, 0.826822, 0.080464, 0.329680},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        ExpectColour(TrajectoryColour(r.n, r.m), r.red, r.green, r.blue);
    }
}

TEST(BuildScene, EveryTrajectoryFromTheNextToLastRowDown) {
    const TTabulka t = TwoTrajectories();
    const Scene3D s = BuildScene(Input(t));
    // 9 segments of trajectory 1, 4 of trajectory 2, none across the change of trajectory.
    ASSERT_EQ(s.SegmentCount(), 13u);
    ASSERT_EQ(s.colours.size(), s.vertices.size());
    // The first drawn is the last trajectory's last segment, rows 14 to 15, in its own colour;
    // vertices are (x, y, MaxFrame - frame).
    EXPECT_EQ(s.vertices[0], (Point3{200, 15, 9 - 3}));
    EXPECT_EQ(s.vertices[1], (Point3{200, 20, 9 - 4}));
    for (std::size_t v = 0; v < 8; ++v)
        ExpectColour(s.colours[v], 0.826822, 0.080464, 0.329680);
    // Then trajectory 1 from its last segment (rows 9 to 10) down to rows 1 to 2.
    EXPECT_EQ(s.vertices[8], (Point3{80, 100, 1}));
    EXPECT_EQ(s.vertices[9], (Point3{90, 100, 0}));
    EXPECT_EQ(s.vertices[24], (Point3{0, 100, 9}));
    EXPECT_EQ(s.vertices[25], (Point3{10, 100, 8}));
    for (std::size_t v = 8; v < 26; ++v)
        ExpectColour(s.colours[v], 0.708073, 0.704041, 0.550671);
}

TEST(BuildScene, FrameWindowTestsTheFirstPointOnly) {
    // Frames 3..6 of trajectory 1: the segments start at frames 3, 4, 5, 6; the one from frame
    // 6 to 7 leaves the window and is still drawn, the one from 2 to 3 is not. Trajectory 2
    // (frames 0..4) adds its segments from frames 3 only.
    const TTabulka t = TwoTrajectories();
    const Scene3D s = BuildScene(Input(t, 3, 6));
    EXPECT_EQ(StartDepths(s), (std::vector<float>{9 - 3, 9 - 6, 9 - 5, 9 - 4, 9 - 3}));
}

TEST(BuildScene, SelectionTestsTheFirstPointOnly) {
    // Row 4 (frame 3) of trajectory 1 fails the largest moment: the segment it starts is left
    // out, the one from row 3 ending at it is drawn.
    TTabulka t = TwoTrajectories();
    t[4][col::M0] = 5;
    SceneInput in = Input(t);
    in.selection.settings.FilterOn[criterion::MaxMoment] = true;
    in.selection.settings.MaxM0 = 1;
    const Scene3D s = BuildScene(in);
    ASSERT_EQ(s.SegmentCount(), 12u);
    const std::vector<float> d = StartDepths(s);
    EXPECT_EQ(std::count(d.begin(), d.end(), 9.0f - 3), 1); // trajectory 2's, not row 4's
    EXPECT_EQ(std::count(d.begin(), d.end(), 9.0f - 2), 2);
}

TEST(BuildScene, SelectionDropsShortTrajectories) {
    const TTabulka t = TwoTrajectories();
    SceneInput in = Input(t);
    in.selection.settings.FilterOn[criterion::MinLength] = true;
    in.selection.settings.MinLength = 6;
    const Scene3D s = BuildScene(in);
    ASSERT_EQ(s.SegmentCount(), 9u);
    ExpectColour(s.colours[0], 0.708073, 0.704041, 0.550671);
}

TEST(BuildScene, ColouredByTheQuantityOfTheFirstPoint) {
    // |v| runs 0..9 on trajectory 1 and 10..14 on trajectory 2; the histogram's range is 0..14.
    const TTabulka t = TwoTrajectories();
    SceneInput in = Input(t);
    in.ColourByQuantity = true;
    in.HistogramMin = 0;
    in.HistogramMax = 14;
    in.HistogramColumn = col::AbsV;
    const Scene3D s = BuildScene(in);
    ASSERT_EQ(s.SegmentCount(), 13u);
    const auto expectRamp = [&](std::size_t segment, int entry) {
        SCOPED_TRACE(segment);
        const RampEntry& e = ColorRamp()[static_cast<std::size_t>(entry)];
        ExpectColour(s.colours[2 * segment], e.red, e.green, e.blue);
        ExpectColour(s.colours[2 * segment + 1], e.red, e.green, e.blue);
    };
    expectRamp(0, 232); // row 14, |v| 13: 13 / 14 x 250 = 232.1; row 15 holds the maximum
    expectRamp(12, 0);  // row 1, |v| 0, the histogram's minimum: RampColor(0)
    expectRamp(4, 143); // row 9, |v| 8: 8 / 14 x 250 = 142.9
    // The maximum starts a segment once the table goes on in the same trajectory.
    TTabulka longer = t;
    longer.resize(t.size() + 1);
    longer[t.size()] = t[t.size() - 1];
    longer[t.size()][col::Frame] = 5;
    in.table = &longer;
    const Scene3D s2 = BuildScene(in);
    const RampEntry& last = ColorRamp()[250];
    ExpectColour(s2.colours[0], last.red, last.green, last.blue); // RampColor(1)
}

TEST(BuildScene, MarkersStretchTheColouring) {
    const TTabulka t = TwoTrajectories();
    SceneInput in = Input(t);
    in.ColourByQuantity = true;
    in.HistogramMax = 14;
    in.HistogramColumn = col::AbsV;
    in.scale = {0.5, 0.5}; // together: every segment red
    const Scene3D s = BuildScene(in);
    for (const Colour3& c : s.colours)
        ASSERT_EQ(c, (Colour3{1, 0, 0}));
}

TEST(BuildScene, FrameRectanglesAndTimeAxis) {
    const TTabulka t = TwoTrajectories();
    const Scene3D s = BuildScene(Input(t, 2, 7));
    const std::array<Point3, 4> lower{Point3{0, 0, 7}, Point3{0, 100, 7}, Point3{200, 100, 7},
                                      Point3{200, 0, 7}};
    const std::array<Point3, 4> upper{Point3{0, 0, 2}, Point3{0, 100, 2}, Point3{200, 100, 2},
                                      Point3{200, 0, 2}};
    EXPECT_EQ(s.lowerFrame.corners, lower);
    EXPECT_EQ(s.lowerFrame.colour, kLowerFrameColour);
    EXPECT_EQ(s.upperFrame.corners, upper);
    EXPECT_EQ(s.upperFrame.colour, kUpperFrameColour);
    EXPECT_EQ(s.timeAxis.from, (Point3{0, 0, 7}));
    EXPECT_EQ(s.timeAxis.to, (Point3{0, 0, 2}));
    EXPECT_EQ(s.timeAxis.colour, kTimeAxisColour);
    EXPECT_EQ(s.maxima.maxFrame, 9);
}

TEST(BuildScene, TablesWithoutSegments) {
    struct Row {
        const char* name;
        std::vector<Point> points;
        bool nullTable;
    };
    const Row rows[] = {
        {"no table", {}, true},
        {"empty table", {}, false},
        {"one point", {{1, 0, 5, 5}}, false},
        {"one point per trajectory", {{1, 0, 5, 5}, {2, 1, 6, 6}, {3, 2, 7, 7}}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const TTabulka t = r.points.empty() && !r.nullTable ? TTabulka() : Table(r.points);
        SceneInput in;
        in.table = r.nullTable ? nullptr : &t;
        const Scene3D s = BuildScene(in);
        EXPECT_EQ(s.SegmentCount(), 0u);
        // The frame window and the axis are drawn all the same, at the maxima before a load.
        EXPECT_EQ(s.lowerFrame.corners[2], (Point3{0, 0, 0}));
        EXPECT_EQ(s.timeAxis.colour, kTimeAxisColour);
    }
}

TEST(BuildScene, RadialCentreLine) {
    struct Row {
        const char* name;
        bool radialDone;
        const char* x0;
        const char* y0;
        bool drawn;
        float x, y;
    };
    const Row rows[] = {
        {"radial coordinates not computed", false, "10", "20", false, 0, 0},
        {"centre from the edits", true, "12,5", "-3E1", true, 12.5f, -30},
        {"x no number", true, "abc", "20", false, 0, 0},
        {"y empty", true, "10", "", false, 0, 0},
        {"other decimal mark", true, "12.5", "20", false, 0, 0},
    };
    const TTabulka t = TwoTrajectories();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SceneInput in = Input(t, 1, 8);
        in.decimalSep = ',';
        in.RadialDone = r.radialDone;
        in.centreX = r.x0;
        in.centreY = r.y0;
        const Scene3D s = BuildScene(in);
        ASSERT_EQ(s.centreLine.has_value(), r.drawn);
        // Nothing else depends on the centre edits; the points of frame 0 start no segment.
        EXPECT_EQ(s.SegmentCount(), 11u);
        EXPECT_EQ(s.timeAxis.to, (Point3{0, 0, 1}));
        if (!r.drawn) continue;
        EXPECT_EQ(s.centreLine->from, (Point3{r.x, r.y, 9 - 1}));
        EXPECT_EQ(s.centreLine->to, (Point3{r.x, r.y, 9 - 8}));
        EXPECT_EQ(s.centreLine->colour, kCentreLineColour);
    }
}

TEST(BuildScene, RebuildReplacesTheLastScene) {
    const TTabulka t = TwoTrajectories();
    SceneInput in = Input(t);
    in.RadialDone = true;
    in.centreX = "1";
    in.centreY = "2";
    Scene3D s;
    BuildScene(in, s);
    ASSERT_EQ(s.SegmentCount(), 13u);
    in.selection.ScrollBar1Position = 0; // only the frame-0 points start segments
    in.centreX = "x";
    BuildScene(in, s);
    EXPECT_EQ(s.SegmentCount(), 2u);
    EXPECT_EQ(s.colours.size(), 4u);
    EXPECT_FALSE(s.centreLine.has_value());
}

// A table large enough to be built in stretches on several threads gives the segments of one
// walk from the next-to-last row down, in that order, with the colours of that walk.
TEST(BuildScene, LargeTableAsOneWalkDown) {
    std::vector<Point> p;
    double number = 1;
    while (p.size() < 400000) {
        const int n = 1 + static_cast<int>(p.size() * 7919 % 23);
        for (int k = 0; k < n; ++k)
            p.push_back({number, double(k % 17), double(p.size() % 1000), double(k), double(p.size() % 37),
                         double(k % 5)});
        number += 1;
    }
    const TTabulka t = Table(p);
    for (const bool byQuantity : {false, true}) {
        SCOPED_TRACE(byQuantity ? "by quantity" : "by trajectory");
        SceneInput in = Input(t, 2, 12);
        in.ColourByQuantity = byQuantity;
        in.HistogramColumn = col::AbsV;
        in.HistogramMax = 36;
        in.selection.settings.FilterOn[criterion::MaxMoment] = true;
        in.selection.settings.MaxM0 = 3;
        std::vector<Point3> vertices;
        std::vector<Colour3> colours;
        for (std::size_t i = t.size() - 2; i >= 1; --i) {
            const TrackRow& a = t[i];
            const TrackRow& b = t[i + 1];
            if (a[col::Trajectory] != b[col::Trajectory] || a[col::Frame] < 2 || a[col::Frame] > 12 ||
                a[col::M0] > 3)
                continue;
            const Colour3 c = byQuantity ? Colour3{float(RampColor(in.scale, a[col::AbsV] / 36).red),
                                                   float(RampColor(in.scale, a[col::AbsV] / 36).green),
                                                   float(RampColor(in.scale, a[col::AbsV] / 36).blue)}
                                         : TrajectoryColour(a[col::Trajectory], a[col::Length]);
            vertices.push_back({float(a[col::X]), float(a[col::Y]), float(9 - a[col::Frame])});
            vertices.push_back({float(b[col::X]), float(b[col::Y]), float(9 - b[col::Frame])});
            colours.insert(colours.end(), 2, c);
        }
        Scene3D s;
        BuildScene(in, s);
        ASSERT_EQ(s.vertices.size(), vertices.size());
        EXPECT_TRUE(std::equal(vertices.begin(), vertices.end(), s.vertices.begin()));
        EXPECT_TRUE(std::equal(colours.begin(), colours.end(), s.colours.begin()));
    }
}

} // namespace
} // namespace pathscope
