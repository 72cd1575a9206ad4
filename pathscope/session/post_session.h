#pragma once
// The post-processing operations on an analysis session: the smoothed pair, the radial tables
// and the radii, each read from and written to the session's own tables. The window's buttons
// and pathscope-batch call these with the numbers they have read.

#include "pathscope/post/smoothing.h"
#include "pathscope/session/track_session.h"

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

} // namespace pathscope
