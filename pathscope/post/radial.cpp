#include "pathscope/post/radial.h"

#include "pathscope/core/row_chunks.h"

#include <cmath>

namespace pathscope {

namespace {

// Rows converted between two looks at the watch.
constexpr std::size_t kRowsPerCheck = 16384;

} // namespace

void ConvertToRadial(const TTabulka& source, TTabulka& target, double x0, double y0, unsigned threads,
                     WorkWatch* watch) {
    const std::size_t rows = source.size();
    if (rows == 0) {
        target.clear();
        return;
    }
    // Every row is written below, the header row with zeros as a row that was never written.
    if (target.size() != rows) target = TTabulka::WithUnsetRows(rows);
    target[0] = TrackRow{};
    // Each row depends on its own source row only, so any split gives the same values.
    detail::ForEachChunk(detail::TrajectoryChunks(source, threads),
                         [&](std::size_t, std::size_t from, std::size_t to) {
                             for (std::size_t i = from; i < to; ++i) {
                                 if ((i - from) % kRowsPerCheck == 0) CheckWork(watch, i - from, to - from);
                                 const TrackRow& s = source[i];
                                 TrackRow& t = target[i];
                                 t = s;
                                 const double dx = s[col::X] - x0, dy = s[col::Y] - y0;
                                 const double r = std::sqrt(dx * dx + dy * dy);
                                 const double ux = dx / r, uy = dy / r;
                                 const double vx = s[col::Vx], vy = s[col::Vy];
                                 const double along = vx * ux + vy * uy;
                                 t[col::Vx] = along;
                                 t[col::Vy] = vx * uy - vy * ux;
                                 t[col::Ax] = s[col::Ax] * ux + s[col::Ay] * uy;
                                 t[col::Ay] = r * along;
                             }
                         });
}

} // namespace pathscope
