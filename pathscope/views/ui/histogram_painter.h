#pragma once
// Paints the histogram's picture: a white area with a one-pixel black frame, the bars in
// silver (red, green and blue 192) outlined in black, and the lime line of the picked bin.
// Outlines lie on the rectangle's own border pixels, (left .. right-1, top .. bottom-1).
// A figure draws its bars and the picked bin's line with the same pieces, inside its axes.

#include "pathscope/views/histogram_picture.h"

#include <QImage>

class QPainter;

namespace pathscope {

void PaintHistogram(QPainter& painter, const HistogramPicture& picture);
// The bars alone, at the picture's pixel positions.
void PaintHistogramBars(QPainter& painter, const HistogramPicture& picture);
// The picked bin's line: one pixel wide at column x, from `top` down over `height` pixels.
void PaintPickedBin(QPainter& painter, int x, int top, int height);
// A new image of the picture's size with the picture on it.
QImage HistogramImage(const HistogramPicture& picture);

} // namespace pathscope
