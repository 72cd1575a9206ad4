/*
 * Draws a prepared colour scale with a painter the caller supplies, or on a fresh white image. The
 * stripes go down first, because the marker ellipses must lie on top of them.
 */
#include "pathscope/views/ui/color_scale_painter.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace pathscope {
namespace {

QColor Qt(const PenColour& c) {
    return QColor(c.red, c.green, c.blue);
}

} // namespace

void PaintColorScale(QPainter& painter, const ColorScalePicture& picture) {
    for (std::size_t i = 0; i < picture.stripes.size(); ++i)
        painter.fillRect(QRect(static_cast<int>(i), 0, 1, picture.height), Qt(picture.stripes[i]));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt(picture.outline));
    painter.setBrush(QColor(0, 0, 0));
    // The box's right and bottom edges are outside, as for every rectangle of the pictures.
    for (const std::optional<MarkerBox>& m : {picture.low, picture.high})
        if (m && m->right > m->left && picture.height > 0)
            painter.drawEllipse(QRect(m->left, 0, m->right - m->left, picture.height).adjusted(0, 0, -1, -1));
}

QImage ColorScaleImage(const ColorScalePicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so columns without a stripe would show random colours
    // without this fill.
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    PaintColorScale(painter, picture);
    return image;
}

} // namespace pathscope
