#include "pathscope/post/radii.h"

#include "numbers/platform_error.h"
#include "pathscope/core/row_chunks.h"

#include <cmath>
#include <vector>

namespace pathscope {
namespace {

// The error column of column 15.
constexpr int kRadiusError = col::FirstError + (col::AbsA3D - col::M0);

double Radius(double c, double vy) {
    const double g = c * vy;
    return g > 0 ? std::sqrt(g) : 0.0;
}

} // namespace

double RadiusConstant(double viscosity, double heliumDensity, double particleDensity) {
    return 9 * viscosity / ((heliumDensity - particleDensity) * 19.62) / 1000;
}

std::optional<OwnMessage> RadiiRefusalMessage(double viscosity, double heliumDensity,
                                              double particleDensity) {
    if (std::isfinite(RadiusConstant(viscosity, heliumDensity, particleDensity))) return std::nullopt;
    return heliumDensity == particleDensity ? OwnMessage::EqualDensities : OwnMessage::NoRadiusConstant;
}

std::string RadiiRefusal(double viscosity, double heliumDensity, double particleDensity) {
    const std::optional<OwnMessage> m = RadiiRefusalMessage(viscosity, heliumDensity, particleDensity);
    return m ? EnglishTemplate(*m) : "";
}

void ReplaceA3DByRadius(TTabulka& track, TTabulka& traj, TTabulka& smoothed, TTabulka& smoothedTraj,
                        double viscosity, double heliumDensity, double particleDensity, unsigned threads) {
    if (const auto refusal = RadiiRefusalMessage(viscosity, heliumDensity, particleDensity))
        throw OwnError(*refusal);
    const double c = RadiusConstant(viscosity, heliumDensity, particleDensity);
    smoothed.resize(track.size());
    smoothedTraj.resize(traj.size());
    for (TTabulka* t : {&traj, &smoothedTraj})
        for (std::size_t k = 0; k < t->size(); ++k)
            t->at(k, col::AbsA3D) = 0;

    const auto trajectoryRow = [&](std::size_t i) -> long long {
        const long long k = TrajectoryIndex(track.at(i, col::Trajectory));
        return k >= 0 && static_cast<std::size_t>(k) < traj.size() ? k : -1;
    };
    // The means are sums over the points in row order, as the trajectory table's other means.
    // Each chunk sums the runs of one trajectory number it holds; where every number has one
    // run, a run's sum is the trajectory's sum in row order, and the chunks can work at once.
    struct RunSum {
        long long k;
        double track, smoothed;
    };
    const std::vector<std::size_t> bounds = detail::TrajectoryChunks(track, threads);
    std::vector<std::vector<RunSum>> runs(bounds.size() - 1);
    detail::ForEachChunk(bounds, [&](std::size_t chunk, std::size_t from, std::size_t to) {
        std::vector<RunSum>& mine = runs[chunk];
        for (std::size_t i = from; i < to; ++i) {
            TrackRow& p = track[i];
            TrackRow& s = smoothed[i];
            p[col::AbsA3D] = Radius(c, p[col::Vy]);
            s[col::AbsA3D] = Radius(c, s[col::Vy]);
            const long long k = trajectoryRow(i);
            if (k < 0) continue; // no trajectory number: belongs to no trajectory row
            if (mine.empty() || mine.back().k != k) mine.push_back({k, 0, 0});
            const double m = p[col::Length];
            mine.back().track += p[col::AbsA3D] / m;
            mine.back().smoothed += s[col::AbsA3D] / m;
        }
    });
    std::vector<char> seen(traj.size(), 0);
    bool oneRunEach = true;
    for (const std::vector<RunSum>& chunk : runs)
        for (const RunSum& r : chunk) {
            const std::size_t k = static_cast<std::size_t>(r.k);
            if (seen[k]) oneRunEach = false;
            seen[k] = 1;
            traj.at(k, col::AbsA3D) = r.track;
            smoothedTraj.at(k, col::AbsA3D) = r.smoothed;
        }
    if (!oneRunEach) {
        // A number that comes back later in the table: its sum runs over all its rows in order.
        for (TTabulka* t : {&traj, &smoothedTraj})
            for (std::size_t k = 0; k < t->size(); ++k)
                t->at(k, col::AbsA3D) = 0;
        for (std::size_t i = 1; i < track.size(); ++i) {
            const long long k = trajectoryRow(i);
            if (k < 0) continue;
            const double m = track.at(i, col::Length);
            traj.at(static_cast<std::size_t>(k), col::AbsA3D) += track.at(i, col::AbsA3D) / m;
            smoothedTraj.at(static_cast<std::size_t>(k), col::AbsA3D) += smoothed.at(i, col::AbsA3D) / m;
        }
    }
    detail::ForEachChunk(bounds, [&](std::size_t, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const long long k = trajectoryRow(i);
            if (k < 0) continue;
            TrackRow& p = track[i];
            TrackRow& s = smoothed[i];
            p[kRadiusError] = p[col::AbsA3D] - traj.at(static_cast<std::size_t>(k), col::AbsA3D);
            s[kRadiusError] = s[col::AbsA3D] - smoothedTraj.at(static_cast<std::size_t>(k), col::AbsA3D);
        }
    });
}

} // namespace pathscope
