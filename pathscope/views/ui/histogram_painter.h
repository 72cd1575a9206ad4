#pragma once
// Paints the histogram's picture: a white area with a one-pixel black frame, the bars in
// silver (red, green and blue 192) outlined in black, and the lime line of the picked bin.
// Outlines lie on the rectangle's own border pixels, (left .. right-1, top .. bottom-1).

#include "pathscope/views/histogram_picture.h"

#include <QImage>

class QPainter;

namespace pathscope {

void PaintHistogram(QPainter& painter, const HistogramPicture& picture);
// A new image of the picture's size with the picture on it.
QImage HistogramImage(const HistogramPicture& picture);

} // namespace pathscope
