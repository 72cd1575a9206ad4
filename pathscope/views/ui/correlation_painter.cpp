/*
 * Converts a picture's packed colour values into an image, row by row, with one unpacking routine.
 */
#include "pathscope/views/ui/correlation_painter.h"

namespace pathscope {

QColor CorrelationColour(std::uint32_t value) {
    // For example 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QImage CorrelationImage(const CorrelationPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x)
            line[x] = CorrelationColour(picture.at(x, y)).rgb();
    }
    return image;
}

} // namespace pathscope
