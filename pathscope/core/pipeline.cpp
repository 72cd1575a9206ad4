#include "pathscope/core/derived.h"

namespace pathscope {

DerivedMaxima ComputeDerived(TTabulka& track, TTabulka& traj, const DerivedParams& params,
                             const std::function<void()>& stepProgress,
                             const std::function<bool(int row)>& rowPasses) {
    auto step = [&] {
        if (stepProgress) stepProgress();
    };
    // The order is fixed: accelerations need the velocities, the trajectory table needs the
    // lengths, the error columns need the trajectory table.
    step();
    ScalePositions(track, params);
    step();
    ComputeVelocities(track, params.dt);
    ComputeCurvatureCentres(track);
    step();
    ComputeAccelerations(track, params.dt);
    step();
    step();
    ComputeDstAndLength(track);
    step();
    BuildTrajectoryTable(track, traj);
    step();
    ComputeErrorColumns(track, traj);

    auto passes = [&](int row) { return !rowPasses || rowPasses(row); };
    DerivedMaxima m;
    m.maxX = ColumnMax(track, col::X, passes);
    m.maxY = ColumnMax(track, col::Y, passes);
    m.maxFrame = ColumnMax(track, col::Frame, passes);
    return m;
}

} // namespace pathscope
