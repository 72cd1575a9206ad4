#include "pathscope/view3d/camera.h"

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

} // namespace pathscope
