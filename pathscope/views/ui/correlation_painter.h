#pragma once
// The correlation plot's picture as an image: every pixel takes the colour value of the
// picture, red in its low byte, green in the next, blue in the third.

#include "pathscope/views/correlation_picture.h"

#include <QColor>
#include <QImage>

namespace pathscope {

QColor CorrelationColour(std::uint32_t value);
// A new image of the picture's size with the picture on it.
QImage CorrelationImage(const CorrelationPicture& picture);

} // namespace pathscope
