#pragma once
// The exports that hand the selection to a spreadsheet: text files and clipboard tables.
//
// Lines as export_lines.h writes them: cells separated by tab, every line ended by CR LF.
// Files are UTF-8 and are written whole or not at all: each goes to a temporary file beside it
// that replaces the old file only once complete, so a failure (disk full, no permission, a
// folder of that name) leaves the previous file untouched and no temporary behind, and throws
// lab::PlatformError "Cannot create file "<path>". <reason>".
//
// `folder` is where the files go: empty for the working folder (export_names.h names the
// files). Every builder takes the values and texts of the controls; the window and the batch
// program both call these.
//
//   ExportSelection      Tracks<n>[T][S]_HEAD.TXT and Tracks<n>[T][S].TXT: the selected rows
//                        of the table in view with a header file naming the selection
//                        (selection_export.h)
//   ExportBigParticles   BigParticles_<m0>_length_<n>.TXT: points of long trajectories whose
//                        zeroth moment exceeds a bound (big_particles_export.h)
//   HistogramTableLines  the histogram as a table (centre, count, per cent, centre / SD)
//   FiveHistogramsLines  five histograms side by side, for minimum lengths 5, 10, 20, 50, 99
//                        (both histogram_export.h)
//   ExportSummary        the statistics summary as <quantity>.xls (summary_export.h)

#include "pathscope/views/big_particles_export.h"
#include "pathscope/views/export_lines.h"
#include "pathscope/views/export_names.h"
#include "pathscope/views/histogram_export.h"
#include "pathscope/views/selection_export.h"
#include "pathscope/views/summary_export.h"
