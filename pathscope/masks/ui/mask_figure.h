#pragma once
// The mask editor's picture as a figure: the trajectory segments in green and silver and the
// outlines of the edited mask's shapes, drawn as lines by the editor's own painting, inside axes
// in micrometres - x from 0 to the largest x, left to right, and y from 0 to the largest y, top
// to bottom, as the picture stands. The outlines are black, as the exclusive-or outlines show
// on the white of the picture.

#include "pathscope/core/track_table.h"
#include "pathscope/masks/mask_model.h"
#include "pathscope/views/ui/figure_painter.h"

namespace pathscope {

// `track` and `mask` are read when the figure is painted: they must outlive the result.
FigureDrawing MaskFigure(const TTabulka& track, const TMaska& mask, double maxX, double maxY,
                         const QString& xCaption, const QString& yCaption, char decimalSep);

} // namespace pathscope
