#pragma once
// The batch run: the same loading, appending and derived-quantity pipeline as the window,
// without a window. Everything that can fail (files, cells) fails before the first byte of
// output is written.

#include "pathscope/batch/batch_options.h"
#include "pathscope/views/histogram.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace pathscope::batch {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // a file or a cell that cannot be read, a write that fails
inline constexpr int kExitUsage = 2;   // a bad command line

// The histogram of --histogram to be drawn as the figure of --figure. The batch picks no bin,
// so the figure shows no picked bin's line.
struct HistogramFigureJob {
    std::string path;
    FigureFormat format = FigureFormat::Png;
    FigureSize size; // pixels for PNG, millimetres otherwise; the default filled in
    const THistogram* histogram = nullptr;
    HistogramResults results;
    std::string quantityCaption; // the quantity's label, as the histogram table's heading
    std::string countCaption;    // "Count" from the language table
};

// Draws and writes a figure, whole or not at all; throws lab::PlatformError. The drawing needs
// Qt, which the rest of the batch does without: the program passes one in.
using FigureWriter = std::function<void(const HistogramFigureJob&)>;

// The size of a figure without --figure-size: four times the histogram's 293 x 289 pixels on
// the window for PNG, 120 x 90 mm for the vector types.
FigureSize DefaultBatchFigureSize(FigureFormat format);

// Runs the options; writes the table to `out` unless options.outputPath names a file, or the
// figure through `writeFigure`. On a failure returns kExitFailure with the one-line message in
// `error`.
int RunBatch(const BatchOptions& options, std::FILE* out, std::string& error,
             const FigureWriter& writeFigure = {});

// "x.txt, line 5: 'abc' is not a valid floating point value" from a failure.
std::string DescribeFailure(const std::string& text, const std::string& file, long line);

} // namespace pathscope::batch
