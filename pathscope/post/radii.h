#pragma once
// Radii of particles sinking through the liquid helium at their steady (Stokes) speed.
//
// Stokes' settling law solved for the radius: R = sqrt(c v) with
//   c = 9 mu / ((rhoHe - rhoP) 19.62) / 1000,
// mu the viscosity of the helium, rhoHe and rhoP the densities of the helium and of the
// particles, 19.62 twice the acceleration of gravity, v the vertical velocity (column 9) and
// the factor 1/1000 for the units of the velocity column. A point gets a radius only where
// c v > 0 (for particles denser than the helium, c < 0: the points moving towards -y); all
// other points get R = 0, and the trajectory means include those zeros.
//
// The radius replaces "abs(a)@3D" (column 15) and its deviation from the trajectory mean the
// matching error column (30), in the track pair and in the smoothed pair of tables; the former
// column 15 is lost until the pipeline or a smoothing computes it again.

#include "pathscope/core/own_message.h"
#include "pathscope/core/track_table.h"
#include "pathscope/core/work_watch.h"

#include <optional>
#include <string>
#include <vector>

namespace pathscope {

// The quantity names of columns 15 and 30 once they hold the radius.
inline constexpr const char* kRadiusLabel = "R";
inline constexpr const char* kRadiusErrorLabel = "error of R";

// Why the inputs give no radius.
inline constexpr const char* kEqualDensitiesRefusal = EnglishTemplate(OwnMessage::EqualDensities);
inline constexpr const char* kNoRadiusConstantRefusal = EnglishTemplate(OwnMessage::NoRadiusConstant);

// The constant c of the inputs (infinite or NaN when they give no radius).
double RadiusConstant(double viscosity, double heliumDensity, double particleDensity);

// Why the inputs give no radius (equal densities, or values that make c infinite or NaN);
// empty when c is finite.
std::optional<OwnMessage> RadiiRefusalMessage(double viscosity, double heliumDensity, double particleDensity);
// The same refusal as its English text (empty when there is none).
std::string RadiiRefusal(double viscosity, double heliumDensity, double particleDensity);

// Writes the radii into column 15 and their deviations into column 30 of `track` and
// `smoothed`, and the trajectory means into column 15 of `traj` and `smoothedTraj`.
// `smoothed` and `smoothedTraj` first grow or shrink to the sizes of `track` and `traj` (new
// rows zero: before any smoothing they become zero tables of the right size). The trajectory of
// a row and its number of points are read from the track table (columns 1 and 21) for both
// pairs. Throws lab::PlatformError with the refusal (OwnError), before any table changes, when
// RadiiRefusal has one. `threads` caps the threads used (0: those of the machine); the values
// do not depend on it.
void ReplaceA3DByRadius(TTabulka& track, TTabulka& traj, TTabulka& smoothed, TTabulka& smoothedTraj,
                        double viscosity, double heliumDensity, double particleDensity, unsigned threads = 0);

// The same in two halves, so that the tables stay as they are until the radii are complete:
// RadiiOf computes the columns ReplaceA3DByRadius writes, row by row as whole columns (the
// values it leaves as they were included), and WriteRadii writes them into the tables they
// were computed from. `watch` (may be null) is asked every few thousand rows.
struct RadiiColumns {
    std::vector<double> track, trackError;                  // columns 15, 30; one value per track row
    std::vector<double> smoothed, smoothedError;            // the same for the smoothed table
    std::vector<double> trajectories, smoothedTrajectories; // column 15; one per trajectory row
};
RadiiColumns RadiiOf(const TTabulka& track, const TTabulka& traj, const TTabulka& smoothed, double viscosity,
                     double heliumDensity, double particleDensity, unsigned threads = 0,
                     WorkWatch* watch = nullptr);
void WriteRadii(const RadiiColumns& radii, TTabulka& track, TTabulka& traj, TTabulka& smoothed,
                TTabulka& smoothedTraj);

} // namespace pathscope
