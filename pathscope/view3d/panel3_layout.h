#pragma once
// The layout of the 3D panel: the drawing surface fills the panel but for a margin, with the
// two frame scroll bars and the colouring check box stacked under it.
//
// Given the panel's client size: the surface keeps its left and top offset and takes the
// width less twice the left offset and the height less twice the top offset and the heights of
// the scroll bars and the check box; ScrollBar1 lies directly under it, ScrollBar2 under
// ScrollBar1, CheckBox3 at the surface's bottom plus twice ScrollBar1's height. Both scroll
// bars get the surface's width less kFrameBoundWidth, where the frame each bar stands at is
// written beside it; the check box keeps its width. A panel too small for the margins gives
// the surface no area rather than a negative size.

namespace pathscope {

struct ControlRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ControlRect&) const = default;
};

// Room for the frame number beside each scroll bar.
inline constexpr int kFrameBoundWidth = 48;

struct Panel3Layout {
    ControlRect Panel1, ScrollBar1, ScrollBar2, CheckBox3;
    ControlRect ScrollBar1Bound, ScrollBar2Bound; // the frames of the two bars, as numbers
    bool operator==(const Panel3Layout&) const = default;
};

// The places of a freshly made panel (281 x 321).
inline constexpr Panel3Layout kPanel3Start{{8, 8, 265, 257},  {8, 268, 217, 13},  {8, 284, 217, 13},
                                           {8, 297, 233, 17}, {225, 268, 48, 13}, {225, 284, 48, 13}};

Panel3Layout Panel3Resize(const Panel3Layout& current, int clientWidth, int clientHeight) noexcept;

} // namespace pathscope
