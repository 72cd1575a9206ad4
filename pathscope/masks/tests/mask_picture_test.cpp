#include "pathscope/masks/mask_editor.h"
#include "pathscope/masks/mask_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace pathscope {
namespace {

// A track table from (trajectory, x, y) rows; row 0 is the header row.
struct Row {
    double trajectory, x, y;
};
TTabulka Track(std::initializer_list<Row> rows) {
    TTabulka t(rows.size() + 1);
    std::size_t i = 1;
    for (const Row& r : rows) {
        t.at(i, col::Trajectory) = r.trajectory;
        t.at(i, col::X) = r.x;
        t.at(i, col::Y) = r.y;
        ++i;
    }
    return t;
}

std::unique_ptr<TMaska> MaskWith(MaskPoint a, MaskPoint b, MaskPoint c,
                                 std::int32_t kind = shape_kind::Triangle) {
    auto m = std::make_unique<TMaska>();
    InitShape(*m, 0);
    m->shapes[0].ShapeKind = kind;
    m->shapes[0].points[0] = a;
    m->shapes[0].points[1] = b;
    m->shapes[0].points[2] = c;
    return m;
}

// 200 x 100 pixels for 1000 x 1000 micrometres: x / 5 and y / 10.
constexpr MaskPictureFrame kFrame{200, 100, 1000.0, 1000.0};

TEST(DrawMasks, SegmentsTakeTheColourOfTheirFirstPoint) {
    // The mask holds x + y < 500 (corner region at the origin).
    const auto mask = MaskWith({0, 0}, {500, 0}, {0, 500});
    const TTabulka track = Track({{1, 100, 100}, // inside: green to the next
                                  {1, 600, 200}, // outside: silver to the next
                                  {1, 200, 100}, // inside, but the next row is another trajectory
                                  {2, 900, 900}, // outside
                                  {2, 50, 50}}); // the last row ends the last segment
    const MaskPicture p = DrawMasks(track, *mask, kFrame, 1);
    EXPECT_EQ(p.width, 200);
    EXPECT_EQ(p.height, 100);
    const std::vector<PixelSegment> green = {{20, 10, 120, 20}};
    const std::vector<PixelSegment> silver = {{120, 20, 40, 10}, {180, 90, 10, 5}};
    EXPECT_EQ(p.green, green);
    EXPECT_EQ(p.silver, silver);
    EXPECT_EQ(p.outlines, DrawShapeOutlines(*mask, kFrame));
}

TEST(DrawMasks, PixelsRoundToTheNearestWithTiesToEven) {
    // 10 pixels for 4 micrometres: x = 1 is pixel 2.5, x = 3 is 7.5.
    const MaskPictureFrame frame{10, 10, 4.0, 4.0};
    const TMaska none{};
    // The last step stays on pixel (0, 2): a line of no length, which draws nothing.
    const TTabulka track = Track({{1, 1, 3}, {1, 3, 1}, {1, 0.2, 0.6}, {1, 0.1, 0.7}});
    const MaskPicture p = DrawMasks(track, none, frame, 1);
    const std::vector<PixelSegment> silver = {{2, 8, 8, 2}, {8, 2, 0, 2}};
    EXPECT_EQ(p.silver, silver);
    EXPECT_TRUE(p.green.empty());
    EXPECT_EQ(frame.PixelOf({1, 3}), (PixelPoint{2, 8}));
}

TEST(DrawMasks, WithoutAScaleThePictureIsEmpty) {
    const auto mask = MaskWith({0, 0}, {500, 0}, {0, 500});
    const TTabulka track = Track({{1, 100, 100}, {1, 600, 200}});
    for (const MaskPictureFrame frame :
         {MaskPictureFrame{609, 473, 0, 800}, MaskPictureFrame{609, 473, 800, 0},
          MaskPictureFrame{0, 0, 800, 800}}) {
        const MaskPicture p = DrawMasks(track, *mask, frame);
        EXPECT_EQ(p.width, frame.width);
        EXPECT_EQ(p.height, frame.height);
        EXPECT_TRUE(p.green.empty());
        EXPECT_TRUE(p.silver.empty());
        EXPECT_TRUE(p.outlines.empty());
    }
    // No table, or one data row: nothing to join.
    EXPECT_TRUE(DrawMasks(TTabulka{}, *mask, kFrame).silver.empty());
    EXPECT_TRUE(DrawMasks(Track({{1, 1, 1}}), *mask, kFrame).silver.empty());
}

TEST(DrawMasks, ANewShapeOnANeverUsedMaskTurnsEverySegmentGreen) {
    auto masks = std::make_unique<MaskSet>(CreateMasks());
    MaskEditor editor;
    ASSERT_TRUE(editor.NewShape(*masks));
    const TTabulka track = Track({{1, 100, 100}, {1, 600, 200}, {2, -5, 3000}, {2, 1e5, 1}});
    const MaskPicture p = DrawMasks(track, (*masks)[0], kFrame);
    EXPECT_EQ(p.green.size(), 2u);
    EXPECT_TRUE(p.silver.empty());
}

TEST(DrawMasks, FarPointsAreCutAlongTheirLineAndNotANumberIsLeftOut) {
    const TMaska none{};
    const double nan = std::nan("");
    const TTabulka track = Track({{1, 500, 500},
                                  {1, 5e14, 5e14},
                                  {2, 0, 0},
                                  {2, nan, 10},
                                  {3, 0, 0},
                                  {3, INFINITY, 10},
                                  {4, -1e300, 0},
                                  {4, -2e300, 0}});
    const MaskPicture p = DrawMasks(track, none, kFrame, 1);
    ASSERT_EQ(p.silver.size(), 1u);
    const PixelSegment s = p.silver[0];
    EXPECT_EQ(s.x1, 100);
    EXPECT_EQ(s.y1, 50);
    // Still on the line through (100, 50) with slope 1/2, far beyond the picture.
    EXPECT_GT(s.x2, 10000);
    EXPECT_NEAR(s.y2 - 50, (s.x2 - 100) / 2.0, 1.0);
}

TEST(DrawMasks, ThePictureIsTheSameForAnyNumberOfThreads) {
    // Enough rows for several threads; trajectories of 7 points spiralling over the field.
    TTabulka track(300001);
    for (std::size_t i = 1; i < track.size(); ++i) {
        const double t = static_cast<double>(i);
        track.at(i, col::Trajectory) = static_cast<double>(i / 7);
        track.at(i, col::X) = 500 + 450 * std::sin(t * 0.001) * std::cos(t * 0.37);
        track.at(i, col::Y) = 500 + 450 * std::cos(t * 0.0013) * std::sin(t * 0.41);
    }
    auto mask = MaskWith({100, 100}, {900, 200}, {300, 800});
    InitShape(*mask, 1);
    mask->shapes[1].ShapeKind = shape_kind::Ellipse;
    mask->shapes[1].ShapeRelation = shape_relation::Xor;
    const MaskPictureFrame frame{609, 473, 1000.0, 1000.0};
    const MaskPicture one = DrawMasks(track, *mask, frame, 1);
    EXPECT_FALSE(one.green.empty());
    EXPECT_FALSE(one.silver.empty());
    for (unsigned threads : {2u, 3u, 8u, 0u}) {
        SCOPED_TRACE(threads);
        const MaskPicture many = DrawMasks(track, *mask, frame, threads);
        EXPECT_TRUE(many.green == one.green);
        EXPECT_TRUE(many.silver == one.silver);
    }
}

TEST(DrawShapeOutlines, EachActiveShapeFromPointTwoRoundTheTriangle) {
    TMaska mask{};
    InitShape(mask, 0); // (400, 400) (600, 400) (400, 600) -> pixels (80, 40) (120, 40) (80, 60)
    InitShape(mask, 2);
    mask.shapes[2].ShapeKind = shape_kind::Ellipse; // an ellipse shows its foci and boundary point
    mask.shapes[2].points[2] = {500, 1000};
    mask.shapes[1] = mask.shapes[0];
    mask.shapes[1].active = false;
    mask.shapes[3] = mask.shapes[0]; // above LastShape
    const std::vector<PixelSegment> expected = {{80, 60, 80, 40},   {80, 40, 120, 40}, {120, 40, 80, 60},
                                                {100, 100, 80, 40}, {80, 40, 120, 40}, {120, 40, 100, 100}};
    EXPECT_EQ(DrawShapeOutlines(mask, kFrame), expected);
    const PixelSquare mark = RotationMark(kFrame, {500, 500});
    EXPECT_EQ(mark.topLeft, (PixelPoint{90, 40}));
    EXPECT_EQ(mark.bottomRight, (PixelPoint{110, 60}));
}

} // namespace
} // namespace pathscope
