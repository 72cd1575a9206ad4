#pragma once
// Paints the colour scale: one vertical stripe per pixel column in its ramp colour, then the
// two markers as black ellipses outlined in the last stripe's colour.

#include "pathscope/views/color_scale.h"

#include <QImage>

class QPainter;

namespace pathscope {

void PaintColorScale(QPainter& painter, const ColorScalePicture& picture);
// A new image of the picture's size with the picture on it.
QImage ColorScaleImage(const ColorScalePicture& picture);

} // namespace pathscope
