/*
 * Checks the mask geometry on hand-built shapes: which points a shape or a whole mask contains,
 * and how shapes are initialised, measured, averaged and rotated. The tests fill slots directly or
 * through a small helper, then compare the results of the model functions with values worked out
 * by hand. Point tests work at two levels: ShapeContains looks at the geometry of one slot, while
 * PointInMask combines the slots up to LastShape in order, using their relation and active flag.
 * Two parameterised suites hold the tables for these levels.
 */
#include "pathscope/masks/mask_model.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace pathscope {
namespace {

// A mask is 22 KB; keep the test masks on the heap.
std::unique_ptr<TMaska> EmptyMask() {
    // A default-constructed mask has LastShape -1, and the tests depend on that start.
    return std::make_unique<TMaska>();
}

// Writes the kind, relation, active flag and first three points of a slot. Point 3 and the
// selected flag keep their values, so tests that need them set them separately.
void SetShape(TMaska& m, int slot, std::int32_t kind, std::int32_t relation, MaskPoint p0, MaskPoint p1,
              MaskPoint p2, bool active = true) {
    MaskShape& s = m.shapes[static_cast<std::size_t>(slot)];
    s.ShapeKind = kind;
    s.ShapeRelation = relation;
    s.active = active;
    s.points[0] = p0;
    s.points[1] = p1;
    s.points[2] = p2;
    // LastShape is only ever raised, so refilling a lower slot keeps the higher ones in use.
    // Without this line PointInMask would ignore the new slot: filling slot 0 moves LastShape from
    // -1 to 0.
    if (slot > m.LastShape) m.LastShape = slot;
}

TEST(CreateMasks, SixteenEmptyMasksWithTheirNumbersAndNames) {
    auto masks = std::make_unique<MaskSet>(CreateMasks());
    for (int m = 0; m < kMaskCount; ++m) {
        SCOPED_TRACE(m);
        const TMaska& mask = (*masks)[static_cast<std::size_t>(m)];
        EXPECT_EQ(mask.index, m);
        // -1 means no slot in use; 0 would already mean that slot 0 takes part.
        EXPECT_EQ(mask.LastShape, -1);
        for (const MaskShape& s : mask.shapes) {
            EXPECT_EQ(s.ShapeKind, shape_kind::Triangle);
            EXPECT_FALSE(s.active);
            EXPECT_EQ(s.ShapeRelation, shape_relation::Or);
            EXPECT_FALSE(s.selected);
        }
    }
    EXPECT_EQ(MaskName(0), "Maska_0");
    EXPECT_EQ(MaskName(15), "Maska_15");
}

TEST(PointInMask, MaskWithNoShapeContainsNothing) {
    auto m = EmptyMask();
    // Even a slot that would contain everything does not count while LastShape is -1.
    m->shapes[0].active = true;
    // The corners of slot 0 all coincide, and such a triangle contains every point, so only
    // LastShape can make the answer false.
    EXPECT_FALSE(PointInMask(*m, 0, 0));
    EXPECT_FALSE(PointInMask(*m, 500, 500));
}

// Two overlapping right triangles: T1 = (0,0) (10,0) (0,10), T2 = (2,2) (12,2) (2,12).
// Probe points: A (1,1) only in T1, B (3,3) in both, C (6,5) only in T2, D (20,20) in neither.
struct Combination {
    // Becomes part of the test name, so it must be unique and made of letters and digits.
    const char* name;
    std::int32_t relation1;
    std::int32_t relation2;
    // Applies to T2 only; T1 is always active.
    bool secondActive;
    int shapes; // 1: T1 alone, 2: T1 then T2
    bool a, b, c, d;
};

class TwoTriangles : public ::testing::TestWithParam<Combination> {};

TEST_P(TwoTriangles, CombineInSlotOrder) {
    const Combination& k = GetParam();
    auto m = EmptyMask();
    SetShape(*m, 0, shape_kind::Triangle, k.relation1, {0, 0}, {10, 0}, {0, 10});
    // With one shape, LastShape stays 0 and relation2 and secondActive have no effect.
    if (k.shapes == 2)
        SetShape(*m, 1, shape_kind::Triangle, k.relation2, {2, 2}, {12, 2}, {2, 12}, k.secondActive);
    EXPECT_EQ(PointInMask(*m, 1, 1), k.a);
    EXPECT_EQ(PointInMask(*m, 3, 3), k.b);
    EXPECT_EQ(PointInMask(*m, 6, 5), k.c);
    EXPECT_EQ(PointInMask(*m, 20, 20), k.d);
}

using namespace shape_relation;
// The result starts as outside and each slot changes it in turn. For Or then Xor, B goes false,
// true, false, while C goes false, false, true. And in the first slot can only give false, so a
// following Or yields T2 alone. An inactive slot counts as containing nothing: Or with it changes
// nothing, And with it clears the result.
INSTANTIATE_TEST_SUITE_P(
    Relations, TwoTriangles,
    ::testing::Values(Combination{"OrOrIsUnion", Or, Or, true, 2, true, true, true, false},
                      Combination{"OrXorIsUnionWithoutOverlap", Or, Xor, true, 2, true, false, true, false},
                      Combination{"OrAndIsIntersection", Or, And, true, 2, false, true, false, false},
                      Combination{"AndAloneIsNothing", And, Or, true, 1, false, false, false, false},
                      Combination{"AndFirstThenOrIsTheSecond", And, Or, true, 2, false, true, true, false},
                      Combination{"InactiveOrChangesNothing", Or, Or, false, 2, true, true, false, false},
                      Combination{"InactiveAndClearsAll", Or, And, false, 2, false, false, false, false},
                      Combination{"UnknownRelationIsIgnored", Or, 7, true, 2, true, true, false, false}),
    [](const auto& info) { return info.param.name; });

struct ContainsCase {
    const char* name;
    std::int32_t kind;
    // Triangle corners, or for an ellipse its two foci and a point on its boundary.
    MaskPoint p0, p1, p2;
    double x, y;
    bool inside;
};

class ShapeContainsCase : public ::testing::TestWithParam<ContainsCase> {};

// Triangle edges are outside but an ellipse's boundary is inside. With both foci at (1,1) and the
// boundary through (4,5) the shape is a disc of radius 5: (6,1) is in, (6.1,1) is out. Degenerate
// triangles are pinned too: collinear corners contain their whole line, even beyond the end
// corners.
TEST_P(ShapeContainsCase, Boundary) {
    const ContainsCase& k = GetParam();
    auto m = EmptyMask();
    // ShapeContains tests a slot whatever its active flag.
    SetShape(*m, 0, k.kind, Or, k.p0, k.p1, k.p2, /*active=*/false);
    EXPECT_EQ(ShapeContains(*m, 0, k.x, k.y), k.inside);
}

// Ellipse with foci (0,0), (6,0) through (3,4): distances 5 + 5, so (8,0) (8 + 2) is on it too.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeContainsCase,
    ::testing::Values(
        ContainsCase{"TriangleInterior", shape_kind::Triangle, {0, 0}, {10, 0}, {0, 10}, 2, 3, true},
        ContainsCase{"TriangleEdgeIsOutside", shape_kind::Triangle, {0, 0}, {10, 0}, {0, 10}, 5, 0, false},
        ContainsCase{
            "TriangleHypotenuseIsOutside", shape_kind::Triangle, {0, 0}, {10, 0}, {0, 10}, 5, 5, false},
        ContainsCase{"TriangleCornerIsOutside", shape_kind::Triangle, {0, 0}, {10, 0}, {0, 10}, 0, 0, false},
        ContainsCase{"ClockwiseTriangleInterior", shape_kind::Triangle, {0, 0}, {0, 10}, {10, 0}, 2, 3, true},
        ContainsCase{
            "UnsetSlotContainsEverything", shape_kind::Triangle, {0, 0}, {0, 0}, {0, 0}, 123, -456, true},
        ContainsCase{
            "CollinearCornersContainTheirLine", shape_kind::Triangle, {0, 0}, {1, 1}, {2, 2}, 5, 5, true},
        ContainsCase{
            "CollinearCornersNothingElse", shape_kind::Triangle, {0, 0}, {1, 1}, {2, 2}, 5, 6, false},
        ContainsCase{"EllipsePointTwoIsInside", shape_kind::Ellipse, {0, 0}, {6, 0}, {3, 4}, 3, 4, true},
        ContainsCase{"EllipseVertexIsInside", shape_kind::Ellipse, {0, 0}, {6, 0}, {3, 4}, 8, 0, true},
        ContainsCase{"EllipseJustBeyondVertex", shape_kind::Ellipse, {0, 0}, {6, 0}, {3, 4}, 8.01, 0, false},
        ContainsCase{"EllipseCentre", shape_kind::Ellipse, {0, 0}, {6, 0}, {3, 4}, 3, 0, true},
        ContainsCase{"EqualFociDiscBoundary", shape_kind::Ellipse, {1, 1}, {1, 1}, {4, 5}, 6, 1, true},
        ContainsCase{"EqualFociDiscOutside", shape_kind::Ellipse, {1, 1}, {1, 1}, {4, 5}, 6.1, 1, false},
        ContainsCase{"OtherKindContainsNothing", 2, {0, 0}, {0, 0}, {0, 0}, 0, 0, false}),
    [](const auto& info) { return info.param.name; });

