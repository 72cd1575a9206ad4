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
    } else if (method == kSmoothingKolmogorovZurbenko) {
        if (const std::string refusal = SmoothingRefusal(request.WindowLength, request.Passes);
            !refusal.empty())
            throw lab::PlatformError(refusal);
        SmoothTracks(session.TrackTable(), session.EditTable(TableId::Smoothed),
                     session.EditTable(TableId::SmoothedTrajectory), request.WindowLength, request.Passes, dt,
                     threads);
    }
}

void MakeRadialTables(TrackSession& session, double x0, double y0, unsigned threads) {
    session.SetRadialDone();
    ConvertToRadial(session.TrackTable(), session.EditTable(TableId::Radial), x0, y0, threads);
    ConvertToRadial(session.Table(TableId::Smoothed), session.EditTable(TableId::RadialSmoothed), x0, y0,
                    threads);
}

void ReplaceA3DByRadius(TrackSession& session, double viscosity, double heliumDensity,
                        double particleDensity) {
    if (const std::string refusal = RadiiRefusal(viscosity, heliumDensity, particleDensity); !refusal.empty())
        throw lab::PlatformError(refusal);
    ReplaceA3DByRadius(session.EditTable(TableId::Track), session.EditTable(TableId::Trajectory),
                       session.EditTable(TableId::Smoothed), session.EditTable(TableId::SmoothedTrajectory),
                       viscosity, heliumDensity, particleDensity);
}

} // namespace pathscope
