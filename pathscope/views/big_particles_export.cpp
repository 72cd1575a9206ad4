#include "pathscope/views/big_particles_export.h"

#include "fileio/atomic_file.h"
#include "pathscope/views/export_lines.h"
#include "pathscope/views/export_names.h"
#include "pathscope/views/ordered_rows.h"

#include <array>
#include <string_view>

namespace pathscope {
namespace {

using detail::AddLine;
using detail::HeaderLine;
using detail::kLineEnd;
using detail::RowLine;

constexpr std::array<std::string_view, 9> kBigParticleColumns = {
    "Trajectory", "index in T", "Frame", "X", "Y", "vx", "vy", "ax", "ay"};
constexpr int kBigParticleCells[] = {col::Frame, col::X, col::Y, col::Vx, col::Vy, col::Ax, col::Ay};

// A big particle's row: worded as the minimum-length criterion is, a NaN length passes, a NaN
// m0 does not.
inline bool IsBigParticle(const TTabulka& track, std::size_t r, double shortest, double maxM0) {
    return !(shortest > track.at(r, col::Length)) && track.at(r, col::M0) > maxM0;
}

// An exported row that ends its trajectory is the reference of the rows after it.
inline bool EndsTrajectory(const TTabulka& track, std::size_t r) {
    return r + 1 < track.size() && track.at(r + 1, col::Trajectory) != track.at(r, col::Trajectory);
}

// The lines of the big particles among rows [from, to), counted from `reference` and moving
// it on: calls `emit(line)` for each. The one rule of the single pass and of the stretches
// formatted on every core.
template <class Emit>
void BigParticleRows(const TTabulka& track, std::size_t from, std::size_t to, double shortest, double maxM0,
                     std::size_t& reference, char sep, Emit&& emit) {
    std::string line;
    for (std::size_t r = from; r < to; ++r) {
        if (!IsBigParticle(track, r, shortest, maxM0)) continue;
        RowLine(line, track, r, reference, kBigParticleCells, sep);
        emit(line);
        if (EndsTrajectory(track, r)) reference = r;
    }
}

// The data lines of BigParticlesLines (without the header), formatted on every core. A
// stretch hands on its last exported row that ends a trajectory (0: none).
template <class Write>
void WriteBigParticleLines(const TTabulka& track, int minLength, double maxM0, char sep, Write&& write) {
    const double shortest = minLength;
    detail::WriteRowsInOrder(
        track.size(), std::size_t{0},
        [&](std::size_t from, std::size_t to) {
            std::size_t last = 0;
            for (std::size_t r = from; r < to; ++r)
                if (IsBigParticle(track, r, shortest, maxM0) && EndsTrajectory(track, r)) last = r;
            return last;
        },
        [](std::size_t reference, std::size_t last) { return last ? last : reference; },
        [&](std::size_t from, std::size_t to, std::size_t reference, std::string& out) {
            BigParticleRows(track, from, to, shortest, maxM0, reference, sep,
                            [&out](const std::string& l) { AddLine(out, l); });
        },
        write);
}

} // namespace

std::vector<std::string> BigParticlesLines(const TTabulka& trackTable, int minLength, double maxM0,
                                           char decimalSep) {
    std::vector<std::string> lines;
    lines.push_back(HeaderLine(kBigParticleColumns));
    std::size_t reference = 0;
    BigParticleRows(trackTable, 1, trackTable.size(), minLength, maxM0, reference, decimalSep,
                    [&lines](const std::string& l) { lines.push_back(l); });
    return lines;
}

std::string ExportBigParticles(const TTabulka& trackTable, int minLength, double maxM0, char decimalSep,
                               const std::string& folder) {
    const std::string path = ExportPath(folder, BigParticlesFileName(maxM0, minLength));
    lab::AtomicFileWriter writer(path);
    writer.Write(HeaderLine(kBigParticleColumns));
    writer.Write(kLineEnd);
    WriteBigParticleLines(trackTable, minLength, maxM0, decimalSep,
                          [&writer](std::string_view text) { writer.Write(text); });
    writer.Commit();
    return path;
}

} // namespace pathscope
