#pragma once
// The trajectory table of a track file, computed while the file is read.
//
// Whoever wants only the per-trajectory means need not hold the point table: each thread reads
// its stretch of the file piece by piece, converts a few thousand lines into rows it reuses,
// derives them trajectory run by trajectory run with the very steps of ComputeDerived, and
// keeps each run's sums. A run that crosses into the next stretch is finished by the thread
// that began it; the next thread passes over its lines. Memory stays at a few megabytes per
// thread besides the trajectory table, and no page of a 320-byte-a-point table is touched.

#include "pathscope/core/derived.h"
#include "pathscope/core/track_table.h"

#include <cstddef>
#include <optional>
#include <string>

namespace pathscope {

// How the file is cut. The result does not depend on it; tests make everything small so that
// stretch, piece and block boundaries fall everywhere.
struct StreamLayout {
    std::size_t parts = 0;              // stretches read at once; 0: one per hardware thread
    std::size_t pieceBytes = 64u << 10; // bytes read at a time
    std::size_t blockRows = 512;        // rows derived together (whole runs, so more for long ones)
};

// The trajectory table that LoadTrackFile(path, ...) and ComputeDerived(..., params, ...) give,
// bit for bit. Empty when this way of reading cannot promise that: the file is no regular
// file (a pipe is not even opened), changes while it is read, holds a NUL byte, a data line
// that does not convert or is not plain ASCII, no data line, a trajectory number in more than
// one run, a trajectory of more than about 65,000 points, or a trajectory table larger than
// the memory. The caller then loads the file the usual way, which gives the same table or the
// message that belongs to the file. A file too large for the usual way's point table is read
// here all the same: this way never holds it.
std::optional<TTabulka> StreamTrajectoryTable(const std::string& path, const DerivedParams& params,
                                              const StreamLayout& layout = {});

} // namespace pathscope
