#pragma once
// Figures as files: PNG at a size in pixels, SVG and PDF at a size in millimetres. The whole
// file is made in memory first and then written whole or not at all; a failure is a
// lab::PlatformError naming the file.
//
// PNG: the figure's layout scaled so that a 480 x 360 pixel image matches the 120 x 90 mm
// figure; a larger image is the same figure at a higher resolution.
// SVG: width and height in millimetres, 10 user units to the millimetre.
// PDF: one page of the figure's size, no margins.

#include "pathscope/views/figure_format.h"
#include "pathscope/views/ui/figure_painter.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pathscope {

// The file's bytes; throws lab::PlatformError when the size is no figure size (see
// ParseFigureSize for the limits) or the device cannot be painted on.
QByteArray RenderFigure(const FigureDrawing& drawing, FigureFormat format, FigureSize size);

void SaveFigure(const QString& path, const FigureDrawing& drawing, FigureFormat format, FigureSize size);

// A picture made elsewhere (the 3D view, rendered off screen) as a PNG file.
void SaveFigureImage(const QString& path, const QImage& image);

} // namespace pathscope
