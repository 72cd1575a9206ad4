#pragma once
// The 3D view's picture as plain data, built from a table without any drawing library: what
// the OpenGL widget sends, and what the tests check.
//
// The picture shows x and y of every selected point (micrometres, columns 5 and 6) across and
// its frame (column 2) in depth, as line segments between consecutive points of a trajectory.
// A row's vertex is (x, y, MaxFrame - frame). Rows are taken from the next-to-last data row
// down to row 1: row i starts a segment to row i + 1 when both rows belong to one trajectory
// (equal column 1), row i passes the selection and lower <= frame of row i <= upper (the frame
// window of ScrollBar2 and ScrollBar1). Only row i is tested, so the segment from the last
// point inside the window to the first one above it is drawn.
//
// Colours, single precision: per trajectory red sin^2 n, green cos^2 m, blue 1 - e^(-8 m / 100)
// (n the trajectory number, column 1; m its number of points, column 21; radians); or, when
// colouring by quantity, RampColor((v - HistogramMin) / (HistogramMax - HistogramMin)) with v
// row i's value in HistogramColumn.
//
// Around the segments: the frame window as two rectangles (0, 0) .. (MaxX, MaxY), at depth
// MaxFrame - lower in (0.5, 0.5, 0) and at MaxFrame - upper in (0.5, 0.5, 1); the time axis from
// (0, 0, MaxFrame - lower) to (0, 0, MaxFrame - upper) in (1, 0.5, 0); once the radial
// coordinates are computed, the line through their centre (x0, y0) along the same depths in
// (0.5, 1, 0.2). The centre comes from the texts of its two edits, converted at every build; a
// text that is no number leaves the centre line out, without a message.

#include "pathscope/core/derived.h"
#include "pathscope/select/row_passes.h"
#include "pathscope/views/color_scale.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace pathscope {

// Single precision, as the drawing takes them; a vertex array is a run of x, y, z floats.
struct Point3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Point3&) const = default;
};
struct Colour3 {
    float red = 0, green = 0, blue = 0;
    bool operator==(const Colour3&) const = default;
};
static_assert(sizeof(Point3) == 3 * sizeof(float) && sizeof(Colour3) == 3 * sizeof(float));

struct Line3 {
    Point3 from, to;
    Colour3 colour;
};
// A rectangle drawn as its outline, corners in order.
struct Rect3 {
    std::array<Point3, 4> corners;
    Colour3 colour;
};

inline constexpr Colour3 kLowerFrameColour{0.5f, 0.5f, 0.0f};
inline constexpr Colour3 kUpperFrameColour{0.5f, 0.5f, 1.0f};
inline constexpr Colour3 kTimeAxisColour{1.0f, 0.5f, 0.0f};
inline constexpr Colour3 kCentreLineColour{0.5f, 1.0f, 0.2f};

// Everything a build reads. The table and the texts must outlive the build only.
struct SceneInput {
    const TTabulka* table = nullptr; // View3DTable; null or empty draws no segment
    // The selection; its scroll-bar positions are also the frame window (ScrollBar2 the lower,
    // ScrollBar1 the upper bound).
    SelectionContext selection;
    DerivedMaxima maxima; // MaxX, MaxY (micrometres), MaxFrame
    bool ColourByQuantity = false;
    double HistogramMin = 0, HistogramMax = 0;
    int HistogramColumn = 0; // 0..39
    ColorScale scale;
    bool RadialDone = false;
    std::string_view centreX, centreY; // texts of the centre's edits, micrometres
    char decimalSep = '.';
};

// The segments' arrays: a resize leaves the new elements unset (the build writes every one of
// them, each stretch from the thread that fills it, so that a large array is not first zeroed
// by one thread). Point3 and Colour3 are plain aggregates of floats.
template <class T> struct UnsetArrayAllocator : std::allocator<T> {
    using std::allocator<T>::allocator;
    template <class U> struct rebind { using other = UnsetArrayAllocator<U>; };
    template <class U> void construct(U*) noexcept {}
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

struct Scene3D {
    // Segment k runs from vertices[2k] to vertices[2k + 1]; both ends carry its colour.
    std::vector<Point3, UnsetArrayAllocator<Point3>> vertices;
    std::vector<Colour3, UnsetArrayAllocator<Colour3>> colours;
    Rect3 lowerFrame, upperFrame;
    Line3 timeAxis;
    std::optional<Line3> centreLine;
    // The extent the model view centres on: MaxX, MaxY, MaxFrame.
    DerivedMaxima maxima;

    std::size_t SegmentCount() const noexcept { return vertices.size() / 2; }
};

// The colour of trajectory n with m points.
Colour3 TrajectoryColour(double n, double m) noexcept;

// Fills `scene` anew, keeping its buffers' capacity (a redraw during a drag allocates nothing).
void BuildScene(const SceneInput& input, Scene3D& scene);
Scene3D BuildScene(const SceneInput& input);

} // namespace pathscope
