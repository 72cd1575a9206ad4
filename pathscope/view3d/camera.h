#pragma once
// Where the 3D view looks from, and how dragging on the view changes it.
//
// The model view takes every vertex through, in this order: the shift by (-MaxX/2, -MaxY/2,
// -MaxFrame/2) that centres the picture; the scale (0.1, 0.1, 1), since micrometres across
// and frames in depth differ by about that factor; the turn by AngleY about the y axis, then
// by AngleX about the x axis (degrees, right-hand rule); the shift by ViewDistance along the
// viewing axis. The projection is a perspective of 50 degrees vertical field of view with the
// aspect of the drawing surface, near plane 0.5 and far plane 65536.
//
// Dragging with the left button turns the picture: one pixel to the right raises AngleY by one
// degree, one pixel down raises AngleX by one degree. Dragging with the right button moves it
// along the viewing axis: one pixel down brings it 3 units nearer (ViewDistance from -2000
// towards 0). With both buttons held the left-button step comes first and stores the new
// position, so the right-button step sees no vertical movement. Every step redraws the view;
// each redraw ends by bringing an angle past 360 back by 360 once (negative angles stay).

#include "pathscope/input/mouse_button.h"
#include "pathscope/input/mouse_drag.h"

#include <cstdint>

namespace pathscope {

inline constexpr std::int32_t kStartViewDistance = -2000;
inline constexpr int kDistancePerPixel = 3;

inline constexpr double kFieldOfViewDegrees = 50;
inline constexpr double kNearPlane = 0.5;
inline constexpr double kFarPlane = 65536;
inline constexpr double kAcrossScale = 0.1; // x and y; depth keeps its frames

struct View3DCamera {
    double AngleX = 0; // degrees about the picture's x axis
    double AngleY = 0; // degrees about its y axis
    std::int32_t ViewDistance = kStartViewDistance;

    // The last step of every redraw.
    void WrapAngles() noexcept {
        if (AngleY > 360) AngleY -= 360;
        if (AngleX > 360) AngleX -= 360;
    }
    bool operator==(const View3DCamera&) const = default;
};

// The mouse on the drawing surface (x, y in its pixels), sharing the window's drag state.
// Press: records the position; the left button sets LeftDown, the right one RightDown.
void View3DMouseDown(TMys& mouse, int x, int y, MouseButton button);
// Move: the drag steps above, calling `redraw` (the 3D view's redraw, which ends with
// WrapAngles) after each, so up to twice with both buttons held.
template <class Redraw>
void View3DMouseMove(TMys& mouse, View3DCamera& camera, int x, int y, Redraw&& redraw) {
    if (mouse.LeftDown) {
        camera.AngleY += x - mouse.LastX;
        camera.AngleX += y - mouse.LastY;
        redraw();
        mouse.LastX = x;
        mouse.LastY = y;
    }
    if (mouse.RightDown) {
        camera.ViewDistance += kDistancePerPixel * (y - mouse.LastY);
        redraw();
        mouse.LastY = y;
    }
}
// Release: the left button clears LeftDown, the right one RightDown.
void View3DMouseUp(TMys& mouse, MouseButton button);

// The mouse wheel moves the picture along the viewing axis as the right-button drag does: one
// notch (120 eighths of a degree) away from the user brings it kDistancePerNotch nearer, one
// towards the user takes it as far away; it comes no nearer than kNearestViewDistance, so the
// picture never passes behind the eye. `eighths` is the wheel's turn in eighths of a degree.
inline constexpr std::int32_t kDistancePerNotch = 100;
inline constexpr std::int32_t kNearestViewDistance = -10;
void View3DWheel(View3DCamera& camera, int eighths);
// The view as it starts: no turn, the start distance.
inline void ResetView(View3DCamera& camera) {
    camera = View3DCamera{};
}

} // namespace pathscope
