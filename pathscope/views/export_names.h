#pragma once
// The names of the export files, and where they go.

#include <string>
#include <string_view>

namespace pathscope {

// `name` in `folder` (empty: the working folder).
std::string ExportPath(const std::string& folder, const std::string& name);

// "Tracks", n, "T" for the trajectory table, "S" for the smoothed one: Tracks5, Tracks5TS. The
// selection goes to <base>.TXT with its header file <base>_HEAD.TXT.
std::string SelectionExportBase(int minLength, bool trajectories, bool smoothed);
// The two files of a selection export in `folder`: <base>.TXT and <base>_HEAD.TXT.
struct SelectionExportFiles {
    std::string data, header;
};
SelectionExportFiles SelectionExportPaths(const std::string& folder, int minLength, bool trajectories,
                                          bool smoothed);

// "BigParticles_" + maxM0 rounded to a whole number (ties to even) + "_length_" + minLength +
// ".TXT"; a bound that is no finite number of that size keeps the general format (for example
// NAN).
std::string BigParticlesFileName(double maxM0, int minLength);

// The quantity name as a plain file name with ".xls": every directory separator ('/', '\') and
// every character a file name cannot hold (control characters, ':', '*', '?', '"', '<', '>',
// '|') becomes '_', so the file always lands in the folder it is meant for. "NN / delka" gives
// "NN _ delka.xls".
std::string SummaryFileName(std::string_view quantityName);

} // namespace pathscope
