// The post-processing operations on a session: which tables each one fills, what the views then
// read, and what a new file leaves of them.
#include "pathscope/session/post_session.h"

#include "numbers/platform_error.h"
#include "pathscope/core/track_file.h"
#include "pathscope/post/radial.h"
#include "pathscope/post/radii.h"
#include "pathscope/post/tests/post_tables.h"
#include "pathscope/session/session_operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace pathscope {
namespace {

using testing::ExpectSameTables;
using testing::RandomDerivedTrack;

// A session with a derived random track file, as after a load; the filter is left as a new
// session has it.
TrackSession Loaded(std::size_t points = 3000) {
    // Only receives the helper's trajectory table and is then dropped; the session's own
    // trajectory table is the one the tests read.
    TTabulka traj;
    TTabulka raw = RandomDerivedTrack(points, traj);
    TrackSession s;
    s.ReplaceTrackTable(std::move(raw));
    DerivedParams p;
    p.scale = 1.7;
    // The smoothing calls in the tests pass this same 0.25.
    p.dt = 0.25;
    s.Derive(p);
    return s;
}

TEST(ApplySmoothing, EachMethodFillsTheSmoothedPairOrLeavesIt) {
    {
        SCOPED_TRACE("no method chosen");
        TrackSession s = Loaded();
        // With -1 the call returns without an exception and leaves both smoothed tables empty,
        // unlike kSmoothingNothing below, which fills them with copies of the track pair.
        ApplySmoothing(s, -1, {}, 0.25);
        EXPECT_TRUE(s.Table(TableId::Smoothed).empty());
        EXPECT_TRUE(s.Table(TableId::SmoothedTrajectory).empty());
    }
    {
        SCOPED_TRACE("Nothing");
        TrackSession s = Loaded();
        ApplySmoothing(s, kSmoothingNothing, {}, 0.25);
        ExpectSameTables(s.Table(TableId::Smoothed), s.TrackTable());
        ExpectSameTables(s.Table(TableId::SmoothedTrajectory), s.TrajectoryTable());
    }
    {
        SCOPED_TRACE("Kolmogorov-Zurbenko");
        TrackSession s = Loaded();
        ApplySmoothing(s, kSmoothingKolmogorovZurbenko, {5, 2}, 0.25);
        TTabulka expected, expectedTraj;
        // The expected pair comes from calling SmoothTracks directly with the same 5, 2 and 0.25,
        // so numbers swapped or lost on the way through the session would show as a difference.
        SmoothTracks(s.TrackTable(), expected, expectedTraj, 5, 2, 0.25);
        ExpectSameTables(s.Table(TableId::Smoothed), expected);
        ExpectSameTables(s.Table(TableId::SmoothedTrajectory), expectedTraj);
    }
}

TEST(ApplySmoothing, NothingShowsTheSameHistogram) {
    TrackSession s = Loaded();
    const int peak = s.ComputeHistogram(col::Vy, 20);
    // A copy, because the second ComputeHistogram replaces the session's histogram.
    const THistogram unsmoothed = s.Histogram();
    ApplySmoothing(s, kSmoothingNothing, {}, 0.25);
    s.SetSelectors(selectors::AfterCheckBox7(s.Selectors(), true, false));
    // Without this check the second histogram could be read from the track table again and match
    // without saying anything about the smoothed one.
    ASSERT_EQ(s.Selectors().View, TableId::Smoothed);
    EXPECT_EQ(s.ComputeHistogram(col::Vy, 20), peak);
    // The loop indexes both histograms by the same bin, so a difference in size has to end the
    // test here.
    ASSERT_EQ(s.Histogram().size(), unsmoothed.size());
    // Exact equality is meant even for the centres: equal tables must give the same bins to the
    // last digit.
    for (std::size_t b = 0; b < unsmoothed.size(); ++b) {
        EXPECT_EQ(s.Histogram()[b].Count, unsmoothed[b].Count) << "bin " << b;
        EXPECT_EQ(s.Histogram()[b].Centre, unsmoothed[b].Centre) << "bin " << b;
    }
}

TEST(ApplySmoothing, ARefusedRequestChangesNoTable) {
    TrackSession s = Loaded();
    ApplySmoothing(s, kSmoothingKolmogorovZurbenko, {3, 1}, 0.25);
    // Copied before the refused calls, since a reference would follow whatever change they made.
    const TTabulka before = s.Table(TableId::Smoothed);
    // Each refused pair differs in one number from the accepted {3, 1}: 4 in place of 3, then 0 in
    // place of 1.
    EXPECT_THROW(ApplySmoothing(s, kSmoothingKolmogorovZurbenko, {4, 1}, 0.25), lab::PlatformError);
    EXPECT_THROW(ApplySmoothing(s, kSmoothingKolmogorovZurbenko, {3, 0}, 0.25), lab::PlatformError);
    ExpectSameTables(s.Table(TableId::Smoothed), before);
}

TEST(MakeRadialTables, FromTheTrackAndTheSmoothedTable) {
    TrackSession s = Loaded();
    EXPECT_FALSE(s.RadialDone());
    MakeRadialTables(s, 0, 5500);
    EXPECT_TRUE(s.RadialDone());
    EXPECT_EQ(s.Table(TableId::Radial).size(), s.TrackTable().size());
    // Before any smoothing the smoothed radial table stays empty.
    EXPECT_TRUE(s.Table(TableId::RadialSmoothed).empty());

    // The second conversion must read the smoothed table just made and replace the radial table of
    // the first call, so both are compared with conversions for 100 and 200, not for 0 and 5500.
    ApplySmoothing(s, kSmoothingKolmogorovZurbenko, {3, 1}, 0.25);
    MakeRadialTables(s, 100, 200);
    TTabulka expected;
    ConvertToRadial(s.Table(TableId::Smoothed), expected, 100, 200);
    ExpectSameTables(s.Table(TableId::RadialSmoothed), expected);
    ConvertToRadial(s.TrackTable(), expected, 100, 200);
    ExpectSameTables(s.Table(TableId::Radial), expected);
}

TEST(ReplaceA3DByRadius, ThroughTheSessionAndRefused) {
    TrackSession s = Loaded();
    const TTabulka before = s.TrackTable();
    // Equal last arguments, 200 and 200, are refused; the accepted call below differs only in
    // 145.65. The refusal must come before any table is written, the smoothed pair included.
    EXPECT_THROW(ReplaceA3DByRadius(s, 1.5E-6, 200, 200), lab::PlatformError);
    ExpectSameTables(s.TrackTable(), before);
    EXPECT_TRUE(s.Table(TableId::Smoothed).empty());

    ReplaceA3DByRadius(s, 1.5E-6, 145.65, 200);
    // Before any smoothing: zero tables of the sizes of the track pair.
    EXPECT_EQ(s.Table(TableId::Smoothed).size(), s.TrackTable().size());
    EXPECT_EQ(s.Table(TableId::SmoothedTrajectory).size(), s.TrajectoryTable().size());
    const double c = RadiusConstant(1.5E-6, 145.65, 200);
    for (std::size_t r = 1; r < s.TrackTable().size(); ++r) {
        // The radius is the root of c times Vy, and zero where that product is not positive: a
        // product of 4 gives 2, a product of -4 gives 0.
        const double g = c * s.TrackTable().at(r, col::Vy);
        ASSERT_EQ(s.TrackTable().at(r, col::AbsA3D), g > 0 ? std::sqrt(g) : 0.0) << "row " << r;
    }
}

TEST(PostProcessing, ANewFileLeavesNoRowsOfTheOldOne) {
    TrackSession s = Loaded(3000);
    ApplySmoothing(s, kSmoothingKolmogorovZurbenko, {3, 1}, 0.25);
    MakeRadialTables(s, 0, 5500);
    // Points every selector at a table the new file removes, so each has to fall back: the two
    // RadialSmoothed choices to Track, SmoothedTrajectory to Trajectory.
    s.SetSelectors({TableId::RadialSmoothed, TableId::SmoothedTrajectory, TableId::RadialSmoothed});
    TTabulka traj;
    s.ReplaceTrackTable(RandomDerivedTrack(500, traj, 9));
    s.Derive(DerivedParams{});
    for (const TableId id :
         {TableId::Smoothed, TableId::SmoothedTrajectory, TableId::Radial, TableId::RadialSmoothed})
        EXPECT_TRUE(s.Table(id).empty()) << static_cast<int>(id);
    EXPECT_EQ(s.Selectors(), (TableSelectors{TableId::Track, TableId::Trajectory, TableId::Track}));
    EXPECT_TRUE(s.RadialDone()); // the 3D view's centre line stays
}

// The long operations as the window runs them, on a worker thread: computed apart from the
// session with a watch, then taken whole. Each gives the tables of the operation in one call, and
// a stop asked for before it starts ends it at its first check with the session untouched.
TEST(SessionWork, ApartWithAWatchAsInOneCallAndStopped) {
    // These values differ from the 1.7 and 0.25 used by Loaded, so deriving anew is not a repeat
    // of the derivation already in the session.
    DerivedParams params;
    params.scale = 2.5;
    params.dt = 0.5;
    TTabulka addedTraj;
    const TTabulka added = RandomDerivedTrack(700, addedTraj, 5);
    // A smoothed table to drop or convert, and a criterion that leaves out some maxima.
    TrackSession loaded = Loaded();
    ApplySmoothing(loaded, kSmoothingKolmogorovZurbenko, {3, 2}, 0.25);
    // A copy of the settings; the criterion takes effect only with SetFilter below, and every case
    // then starts with it.
    FilterSettings f = loaded.Filter();
    f.FilterOn[criterion::MaxMoment] = true;
    f.MaxM0 = 0.5;
    loaded.SetFilter(f);

    using Run = std::function<void(TrackSession&, WorkWatch*)>;
    // The two functions must do the same operation with the same arguments, since the loop
    // compares their resulting sessions.
    struct Case {
        const char* name;
        Run apart;                                // with the watch
        std::function<void(TrackSession&)> inOne; // the operation as one call
    };
    const Case cases[] = {
        {"derived quantities anew",
         [&](TrackSession& s, WorkWatch* w) {
             // The tables are finished before TakeDerived is entered, so a stop thrown during the
             // computation never reaches the session. The other cases keep the same order.
             s.TakeDerived(DeriveApart(s.TrackTable(), params, s.Selection(), {}, w));
         },
         [&](TrackSession& s) { s.Derive(params); }},
        {"new file",
         [&](TrackSession& s, WorkWatch* w) {
             s.TakeNewTracks(DeriveApart(added, params, s.Selection(), {}, w));
         },
         [&](TrackSession& s) { LoadTracks(s, added, params); }},
        {"append",
         [&](TrackSession& s, WorkWatch* w) {
             // Spells out the two steps of NewTracksApart, joining and then deriving, because
             // AppendTracks takes no watch.
             s.TakeNewTracks(DeriveApart(AppendedTrackTable(s.TrackTable(), added, "a.txt"), params,
                                         s.Selection(), {}, w));
         },
         [&](TrackSession& s) { AppendTracks(s, added, "a.txt", params); }},
        {"smoothing",
         [](TrackSession& s, WorkWatch* w) {
             // The dereference relies on a result being there, which holds because a smoothing
             // method is chosen.
             TakeSmoothed(s, *SmoothApart(s, kSmoothingKolmogorovZurbenko, {5, 3}, 0.25, 0, w));
         },
         [](TrackSession& s) {
             ApplySmoothing(s, kSmoothingKolmogorovZurbenko, {5, 3}, 0.25);
         }},
        {"radial tables",
         [](TrackSession& s, WorkWatch* w) { TakeRadial(s, RadialApart(s, 100, 200, 0, w)); },
         [](TrackSession& s) { MakeRadialTables(s, 100, 200); }},
        {"radii", [](TrackSession& s, WorkWatch* w) { TakeRadii(s, RadiiApart(s, 1.5E-6, 145.65, 200, w)); },
         [](TrackSession& s) { ReplaceA3DByRadius(s, 1.5E-6, 145.65, 200); }},
        {"straight line",
         [](TrackSession& s, WorkWatch* w) {
             s.TakeMeasure(StraightLineOf(s.TrackTable(), s.TrajectoryTable(), 3, w));
         },
         [](TrackSession& s) { s.ComputeStraightLine(3); }},
        {"density",
         [](TrackSession& s, WorkWatch* w) {
             MeasureColumns counts;
             // A failed ASSERT_EQ returns from this lambda only, skipping TakeMeasure; the loop
             // then still compares the sessions. A stop leaves as an exception before the counts
             // are taken.
             ASSERT_EQ(PixelDensityOf(s.TrackTable(), 20, counts, w), DensityStatus::Done);
             s.TakeMeasure(counts);
         },
         [](TrackSession& s) { s.ComputePixelDensity(20); }},
        {"axis repeat",
         [](TrackSession& s, WorkWatch* w) {
             s.TakeMeasure(AxisRepeatOf(s.TrackTable(), s.TrajectoryTable(), w));
         },
         [](TrackSession& s) { s.ComputeAxisRepeat(); }},
    };
    const auto expectSame = [](const TrackSession& a, const TrackSession& b) {
        // Relies on the TableId values running from 0 to kTableCount - 1 without gaps.
        for (int t = 0; t < kTableCount; ++t) {
            SCOPED_TRACE("table " + std::to_string(t));
            ExpectSameTables(a.Table(static_cast<TableId>(t)), b.Table(static_cast<TableId>(t)));
            // Compared apart from the numbers, because this flag decides whether the columns are
            // labelled as radii.
            EXPECT_EQ(a.HoldsRadii(static_cast<TableId>(t)), b.HoldsRadii(static_cast<TableId>(t)));
        }
        EXPECT_EQ(a.Selectors(), b.Selectors());
        EXPECT_EQ(a.Maxima().maxX, b.Maxima().maxX);
        EXPECT_EQ(a.Maxima().maxY, b.Maxima().maxY);
        EXPECT_EQ(a.Maxima().maxFrame, b.Maxima().maxFrame);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three fresh copies per case keep the cases independent and leave loaded unchanged as the
        // reference for the stopped run.
        TrackSession inOne = loaded, apart = loaded, stopped = loaded;
        c.inOne(inOne);
        WorkWatch watch;
        c.apart(apart, &watch);
        expectSame(apart, inOne);

        WorkWatch stop;
        // Requested before the run starts, so the outcome does not depend on timing: the first
        // check of the watch has to end the operation.
        stop.RequestStop();
        try {
            c.apart(stopped, &stop);
            // Reached only when the operation ran to its end despite the request. It records the
            // failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << "not stopped";
        } catch (const lab::PlatformError& e) {
            // A refused argument raises the same exception type, so the text is what shows that
            // the stop ended the run.
            EXPECT_EQ(e.text(), kWorkStopped);
        }
        expectSame(stopped, loaded);
    }
}

} // namespace
} // namespace pathscope
