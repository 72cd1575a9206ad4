#pragma once
// Curve plots (views/lagrangian_plots.h) as figures: the plot's ranges become the two axes, a
// logarithmic one ticked at powers of ten, and its curves are drawn inside them with a legend
// of the labelled ones in an upper corner and the plot's message in the middle. The
// window paints the same figure into its pictures, one figure unit to a pixel, so that what a
// saved figure shows is what the panel shows.

#include "pathscope/views/lagrangian_plots.h"
#include "pathscope/views/ui/figure_painter.h"

#include <QImage>
#include <QString>

namespace pathscope {

FigureDrawing CurvePlotFigure(const CurvePlot& plot, const QString& xCaption, const QString& yCaption,
                              char decimalSep);

// The figure over the whole of `image`.
void PaintOnImage(QImage& image, const FigureDrawing& drawing);

} // namespace pathscope
