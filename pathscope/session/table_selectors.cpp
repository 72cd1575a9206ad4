/*
 * Computes the next table selectors from the current ones and the ticks of the boxes involved.
 * Each transition takes the selectors by value, overwrites the fields its box governs and returns
 * the others as they came, so the result depends on the order of clicks. The caller has to store
 * the returned value for it to take effect.
 */
#include "pathscope/session/table_selectors.h"

namespace pathscope::selectors {
namespace {

TableId PointsOrTrajectories(bool trajectories, bool smoothed) noexcept {
    if (trajectories) return smoothed ? TableId::SmoothedTrajectory : TableId::Trajectory;
    return smoothed ? TableId::Smoothed : TableId::Track;
}

// SmoothedTrajectory becomes Trajectory; Smoothed, Radial and RadialSmoothed reach the default and
// become Track.
TableId Base(TableId t) noexcept {
    switch (t) {
    case TableId::Trajectory:
    case TableId::SmoothedTrajectory:
        return TableId::Trajectory;
    default:
        return TableId::Track;
    }
}

} // namespace

TableSelectors AfterCheckBox1(TableSelectors s, bool checkBox1, bool checkBox7, bool checkBox8) noexcept {
    s.View = PointsOrTrajectories(checkBox1, checkBox7);
    s.CorrY = PointsOrTrajectories(checkBox1, checkBox8);
    return s;
}

TableSelectors AfterCheckBox7(TableSelectors s, bool checkBox7, bool checkBox1) noexcept {
    s.View = PointsOrTrajectories(checkBox1, checkBox7);
    // The 3D view gets a point table even with checkBox1 ticked, when View gets a trajectory
    // table.
    s.View3D = checkBox7 ? TableId::Smoothed : TableId::Track;
    return s;
}

TableSelectors AfterCheckBox8(TableSelectors s, bool checkBox8, bool checkBox1) noexcept {
    s.CorrY = PointsOrTrajectories(checkBox1, checkBox8);
    return s;
}

TableSelectors AfterCheckBox9(TableSelectors s, bool checkBox9, bool checkBox7) noexcept {
    const TableId t = checkBox9 ? (checkBox7 ? TableId::RadialSmoothed : TableId::Radial)
                                : (checkBox7 ? TableId::Smoothed : TableId::Track);
    s.View = s.View3D = t;
    return s;
}

TableSelectors AfterCheckBox10(TableSelectors s, bool checkBox10, bool checkBox8) noexcept {
    s.CorrY = checkBox10 ? (checkBox8 ? TableId::RadialSmoothed : TableId::Radial)
                         : (checkBox8 ? TableId::Smoothed : TableId::Track);
    return s;
}

TableSelectors WithoutDerivedTables(TableSelectors s) noexcept {
    return {Base(s.View), Base(s.CorrY), Base(s.View3D)};
}

} // namespace pathscope::selectors
