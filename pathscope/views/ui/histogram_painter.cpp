/*
 * Paints a histogram picture from pixel rectangles that are already worked out, using solid fills
 * only. PaintHistogram layers the framed area, then the bars, then the picked bin's line, each
 * covering what lies beneath; HistogramImage runs it on a new image.
 */
#include "pathscope/views/ui/histogram_painter.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace pathscope {
namespace {

const QColor kFrame(0, 0, 0);
const QColor kArea(255, 255, 255);
const QColor kBar(192, 192, 192);
const QColor kPickedBin(0, 255, 0);

// A rectangle with a one-pixel outline on its border pixels and filled inside; an empty one
// draws nothing.
void OutlinedRect(QPainter& painter, const PixelRect& r, const QColor& fill) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return;
    // The outline is what remains of a full fill once the inside is painted over: a tall bar from
    // 10 to 14 keeps two silver columns, one from 10 to 12 stays all black.
    painter.fillRect(QRect(r.left, r.top, w, h), kFrame);
    if (w > 2 && h > 2) painter.fillRect(QRect(r.left + 1, r.top + 1, w - 2, h - 2), fill);
}

} // namespace

void PaintHistogramBars(QPainter& painter, const HistogramPicture& picture) {
    for (const PixelRect& bar : picture.bars)
        OutlinedRect(painter, bar, kBar);
}

void PaintPickedBin(QPainter& painter, int x, int top, int height) {
    painter.fillRect(QRect(x, top, 1, height), kPickedBin);
}

void PaintHistogram(QPainter& painter, const HistogramPicture& picture) {
    OutlinedRect(painter, {0, 0, picture.width, picture.height}, kArea);
    PaintHistogramBars(painter, picture);
    if (picture.limeX) PaintPickedBin(painter, *picture.limeX, 0, picture.height);
}

QImage HistogramImage(const HistogramPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(kArea);
    QPainter painter(&image);
    PaintHistogram(painter, picture);
    return image;
}

} // namespace pathscope
