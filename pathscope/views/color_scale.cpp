/*
 * Turns positions along the strip into ramp colours, lays out the strip's picture and moves its
 * markers with the mouse. A press sets the grab flags, moves apply them while LeftDown holds, and
 * a release clears them. Markers are stored as fractions, so pixel positions are worked out from
 * the client width passed to each call.
 */
#include "pathscope/views/color_scale.h"

#include <cmath>

namespace pathscope {
namespace {

// Rounded to the nearest pixel, ties to even; empty when there is no such pixel position.
std::optional<int> Pixel(double v) {
    const double r = std::nearbyint(v);
    // Written as a negated range test so that NaN fails it too; the bounds keep the cast within
    // int.
    if (!(r >= -1e9 && r <= 1e9)) return std::nullopt;
    return static_cast<int>(r);
}

std::optional<MarkerBox> Marker(double w, double position) {
    const std::optional<int> left = Pixel(w * position - 5), right = Pixel(w * position + 5);
    if (!left || !right) return std::nullopt;
    return MarkerBox{*left, *right};
}

int Component(double c) {
    return static_cast<int>(std::nearbyint(c * 255));
}

bool Near(double x, double w, double position) {
    const double at = w * position;
    return at - kMarkerGrab <= x && x <= at + kMarkerGrab;
}

} // namespace

TColorRamp BuildColorRamp() {
    TColorRamp ramp;
    const double step = 0.01;
    for (int i = 0; i <= kRampLast; ++i) {
        RampEntry& e = ramp[static_cast<std::size_t>(i)];
        if (i <= 100) {
            e = {1 - step * i, step * i, 0};
        } else if (i <= 200) {
            e = {0, 1 - step * (i - 100), step * (i - 100)};
        } else {
            // The last entry, 250, is {0.5, 0, 0.5}: the ramp stops halfway back to red.
            e = {step * (i - 200), 0, 1 - step * (i - 200)};
        }
    }
    return ramp;
}

const TColorRamp& ColorRamp() {
    static const TColorRamp ramp = BuildColorRamp();
    return ramp;
}

int RampIndex(const ColorScale& scale, double position) noexcept {
    if (scale.ScaleHigh == scale.ScaleLow) return 0;
    const double q = (position - scale.ScaleLow) / (scale.ScaleHigh - scale.ScaleLow);
    const double index = std::nearbyint(q * kRampLast);
    // Clamped while still a double, since casting NaN or a huge value to int is undefined. With
    // markers 0.25 and 0.75, position 0.375 gives q 0.25, then 62.5, entry 62; with the markers
    // swapped, q is 0.75 and the entry 188.
    if (std::isnan(index) || index < 0) return 0;
    if (index > kRampLast) return kRampLast;
    return static_cast<int>(index);
}

const RampEntry& RampColor(const ColorScale& scale, double position) noexcept {
    return ColorRamp()[static_cast<std::size_t>(RampIndex(scale, position))];
}

PenColour PenOf(const RampEntry& entry) noexcept {
    return {Component(entry.red), Component(entry.green), Component(entry.blue)};
}

ColorScalePicture PictureOfColorScale(const ColorScale& scale, int clientWidth, int clientHeight) {
    ColorScalePicture p;
    p.width = clientWidth;
    p.height = clientHeight;
    const double w = clientWidth;
    if (clientWidth >= 0) {
        p.stripes.reserve(static_cast<std::size_t>(clientWidth) + 1);
        // A width of 0 still makes one stripe: 0/0 is NaN, which RampIndex turns into entry 0. So
        // back() below has an element.
        for (int i = 0; i <= clientWidth; ++i)
            p.stripes.push_back(PenOf(RampColor(scale, i / w)));
        p.outline = p.stripes.back();
    }
    p.low = Marker(w, scale.ScaleLow);
    p.high = Marker(w, scale.ScaleHigh);
    return p;
}

void ColorScaleMouseDown(ColorScale& scale, TMys& mouse, int x, int y, MouseButton button, int clientWidth) {
    mouse.LastX = x;
    mouse.LastY = y;
    if (button == MouseButton::Left) mouse.LeftDown = true;
    const double w = clientWidth;
    if (Near(x, w, scale.ScaleHigh)) scale.GrabHigh = true;
    if (Near(x, w, scale.ScaleLow)) scale.GrabLow = true;
}

bool ColorScaleMouseMove(ColorScale& scale, const TMys& mouse, int x, int clientWidth) {
    // A press of another button may have set a grab, but the markers stay put without LeftDown.
    if (!mouse.LeftDown) return false;
    const double position = static_cast<double>(x) / clientWidth;
    // No offset from the press is kept, so the marker's centre jumps to the pointer. With both
    // grabbed, the markers coincide, the whole strip takes entry 0, and later presses grab both
    // again until ColorScaleDoubleClick parts them.
    if (scale.GrabHigh) scale.ScaleHigh = position;
    if (scale.GrabLow) scale.ScaleLow = position;
    return true;
}

void ColorScaleMouseUp(ColorScale& scale, TMys& mouse, int x, int y, MouseButton button) {
    mouse.LastX = x;
    mouse.LastY = y;
    if (button == MouseButton::Left) mouse.LeftDown = false;
    // Any button's release ends the drag, even with the left one still down.
    scale.GrabLow = false;
    scale.GrabHigh = false;
}

void ColorScaleDoubleClick(ColorScale& scale) {
    scale.GrabLow = false;
    scale.GrabHigh = false;
    scale.ScaleHigh = 1;
    scale.ScaleLow = 0;
}

} // namespace pathscope
