// The pipeline splits large tables among threads at trajectory boundaries. Its results must be
// those of one thread going through the rows in order, to the last bit, however the table is
// split and whatever odd numbering the trajectories have.
#include "pathscope/core/derived_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace pathscope {
namespace {

// Trajectories of 1 to 80 points moving about; with `repeatNumbers` some trajectory numbers
// come back later in the table (a second run of the same number), far enough to fall into
// another chunk. With `oddNumbers` (tables other than track files) a few trajectories change
// their number halfway to another one that rounds alike, and a few have none (NaN).
TTabulka RandomTrack(std::size_t points, bool repeatNumbers, bool oddNumbers = false) {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int> length(1, 80);
    std::normal_distribution<double> step(0, 3);
    TTabulka t(points + 1);
    std::size_t row = 1;
    double number = 1;
    while (row <= points) {
        const int n = length(rng);
        double x = 500 + step(rng) * 50, y = 500 + step(rng) * 50;
        const double traj =
            (repeatNumbers && number > 2000 && static_cast<long>(number) % 97 == 0) ? number - 2000 : number;
        for (int k = 0; k < n && row <= points; ++k, ++row) {
            TrackRow& r = t[row];
            r[col::Index] = double(row);
            r[col::Trajectory] = traj;
            if (oddNumbers && static_cast<long>(number) % 50 == 7)
                r[col::Trajectory] = traj + (2 * k < n ? 0.2 : 0.4);
            if (oddNumbers && static_cast<long>(number) % 301 == 11) r[col::Trajectory] = std::nan("");
            r[col::Frame] = 100 + k + (k % 7 == 3 ? 1 : 0) * k; // some gaps
            r[col::XPixel] = x += step(rng);
            r[col::YPixel] = y += std::abs(step(rng)) + (k % 11 == 5 ? 0 : 1); // sinking, a few equal ys
            r[col::M0] = 100 + step(rng) * step(rng);
        }
        number += 1;
    }
    return t;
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

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameTables(const TTabulka& a, const TTabulka& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t r = 0; r < a.size(); ++r)
        for (int c = 0; c < kColumnCount; ++c)
            if (!SameBits(a.at(r, c), b.at(r, c)))
                FAIL() << "row " << r << " column " << c << ": " << a.at(r, c) << " vs " << b.at(r, c);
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
