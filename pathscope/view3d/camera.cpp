/*
 * Records which buttons are held and where the mouse was last seen, for the drag steps in the
 * header, and turns wheel travel into a bounded ViewDistance.
 */
#include "pathscope/view3d/camera.h"

#include <algorithm>
#include <limits>

namespace pathscope {

void View3DMouseDown(TMys& mouse, int x, int y, MouseButton button) {
    mouse.LastX = x;
    mouse.LastY = y;
    if (button == MouseButton::Left) mouse.LeftDown = true;
    if (button == MouseButton::Right) mouse.RightDown = true;
}

void View3DMouseUp(TMys& mouse, MouseButton button) {
    if (button == MouseButton::Left) mouse.LeftDown = false;
    if (button == MouseButton::Right) mouse.RightDown = false;
}

void View3DWheel(View3DCamera& camera, int eighths) {
    // 64 bits keep the sum from overflowing; dividing last keeps part notches: 60 gives 60 * 100 /
    // 120 = 50.
    const std::int64_t moved =
        static_cast<std::int64_t>(camera.ViewDistance) + static_cast<std::int64_t>(eighths) * kDistancePerNotch / 120;
    camera.ViewDistance = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(moved, std::numeric_limits<std::int32_t>::min(), kNearestViewDistance));
}

} // namespace pathscope
