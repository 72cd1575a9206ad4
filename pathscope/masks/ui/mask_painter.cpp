#include "pathscope/masks/ui/mask_painter.h"

#include <QColor>
#include <QLine>
#include <QPainter>
#include <QPoint>
#include <QRect>

namespace pathscope {
namespace {

const QColor kFrame(0, 0, 0);
const QColor kArea(255, 255, 255);
const QColor kInside(0, 128, 0);      // green: the segment starts in the mask
const QColor kOutside(192, 192, 192); // silver

void Lines(QPainter& painter, const std::vector<PixelSegment>& segments, const QColor& colour,
           double penWidth) {
    if (segments.empty()) return;
    std::vector<QLine> lines;
    lines.reserve(segments.size());
    for (const PixelSegment& s : segments)
        lines.emplace_back(s.x1, s.y1, s.x2, s.y2);
    painter.setPen(QPen(colour, penWidth));
    // One call per colour: the raster engine then sets up the pen once for all the lines.
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

// The outlines as polylines, one per shape: its segments follow each other end to start, so
// that a corner is drawn once.
void Chains(QPainter& painter, const std::vector<PixelSegment>& outlines) {
    std::vector<QPoint> chain;
    const auto flush = [&] {
        if (chain.size() >= 2) painter.drawPolyline(chain.data(), static_cast<int>(chain.size()));
        chain.clear();
    };
    for (const PixelSegment& s : outlines) {
        // A shape's outline has three segments; a fourth that happens to start where the third
        // ended belongs to the next shape.
        const bool continues = !chain.empty() && chain.size() < 4 && chain.back() == QPoint(s.x1, s.y1);
        if (!continues) {
            flush();
            chain.emplace_back(s.x1, s.y1);
        }
        chain.emplace_back(s.x2, s.y2);
    }
    flush();
}

// Exclusive-or drawing with a white pen and no fill.
void BeginXor(QPainter& painter) {
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(QColor(255, 255, 255), 0));
    painter.setBrush(Qt::NoBrush);
}

} // namespace

void PaintMaskPicture(QImage& image, const MaskPicture& picture) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int w = picture.width, h = picture.height;
    if (w > 0 && h > 0) {
        painter.fillRect(QRect(0, 0, w, h), kFrame);
        if (w > 2 && h > 2) painter.fillRect(QRect(1, 1, w - 2, h - 2), kArea);
    }
    PaintMaskSegments(painter, picture, 0);
    painter.end();
    XorOutlines(image, picture.outlines);
}

void PaintMaskSegments(QPainter& painter, const MaskPicture& picture, double penWidth) {
    Lines(painter, picture.silver, kOutside, penWidth);
    Lines(painter, picture.green, kInside, penWidth);
}

void PaintMaskOutlines(QPainter& painter, const std::vector<PixelSegment>& outlines, const QColor& colour,
                       double penWidth) {
    if (outlines.empty()) return;
    painter.setPen(QPen(colour, penWidth));
    painter.setBrush(Qt::NoBrush);
    Chains(painter, outlines);
}

void XorOutlines(QImage& image, const std::vector<PixelSegment>& outlines) {
    if (outlines.empty()) return;
    QPainter painter(&image);
    BeginXor(painter);
    Chains(painter, outlines);
}

void XorRotationMark(QImage& image, const PixelSquare& square) {
    QPainter painter(&image);
    BeginXor(painter);
    painter.drawEllipse(QRect(QPoint(square.topLeft.x, square.topLeft.y),
                              QPoint(square.bottomRight.x - 1, square.bottomRight.y - 1)));
}

QImage MaskImage(const MaskPicture& picture) {
    QImage image(std::max(picture.width, 1), std::max(picture.height, 1), QImage::Format_RGB32);
    image.fill(kArea);
    PaintMaskPicture(image, picture);
    return image;
}

} // namespace pathscope
