#include "pathscope/session/post_session.h"

#include "numbers/platform_error.h"
#include "pathscope/post/radial.h"
#include "pathscope/post/radii.h"

namespace pathscope {

void ApplySmoothing(TrackSession& session, int method, const SmoothingRequest& request, double dt,
                    unsigned threads) {
    if (method == kSmoothingNothing) {
        CopyUnsmoothed(session.TrackTable(), session.EditTable(TableId::Smoothed),
                       session.EditTable(TableId::SmoothedTrajectory));
        session.SetHoldsRadii(TableId::Smoothed, session.HoldsRadii(TableId::Track));
        session.SetHoldsRadii(TableId::SmoothedTrajectory, session.HoldsRadii(TableId::Trajectory));
    } else if (method == kSmoothingKolmogorovZurbenko) {
        if (const auto refusal = SmoothingRefusalMessage(request.WindowLength, request.Passes))
            throw OwnError(*refusal);
        SmoothTracks(session.TrackTable(), session.EditTable(TableId::Smoothed),
                     session.EditTable(TableId::SmoothedTrajectory), request.WindowLength, request.Passes, dt,
                     threads);
        session.SetHoldsRadii(TableId::Smoothed, false);
        session.SetHoldsRadii(TableId::SmoothedTrajectory, false);
    }
}

void MakeRadialTables(TrackSession& session, double x0, double y0, unsigned threads) {
    session.SetRadialDone();
    ConvertToRadial(session.TrackTable(), session.EditTable(TableId::Radial), x0, y0, threads);
    ConvertToRadial(session.Table(TableId::Smoothed), session.EditTable(TableId::RadialSmoothed), x0, y0,
                    threads);
    session.SetHoldsRadii(TableId::Radial, session.HoldsRadii(TableId::Track));
    session.SetHoldsRadii(TableId::RadialSmoothed, session.HoldsRadii(TableId::Smoothed));
}

void ReplaceA3DByRadius(TrackSession& session, double viscosity, double heliumDensity,
                        double particleDensity) {
    if (const auto refusal = RadiiRefusalMessage(viscosity, heliumDensity, particleDensity))
        throw OwnError(*refusal);
    ReplaceA3DByRadius(session.EditTable(TableId::Track), session.EditTable(TableId::Trajectory),
                       session.EditTable(TableId::Smoothed), session.EditTable(TableId::SmoothedTrajectory),
                       viscosity, heliumDensity, particleDensity);
    for (TableId id : {TableId::Track, TableId::Trajectory, TableId::Smoothed, TableId::SmoothedTrajectory})
        session.SetHoldsRadii(id, true);
}

} // namespace pathscope
