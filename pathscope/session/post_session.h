#pragma once
// The post-processing operations on an analysis session: the smoothed pair, the radial tables
// and the radii, each read from and written to the session's own tables. The window's buttons
// and pathscope-batch call these with the numbers they have read.

#include "pathscope/post/radii.h"
#include "pathscope/post/smoothing.h"
#include "pathscope/session/track_session.h"

#include <optional>

namespace pathscope {

// OK of the smoothing panel. kSmoothingNothing: the smoothed pair becomes a copy of the track
// pair. kSmoothingKolmogorovZurbenko: SmoothTracks with `request` and the frame time `dt`
// (throws the refusal of a bad request before any table changes). Any other method: no table
// changes.
void ApplySmoothing(TrackSession& session, int method, const SmoothingRequest& request, double dt,
                    unsigned threads = 0);

// The radial tables about the centre (x0, y0), in micrometres: RadialTable from the track
// table, RadialSmoothedTable from the smoothed table (empty while that is empty). Marks the
// session's RadialDone.
void MakeRadialTables(TrackSession& session, double x0, double y0, unsigned threads = 0);

// The radii into columns 15 and 30 of the track and smoothed tables and the trajectory means
// into column 15 of both trajectory tables (see radii.h). Throws the refusal of inputs that give
// no finite radius constant before any table changes.
void ReplaceA3DByRadius(TrackSession& session, double viscosity, double heliumDensity,
                        double particleDensity);

// ---- The same in two halves --------------------------------------------------------------
// For a computation on another thread: each ...Apart reads the session and changes nothing, so
// it may run while the session's own thread waits; its result goes in whole with the Take...
// call on the session's thread. `watch` (may be null) is asked along the way; a stop ends the
// computation with lab::PlatformError (kWorkStopped), the session as it was. The calls above
// are the two halves in one.

// The smoothed pair and whether its columns 15 and 30 hold the radii (a copy of the track pair
// holds what that holds).
struct SmoothedPair {
    TTabulka table, trajectories;
    bool tableHoldsRadii = false, trajectoriesHoldRadii = false;
};
// ApplySmoothing's pair; none for a method that changes no table. Throws the refusal of a bad
// request.
std::optional<SmoothedPair> SmoothApart(const TrackSession& session, int method,
                                        const SmoothingRequest& request, double dt, unsigned threads = 0,
                                        WorkWatch* watch = nullptr);
void TakeSmoothed(TrackSession& session, SmoothedPair pair);

// The radial tables from the track and the smoothed table.
struct RadialPair {
    TTabulka radial, radialSmoothed;
};
RadialPair RadialApart(const TrackSession& session, double x0, double y0, unsigned threads = 0,
                       WorkWatch* watch = nullptr);
// Marks the session's RadialDone.
void TakeRadial(TrackSession& session, RadialPair pair);

// Throws the refusal of inputs that give no finite radius constant.
RadiiColumns RadiiApart(const TrackSession& session, double viscosity, double heliumDensity,
                        double particleDensity, WorkWatch* watch = nullptr);
void TakeRadii(TrackSession& session, const RadiiColumns& radii);

} // namespace pathscope
