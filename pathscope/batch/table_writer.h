#pragma once
// Writing a table as tab-separated text: a header line of the 40 column names, then rows 1 to
// the last (row 0 stands for the input's header line and is not written), every number in the
// general number format with 15 significant digits and the decimal point, lines ended by CR LF.

#include "pathscope/core/track_table.h"

#include <array>
#include <cstdio>
#include <string>

namespace pathscope::batch {

// The names of the header line, column 0 first.
using ColumnNames = std::array<std::string, kColumnCount>;
// The usual names (OutputColumnName).
ColumnNames OutputColumnNames();

// Formats the rows on several threads and writes them in order. Throws lab::PlatformError
// ("Cannot write file ...") when the stream refuses the text.
void WriteTable(const TTabulka& table, std::FILE* out, const std::string& name,
                const ColumnNames& names = OutputColumnNames());

// Writes `table` to `path` through a temporary file beside it, so that a failure never leaves a
// half-written file: the old file stays until the new one is complete.
void WriteTableFile(const TTabulka& table, const std::string& path,
                    const ColumnNames& names = OutputColumnNames());

// One row as text (no line end), for tests and small outputs.
std::string FormatRow(const TrackRow& row);

} // namespace pathscope::batch
