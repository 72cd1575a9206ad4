#pragma once
// The batch run: the same loading, appending and derived-quantity pipeline as the window,
// without a window. Everything that can fail (files, cells) fails before the first byte of
// output is written.

#include "pathscope/batch/batch_options.h"
#include "pathscope/batch/batch_warnings.h"
#include "pathscope/views/figure_content.h"
#include "pathscope/views/figure_format.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace pathscope::batch {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // a file or a cell that cannot be read, a write that fails
inline constexpr int kExitUsage = 2;   // a bad command line

// The picture --figure draws: the histogram of --histogram or the correlation plot of
// --correlation (exactly one of the two is set). The batch picks no bin, so a histogram's
// figure shows no picked bin's line.
struct FigureJob {
    std::string path;
    FigureFormat format = FigureFormat::Png;
    FigureSize size; // pixels for PNG, millimetres otherwise; the default filled in
    // The histogram or the correlation plot (at the window's picture size) with the quantities'
    // labels as the tables' headings; the histogram's count axis "Count" from the language table.
    FigureContent content;
};

// Draws and writes a figure, whole or not at all; throws lab::PlatformError. The drawing needs
// Qt, which the rest of the batch does without: the program passes one in.
using FigureWriter = std::function<void(const FigureJob&)>;

// The size of a figure without --figure-size: for PNG four times the picture on the window
// (the histogram's 293 x 289 pixels, the correlation's 256 x 256), 120 x 90 mm otherwise.
FigureSize DefaultBatchFigureSize(FigureFormat format, bool correlation);

// Runs the options; writes the table to `out` unless options.outputPath names a file, or the
// figure through `writeFigure`. On a failure returns kExitFailure with the one-line message in
// `error`, file names and texts shown escaped; so too, before anything is read, when an output
// would replace an input. Warnings (an empty selection, a trajectory number that comes back)
// go to `warn`.
int RunBatch(const BatchOptions& options, std::FILE* out, std::string& error,
             const FigureWriter& writeFigure = {}, const Warn& warn = {});

// Nothing but the trajectory table of one file is asked for (--trajectories, the derive's
// parameters, -o at most): no point row is read after the derive, so RunBatch computes the
// table while it reads the file, without holding the point table.
bool OnlyTrajectoryTable(const BatchOptions& options);

// "x.txt, line 5: 'abc' is not a valid floating point value" from a failure; the file's name
// shown escaped.
std::string DescribeFailure(const std::string& text, const std::string& file, long line);

} // namespace pathscope::batch
