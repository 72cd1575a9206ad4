/*
 * Decides whether a point lies in a mask, and creates, measures and turns the shapes it is made
 * of. PointInMask walks the slots up to LastShape and folds each ShapeContains answer into one;
 * ShapeCentroid weights corners by ShapeArea and yields a centre that RotateShape can take. A slot
 * number outside the array changes nothing and gives false or 0.
 */
#include "pathscope/masks/mask_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace pathscope {

// The record must keep the mask file's layout.
static_assert(sizeof(MaskShape) == 88);
// The size alone would still hold after two members swapped places, so the offsets are pinned too.
static_assert(offsetof(MaskShape, ShapeKind) == 0);
static_assert(offsetof(MaskShape, active) == 4);
static_assert(offsetof(MaskShape, ShapeRelation) == 8);
static_assert(offsetof(MaskShape, points) == 16);
static_assert(offsetof(MaskShape, grabbed) == 80);
static_assert(offsetof(MaskShape, selected) == 84);

namespace {

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kShapeSlots;
}

// Highest slot that takes part in the mask, never beyond the array.
int LastSlot(const TMaska& mask) {
    // An empty mask's -1 passes through, so the callers' loops make no turn.
    return std::min<int>(mask.LastShape, kShapeSlots - 1);
}

int Sign(double d) {
    return (d > 0) - (d < 0);
}

// Side of P relative to the directed edge A -> B: -1, 0 or +1.
int EdgeSide(MaskPoint a, MaskPoint b, double px, double py) {
    const double d = (px - a.x) * (b.y - a.y) - (py - a.y) * (b.x - a.x);
    return Sign(d);
}

double Distance(MaskPoint a, double x, double y) {
    const double dx = x - a.x, dy = y - a.y;
    const double squared = dx * dx + dy * dy;
    return std::sqrt(squared);
}

} // namespace

MaskSet CreateMasks() {
    MaskSet masks{};
    for (int m = 0; m < kMaskCount; ++m)
        masks[static_cast<std::size_t>(m)].index = m;
    return masks;
}

std::string MaskName(int number) {
    return "Maska_" + std::to_string(number);
}

bool ShapeContains(const TMaska& mask, int slot, double x, double y) noexcept {
    if (!ValidSlot(slot)) return false;
    const MaskShape& s = mask.shapes[static_cast<std::size_t>(slot)];
    const auto& p = s.points;
    switch (s.ShapeKind) {
    case shape_kind::Triangle: {
        // The three edges 0->1, 1->2, 2->0 (point 0 closes the triangle, as point 3 records).
        const int s0 = EdgeSide(p[0], p[1], x, y);
        const int s1 = EdgeSide(p[1], p[2], x, y);
        const int s2 = EdgeSide(p[2], p[0], x, y);
        // Comparing the signs with each other accepts corners in either winding. With corners
        // (400, 400), (600, 400), (400, 600), the point (450, 450) gives -1 three times and is
        // inside; (500, 400) on the first edge gives 0, -1, -1 and is outside.
        return s0 == s1 && s1 == s2;
    }
    case shape_kind::Ellipse: {
        const double reference = Distance(p[0], p[2].x, p[2].y) + Distance(p[1], p[2].x, p[2].y);
        const double value = Distance(p[0], x, y) + Distance(p[1], x, y);
        // Foci (-3, 0) and (3, 0) with point 2 at (0, 4) give a reference of 10; (5, 0) sums to 8
        // + 2 and is just inside.
        return value <= reference;
    }
    default:
        return false;
    }
}