TEST(ShapeContains, BothOrientationsOfATriangleAgreeEverywhere) {
    auto ccw = EmptyMask(), cw = EmptyMask();
    SetShape(*ccw, 0, shape_kind::Triangle, Or, {1, 2}, {9, 3}, {4, 8});
    // The same corners with the last two swapped, which reverses the orientation.
    SetShape(*cw, 0, shape_kind::Triangle, Or, {1, 2}, {4, 8}, {9, 3});
    int inside = 0;
    // Steps of 0.25 are exact in binary, so the grid hits the corners themselves and the end value
    // 10 without drift.
    for (double x = 0; x <= 10; x += 0.25)
        for (double y = 0; y <= 10; y += 0.25) {
            const bool a = ShapeContains(*ccw, 0, x, y);
            ASSERT_EQ(a, ShapeContains(*cw, 0, x, y)) << x << ", " << y;
            inside += a;
        }
    // Guards against agreement that means nothing, as when both triangles reject every point.
    EXPECT_GT(inside, 0);
}

TEST(InitShape, DefaultTriangleRaisesLastShapeOnly) {
    auto m = EmptyMask();
    MaskShape& s = m->shapes[3];
    s.ShapeKind = shape_kind::Ellipse;
    s.ShapeRelation = Xor;
    s.selected = true;
    s.points[3] = {7, 8};
    InitShape(*m, 3);
    EXPECT_EQ(s.ShapeKind, shape_kind::Triangle);
    EXPECT_TRUE(s.active);
    EXPECT_EQ(s.ShapeRelation, Or);
    EXPECT_EQ(s.points[0].x, 400.0);
    EXPECT_EQ(s.points[0].y, 400.0);
    EXPECT_EQ(s.points[1].x, 600.0);
    EXPECT_EQ(s.points[1].y, 400.0);
    EXPECT_EQ(s.points[2].x, 400.0);
    EXPECT_EQ(s.points[2].y, 600.0);
    // InitShape leaves the selection and point 3 as they were.
    EXPECT_TRUE(s.selected);
    EXPECT_EQ(s.points[3].x, 7.0);
    EXPECT_EQ(m->LastShape, 3);
    // Initialising a lower slot must not drop slot 3 out of use.
    InitShape(*m, 1);
    EXPECT_EQ(m->LastShape, 3);
}

