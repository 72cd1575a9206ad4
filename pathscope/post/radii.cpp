#include "pathscope/post/radii.h"

#include "numbers/platform_error.h"

#include <cmath>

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

std::string RadiiRefusal(double viscosity, double heliumDensity, double particleDensity) {
    if (std::isfinite(RadiusConstant(viscosity, heliumDensity, particleDensity))) return {};
    if (heliumDensity == particleDensity)
        return "The density of the particles equals that of the helium: they do not sink, and no "
               "radius follows from their velocity.";
    return "The viscosity and the densities give no finite radius constant.";
}

void ReplaceA3DByRadius(TTabulka& track, TTabulka& traj, TTabulka& smoothed, TTabulka& smoothedTraj,
                        double viscosity, double heliumDensity, double particleDensity) {
    if (const std::string refusal = RadiiRefusal(viscosity, heliumDensity, particleDensity); !refusal.empty())
        throw lab::PlatformError(refusal);
    const double c = RadiusConstant(viscosity, heliumDensity, particleDensity);
    smoothed.resize(track.size());
    smoothedTraj.resize(traj.size());
    for (TTabulka* t : {&traj, &smoothedTraj})
        for (std::size_t k = 0; k < t->size(); ++k)
            t->at(k, col::AbsA3D) = 0;

    // The means are sums over the points in row order, as the trajectory table's other means.
    const auto trajectoryRow = [&](std::size_t i) -> long long {
        const long long k = TrajectoryIndex(track.at(i, col::Trajectory));
        return k >= 0 && static_cast<std::size_t>(k) < traj.size() ? k : -1;
    };
    for (std::size_t i = 1; i < track.size(); ++i) {
        TrackRow& p = track[i];
        TrackRow& s = smoothed[i];
        p[col::AbsA3D] = Radius(c, p[col::Vy]);
        s[col::AbsA3D] = Radius(c, s[col::Vy]);
        const long long k = trajectoryRow(i);
        if (k < 0) continue; // no trajectory number: belongs to no trajectory row
        const double m = p[col::Length];
        traj.at(static_cast<std::size_t>(k), col::AbsA3D) += p[col::AbsA3D] / m;
        smoothedTraj.at(static_cast<std::size_t>(k), col::AbsA3D) += s[col::AbsA3D] / m;
    }
    for (std::size_t i = 1; i < track.size(); ++i) {
        const long long k = trajectoryRow(i);
        if (k < 0) continue;
        TrackRow& p = track[i];
        TrackRow& s = smoothed[i];
        p[kRadiusError] = p[col::AbsA3D] - traj.at(static_cast<std::size_t>(k), col::AbsA3D);
        s[kRadiusError] = s[col::AbsA3D] - smoothedTraj.at(static_cast<std::size_t>(k), col::AbsA3D);
    }
}

} // namespace pathscope
