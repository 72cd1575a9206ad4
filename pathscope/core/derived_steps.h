#pragma once
// The pipeline's steps over a range of rows [from, to). A range must begin and end at
// trajectory boundaries (detail::TrajectoryChunks); the whole-table functions of derived.h
// split the table into such ranges and run them on several threads.

#include "pathscope/core/derived.h"
#include "pathscope/core/row_chunks.h"

#include <vector>

namespace pathscope::detail {

void ScaleRows(TTabulka& t, const DerivedParams& p, std::size_t from, std::size_t to);
void VelocityRows(TTabulka& t, double dt, std::size_t from, std::size_t to);
void AccelerationRows(TTabulka& t, double dt, std::size_t from, std::size_t to);
void CurvatureRows(TTabulka& t, std::size_t from, std::size_t to);
void DstAndLengthRows(TTabulka& t, std::size_t from, std::size_t to);
void ErrorColumnRows(TTabulka& t, const TTabulka& traj, std::size_t from, std::size_t to);

// The trajectory table over prepared chunks.
void BuildTrajectoryTableChunked(TTabulka& t, TTabulka& traj, const std::vector<std::size_t>& bounds);

// Runs a range step over every chunk.
template <class Step> void RunChunked(const std::vector<std::size_t>& bounds, Step&& step) {
    ForEachChunk(bounds, [&](std::size_t, std::size_t from, std::size_t to) { step(from, to); });
}

} // namespace pathscope::detail
