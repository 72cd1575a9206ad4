#pragma once
// The colour ramp that colours the 3D view by the histogram's quantity, and the colour scale
// Image2 under the histogram, which lays the ramp along the histogram's value axis.
//
// ColorRamp: 251 entries, red, green and blue in 0..1 (factor 0.01, in double precision):
//   0..100    1 - 0.01 i,  0.01 i,             0             red to green
//   101..200  0,           1 - 0.01 (i - 100), 0.01 (i - 100) green to blue
//   201..250  0.01 (i - 200), 0,               1 - 0.01 (i - 200) blue to red-blue
//
// The two markers ScaleLow and ScaleHigh are fractions of the strip's width, which stands for
// the histogram's range (0 is HistogramMin, 1 is HistogramMax). Between them the whole ramp is
// spread: RampColor(p) takes q = (p - ScaleLow) / (ScaleHigh - ScaleLow) and the entry
// q x 250 rounded (ties to even), clamped to 0..250. A q that is no number, and any q when the
// markers coincide, gives entry 0. Nothing keeps the markers in 0..1 or in order: markers
// past each other mirror the ramp between them.

#include "pathscope/input/mouse_button.h"
#include "pathscope/input/mouse_drag.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace pathscope {

struct RampEntry {
    double red = 0, green = 0, blue = 0;
    bool operator==(const RampEntry&) const = default;
};

inline constexpr int kRampEntries = 251;
inline constexpr int kRampLast = kRampEntries - 1;
using TColorRamp = std::array<RampEntry, kRampEntries>;

// Builds the ramp by the table above.
TColorRamp BuildColorRamp();
// The ramp of the program, built once on first use and never changed.
const TColorRamp& ColorRamp();

// The markers of the colour scale and whether one is being dragged.
struct ColorScale {
    double ScaleLow = 0;
    double ScaleHigh = 1;
    bool GrabLow = false;
    bool GrabHigh = false;
    bool operator==(const ColorScale&) const = default;
};

// The entry RampColor takes for `position` (a fraction of the histogram's range).
int RampIndex(const ColorScale& scale, double position) noexcept;
const RampEntry& RampColor(const ColorScale& scale, double position) noexcept;

// A drawing colour of 8 bits per component, each component x 255 rounded (ties to even).
struct PenColour {
    int red = 0, green = 0, blue = 0;
    // The colour as one number with red in the low byte.
    std::uint32_t Value() const noexcept {
        return static_cast<std::uint32_t>(red) + 256u * static_cast<std::uint32_t>(green) +
               65536u * static_cast<std::uint32_t>(blue);
    }
    bool operator==(const PenColour&) const = default;
};
PenColour PenOf(const RampEntry& entry) noexcept;

// The x span of a marker's ellipse; it runs from y 0 to the strip's height.
struct MarkerBox {
    int left = 0, right = 0;
    bool operator==(const MarkerBox&) const = default;
};

// What Image2 shows, in pixels of a strip w x h: stripe i (0..w, w + 1 of them, the last just
// outside) is the column x = i from y 0 to h - 1 in RampColor(i / w); then a black ellipse
// per marker in the box w x marker - 5 .. w x marker + 5 (both rounded), outlined in the pen of
// the last stripe. A marker with no pixel position (beyond any screen) is not drawn.
struct ColorScalePicture {
    int width = 0, height = 0;
    std::vector<PenColour> stripes;
    std::optional<MarkerBox> low, high;
    PenColour outline;
};
ColorScalePicture PictureOfColorScale(const ColorScale& scale, int clientWidth, int clientHeight);

// Pixels either side of a marker within which a press grabs it.
inline constexpr double kMarkerGrab = 6;

// The mouse on Image2 (x, y in its pixels, w its client width), sharing the window's drag
// state with the other drawing controls.
// Press: records the position, the left button sets LeftDown; any button grabs each marker
// within kMarkerGrab pixels (both when they lie that close together); a grab already set
// stays set.
void ColorScaleMouseDown(ColorScale& scale, TMys& mouse, int x, int y, MouseButton button, int clientWidth);
// Move: while the left button is held, the grabbed markers follow x / w (also beyond the
// strip). Returns whether the strip is to be redrawn; the 3D view waits for the release.
bool ColorScaleMouseMove(ColorScale& scale, const TMys& mouse, int x, int clientWidth);
// Release: records the position, the left button clears LeftDown, both grabs end. The 3D view
// is redrawn afterwards with the new colouring.
void ColorScaleMouseUp(ColorScale& scale, TMys& mouse, int x, int y, MouseButton button);
// Double click: both markers back at the ends; the strip and the 3D view are redrawn.
void ColorScaleDoubleClick(ColorScale& scale);

} // namespace pathscope
