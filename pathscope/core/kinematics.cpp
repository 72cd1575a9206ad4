// Positions in micrometres, velocities and accelerations by finite differences.
#include "pathscope/core/derived_steps.h"

#include <cmath>

namespace pathscope {
namespace {

// Place of row i in its trajectory by the neighbour rule.
struct Neighbours {
    bool previous;
    bool next;
};

// The test `i > 1` keeps row 0 out of every trajectory. Numbers are compared unrounded; equal ones
// also round alike, so a neighbour found here lies in the same chunk as row i.
inline Neighbours NeighboursOf(const TTabulka& t, std::size_t i) {
    const double traj = t.at(i, col::Trajectory);
    return {i > 1 && t.at(i - 1, col::Trajectory) == traj,
            i + 1 < t.size() && t.at(i + 1, col::Trajectory) == traj};
}

// Difference quotient of column `c` with respect to time (frame column times dt), central
// inside a trajectory and one-sided at its ends; 0 for a lone row.
inline double Rate(const TTabulka& t, std::size_t i, int c, double dt, Neighbours n, double factor) {
    std::size_t a = i, b = i;
    if (n.previous) a = i - 1;
    if (n.next) b = i + 1;
    // Both ends stay at i only for a lone row, where the quotient would be 0 / 0.
    if (a == b) return 0.0;
    // With factor 1000, dt 0.5, frames 4 and 6 and values 2 and 5 this gives 1000 * 3 / (0.5 * 2)
    // = 3000.
    return factor * (t.at(b, c) - t.at(a, c)) / (dt * (t.at(b, col::Frame) - t.at(a, col::Frame)));
}

} // namespace

namespace detail {

void ScaleRows(TTabulka& table, const DerivedParams& p, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        TrackRow& r = table[i];
        // Reads the pixel columns and writes only the scaled ones, so a repeated run with other
        // parameters starts afresh from the pixels.
        ScaledPosition(r, p, r[col::X], r[col::Y]);
    }
}

void VelocityRows(TTabulka& table, double dt, std::size_t from, std::size_t to, PointDirections directions) {
    for (std::size_t i = from; i < to; ++i) {
        const Neighbours n = NeighboursOf(table, i);
        // A plain quotient, so that the factor 1 changes nothing in the rounding.
        double vx = 0, vy = 0;
        if (n.previous || n.next) {
            const std::size_t a = n.previous ? i - 1 : i, b = n.next ? i + 1 : i;
            const double df = dt * (table.at(b, col::Frame) - table.at(a, col::Frame));
            vx = (table.at(b, col::X) - table.at(a, col::X)) / df;
            vy = (table.at(b, col::Y) - table.at(a, col::Y)) / df;
        }
        TrackRow& r = table[i];
        r[col::Vx] = vx;
        r[col::Vy] = vy;
        r[col::AbsV] = std::sqrt(vx * vx + vy * vy);
        // With vx as the first argument the angle is counted from the +y axis towards +x: (0, 1)
        // gives 0 degrees, (1, 0) gives 90.
        r[col::AngleV] =
            directions == PointDirections::Computed ? std::atan2(vx, vy) * kDegreesPerRadian : 0.0;
    }
}

// Reads the velocities of rows i-1 and i+1, so VelocityRows must have filled the whole range
// first; a range cut inside a trajectory could pick up a velocity not yet computed.
void AccelerationRows(TTabulka& table, double dt, std::size_t from, std::size_t to,
                      PointDirections directions) {
    for (std::size_t i = from; i < to; ++i) {
        const Neighbours n = NeighboursOf(table, i);
        const double ax = Rate(table, i, col::Vx, dt, n, 1000.0);
        const double ay = Rate(table, i, col::Vy, dt, n, 1000.0);
        TrackRow& r = table[i];
        r[col::Ax] = ax;
        r[col::Ay] = ay;
        r[col::AbsA] = std::sqrt(ax * ax + ay * ay);
        // Counts ax twice, as if a third component were as large: ax = 3, ay = 4 give 5 for AbsA
        // and sqrt(34), about 5.83, here.
        r[col::AbsA3D] = std::sqrt(2 * (ax * ax) + ay * ay);
        r[col::AngleA] =
            directions == PointDirections::Computed ? std::atan2(ax, ay) * kDegreesPerRadian : 0.0;
    }
}

} // namespace detail

void ScalePositions(TTabulka& table, const DerivedParams& params) {
    detail::RunChunked(detail::TrajectoryChunks(table),
                       [&](std::size_t from, std::size_t to) { detail::ScaleRows(table, params, from, to); });
}

void ComputeVelocities(TTabulka& table, double dt) {
    // Rows are written while other chunks run, but only columns 8 to 11; the positions and frames
    // read here stay unchanged.
    detail::RunChunked(detail::TrajectoryChunks(table),
                       [&](std::size_t from, std::size_t to) { detail::VelocityRows(table, dt, from, to); });
}

void ComputeAccelerations(TTabulka& table, double dt) {
    detail::RunChunked(detail::TrajectoryChunks(table), [&](std::size_t from, std::size_t to) {
        detail::AccelerationRows(table, dt, from, to);
    });
}

} // namespace pathscope
