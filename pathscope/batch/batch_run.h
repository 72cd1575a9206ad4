#pragma once
// The batch run: the same loading, appending and derived-quantity pipeline as the window,
// without a window. Everything that can fail (files, cells) fails before the first byte of
// output is written.

#include "pathscope/batch/batch_options.h"

#include <cstdio>
#include <string>

namespace pathscope::batch {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // a file or a cell that cannot be read, a write that fails
inline constexpr int kExitUsage = 2;   // a bad command line

// Runs the options; writes the table to `out` unless options.outputPath names a file. On a
// failure returns kExitFailure with the one-line message in `error`.
int RunBatch(const BatchOptions& options, std::FILE* out, std::string& error);

// "x.txt, line 5: 'abc' is not a valid floating point value" from a failure.
std::string DescribeFailure(const std::string& text, const std::string& file, long line);

} // namespace pathscope::batch
