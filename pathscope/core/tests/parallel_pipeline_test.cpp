// The pipeline splits large tables among threads at trajectory boundaries. Its results must be
// those of one thread going through the rows in order, to the last bit, however the table is
// split and whatever odd numbering the trajectories have.
#include "pathscope/core/derived_steps.h"
#include "pathscope/core/tests/track_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pathscope {
namespace {

using track_fixtures::ExpectSameTables;

// Trajectories of 1 to 80 points; see RandomTrackShape for the numbering.
TTabulka RandomTrack(std::size_t points, bool repeatNumbers, bool oddNumbers = false) {
    track_fixtures::RandomTrackShape shape;
    shape.repeatNumbers = repeatNumbers;
    shape.oddNumbers = oddNumbers;
    return track_fixtures::RandomTrack(points, shape);
}

// The same steps in the same order over the whole table as one range, on this thread.
void SerialPipeline(TTabulka& t, TTabulka& traj, const DerivedParams& p) {
    using namespace detail;
    const std::vector<std::size_t> one{1, t.size()};
    ScaleRows(t, p, 1, t.size());
    VelocityRows(t, p.dt, 1, t.size());
    CurvatureRows(t, 1, t.size());
    AccelerationRows(t, p.dt, 1, t.size());
    DstAndLengthRows(t, 1, t.size());
    BuildTrajectoryTableChunked(t, traj, one);
    ErrorColumnRows(t, traj, 1, t.size());
}

TEST(ParallelPipeline, GivesTheResultsOfOneThread) {
    const struct {
        const char* name;
        bool repeat, odd;
    } kinds[] = {{"one run per number", false, false},
                 {"trajectory numbers repeated", true, false},
                 {"numbers changing within a run, and none", false, true}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const TTabulka input = RandomTrack(300000, kind.repeat, kind.odd);
        ASSERT_GT(detail::TrajectoryChunks(input).size(), 2u) << "the table must be split to test anything";
        DerivedParams p;
        p.scale = 1.7;
        p.dt = 0.25;
        TTabulka parallel = input, serial = input, trajParallel, trajSerial;
        const DerivedMaxima m =
            ComputeDerived(parallel, trajParallel, p, nullptr, [](int row) { return row % 3 != 0; });
        SerialPipeline(serial, trajSerial, p);
        ExpectSameTables(parallel, serial);
        ExpectSameTables(trajParallel, trajSerial);
        const auto passes = [](int row) { return row % 3 != 0; };
        EXPECT_EQ(m.maxX, ColumnMax(serial, col::X, passes));
        EXPECT_EQ(m.maxY, ColumnMax(serial, col::Y, passes));
        EXPECT_EQ(m.maxFrame, ColumnMax(serial, col::Frame, passes));
    }
}

TEST(ParallelPipeline, ChunksBeginWhereTheTrajectoryNumberChanges) {
    const TTabulka t = RandomTrack(200000, false);
    const std::vector<std::size_t> bounds = detail::TrajectoryChunks(t);
    ASSERT_GE(bounds.size(), 2u);
    EXPECT_EQ(bounds.front(), 1u);
    EXPECT_EQ(bounds.back(), t.size());
    for (std::size_t k = 1; k + 1 < bounds.size(); ++k) {
        EXPECT_LT(bounds[k - 1], bounds[k]);
        EXPECT_NE(TrajectoryIndex(t.at(bounds[k] - 1, col::Trajectory)),
                  TrajectoryIndex(t.at(bounds[k], col::Trajectory)));
    }
}

} // namespace
} // namespace pathscope
