/*
 * Lays the 3D panel out from the top down: the surface's size comes first, and everything under it
 * hangs from its bottom edge. Margins and heights are carried over from the current layout.
 */
#include "pathscope/view3d/panel3_layout.h"

#include <algorithm>

namespace pathscope {

Panel3Layout Panel3Resize(const Panel3Layout& current, int clientWidth, int clientHeight) noexcept {
    Panel3Layout l = current;
    const int left = current.Panel1.left, top = current.Panel1.top;
    // At the start 13 + 13 + 17 = 43, so a client height of 321 leaves 321 - 16 - 43 = 262.
    const int below = current.ScrollBar1.height + current.ScrollBar2.height + current.CheckBox3.height;
    l.Panel1.width = std::max(0, clientWidth - 2 * left);
    l.Panel1.height = std::max(0, clientHeight - 2 * top - below);
    const int bottom = l.Panel1.top + l.Panel1.height;
    l.ScrollBar1.top = bottom;
    l.ScrollBar2.top = bottom + l.ScrollBar1.height;
    l.CheckBox3.top = bottom + 2 * l.ScrollBar1.height;
    l.ScrollBar1.width = l.ScrollBar2.width = std::max(0, l.Panel1.width - kFrameBoundWidth);
    // A surface narrower than kFrameBoundWidth leaves the bar no width, and the number takes it
    // all.
    l.ScrollBar1Bound = {left + l.ScrollBar1.width, l.ScrollBar1.top, l.Panel1.width - l.ScrollBar1.width,
                         l.ScrollBar1.height};
    l.ScrollBar2Bound = {left + l.ScrollBar2.width, l.ScrollBar2.top, l.Panel1.width - l.ScrollBar2.width,
                         l.ScrollBar2.height};
    return l;
}

} // namespace pathscope
