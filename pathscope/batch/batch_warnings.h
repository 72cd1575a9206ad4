#pragma once
// What a batch run tells on standard error while it goes on: a request that is carried out but
// may not give what was meant. The output is written all the same and the run succeeds.

#include "pathscope/batch/batch_options.h"
#include "pathscope/core/track_table.h"
#include "pathscope/select/row_passes.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace pathscope::batch {

// Takes one warning, a line without its end.
using Warn = std::function<void(const std::string&)>;

// The first data row of a loaded track file whose trajectory number already stood in an
// earlier run of rows (1, 2, 1: the second 1); none when every number is one run. The
// pipeline takes all the runs of a number as one trajectory.
std::optional<std::size_t> FirstReturningTrajectoryRow(const TTabulka& track);

// "<file>, line <n>: trajectory <k> comes back after another ..." for that row (line = row + 1,
// the header being line 1).
std::string ReturningTrajectoryWarning(const std::string& file, const TTabulka& track, std::size_t row);

inline constexpr const char* kEmptySelectionWarning = "the selection is empty: no row passes it";

// Whether what the run writes is taken from the selected rows: --selected, --histogram,
// --summary, --lagrangian, --velocity-pdf, --figure and --export-selection (whose rows are
// selected with its own minimum length). The full table and --big-particles take every row.
bool WritesSelectedRows(const BatchOptions& options);

// Whether no data row of `table` passes `context`, with the minimum length `exportLength`
// in place of the filter's when one is given.
bool NoRowPasses(const TTabulka& table, SelectionContext context, std::optional<int> exportLength);

} // namespace pathscope::batch