TEST(ShapeArea, HalfTheCrossProductForEitherKind) {
    auto m = EmptyMask();
    InitShape(*m, 0); // legs of 200 µm: 200 * 200 / 2
    EXPECT_DOUBLE_EQ(ShapeArea(*m, 0), 20000.0);
    // The area of an ellipse is that of the triangle of its three points, 4 * 3 / 2 = 6, not the
    // area it encloses.
    SetShape(*m, 1, shape_kind::Ellipse, Or, {0, 0}, {4, 0}, {0, 3});
    EXPECT_DOUBLE_EQ(ShapeArea(*m, 1), 6.0);
}

TEST(ShapeCentroid, AreaWeightedOverSelectedActiveShapes) {
    auto m = EmptyMask();
    // With nothing selected the sums are zero, and the small start weight keeps the division
    // defined.
    MaskPoint none = ShapeCentroid(*m);
    EXPECT_EQ(none.x, 0.0);
    EXPECT_EQ(none.y, 0.0);

    SetShape(*m, 0, shape_kind::Triangle, Or, {0, 0}, {6, 0}, {0, 3});
    m->shapes[0].selected = true;
    // One triangle: the mean of its corners (2, 1), up to the 1e-9 start weight.
    MaskPoint one = ShapeCentroid(*m);
    // The area is 9, so the start weight shifts x by about 2 * 1e-9 / 9, well within the
    // tolerance.
    EXPECT_NEAR(one.x, 2.0, 1e-9);
    EXPECT_NEAR(one.y, 1.0, 1e-9);

    // A second selected triangle of area 27 centred on (12, 4) and an unselected one far off:
    // (9 * (2,1) + 27 * (12,4)) / 36 = (9.5, 3.25).
    SetShape(*m, 1, shape_kind::Triangle, Or, {9, 1}, {15, 1}, {12, 10});
    m->shapes[1].selected = true;
    SetShape(*m, 2, shape_kind::Triangle, Or, {100, 100}, {200, 100}, {100, 200});
    MaskPoint two = ShapeCentroid(*m);
    EXPECT_NEAR(two.x, 9.5, 1e-9);
    EXPECT_NEAR(two.y, 3.25, 1e-9);

    m->shapes[1].active = false; // inactive shapes do not count even when selected
    EXPECT_NEAR(ShapeCentroid(*m).x, 2.0, 1e-9);
}