bool PointInMask(const TMaska& mask, double x, double y) noexcept {
    // Starting at false means an AND in slot 0 cannot make the answer true; an OR or XOR has to
    // come before it.
    bool answer = false;
    const int last = LastSlot(mask);
    for (int slot = 0; slot <= last; ++slot) {
        const MaskShape& s = mask.shapes[static_cast<std::size_t>(slot)];
        // An inactive slot still takes its turn with c false: OR and XOR then keep the answer, AND
        // clears it.
        const bool c = s.active && ShapeContains(mask, slot, x, y);
        switch (s.ShapeRelation) {
        case shape_relation::Or:
            answer = answer || c;
            break;
        case shape_relation::Xor:
            answer = answer != c;
            break;
        case shape_relation::And:
            answer = answer && c;
            break;
        default:
            break;
        }
    }
    return answer;
}

void InitShape(TMaska& mask, int slot) noexcept {
    if (!ValidSlot(slot)) return;
    MaskShape& s = mask.shapes[static_cast<std::size_t>(slot)];
    s.ShapeKind = shape_kind::Triangle;
    s.active = true;
    s.ShapeRelation = shape_relation::Or;
    s.points[0] = {400.0, 400.0};
    s.points[1] = {600.0, 400.0};
    s.points[2] = {400.0, 600.0};
    // Only ever raised, so resetting a lower slot does not cut off the shapes above it.
    if (slot > mask.LastShape) mask.LastShape = slot;
}

double ShapeArea(const TMaska& mask, int slot) noexcept {
    if (!ValidSlot(slot)) return 0;
    const auto& p = mask.shapes[static_cast<std::size_t>(slot)].points;
    const double cross = (p[0].x - p[1].x) * (p[2].y - p[1].y) - (p[0].y - p[1].y) * (p[2].x - p[1].x);
    // The cross product's sign depends on the winding. The default triangle gives -40000, hence an
    // area of 20000.
    return std::fabs(cross) / 2;
}

MaskPoint ShapeCentroid(const TMaska& mask) noexcept {
    // The small start weight keeps the division finite when nothing is selected or every
    // selected shape is degenerate.
    double w = 0.000000001, sx = 0, sy = 0;
    const int last = LastSlot(mask);
    for (int slot = 0; slot <= last; ++slot) {
        const MaskShape& s = mask.shapes[static_cast<std::size_t>(slot)];
        if (!s.active || !s.selected) continue;
        const double a = ShapeArea(mask, slot);
        for (int k = 0; k < 3; ++k) {
            sx = sx + a * s.points[static_cast<std::size_t>(k)].x;
            sy = sy + a * s.points[static_cast<std::size_t>(k)].y;
        }
        w = w + a;
    }
    // Each shape added three corners but its area once, hence the division by 3: the default
    // triangle alone gives x = 1400 / 3, about 466.7.
    return {sx / w / 3, sy / w / 3};
}

void RotateShape(TMaska& mask, int slot, MaskPoint centre, double angleDegrees) noexcept {
    if (!ValidSlot(slot)) return;
    // The angle goes to radians in extended precision; only cos and sin are rounded to doubles.
    const long double theta = 3.14159265358979323846L * static_cast<long double>(angleDegrees) / 180.0L;
    const double c = static_cast<double>(std::cos(theta));
    const double sn = static_cast<double>(std::sin(theta));
    auto& p = mask.shapes[static_cast<std::size_t>(slot)].points;
    for (int k = 0; k < 3; ++k) {
        MaskPoint& q = p[static_cast<std::size_t>(k)];
        const double dx = q.x - centre.x;
        const double dy = q.y - centre.y;
        const double xr = c * dx - sn * dy;
        const double yr = sn * dx + c * dy;
        // Written only after both results are computed, since each needs the old x and y.
        q = {xr + centre.x, yr + centre.y};
    }
}

void RecordClosingPoints(TMaska& mask) noexcept {
    const int last = LastSlot(mask);
    for (int slot = 0; slot <= last; ++slot) {
        MaskShape& s = mask.shapes[static_cast<std::size_t>(slot)];
        // Ellipses and inactive slots keep whatever point 3 they hold.
        if (s.active && s.ShapeKind == shape_kind::Triangle) s.points[3] = s.points[0];
    }
}

} // namespace pathscope
