// The session's cache of selected values follows every change of its inputs by itself.
#include "pathscope/session/track_session.h"

#include <gtest/gtest.h>

namespace pathscope {
namespace {

// Two trajectories of four points: trajectory 1 at x = 10..13 um, trajectory 2 at x = 50..53 um.
TTabulka TwoTrajectories() {
    // Nine rows for eight points: row 0 carries no point, and the data start at row 1.
    TTabulka t(9);
    for (int r = 1; r <= 8; ++r) {
        const bool first = r <= 4;
        t.at(r, col::Index) = r;
        t.at(r, col::Trajectory) = first ? 1 : 2;
        t.at(r, col::Frame) = first ? r : r - 4;
        // Row 5 gives 50 and row 8 gives 53, so the two trajectories never overlap in x.
        t.at(r, col::XPixel) = (first ? 10 : 50) + (first ? r - 1 : r - 5);
        t.at(r, col::YPixel) = 20;
        // Moments of 1 and 9 let a limit between them select exactly one trajectory.
        t.at(r, col::M0) = first ? 1 : 9;
    }
    return t;
}

// Derive comes second because it works on the track table just put in place.
TrackSession Loaded() {
    TrackSession s;
    s.ReplaceTrackTable(TwoTrajectories());
    s.Derive(DerivedParams{});
    return s;
}

// The first gather fills the cache, so the later counts are right only if SetFilter made that
// gather out of date.
TEST(TrackSession, TheGatherFollowsTheFilterWithoutBeingTold) {
    TrackSession s = Loaded();
    EXPECT_EQ(s.Gathered(TableId::Track, col::X).values().size(), 8u);
    EXPECT_EQ(s.CountSelectedTrajectories(), 2);

    FilterSettings f = s.Filter();
    f.FilterOn[criterion::MaxMoment] = true;
    // The limit 5 passes the moment 1 of trajectory 1 and rejects the 9 of trajectory 2, leaving 4
    // of 8 points.
    f.MaxM0 = 5;
    s.SetFilter(f);
    EXPECT_EQ(s.Gathered(TableId::Track, col::X).values().size(), 4u);
    EXPECT_EQ(s.CountSelectedTrajectories(), 1);
}

TEST(TrackSession, AMaskChangedInPlaceReachesTheNextGather) {
    TrackSession s = Loaded();
    FilterSettings f = s.Filter();
    f.FilterOn[criterion::Mask] = true;
    // The filter must name the same mask that is edited below, or the edit would not alter the
    // selection.
    f.MaskForFilter = 3;
    s.SetFilter(f);
    const std::size_t before = s.Gathered(TableId::Track, col::X).values().size();
    // A triangle round trajectory 1 only.
    s.EditMasks([](MaskSet& masks) {
        TMaska& m = masks[3];
        m.LastShape = 0;
        m.shapes[0].active = true;
        // The last point repeats the first to close the outline. At y = 20 the slanted side lies
        // at x = 40 * (1 - 20/60), about 26.7, so x = 10..13 is inside and x = 50..53 outside.
        m.shapes[0].points = {{{0, 0}, {40, 0}, {0, 60}, {0, 0}}};
    });
    const std::size_t after = s.Gathered(TableId::Track, col::X).values().size();
    EXPECT_NE(before, after);
    EXPECT_EQ(after, 4u);
}

TEST(TrackSession, ANewFileDropsTheSmoothedAndRadialTablesAndTheirSelectors) {
    TrackSession s = Loaded();
    // Any filled table will do here, as the test only asks whether it is emptied.
    s.EditTable(TableId::Smoothed) = TwoTrajectories();
    s.EditTable(TableId::Radial) = TwoTrajectories();
    s.SetSelectors({TableId::SmoothedTrajectory, TableId::Radial, TableId::Smoothed});

    s.ReplaceTrackTable(TwoTrajectories());
    EXPECT_TRUE(s.Table(TableId::Smoothed).empty());
    EXPECT_TRUE(s.Table(TableId::Radial).empty());
    EXPECT_EQ(s.Selectors(), (TableSelectors{TableId::Trajectory, TableId::Track, TableId::Track}));
}

TEST(TrackSession, ARefusedAppendLeavesTheSessionAsItWas) {
    TrackSession s = Loaded();
    // Two rows, so row 1 is the single data row.
    TTabulka huge(2);
    huge.at(1, col::Trajectory) = 1e30; // a trajectory number that cannot be shifted
    const std::size_t rows = s.TrackTable().size();
    EXPECT_ANY_THROW(s.AppendTrackTable(huge, "huge.txt"));
    EXPECT_EQ(s.TrackTable().size(), rows);
}

} // namespace
} // namespace pathscope
