#pragma once
// What a figure of a picture shows, before it is drawn: the histogram (with the bin the window
// marks, if any) or the correlation plot, and the captions of the two axes. The window and
// pathscope-batch fill it through the session's operations and draw it with the same painter.

#include "pathscope/views/correlation_picture.h"
#include "pathscope/views/histogram.h"
#include "pathscope/views/histogram_picture.h"

#include <optional>
#include <string>

namespace pathscope {

struct FigureContent {
    const THistogram* histogram = nullptr; // a histogram figure, or
    HistogramResults results;
    std::optional<int> marker;                     // the picked bin the window marks
    CountAxis countAxis = CountAxis::Linear;       // its count axis
    std::optional<CorrelationPicture> correlation; // a correlation figure
    std::string xCaption, yCaption;
};

} // namespace pathscope
