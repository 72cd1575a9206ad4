#pragma once
// The one mouse-drag state of the window, shared by the colour scale under the histogram, the
// mask editor and the 3D view: where the last mouse event was (pixels of the control that
// recorded it) and which buttons are held. The window holds one for the whole run.

#include <cstdint>

namespace pathscope {

struct TMys {
    std::int32_t LastX = 0;
    std::int32_t LastY = 0;
    bool LeftDown = false;
    bool RightDown = false; // the 3D view only
};

} // namespace pathscope
