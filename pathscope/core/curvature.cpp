// The circle through each point and its neighbours, the distance from the trajectory's mean
// line and the trajectory length.
#include "pathscope/core/derived_steps.h"

#include <cmath>

namespace pathscope {
namespace {

struct Point {
    double x, y;
};

inline Point At(const TTabulka& t, std::size_t i) {
    return {t.at(i, col::X), t.at(i, col::Y)};
}

// Centre of the circle through A, B, C, on the perpendicular bisector of A and B. Collinear
// points make the divisor zero: infinite or NaN centre, no error.
inline Point CircleCentre(Point a, Point b, Point c) {
    const Point d1{b.x - a.x, b.y - a.y};
    const Point d2{c.x - b.x, c.y - b.y};
    const double t = ((a.x - c.x) * d2.x / 2 + (a.y - c.y) * d2.y / 2) / (d1.x * d2.y - d2.x * d1.y);
    return {(a.x + b.x) / 2 + t * d1.y, (a.y + b.y) / 2 - t * d1.x};
}

} // namespace

namespace detail {

namespace {

// `pointAt(j)` gives the position of row j.
template <class PointAt>
void CurvatureRowsWith(TTabulka& table, std::size_t from, std::size_t to, PointAt&& pointAt) {
    const std::size_t n = table.size();
    for (std::size_t i = from; i < to; ++i) {
        const double traj = table.at(i, col::Trajectory);
        const bool previous = i > 1 && table.at(i - 1, col::Trajectory) == traj;
        const bool next = i + 1 < n && table.at(i + 1, col::Trajectory) == traj;
        TrackRow& r = table[i];
        if (previous && !next) {
            // Last row: the circle of the row before.
            const TrackRow& before = table[i - 1];
            r[col::CentreX] = before[col::CentreX];
            r[col::CentreY] = before[col::CentreY];
            r[col::Curvature] = before[col::Curvature];
            continue;
        }
        if (!next) continue;                   // lone row
        if (!previous && i + 2 >= n) continue; // first of two rows at the end: no third point
        const Point c = previous ? CircleCentre(pointAt(i - 1), pointAt(i), pointAt(i + 1))
                                 : CircleCentre(pointAt(i), pointAt(i + 1), pointAt(i + 2));
        const Point p = pointAt(i);
        r[col::CentreX] = c.x;
        r[col::CentreY] = c.y;
        r[col::Curvature] = (p.y - c.y) * (p.y - c.y) + (p.x - c.x) * (p.x - c.x);
    }
}

} // namespace

void CurvatureRows(TTabulka& table, std::size_t from, std::size_t to) {
    CurvatureRowsWith(table, from, to, [&](std::size_t j) { return At(table, j); });
}

void CurvatureRowsScalingAhead(TTabulka& table, std::size_t from, std::size_t to, const DerivedParams& p) {
    CurvatureRowsWith(table, from, to, [&](std::size_t j) {
        if (j < to) return At(table, j);
        Point q;
        ScaledPosition(table[j], p, q.x, q.y);
        return q;
    });
}

void DstAndLengthRows(TTabulka& table, std::size_t from, std::size_t to) {
    const std::size_t rows = to;
    std::size_t first = from;
    while (first < rows) {
        // A run: consecutive rows whose rounded trajectory numbers are equal.
        const long long t = TrajectoryIndex(table.at(first, col::Trajectory));
        std::size_t last = first;
        while (last + 1 < rows && TrajectoryIndex(table.at(last + 1, col::Trajectory)) == t)
            ++last;

        const double n = static_cast<double>(last - first + 1);
        for (std::size_t i = first; i <= last; ++i)
            table.at(i, col::Length) = n;
        if (last > first) {
            double mx = 0, my = 0;
            for (std::size_t i = first; i <= last; ++i) {
                mx += table.at(i, col::X) / n;
                my += table.at(i, col::Y) / n;
            }
            const double dx = table.at(last, col::X) - table.at(first, col::X);
            const double dy = table.at(last, col::Y) - table.at(first, col::Y);
            const double d = std::sqrt(dx * dx + dy * dy);
            // A trajectory that ends where it began has no chord: dst keeps its value.
            if (d != 0) {
                for (std::size_t i = first; i <= last; ++i)
                    table.at(i, col::Dst) =
                        (table.at(i, col::X) - mx) * dy / d - (table.at(i, col::Y) - my) * dx / d;
            }
        }
        first = last + 1;
    }
}

} // namespace detail

void ComputeCurvatureCentres(TTabulka& table) {
    detail::RunChunked(detail::TrajectoryChunks(table),
                       [&](std::size_t from, std::size_t to) { detail::CurvatureRows(table, from, to); });
}

void ComputeDstAndLength(TTabulka& table) {
    detail::RunChunked(detail::TrajectoryChunks(table),
                       [&](std::size_t from, std::size_t to) { detail::DstAndLengthRows(table, from, to); });
}

} // namespace pathscope
