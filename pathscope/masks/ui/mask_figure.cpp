#include "pathscope/masks/ui/mask_figure.h"

#include "pathscope/masks/mask_picture.h"
#include "pathscope/masks/ui/mask_painter.h"

#include <QPainter>

namespace pathscope {
namespace {

// The figure's lines are a quarter of a millimetre wide: one figure unit.
constexpr double kLineUnits = 1;

} // namespace

FigureDrawing MaskFigure(const TTabulka& track, const TMaska& mask, double maxX, double maxY,
                         const QString& xCaption, const QString& yCaption, char decimalSep) {
    FigureDrawing drawing;
    drawing.x = {0, maxX, 0, xCaption};
    drawing.y = {0, maxY, 0, yCaption, true};
    drawing.decimalSep = decimalSep;
    drawing.paintPlot = [&track, &mask, maxX, maxY](QPainter& painter, const QRect& data, const QRect&) {
        // The picture of the data rectangle's size: one figure unit to a pixel of the picture.
        const MaskPicture picture = DrawMasks(track, mask, {data.width(), data.height(), maxX, maxY});
        painter.save();
        painter.translate(data.topLeft());
        PaintMaskSegments(painter, picture, kLineUnits);
        PaintMaskOutlines(painter, picture.outlines, QColor(0, 0, 0), kLineUnits);
        painter.restore();
    };
    return drawing;
}

} // namespace pathscope
