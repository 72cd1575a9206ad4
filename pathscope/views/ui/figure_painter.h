#pragma once
// A figure for a report or a paper: a picture of the program inside a pair of axes, with ticks
// at nice values (see figure_axes.h), their labels and the captions of both quantities.
//
// The figure is laid out in figure units, a quarter of a millimetre on paper: a 120 x 90 mm
// figure is 480 x 360 units, and a PNG is scaled so that its default size shows the same
// layout. Texts are 12 units high (3 mm), lines and outlines one unit wide. Everything is drawn
// as rectangles, lines and text, so that a vector device keeps it as such; the correlation's
// density shading alone is an image, inside the axes.
//
// The picture itself is drawn by the caller's plot painter, with the same code as the picture
// on screen: it gets the rectangle over which the axes' data ranges lie and the plot box the
// axes enclose (wider than that rectangle where the ticks widened an axis).

#include "pathscope/views/figure_content.h"
#include "pathscope/views/correlation_picture.h"
#include "pathscope/views/histogram.h"

#include <QRect>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace pathscope {

inline constexpr double kFigureUnitsPerMillimetre = 4;

struct FigureAxis {
    double low = 0, high = 0; // the data range the plot painter's picture spans
    double smallestStep = 0;  // 1 for an axis of counts: no ticks between whole numbers
    QString caption;          // the quantity, in the language in force
    bool downwards = false;   // a vertical axis that grows downwards, low at the top (a picture)
    // Values placed by their logarithm, low and high above 0; ticked at powers of ten.
    bool logarithmic = false;
};

// `data`: x.low at its left edge, x.high at its right, y.low at its bottom, y.high at its top
// (at its top and bottom for an axis that grows downwards); in between, a logarithmic axis
// places log10 of a value where a linear one places the value.
using PlotPainter = std::function<void(QPainter& painter, const QRect& data, const QRect& box)>;

// What a figure draws: its two axes and the picture between them.
struct FigureDrawing {
    FigureAxis x, y;
    PlotPainter paintPlot;
    char decimalSep = '.';
};

// Draws the whole figure over (0, 0, canvas) in figure units onto the painter (which maps
// figure units to its device), white behind. A canvas too small for the axes is left white.
void PaintFigure(QPainter& painter, QSizeF canvas, const FigureDrawing& drawing);

// The histogram as Image1 shows it, with the quantity along the horizontal axis and the counts
// up the vertical one, linear from 0 or logarithmic from kLogCountFloor. The highest bar reaches
// the top of the count axis. The picked bin's line is drawn where a bin is picked (the window
// always has one; the batch has none).
FigureDrawing HistogramFigure(const THistogram& histogram, const HistogramResults& results,
                              std::optional<int> pickedBin, const QString& quantityCaption,
                              const QString& countCaption, char decimalSep,
                              CountAxis countAxis = CountAxis::Linear);

// The correlation plot as Image3 shows it: the picture of the screen's pixels, each pixel
// enlarged to a block (no smoothing, so that the density shading stays as counted), inside axes
// of the horizontal and the vertical quantity over the ranges of its drawing.
FigureDrawing CorrelationFigure(const CorrelationPicture& picture, const QString& xCaption,
                                const QString& yCaption, char decimalSep);

// The figure of `content`: its histogram or its correlation plot under its captions.
FigureDrawing DrawingOf(const FigureContent& content, char decimalSep);

} // namespace pathscope
