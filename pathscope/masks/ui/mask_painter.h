#pragma once
// Paints the mask editor's picture: white in a one-pixel black frame, the silver segments, the
// green ones over them, then the outlines in exclusive-or with a white pen, which inverts every
// pixel they cross; so outlines painted twice leave the picture as it was, pixel for pixel.

#include "pathscope/masks/mask_picture.h"

#include <QColor>
#include <QImage>

#include <vector>

class QPainter;

namespace pathscope {

// The whole picture on `image`, which has the picture's size.
void PaintMaskPicture(QImage& image, const MaskPicture& picture);
// The silver segments, then the green ones, on any device (a figure's too); pen width 0 is one
// pixel of the device.
void PaintMaskSegments(QPainter& painter, const MaskPicture& picture, double penWidth);
// The outlines as plain lines in `colour`, for devices that have no exclusive-or (a figure's
// vector drawing): over the white paper they look as the exclusive-or outlines do there.
void PaintMaskOutlines(QPainter& painter, const std::vector<PixelSegment>& outlines, const QColor& colour,
                       double penWidth);
// Outlines in exclusive-or. The segments of one shape follow each other end to start and are
// painted as one line, so that a corner is inverted once.
void XorOutlines(QImage& image, const std::vector<PixelSegment>& outlines);
// The circle at the centre of a rotation, in exclusive-or, within the given square.
void XorRotationMark(QImage& image, const PixelSquare& square);
// A new image of the picture's size with the picture on it.
QImage MaskImage(const MaskPicture& picture);

} // namespace pathscope