TEST(RotateShape, QuarterTurnAndReturnTrips) {
    auto m = EmptyMask();
    SetShape(*m, 0, shape_kind::Triangle, Or, {11, 5}, {10, 7}, {-3, 2.5});
    m->shapes[0].points[3] = {42, 43};
    // A copy, so the rotations below do not change it.
    const auto start = m->shapes[0].points;

    // +90 degrees about (10, 5): (11, 5) goes to (10, 6), +x turns into +y.
    RotateShape(*m, 0, {10, 5}, 90);
    EXPECT_NEAR(m->shapes[0].points[0].x, 10.0, 1e-12);
    EXPECT_NEAR(m->shapes[0].points[0].y, 6.0, 1e-12);
    // Only the first three points turn; point 3 stays.
    EXPECT_EQ(m->shapes[0].points[3].x, 42.0);
    // With the first 90 degrees the turns add up to 720, so the corners must return to their
    // start, apart from rounding.
    RotateShape(*m, 0, {10, 5}, 270);
    RotateShape(*m, 0, {10, 5}, 15);
    RotateShape(*m, 0, {10, 5}, -15);
    RotateShape(*m, 0, {10, 5}, 360);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(m->shapes[0].points[static_cast<std::size_t>(k)].x, start[static_cast<std::size_t>(k)].x,
                    1e-12);
        EXPECT_NEAR(m->shapes[0].points[static_cast<std::size_t>(k)].y, start[static_cast<std::size_t>(k)].y,
                    1e-12);
    }
}

} // namespace
} // namespace pathscope
