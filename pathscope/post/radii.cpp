#include "pathscope/post/radii.h"

#include "numbers/platform_error.h"
#include "pathscope/core/row_chunks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pathscope {
namespace {

// The error column of column 15.
constexpr int kRadiusError = col::FirstError + (col::AbsA3D - col::M0);

// Rows between two looks at the watch.
constexpr std::size_t kRowsPerCheck = 16384;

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
    WriteRadii(RadiiOf(track, traj, smoothed, viscosity, heliumDensity, particleDensity, threads), track,
               traj, smoothed, smoothedTraj);
}

RadiiColumns RadiiOf(const TTabulka& track, const TTabulka& traj, const TTabulka& smoothed, double viscosity,
                     double heliumDensity, double particleDensity, unsigned threads, WorkWatch* watch) {
    if (const auto refusal = RadiiRefusalMessage(viscosity, heliumDensity, particleDensity))
        throw OwnError(*refusal);
    const double c = RadiusConstant(viscosity, heliumDensity, particleDensity);
    const std::size_t n = track.size();
    // The columns as they stand, the smoothed table grown to the track table's size with zero
    // rows: a row the radii do not reach (row 0, the deviations of a row without a trajectory)
    // keeps its value.
    RadiiColumns out;
    out.track.resize(n);
    out.trackError.resize(n);
    out.smoothed.assign(n, 0.0);
    out.smoothedError.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        out.track[i] = track.at(i, col::AbsA3D);
        out.trackError[i] = track.at(i, kRadiusError);
        if (i < smoothed.size()) {
            out.smoothed[i] = smoothed.at(i, col::AbsA3D);
            out.smoothedError[i] = smoothed.at(i, kRadiusError);
        }
    }
    const auto smoothedVy = [&](std::size_t i) {
        return i < smoothed.size() ? smoothed.at(i, col::Vy) : 0.0;
    };
    out.trajectories.assign(traj.size(), 0.0);
    out.smoothedTrajectories.assign(traj.size(), 0.0);
    std::vector<double>& mean = out.trajectories;
    std::vector<double>& smoothedMean = out.smoothedTrajectories;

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
            if ((i - from) % kRowsPerCheck == 0) CheckWork(watch, i - from, to - from);
            out.track[i] = Radius(c, track.at(i, col::Vy));
            out.smoothed[i] = Radius(c, smoothedVy(i));
            const long long k = trajectoryRow(i);
            if (k < 0) continue; // no trajectory number: belongs to no trajectory row
            if (mine.empty() || mine.back().k != k) mine.push_back({k, 0, 0});
            const double m = track.at(i, col::Length);
            mine.back().track += out.track[i] / m;
            mine.back().smoothed += out.smoothed[i] / m;
        }
    });
    CheckWork(watch);
    std::vector<char> seen(traj.size(), 0);
    bool oneRunEach = true;
    for (const std::vector<RunSum>& chunk : runs)
        for (const RunSum& r : chunk) {
            const std::size_t k = static_cast<std::size_t>(r.k);
            if (seen[k]) oneRunEach = false;
            seen[k] = 1;
            mean[k] = r.track;
            smoothedMean[k] = r.smoothed;
        }
    if (!oneRunEach) {
        // A number that comes back later in the table: its sum runs over all its rows in order.
        mean.assign(traj.size(), 0.0);
        smoothedMean.assign(traj.size(), 0.0);
        for (std::size_t i = 1; i < n; ++i) {
            const long long k = trajectoryRow(i);
            if (k < 0) continue;
            const double m = track.at(i, col::Length);
            mean[static_cast<std::size_t>(k)] += out.track[i] / m;
            smoothedMean[static_cast<std::size_t>(k)] += out.smoothed[i] / m;
        }
    }
    detail::ForEachChunk(bounds, [&](std::size_t, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const long long k = trajectoryRow(i);
            if (k < 0) continue;
            out.trackError[i] = out.track[i] - mean[static_cast<std::size_t>(k)];
            out.smoothedError[i] = out.smoothed[i] - smoothedMean[static_cast<std::size_t>(k)];
        }
    });
    return out;
}

void WriteRadii(const RadiiColumns& radii, TTabulka& track, TTabulka& traj, TTabulka& smoothed,
                TTabulka& smoothedTraj) {
    smoothed.resize(track.size());
    smoothedTraj.resize(traj.size());
    const std::size_t n = std::min(track.size(), radii.track.size());
    for (std::size_t i = 0; i < n; ++i) {
        track.at(i, col::AbsA3D) = radii.track[i];
        track.at(i, kRadiusError) = radii.trackError[i];
        smoothed.at(i, col::AbsA3D) = radii.smoothed[i];
        smoothed.at(i, kRadiusError) = radii.smoothedError[i];
    }
    const std::size_t m = std::min(traj.size(), radii.trajectories.size());
    for (std::size_t k = 0; k < m; ++k) {
        traj.at(k, col::AbsA3D) = radii.trajectories[k];
        smoothedTraj.at(k, col::AbsA3D) = radii.smoothedTrajectories[k];
    }
}

} // namespace pathscope
