// Smoothing: the moving average of worked examples, the rule at trajectory and table ends,
// the equality with passes over whole rows, the columns kept, thread independence, refusals.
#include "pathscope/post/smoothing.h"

#include "numbers/platform_error.h"
#include "pathscope/core/derived_steps.h"
#include "post_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pathscope {
namespace {

using testing::DerivedTrack;
using testing::ExpectSameTables;
using testing::Pt;
using testing::RandomDerivedTrack;
using testing::SameBits;

// The passes as the rule states them, on whole rows of 40 columns, each pass into a new table
// read by the next, then the recomputation through the pipeline's public steps.
void LiteralSmoothing(const TTabulka& track, TTabulka& out, TTabulka& outTraj, int length, int passes,
                      double dt) {
    // Neighbours needed on each side of a point: length 5 gives n = 2 and the window j - 2..j + 2,
    // which is 5 rows. The division matches the window to the length only when the length is odd.
    const std::size_t n = static_cast<std::size_t>((length - 1) / 2);
    // The index is unsigned, so the table must hold at least one row; size 0 would wrap round to a
    // huge last index.
    const std::size_t last = track.size() - 1;
    TTabulka source = track;
    for (int p = 0; p < passes; ++p) {
        // A fresh table keeps the averages of this pass apart from the values it reads. Written in
        // place, row j would already be averaged when the window of row j + 1 reached back to it.
        TTabulka result(track.size());
        for (std::size_t j = 0; j <= last; ++j) {
            // The whole row is copied first, so points without a full window and the columns
            // outside the position range carry over unchanged.
            result[j] = source[j];
            const double t = source.at(j, col::Trajectory);
            // The test j >= n comes before j - n is formed, because the unsigned difference would
            // wrap for the first rows. Only the two ends of the window are compared with the
            // point's number; the rows between them are not looked at.
            if (j >= n && j + n <= last && source.at(j - n, col::Trajectory) == t &&
                source.at(j + n, col::Trajectory) == t) {
                for (int c = col::XPixel; c <= col::Y; ++c) {
                    double sum = 0;
                    for (std::size_t r = j - n; r <= j + n; ++r)
                        sum += source.at(r, c);
                    // The divisor is the length itself, equal to the 2n + 1 rows just summed for
                    // an odd length: 0 + 3 + 6 over 3 gives 3.
                    result.at(j, c) = sum / length;
                }
            }
        }
        // The next pass reads this result, so with passes = 2 a point depends on positions up to
        // 2n rows away.
        source = result;
    }
    out = source;
    // Order matters here: accelerations are differences of velocities, and the error columns are
    // computed against the trajectory table, which therefore has to be built from the smoothed
    // rows first.
    ComputeVelocities(out, dt);
    ComputeAccelerations(out, dt);
    ComputeDstAndLength(out);
    BuildTrajectoryTable(out, outTraj);
    ComputeErrorColumns(out, outTraj);
}

// Points of trajectories with y = 2 x: the smoothed y must stay twice the smoothed x.
std::vector<Pt> Points(const std::vector<std::pair<double, std::vector<double>>>& trajectories) {
    std::vector<Pt> pts;
    for (const auto& [number, xs] : trajectories) {
        // Frames restart at 1 in each trajectory, so number 2 with xs 9, 12, 0 becomes frames 1,
        // 2, 3 with y 18, 24, 0.
        double frame = 1;
        for (const double x : xs)
            pts.push_back({number, frame++, x, 2 * x});
    }
    return pts;
}

// One worked example. The trajectories are pairs of number and x values; smoothedX lists the
// expected x of all of them end to end, in table order.
struct AverageCase {
    const char* name;
    int length, passes;
    std::vector<std::pair<double, std::vector<double>>> trajectories;
    std::vector<double> smoothedX; // rows 1..last
};

// Since each y starts as twice its x, one list of expected x values checks four position columns.
TEST(SmoothTracks, MovingAverageExamples) {
    const std::vector<AverageCase> cases = {
        // (0 + 3 + 6) / 3 ... : the first and the last point keep their values.
        {"L3 k1", 3, 1, {{1, {0, 3, 6, 3, 0}}}, {0, 3, 4, 3, 0}},
        // The second pass averages the first pass's 0, 3, 4, 3, 0.
        {"L3 k2", 3, 2, {{1, {0, 3, 6, 3, 0}}}, {0, 7.0 / 3, 10.0 / 3, 7.0 / 3, 0}},
        // n = 0: every value divided by 1, unchanged however many passes.
        {"L1 k3", 1, 3, {{1, {0, 3, 6, 3, 0}}}, {0, 3, 6, 3, 0}},
        // Only the middle point has two neighbours on each side: 12 / 5.
        {"L5 k1", 5, 1, {{1, {0, 3, 6, 3, 0}}}, {0, 3, 2.4, 3, 0}},
        // A trajectory shorter than the window is not changed at all.
        {"two points, L3", 3, 2, {{1, {0, 10}}, {2, {1, 5, 9}}}, {0, 10, 1, 5, 9}},
        // The window of the first trajectory's last point would reach into the next one; the
        // last trajectory of the table is smoothed up to its n-th point from the end.
        {"two trajectories", 3, 1, {{1, {0, 3, 6, 3, 0}}, {2, {9, 12, 0}}}, {0, 3, 4, 3, 0, 9, 7, 0}},
        {"lone points", 3, 1, {{1, {4}}, {2, {8}}, {3, {1}}}, {4, 8, 1}},
    };
    for (const AverageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTabulka traj, smoothed, smoothedTraj;
        const TTabulka track = DerivedTrack(Points(c.trajectories), traj);
        SmoothTracks(track, smoothed, smoothedTraj, c.length, c.passes, 1.0);
        // Row 0 holds no point, hence the extra row. The check is fatal because the loop below
        // indexes smoothedX by the table's size.
        ASSERT_EQ(smoothed.size(), c.smoothedX.size() + 1);
        for (std::size_t i = 1; i < smoothed.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            // Expected values such as 7.0 / 3 are rounded on their own path, so a few last-place
            // units are allowed here.
            EXPECT_DOUBLE_EQ(smoothed.at(i, col::X), c.smoothedX[i - 1]);
            EXPECT_EQ(smoothed.at(i, col::XPixel), smoothed.at(i, col::X)); // scale 1
            // Exact equality is fair: doubling each term only changes the binary exponent, so the
            // sums and quotients of y round just as those of x do.
            EXPECT_EQ(smoothed.at(i, col::Y), 2 * smoothed.at(i, col::X));
            EXPECT_EQ(smoothed.at(i, col::YPixel), smoothed.at(i, col::Y));
        }
    }
}

// Velocities taken from the measured positions would differ: the second point would have (6 - 0) /
// 4 = 1.5, not the 1 expected from the smoothed 4.
TEST(SmoothTracks, KinematicsComeFromTheSmoothedPositions) {
    // x 0, 3, 4, 3, 0 after the pass, frames 1..5, dt = 2: vx = 3/2, 4/4, 0, -4/4, -3/2 and
    // ax = 1000 (1 - 1.5)/2, 1000 (0 - 1.5)/4, 1000 (-1 - 1)/4, 1000 (-1.5 - 0)/4, 1000 (-1.5 + 1)/2.
    TTabulka traj, smoothed, smoothedTraj;
    const TTabulka track = DerivedTrack(Points({{1, {0, 3, 6, 3, 0}}}), traj, 2.0);
    SmoothTracks(track, smoothed, smoothedTraj, 3, 1, 2.0);
    // The end points use one neighbour over one frame, (3 - 0) / 2, while inner points use both
    // neighbours over two frames, (4 - 0) / 4.
    const double vx[] = {1.5, 1, 0, -1, -1.5};
    const double ax[] = {-250, -375, -500, -375, -250};
    for (std::size_t i = 1; i <= 5; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_DOUBLE_EQ(smoothed.at(i, col::Vx), vx[i - 1]);
        EXPECT_DOUBLE_EQ(smoothed.at(i, col::Vy), 2 * vx[i - 1]);
        EXPECT_DOUBLE_EQ(smoothed.at(i, col::Ax), ax[i - 1]);
        EXPECT_EQ(smoothed.at(i, col::Length), 5);
    }
    // The trajectory row holds the means of the smoothed points: x (0 + 3 + 4 + 3 + 0) / 5.
    ASSERT_EQ(smoothedTraj.size(), 2u);
    EXPECT_DOUBLE_EQ(smoothedTraj.at(1, col::X), 2.0);
    // An error column lies as far after FirstError as its quantity lies after M0, and holds the
    // point's value less the trajectory's mean. The five velocities sum to 0, so 1.5 remains.
    EXPECT_DOUBLE_EQ(smoothed.at(1, col::FirstError + (col::Vx - col::M0)),
                     1.5 - smoothedTraj.at(1, col::Vx));
}

// Checks SmoothTracks against the plain reference above on random data, for both the point table
// and the trajectory table.
TEST(SmoothTracks, EqualsPassesOverWholeRows) {
    TTabulka traj;
    const TTabulka track = RandomDerivedTrack(20000, traj);
    struct Case {
        int length, passes;
    };
    // These lengths give n = 0, 1, 1, 2, 3 and 30. With 61, a trajectory of fewer than 61 points
    // has no full window and must come through unsmoothed.
    for (const Case c : {Case{1, 1}, Case{3, 1}, Case{3, 2}, Case{5, 3}, Case{7, 4}, Case{61, 1}}) {
        SCOPED_TRACE("L " + std::to_string(c.length) + ", k " + std::to_string(c.passes));
        TTabulka smoothed, smoothedTraj, expected, expectedTraj;
        SmoothTracks(track, smoothed, smoothedTraj, c.length, c.passes, 0.25);
        LiteralSmoothing(track, expected, expectedTraj, c.length, c.passes, 0.25);
        ExpectSameTables(smoothed, expected);
        ExpectSameTables(smoothedTraj, expectedTraj);
    }
}

TEST(SmoothTracks, KeepsTheColumnsNotRecomputed) {
    TTabulka traj, smoothed, smoothedTraj;
    const TTabulka track = RandomDerivedTrack(5000, traj);
    SmoothTracks(track, smoothed, smoothedTraj, 5, 2, 0.25);
    ASSERT_EQ(smoothed.size(), track.size());
    // Guards the test itself: a smoothing that merely copied the track would pass the column
    // comparison below, so at least one x has to differ.
    bool anyMoved = false;
    // Starts at row 0, so the row before the first point must keep these columns too.
    for (std::size_t r = 0; r < track.size(); ++r) {
        // The curvature and its circle stay those of the measured positions; the shape
        // measures those of the track table.
        for (const int c : {0, 1, 2, 7, 18, 34, 35, 36, 37, 38, 39})
            ASSERT_TRUE(SameBits(smoothed.at(r, c), track.at(r, c))) << "row " << r << " column " << c;
        anyMoved = anyMoved || smoothed.at(r, col::X) != track.at(r, col::X);
    }
    EXPECT_TRUE(anyMoved);
}

TEST(SmoothTracks, LengthOneGivesTheTrackPair) {
    // Unchanged positions recomputed give the track pair again, bit for bit.
    TTabulka traj, smoothed, smoothedTraj;
    const TTabulka track = RandomDerivedTrack(5000, traj);
    // The step 0.25 has to be the one the random track was derived with; any other would scale the
    // recomputed velocities and break the equality.
    SmoothTracks(track, smoothed, smoothedTraj, 1, 1, 0.25);
    ExpectSameTables(smoothed, track);
    ExpectSameTables(smoothedTraj, traj);
}

TEST(SmoothTracks, ResultsDoNotDependOnTheThreadCount) {
    TTabulka traj;
    const TTabulka random = RandomDerivedTrack(300000, traj, 5);
    // Smoothing a table that yields one chunk would run the same way for any thread count.
    // Demanding at least 4 chunks for 8 threads keeps the comparison meaningful.
    ASSERT_GT(detail::TrajectoryChunks(random, 8).size(), 3u) << "the table must be split to test anything";
    // The second round lets a number reappear at the end of the table, so rows of one number are
    // no longer one continuous run and may fall to different chunks.
    for (const bool repeat : {false, true}) {
        SCOPED_TRACE(repeat ? "a trajectory number coming back at the end" : "one run per number");
        const TTabulka track = testing::WithNumberComingBack(random, repeat);
        TTabulka one, oneTraj;
        // The single-thread result is the reference for the other counts, including 0.
        SmoothTracks(track, one, oneTraj, 5, 3, 0.25, 1);
        for (const unsigned threads : {2u, 3u, 8u, 0u}) {
            SCOPED_TRACE("threads " + std::to_string(threads));
            TTabulka many, manyTraj;
            SmoothTracks(track, many, manyTraj, 5, 3, 0.25, threads);
            ExpectSameTables(many, one);
            ExpectSameTables(manyTraj, oneTraj);
        }
    }
}

// The output tables may arrive with any size and content; neither may show in the result.
TEST(SmoothTracks, ReusesATableOfTheRightSizeAndResizesOthers) {
    TTabulka traj;
    const TTabulka track = RandomDerivedTrack(3000, traj);
    TTabulka expected, expectedTraj;
    SmoothTracks(track, expected, expectedTraj, 3, 2, 0.25);
    // In turn the right size, too many rows and too few.
    for (const std::size_t before : {track.size(), track.size() + 500, std::size_t{7}}) {
        SCOPED_TRACE("rows before " + std::to_string(before));
        TTabulka smoothed(before), smoothedTraj(3);
        // The filler -77 makes a row or column left unwritten show up as a difference from the
        // expected table.
        for (std::size_t r = 0; r < before; ++r)
            smoothed[r].fill(-77);
        SmoothTracks(track, smoothed, smoothedTraj, 3, 2, 0.25);
        ExpectSameTables(smoothed, expected);
        ExpectSameTables(smoothedTraj, expectedTraj);
    }
}

TEST(SmoothTracks, RefusesBadLengthsAndPassCountsBeforeAnyChange) {
    struct Case {
        int length, passes;
        const char* message;
    };
    // The order of judgement shows in the pairs that are wrong twice: {2, 0} and {4, 2147483647}
    // are both refused for their passes, though their even lengths would be refused as well.
    const Case cases[] = {
        {4, 1, kWindowLengthRefusal},
        {0, 1, kWindowLengthRefusal},
        {-3, 2, kWindowLengthRefusal},
        {3, 0, kPassesRefusal},
        {3, -1, kPassesRefusal},
        {2, 0, kPassesRefusal}, // the number of passes is read, and judged, first
        {3, kMaxSmoothingPasses + 1, kPassesBoundRefusal},
        {4, 2147483647, kPassesBoundRefusal},
    };
    TTabulka traj;
    const TTabulka track = RandomDerivedTrack(2000, traj);
    TTabulka before, beforeTraj;
    // The outputs start as a valid earlier result, so any write made before the refusal can be
    // noticed.
    SmoothTracks(track, before, beforeTraj, 5, 1, 0.25);
    for (const Case& c : cases) {
        SCOPED_TRACE("L " + std::to_string(c.length) + ", k " + std::to_string(c.passes));
        // The query and the exception have to give the same text for the same pair.
        EXPECT_EQ(SmoothingRefusal(c.length, c.passes), c.message);
        TTabulka smoothed = before, smoothedTraj = beforeTraj;
        try {
            SmoothTracks(track, smoothed, smoothedTraj, c.length, c.passes, 0.25);
            // This failure does not end the test, so the tables are still compared below.
            ADD_FAILURE() << "not refused";
        } catch (const lab::PlatformError& e) {
            EXPECT_EQ(e.text(), c.message);
        }
        ExpectSameTables(smoothed, before);
        ExpectSameTables(smoothedTraj, beforeTraj);
    }
    // An empty text means accepted. The largest int is odd and passes as a length, and the pass
    // limit itself is still allowed.
    EXPECT_EQ(SmoothingRefusal(1, 1), "");
    EXPECT_EQ(SmoothingRefusal(2147483647, 1), "");
    EXPECT_EQ(SmoothingRefusal(3, kMaxSmoothingPasses), "");
}

// Here n = (2147483647 - 1) / 2 = 1073741823, far beyond the five points, so no point has a full
// window. Index arithmetic with such an n must not overflow into a false match.
TEST(SmoothTracks, AHugeWindowSmoothsNothing) {
    TTabulka traj, smoothed, smoothedTraj;
    const TTabulka track = DerivedTrack(Points({{1, {0, 3, 6, 3, 0}}}), traj);
    SmoothTracks(track, smoothed, smoothedTraj, 2147483647, 1, 1.0);
    ExpectSameTables(smoothed, track);
}

TEST(CopyUnsmoothed, GivesTheTrackPair) {
    TTabulka traj;
    const TTabulka track = RandomDerivedTrack(4000, traj);
    // Sizes 9 and 2 fit neither table, so both outputs have to be resized.
    TTabulka smoothed(9), smoothedTraj(2);
    CopyUnsmoothed(track, smoothed, smoothedTraj);
    ExpectSameTables(smoothed, track);
    ExpectSameTables(smoothedTraj, traj);
}

TEST(ReadSmoothingRequest, ConvertsPassesFirstThenLength) {
    struct Case {
        const char* length;
        const char* passes;
        int expectedLength, expectedPasses;
        const char* error; // nullptr: accepted
    };
    // The row "x", "y" shows the order, as the message names 'y', the passes text. A leading blank
    // and a plus sign are accepted, "3.0" is not a whole number, and numbers that convert still
    // face the length and pass rules. The zeros in refused rows are not compared.
    const Case cases[] = {
        {"3", "1", 3, 1, nullptr},
        {" 5", "+2", 5, 2, nullptr},
        {"x", "y", 0, 0, "'y' is not a valid integer value"},
        {"x", "2", 0, 0, "'x' is not a valid integer value"},
        {"3.0", "1", 0, 0, "'3.0' is not a valid integer value"},
        {"4", "1", 0, 0, kWindowLengthRefusal},
        {"3", "0", 0, 0, kPassesRefusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("L '") + c.length + "', k '" + c.passes + "'");
        SmoothingSettings s;
        s.Method = kSmoothingKolmogorovZurbenko;
        s.LengthText = c.length;
        s.PassesText = c.passes;
        try {
            const SmoothingRequest r = ReadSmoothingRequest(s);
            EXPECT_EQ(c.error, nullptr) << "accepted";
            EXPECT_EQ(r.WindowLength, c.expectedLength);
            EXPECT_EQ(r.Passes, c.expectedPasses);
        } catch (const lab::PlatformError& e) {
            // Fatal because the next line compares the text with c.error, which must not be null
            // there.
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_EQ(e.text(), c.error);
        }
    }
}

} // namespace
} // namespace pathscope
