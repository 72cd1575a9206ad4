#pragma once
// Masks: regions of the field of view made of up to 256 triangles and ellipses each.
//
// A shape is given by three points in micrometres (the frame of columns 5 and 6 of the track
// table). A triangle has them as corners; an ellipse has points 0 and 1 as foci and point 2 on
// its boundary, so it holds every point whose distances to the foci add up to at most those of
// point 2 (equal foci: the disc through point 2). The shapes of a mask join in slot order into
// one answer: each active slot's containment is OR-ed, XOR-ed or AND-ed into a running answer
// that starts at false. Only slots 0..LastShape take part; the slots above keep what they held.
//
// Edges: a point on a triangle's edge or corner is outside, a point on an ellipse's boundary is
// inside. A triangle whose points coincide contains every point of the plane (all three edge
// tests give 0), so does a never-initialised slot, whose points are all (0, 0). A point with a
// NaN coordinate gives edge tests of 0 as well and so lies inside every triangle, and outside
// every ellipse (no comparison with NaN holds).

#include <array>
#include <cstdint>
#include <string>

namespace pathscope {

inline constexpr int kMaskCount = 16;
inline constexpr int kShapeSlots = 256;

// Values of MaskShape::ShapeKind (the item index of the editor's kind chooser).
namespace shape_kind {
inline constexpr std::int32_t Triangle = 0, Ellipse = 1;
}
// Values of MaskShape::ShapeRelation: how a shape's answer joins the mask's running answer.
namespace shape_relation {
inline constexpr std::int32_t Or = 0, Xor = 1, And = 2;
}

struct MaskPoint {
    double x = 0; // micrometres
    double y = 0;
    friend bool operator==(MaskPoint, MaskPoint) = default;
};

// One shape slot. The members lie exactly as one 88-byte record of the mask file
// (little-endian): kind at 0, active at 4, relation at 8, the four points from 16, the grabbed
// flags from 80, selected at 84; the reserved bytes stay zero.
struct MaskShape {
    std::int32_t ShapeKind = shape_kind::Triangle;
    bool active = false;
    std::array<std::uint8_t, 3> reserved0{};
    std::int32_t ShapeRelation = shape_relation::Or;
    std::array<std::uint8_t, 4> reserved1{};
    // Points 0..2 define the shape; point 3 is the closing copy of point 0 for the triangle's
    // third edge (see RecordClosingPoints).
    std::array<MaskPoint, 4> points{};
    // Editor state: point k (0..2) is being dragged; the fourth flag is never set.
    std::array<bool, 4> grabbed{};
    bool selected = false; // editor state
    std::array<std::uint8_t, 3> reserved2{};
    // Member by member: a NaN coordinate makes a shape unequal even to itself.
    friend bool operator==(const MaskShape&, const MaskShape&) = default;
};

class TMaska {
  public:
    std::int32_t index = 0; // the mask's own number, 0..15
    std::array<MaskShape, kShapeSlots> shapes{};
    std::int32_t LastShape = -1; // highest slot in use; -1 when none is
    friend bool operator==(const TMaska&, const TMaska&) = default;
};

using MaskSet = std::array<TMaska, kMaskCount>;

// The sixteen masks as start-up creates them: mask m has index m, LastShape -1 and every slot
// an inactive OR triangle at (0, 0) with no flag set.
MaskSet CreateMasks();
// "Maska_" followed by the number: the names of the mask choosers.
std::string MaskName(int number);

// Whether the point (x, y) in micrometres lies in the mask.
bool PointInMask(const TMaska& mask, double x, double y) noexcept;
// The test of one slot, whatever its active flag. Kinds other than triangle and ellipse
// contain nothing; so does a slot number outside 0..255.
bool ShapeContains(const TMaska& mask, int slot, double x, double y) noexcept;

// Resets a slot to the default shape, the active OR triangle (400, 400), (600, 400),
// (400, 600), and raises LastShape to the slot if it lay below. Point 3 and the editor flags
// are left as they are.
void InitShape(TMaska& mask, int slot) noexcept;
// Half the absolute cross product of the three points about point 1, for either kind
// (square micrometres).
double ShapeArea(const TMaska& mask, int slot) noexcept;
// Area-weighted centre of the active and selected slots: (0, 0) when there are none.
MaskPoint ShapeCentroid(const TMaska& mask) noexcept;
// Turns points 0..2 of a slot about `centre` by `angleDegrees`; with y growing downwards on
// the screen a positive angle turns clockwise. Point 3 and the flags stay.
void RotateShape(TMaska& mask, int slot, MaskPoint centre, double angleDegrees) noexcept;

// Copies point 0 into point 3 of every active triangle up to LastShape, as the triangle test
// has always left them once the mask was used. The test itself reads no point 3 and changes
// nothing; the mask file stores point 3, so its writer calls this before saving.
void RecordClosingPoints(TMaska& mask) noexcept;

} // namespace pathscope
