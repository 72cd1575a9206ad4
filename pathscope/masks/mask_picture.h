#pragma once
// What the mask editor's picture shows: every trajectory segment of the track table, green
// where it starts inside the edited mask and silver elsewhere, under the outlines of the
// mask's shapes.
//
// The picture is W x H pixels standing for 0..MaxX micrometres from left to right and 0..MaxY
// from top to bottom (y grows downwards); MaxX and MaxY are the largest x and y of the track
// table. Pixels are rounded to the nearest whole number, ties to even. Without a scale (MaxX or
// MaxY 0 or not finite, or no drawing area) the picture is empty: white in its black frame,
// and the mouse stands for no point.

#include "pathscope/core/track_table.h"
#include "pathscope/masks/mask_model.h"

#include <vector>

namespace pathscope {

struct PixelPoint {
    int x = 0, y = 0;
    friend bool operator==(PixelPoint, PixelPoint) = default;
};

// A line from (x1, y1) to (x2, y2), pixels of the picture.
struct PixelSegment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const PixelSegment&, const PixelSegment&) = default;
};

struct MaskPictureFrame {
    int width = 0, height = 0; // the drawing area of the picture, pixels
    double maxX = 0, maxY = 0; // micrometres

    bool HasScale() const noexcept;
    // The pixel of a point in micrometres: (round(W x / MaxX), round(H y / MaxY)), kept within
    // reach of the drawing (a point far outside the picture lands far outside it).
    PixelPoint PixelOf(MaskPoint p) const noexcept;
    // The point in micrometres a mouse position stands for: (X MaxX / W, Y MaxY / H).
    MaskPoint PointAt(int x, int y) const noexcept;
};

struct MaskPicture {
    int width = 0, height = 0;          // the frame rectangle (0, 0)-(W, H)
    std::vector<PixelSegment> green;    // segments whose first point lies in the mask
    std::vector<PixelSegment> silver;   // all other segments
    std::vector<PixelSegment> outlines; // DrawShapeOutlines, drawn last in exclusive-or
};

// The whole picture of `mask` over `track`: for each pair of consecutive rows i, i + 1
// (i = 1 .. last - 1) of one trajectory (equal column 1), the line between their columns 5
// and 6 scaled by W / MaxX and H / MaxY, coloured by PointInMask of row i. Every row is drawn,
// whether or not it passes the selection. The rows are shared among `threads` threads (0: the
// machine's); the picture is the same for any number of them. A segment with a coordinate
// that is not a number is left out; one far outside the picture is cut to its reach; one that
// starts and ends on the same pixel draws nothing and is left out.
MaskPicture DrawMasks(const TTabulka& track, const TMaska& mask, const MaskPictureFrame& frame,
                      unsigned threads = 0);

// The outlines of the active shapes 0..LastShape of `mask`: for each, the lines from point 2
// to point 0, to point 1 and back to point 2. An ellipse shows as the triangle of its foci and
// its boundary point. Drawn in exclusive-or, so that drawing them twice restores the picture.
std::vector<PixelSegment> DrawShapeOutlines(const TMaska& mask, const MaskPictureFrame& frame);

// The circle that marks the centre of a rotation: the square 10 pixels around the centre's
// pixel, as (left, top) and (right, bottom).
struct PixelSquare {
    PixelPoint topLeft, bottomRight;
};
PixelSquare RotationMark(const MaskPictureFrame& frame, MaskPoint centre);

} // namespace pathscope
