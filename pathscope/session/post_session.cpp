/*
 * Runs smoothing, radial conversion and radius calculation on a session, each split into a half
 * that computes from a const session and a half that stores the result. The one-call forms chain
 * the two halves without a watch. An exception in the computing half leaves the session untouched,
 * because storing starts only once the whole result exists.
 */
#include "pathscope/session/post_session.h"

#include "numbers/platform_error.h"
#include "pathscope/post/radial.h"
#include "pathscope/post/radii.h"

namespace pathscope {

void ApplySmoothing(TrackSession& session, int method, const SmoothingRequest& request, double dt,
                    unsigned threads) {
    // An unknown method yields no pair, and the tables the session already has stay in place.
    if (std::optional<SmoothedPair> pair = SmoothApart(session, method, request, dt, threads))
        TakeSmoothed(session, std::move(*pair));
}

void MakeRadialTables(TrackSession& session, double x0, double y0, unsigned threads) {
    TakeRadial(session, RadialApart(session, x0, y0, threads));
}

void ReplaceA3DByRadius(TrackSession& session, double viscosity, double heliumDensity,
                        double particleDensity) {
    // The argument is computed before TakeRadii is entered, so a refusal is thrown while the
    // tables are still unchanged.
    TakeRadii(session, RadiiApart(session, viscosity, heliumDensity, particleDensity));
}

std::optional<SmoothedPair> SmoothApart(const TrackSession& session, int method,
                                        const SmoothingRequest& request, double dt, unsigned threads,
                                        WorkWatch* watch) {
    SmoothedPair pair;
    if (method == kSmoothingNothing) {
        CopyUnsmoothed(session.TrackTable(), pair.table, pair.trajectories);
        // The copy carries over whatever columns 15 and 30 of the track pair hold, so the flags
        // must be copied with it.
        pair.tableHoldsRadii = session.HoldsRadii(TableId::Track);
        pair.trajectoriesHoldRadii = session.HoldsRadii(TableId::Trajectory);
        return pair;
    }
    if (method == kSmoothingKolmogorovZurbenko) {
        // Checked before SmoothTracks, so a bad request costs no smoothing work.
        if (const auto refusal = SmoothingRefusalMessage(request.WindowLength, request.Passes))
            throw OwnError(*refusal);
        SmoothTracks(session.TrackTable(), pair.table, pair.trajectories, request.WindowLength,
                     request.Passes, dt, threads, watch);
        // Both radii flags keep their default of false here, so TakeSmoothed stores the new pair
        // as not holding radii.
        return pair;
    }
    return std::nullopt;
}

void TakeSmoothed(TrackSession& session, SmoothedPair pair) {
    session.TakeTable(TableId::Smoothed, std::move(pair.table), pair.tableHoldsRadii);
    session.TakeTable(TableId::SmoothedTrajectory, std::move(pair.trajectories), pair.trajectoriesHoldRadii);
}

RadialPair RadialApart(const TrackSession& session, double x0, double y0, unsigned threads,
                       WorkWatch* watch) {
    RadialPair pair;
    const bool smoothed = !session.Table(TableId::Smoothed).empty();
    // Splits the progress between the two conversions: with 100 steps, the track table gets 0 to
    // 50 and the smoothed table 50 to 100. With no smoothed table, the range is left undivided.
    if (watch && smoothed) watch->Stage(0, watch->Steps() / 2);
    ConvertToRadial(session.TrackTable(), pair.radial, x0, y0, threads, watch);
    if (watch && smoothed) watch->Stage(watch->Steps() / 2, watch->Steps());
    ConvertToRadial(session.Table(TableId::Smoothed), pair.radialSmoothed, x0, y0, threads, watch);
    return pair;
}

// The radii flags are read from the source tables now, not when the pair was computed, so those
// tables must not be replaced between the two halves.
void TakeRadial(TrackSession& session, RadialPair pair) {
    session.SetRadialDone();
    session.TakeTable(TableId::Radial, std::move(pair.radial), session.HoldsRadii(TableId::Track));
    session.TakeTable(TableId::RadialSmoothed, std::move(pair.radialSmoothed),
                      session.HoldsRadii(TableId::Smoothed));
}

RadiiColumns RadiiApart(const TrackSession& session, double viscosity, double heliumDensity,
                        double particleDensity, WorkWatch* watch) {
    return RadiiOf(session.TrackTable(), session.TrajectoryTable(), session.Table(TableId::Smoothed),
                   viscosity, heliumDensity, particleDensity, 0, watch);
}

// Writes into the session's existing tables instead of replacing them, so they should still be the
// ones RadiiApart read. All four flags are set only after WriteRadii returns.
void TakeRadii(TrackSession& session, const RadiiColumns& radii) {
    WriteRadii(radii, session.EditTable(TableId::Track), session.EditTable(TableId::Trajectory),
               session.EditTable(TableId::Smoothed), session.EditTable(TableId::SmoothedTrajectory));
    for (TableId id : {TableId::Track, TableId::Trajectory, TableId::Smoothed, TableId::SmoothedTrajectory})
        session.SetHoldsRadii(id, true);
}

} // namespace pathscope
