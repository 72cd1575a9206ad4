// pathscope-batch end to end: the program is run on small track files and its output read back.
#include "pathscope/texts/own_messages.h"
#include "pathscope/batch/batch_options.h"
#include "pathscope/batch/tests/batch_runner.h"
#include "pathscope/masks/mask_file.h"
#include "pathscope/post/radii.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pathscope::batch::testing;

TEST(Batch, WritesThePointTableWithHeader) {
    const BatchRun r = RunBatch("--scale 2 " + kFixtures + "arc.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = Cells(r.out);
    ASSERT_EQ(rows.size(), 5u); // header + 4 points
    ASSERT_EQ(rows[0].size(), 40u);
    EXPECT_EQ(rows[0][0], "index");
    EXPECT_EQ(rows[0][5], "x");
    EXPECT_EQ(rows[0][21], "délka trajektorie");
    EXPECT_EQ(rows[0][33], "chyba krivosti");
    EXPECT_EQ(rows[0][39], "unused");
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 40u);
    // The arc (0,0) (5,3) (10,0) scaled by 2: middle point x 10, vx (20 - 0) / 2 = 10, dst -4,
    // circle centre (10, -16/3), squared radius (6 + 16/3)^2 = 1156/9.
    EXPECT_EQ(rows[2][5], "10");
    EXPECT_EQ(rows[2][8], "10");
    EXPECT_EQ(rows[2][17], "-4");
    EXPECT_EQ(rows[2][21], "3");
    EXPECT_EQ(rows[2][34], "10");
    EXPECT_EQ(rows[2][35], "-5.33333333333333");
    EXPECT_EQ(rows[2][18], "128.444444444444");
    // The decimal comma of the input reads as a point; the lone point is at rest.
    EXPECT_EQ(rows[4][3], "1.5");
    EXPECT_EQ(rows[4][10], "0");
}

TEST(Batch, AppendsShiftedAndWritesTrajectoriesToAFile) {
    const std::string out = std::filesystem::temp_directory_path() / "pathscope_batch_test_traj.txt";
    std::filesystem::remove(out);
    const BatchRun r =
        RunBatch("--trajectories -o " + out + " " + kFixtures + "arc.txt " + kFixtures + "append.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const auto rows = Cells(Slurp(out));
    // Trajectories 1, 2 and the appended 1 as 3: rows 1..3 after the header.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3][1], "3");   // mean trajectory number
    EXPECT_EQ(rows[3][2], "8.5"); // frames 1, 2 shifted by 7
    EXPECT_EQ(rows[3][21], "2");
    std::filesystem::remove(out);
}

// With nothing but the trajectory table of one file asked for, the table is computed while the
// file is read. It must be the session's: a selection option sends the run the session's way
// and changes nothing in a table written without --selected. A file the reader leaves to the
// session (a cell that is no number) gives the session's message.
TEST(Batch, TrajectoryTableOfOneFileAsTheSessionGivesIt) {
    for (const char* file :
         {"arc.txt", "zigzag.txt", "four.txt", "exports.txt", "still.txt", "bad_cell.txt"}) {
        SCOPED_TRACE(file);
        const std::string path = kFixtures + file;
        const BatchRun streamed = RunBatch("--trajectories --scale 1.5 --dt 0.2 " + path);
        const BatchRun session = RunBatch("--trajectories --scale 1.5 --dt 0.2 --min-length 1 " + path);
        EXPECT_EQ(streamed.status, session.status);
        EXPECT_EQ(streamed.out, session.out);
        EXPECT_EQ(streamed.err, session.err);
    }
}

TEST(Batch, TurnedAxes) {
    const BatchRun r = RunBatch("--turn 10 100 " + kFixtures + "arc.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = Cells(r.out);
    // x = ox + pixel y, y = oy - pixel x for the point (5, 3).
    EXPECT_EQ(rows[2][5], "13");
    EXPECT_EQ(rows[2][6], "95");
}

TEST(Batch, HistogramTableOfTheSelection) {
    // x = 1, 2, 3, 4 in 3 bins of width 1: centres 1.5, 2.5, 3.5; counts 1, 1, 2 (4 lies in the
    // last bin); shares 25, 25, 50 per cent; the population SD of 1..4 is sqrt(1.25).
    const BatchRun r = RunBatch("--histogram 5 3 " + kFixtures + "four.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = Cells(r.out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"x", "pocet", "PDF", "x/SD"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1.5", "1", "25", "1.34164078649987"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"3.5", "2", "50", "3.13049516849971"}));
    // With the moment bound 25 only x = 1, 2 remain: the range shrinks to 1..2.
    const auto bounded = Cells(RunBatch("--max-m0 25 --histogram 5 2 " + kFixtures + "four.txt").out);
    EXPECT_EQ(bounded[1][0], "1.25");
    EXPECT_EQ(bounded[2][1], "1");
}

TEST(Batch, SummarySplitsAtTheChosenBin) {
    // 1, 2, 3, 4 split at 2.5 (centre of bin 1 of 3): all 2.5 / 1.118, below 1.5 / 0.5,
    // at or above 3.5 / 0.5.
    const BatchRun r = RunBatch("--summary 5 3 1 " + kFixtures + "four.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = Cells(r.out);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0][0], "x");
    EXPECT_EQ(rows[3][1], "2.5");
    EXPECT_EQ(rows[5][1], "2.5");
    EXPECT_EQ(rows[5][2], "1.118");
    EXPECT_EQ(rows[6][1], "1.5");
    EXPECT_EQ(rows[6][2], "0.5");
    EXPECT_EQ(rows[7][1], "3.5");
    EXPECT_EQ(rows[7][2], "0.5");
}

// lagrangian.txt: trajectory 1 at 3 and 4 pixels a frame over frames 1 to 5 (frame 3 of m0 50),
// trajectory 2 at 1 pixel a frame over frames 1, 2, 4 and 5. Over lag 1 trajectory 1 has four
// pairs of 3² + 4² = 25 and trajectory 2 two of 1: msd = 102 / 6 = 17; C / pairs is the same 17
// and V2 = (5 x 25 + 4 x 1) / 9, so vacf = 153 / 129; flatness = (4 (3⁴ + 4⁴) + 2) / 6 / 2 / 8.5².
// The lines below were checked against a separate implementation of the definitions.
TEST(Batch, LagrangianStatisticsOfTheSelection) {
    const std::string lags = "lag\ttau\tpairs\tmsd\tvacf\tflatness\r\n";
    const std::string fit = "alpha\tstderr\tintercept\tlags\r\n";
    const struct {
        const char* name;
        std::string args;
        std::string out;
    } cases[] = {
        {"both trajectories", "--lagrangian 4",
         lags + "1\t1\t6\t17\t1.18604651162791\t1.55709342560554\r\n"
                "2\t2\t4\t76\t1.32558139534884\t1.4016620498615\r\n"
                "3\t3\t4\t117\t0.906976744186046\t2\r\n"
                "4\t4\t2\t208\t0.906976744186046\t2\r\n"},
        {"lags up to K", "--lagrangian 2",
         lags + "1\t1\t6\t17\t1.18604651162791\t1.55709342560554\r\n"
                "2\t2\t4\t76\t1.32558139534884\t1.4016620498615\r\n"},
        // Only trajectory 1, a straight line at constant velocity: msd = v² tau², vacf = 1 and
        // the slope 2 within rounding.
        {"straight at constant velocity", "--min-length 5 --lagrangian 4",
         lags + "1\t1\t4\t25\t1\t1.0784\r\n2\t2\t3\t100\t1\t1.0784\r\n3\t3\t2\t225\t1\t1.0784\r\n"
                "4\t4\t1\t400\t1\t1.0784\r\n"},
        {"its exponent", "--min-length 5 --lagrangian 4 --msd-fit 1 4",
         fit + "2\t9.04732675748989E-16\t3.2188758248682\t4\r\n"},
        // Frame 3 dropped: trajectory 1 then has the frames of trajectory 2, whose gap it shares.
        {"a selection that drops one row of pairs", "--max-m0 25 --lagrangian 4",
         lags + "1\t1\t4\t13\t1\t2\r\n2\t2\t2\t52\t1\t2\r\n3\t3\t4\t117\t1\t2\r\n4\t4\t2\t208\t1\t2\r\n"},
        {"scale and time between frames", "--scale 2 --dt 0.5 --lagrangian 1",
         lags + "1\t0.5\t6\t68\t1.18604651162791\t1.55709342560554\r\n"},
        {"the fit of both", "--lagrangian 4 --msd-fit 1 4",
         fit + "1.76793482869006\t0.155884715342678\t2.91126666117941\t4\r\n"},
        // vx is 3 on five rows and 1 on four: z = +-0.994 (mean 19/9, SD 0.994); two bins of
        // width 1 from -2 hold them, pdf = 4 / 9 and 5 / 9.
        {"velocity PDFs", "--velocity-pdf 4 2",
         "z\tpdf vx\tpdf vy\tgauss\r\n-1.5\t0.444444444444444\t0.444444444444444\t0.129517595665892\r\n"
         "-0.5\t0\t0\t0.3520653267643\r\n0.5\t0.555555555555556\t0.555555555555556\t0.3520653267643\r\n"
         "1.5\t0\t0\t0.129517595665892\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun r = RunBatch(c.args + " " + kFixtures + "lagrangian.txt");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(Batch, SelectedRowsByEachCriterion) {
    struct Case {
        const char* name;
        std::string args;
        std::vector<std::string> indices; // column 0 of the rows written
    };
    const Case cases[] = {
        {"none", "--selected", {"1", "2", "3", "4"}},
        {"max_m0", "--selected --max-m0 20", {"1", "2"}},
        {"frames", "--selected --frames 2 3", {"2", "3"}},
        {"range", "--selected --range 5 2 3", {"2", "3"}},
        {"range_inverted", "--selected --range 5 2 3 --invert", {"1", "4"}},
        {"min_length", "--selected --min-length 2", {}},
        {"trajectory_table", "--trajectories --selected --range 5 3 4", {"3", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun r = RunBatch(c.args + " " + kFixtures + "four.txt");
        ASSERT_EQ(r.status, 0) << r.err;
        const auto rows = Cells(r.out);
        ASSERT_EQ(rows.size(), c.indices.size() + 1);
        for (std::size_t i = 0; i < c.indices.size(); ++i)
            EXPECT_EQ(rows[i + 1][0], c.indices[i]);
    }
}


// A mask file as the editor leaves it: mask 2 holds the triangle (1.5, -1) (3.5, -1) (1.5, 5),
// which takes in the points x = 2 and 3 of four.txt (y 0) and leaves out x = 1 and 4.
class BatchMasks : public ::testing::Test {
  protected:
    void SetUp() override {
        auto masks = std::make_unique<pathscope::MaskSet>(pathscope::CreateMasks());
        pathscope::TMaska& two = (*masks)[2];
        pathscope::InitShape(two, 0);
        two.shapes[0].points[0] = {1.5, -1};
        two.shapes[0].points[1] = {3.5, -1};
        two.shapes[0].points[2] = {1.5, 5};
        pathscope::SaveMasks(*masks, file_);
        std::ofstream(shortFile_, std::ios::binary) << pathscope::MaskFileBytes(*masks).substr(0, 88 * 100);
    }
    void TearDown() override {
        std::filesystem::remove(file_);
        std::filesystem::remove(shortFile_);
    }
    const std::string file_ = std::filesystem::temp_directory_path() / "pathscope_batch_test_Masky.bit";
    const std::string shortFile_ = std::filesystem::temp_directory_path() / "pathscope_batch_test_short.bit";
};

TEST_F(BatchMasks, SelectInsideOrOutsideAMask) {
    struct Case {
        const char* name;
        std::string args;
        std::vector<std::string> indices;
    };
    const Case cases[] = {
        {"inside", "--masks " + file_ + " --mask 2", {"2", "3"}},
        {"outside", "--masks " + file_ + " --mask 2 --mask-out", {"1", "4"}},
        {"masks_without_the_criterion", "--masks " + file_, {"1", "2", "3", "4"}},
        {"another_mask_is_empty", "--masks " + file_ + " --mask 3", {}},
        // Without a mask file every mask is empty: nothing inside, everything outside.
        {"no_file_inside", "--mask 2", {}},
        {"no_file_outside", "--mask 2 --mask-out", {"1", "2", "3", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun r = RunBatch("--selected " + c.args + " " + kFixtures + "four.txt");
        ASSERT_EQ(r.status, 0) << r.err;
        const auto rows = Cells(r.out);
        ASSERT_EQ(rows.size(), c.indices.size() + 1);
        for (std::size_t i = 0; i < c.indices.size(); ++i)
            EXPECT_EQ(rows[i + 1][0], c.indices[i]);
    }
}

TEST_F(BatchMasks, AMaskFileThatCannotBeReadEndsTheRun) {
    const std::string missing = std::filesystem::temp_directory_path() / "pathscope_batch_test_none.bit";
    const FailureCase cases[] = {
        {"missing", "--masks " + missing, 1, "pathscope-batch: " + missing + ": File not found\n"},
        {"short", "--masks " + shortFile_, 1,
         "pathscope-batch: " + shortFile_ + ": Read beyond end of file\n"},
        // Only a regular file is read as masks: a folder is no mask file.
        {"folder", "--masks " + std::filesystem::temp_directory_path().string(), 1,
         "pathscope-batch: " + std::filesystem::temp_directory_path().string() + ": File not found\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun r = RunBatch(c.args + " --mask 2 " + kFixtures + "four.txt");
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
    }
}

TEST(Batch, ShapeMeasures) {
    // Ten points that never move: the longest run is 8, so column 36 is 100 x 9 / 10 = 90 and
    // column 38 (same pixel x or y) too; all ten share one test square (column 37 = 10). The
    // two points 50 apart: runs of nothing, 100 x 1 / 2 = 50.
    const BatchRun r = RunBatch("--shape 1 1 " + kFixtures + "still.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = Cells(r.out);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[1][36], "90");
    EXPECT_EQ(rows[1][37], "10");
    EXPECT_EQ(rows[1][38], "90");
    EXPECT_EQ(rows[12][36], "50");
    EXPECT_EQ(rows[12][37], "1");
}

TEST(Batch, SmoothedTables) {
    // x = 0, 3, 6, 3, 0 with L = 3: 0, 3, 4, 3, 0, the second pass 0, 7/3, 10/3, 7/3, 0; y rises
    // evenly and stays. The kinematics follow the smoothed x: vx of the second point (4 - 0) / 2;
    // the squared circle radius stays that of the measured points.
    const BatchRun plain = RunBatch(kFixtures + "zigzag.txt");
    ASSERT_EQ(plain.status, 0) << plain.err;
    const auto p = Cells(plain.out);
    struct Case {
        const char* args;
        std::vector<std::string> x; // column 5 of rows 1..6
        std::string vx2;            // column 8 of row 2
    };
    const Case cases[] = {
        {"--smooth 3 1", {"0", "3", "4", "3", "0", "10"}, "2"},
        {"--smooth 3 2",
         {"0", "2.33333333333333", "3.33333333333333", "2.33333333333333", "0", "10"},
         "1.66666666666667"},
        {"--smooth 1 4", {"0", "3", "6", "3", "0", "10"}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const BatchRun r = RunBatch(std::string(c.args) + " " + kFixtures + "zigzag.txt");
        ASSERT_EQ(r.status, 0) << r.err;
        const auto rows = Cells(r.out);
        ASSERT_EQ(rows.size(), 7u);
        for (std::size_t i = 1; i <= 6; ++i) {
            EXPECT_EQ(rows[i][5], c.x[i - 1]) << "row " << i;
            EXPECT_EQ(rows[i][3], c.x[i - 1]) << "row " << i; // the pixel x likewise (scale 1)
            EXPECT_EQ(rows[i][6], p[i][6]) << "row " << i;
            EXPECT_EQ(rows[i][18], p[i][18]) << "row " << i;
        }
        EXPECT_EQ(rows[2][8], c.vx2);
    }
    // The smoothed trajectory table: the mean x of trajectory 1 is (0 + 3 + 4 + 3 + 0) / 5.
    const auto traj = Cells(RunBatch("--smooth 3 1 --trajectories " + kFixtures + "zigzag.txt").out);
    ASSERT_EQ(traj.size(), 3u);
    EXPECT_EQ(traj[1][5], "2");
}

TEST(Batch, RadialTableFromTheTableInUse) {
    // The middle point of the arc, (5, 3), seen from (5, -1): straight above, r = 4. Its velocity
    // (5, 0) is all across the line, its acceleration (0, -3000) all along it, towards the centre.
    // Smoothed first, the point sits at (5, 1) and its acceleration is (0, -1000).
    struct Case {
        const char* args;
        std::vector<std::string> cells; // columns 5, 6, 8, 9, 12, 13 of row 2
    };
    const Case cases[] = {
        {"--radial 5 -1", {"5", "3", "0", "5", "-3000", "0"}},
        {"--radial 5,0 -1 --smooth 3 1", {"5", "1", "0", "5", "-1000", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const BatchRun r = RunBatch(std::string(c.args) + " " + kFixtures + "arc.txt");
        ASSERT_EQ(r.status, 0) << r.err;
        const auto rows = Cells(r.out);
        ASSERT_EQ(rows.size(), 5u);
        const int columns[] = {5, 6, 8, 9, 12, 13};
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(rows[2][static_cast<std::size_t>(columns[k])], c.cells[k]) << "column " << columns[k];
    }
}

TEST(Batch, RadiiIntoColumns15And30) {
    // The arc with the window's defaults: only the last point falls (vy = -3): R = sqrt(3 c) with
    // c = 9 x 1.5E-6 / (-54.35 x 19.62) / 1000; the trajectory mean is R / 3.
    const BatchRun r = RunBatch("--radii 1.5E-6 145.65 200 " + kFixtures + "arc.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = Cells(r.out);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][15], "R");
    EXPECT_EQ(rows[0][30], "error of R");
    EXPECT_EQ(rows[1][15], "0");
    EXPECT_EQ(rows[2][15], "0");
    EXPECT_EQ(rows[3][15], "6.16280229853757E-6");
    EXPECT_EQ(rows[1][30], "-2.05426743284586E-6");
    EXPECT_EQ(rows[3][30], "4.10853486569171E-6");
    const auto traj =
        Cells(RunBatch("--radii 1.5E-6 145.65 200 --trajectories " + kFixtures + "arc.txt").out);
    EXPECT_EQ(traj[1][15], "2.05426743284586E-6");
    const auto histogram =
        Cells(RunBatch("--radii 1.5E-6 145.65 200 --histogram 15 2 " + kFixtures + "arc.txt").out);
    ASSERT_FALSE(histogram.empty());
    EXPECT_EQ(histogram[0][0], "R");
}

TEST(Batch, FailuresNameTheCauseAndWriteNothing) {
    const std::string out = std::filesystem::temp_directory_path() / "pathscope_batch_test_fail.txt";
    const FailureCase cases[] = {
        {"bad_cell", kFixtures + "bad_cell.txt", 1,
         "pathscope-batch: " + kFixtures +
             "bad_cell.txt, line 3: '1O' is not a valid floating point value\n"},
        {"missing_file", kFixtures + "none.txt", 1,
         "pathscope-batch: Cannot open file \"" + kFixtures + "none.txt\". No such file or directory\n"},
        {"bad_append", kFixtures + "arc.txt " + kFixtures + "bad_cell.txt", 1,
         "pathscope-batch: " + kFixtures +
             "bad_cell.txt, line 3: '1O' is not a valid floating point value\n"},
        {"unknown_option", "--colour " + kFixtures + "arc.txt", 2,
         "pathscope-batch: unknown option --colour\nTry 'pathscope-batch --help'.\n"},
        {"bad_value", "--scale x " + kFixtures + "arc.txt", 2,
         "pathscope-batch: 'x' is not a valid floating point value (--scale)\nTry 'pathscope-batch "
         "--help'.\n"},
        {"missing_value", kFixtures + "arc.txt --dt", 2,
         "pathscope-batch: --dt needs a value\nTry 'pathscope-batch --help'.\n"},
        {"no_file", "--scale 2", 2, "pathscope-batch: no track file given\nTry 'pathscope-batch --help'.\n"},
        {"invert_alone", "--invert " + kFixtures + "arc.txt", 2,
         "pathscope-batch: --invert goes with --range\nTry 'pathscope-batch --help'.\n"},
        {"no_bins", "--histogram 10 0 " + kFixtures + "arc.txt", 2,
         "pathscope-batch: --histogram: the number of bins must be a whole number from 1 to 1,000,000\nTry "
         "'pathscope-batch --help'.\n"},
        {"not_a_quantity", "--range 4 0 1 " + kFixtures + "arc.txt", 2,
         "pathscope-batch: --range: column 4 is not one of 5 to 33\nTry 'pathscope-batch --help'.\n"},
        {"zero_side", "--shape 1 0 " + kFixtures + "arc.txt", 2,
         "pathscope-batch: --shape: the side of the test square must be more than 0\nTry 'pathscope-batch "
         "--help'.\n"},
        {"even_window", "--smooth 4 1 " + kFixtures + "arc.txt", 2,
         "pathscope-batch: --smooth: The window length must be an odd number of at least 1.\nTry "
         "'pathscope-batch --help'.\n"},
        {"no_pass", "--smooth 3 0 " + kFixtures + "arc.txt", 2,
         "pathscope-batch: --smooth: The number of passes must be at least 1.\nTry 'pathscope-batch "
         "--help'.\n"},
        // Passes that would run for hours are refused by the bound on the passes.
        {"passes_beyond_the_bound", "--smooth 3 2147483647 " + kFixtures + "arc.txt", 2,
         "pathscope-batch: --smooth: The number of passes must be at most 10,000.\nTry 'pathscope-batch "
         "--help'.\n"},
        {"window_a_word", "--smooth x 1 " + kFixtures + "arc.txt", 2,
         "pathscope-batch: 'x' is not a valid integer value (--smooth)\nTry 'pathscope-batch --help'.\n"},
        {"equal_densities", "--radii 1.5E-6 200 200 " + kFixtures + "arc.txt", 2,
         "pathscope-batch: --radii: " + pathscope::RadiiRefusal(1.5E-6, 200, 200) +
             "\nTry 'pathscope-batch --help'.\n"},
        {"radial_trajectories", "--radial 0 0 --trajectories " + kFixtures + "arc.txt", 2,
         "pathscope-batch: --radial gives point tables only; it cannot go with --trajectories\nTry "
         "'pathscope-batch --help'.\n"},
        {"bad_frames", "--frames 1 x " + kFixtures + "arc.txt", 2,
         "pathscope-batch: 'x' is not a valid integer value (--frames)\nTry 'pathscope-batch --help'.\n"},
        {"no_lag", "--lagrangian 0 " + kFixtures + "lagrangian.txt", 2,
         "pathscope-batch: --lagrangian: the largest lag must be a whole number from 1 to 100,000\nTry "
         "'pathscope-batch --help'.\n"},
        {"fit_alone", "--msd-fit 1 4 " + kFixtures + "lagrangian.txt", 2,
         "pathscope-batch: --msd-fit goes with --lagrangian\nTry 'pathscope-batch --help'.\n"},
        {"pdf_half_width", "--velocity-pdf 10 0 " + kFixtures + "lagrangian.txt", 2,
         "pathscope-batch: --velocity-pdf: the half-width of the velocity PDF must be a finite number of "
         "standard deviations above 0\nTry 'pathscope-batch --help'.\n"},
        // What the statistics find is told once they are made, and nothing is written.
        // Frames 1 and 2 alone have lag 1 only.
        {"one_lag_to_fit", "--frames 1 2 --lagrangian 4 --msd-fit 1 4 " + kFixtures + "lagrangian.txt", 1,
         "pathscope-batch: The exponent fit needs at least two lags from 1 to 4 with a mean squared "
         "displacement above 0; there is one.\n"},
        {"no_row_to_fit", "--max-m0 0 --lagrangian 4 --msd-fit 3 4 " + kFixtures + "lagrangian.txt", 1,
         "pathscope-batch: warning: the selection is empty: no row passes it\npathscope-batch: The exponent "
         "fit needs at least two lags from 3 to 4 with a mean squared displacement above 0; there are none.\n"},
        // Every point of still.txt moves along x, if at all.
        {"still_velocities", "--velocity-pdf 10 3 " + kFixtures + "still.txt", 1,
         "pathscope-batch: The velocity PDF needs velocities that vary: the standard deviation of vy over "
         "the selected rows is 0.\n"},
        // Bins that alone would take some 64 GiB are refused by the bound on the number of bins.
        {"bins_beyond_the_bound", "--histogram 10 2147483647 " + kFixtures + "arc.txt", 2,
         "pathscope-batch: --histogram: the number of bins must be a whole number from 1 to 1,000,000\nTry "
         "'pathscope-batch --help'.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(out);
        const BatchRun r = RunBatch("-o " + out + " " + c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(std::filesystem::exists(out));
        EXPECT_FALSE(std::filesystem::exists(out + ".part"));
    }
}

TEST(Batch, AFailedRunKeepsTheOldOutputFile) {
    const std::string out = std::filesystem::temp_directory_path() / "pathscope_batch_test_keep.txt";
    { std::ofstream(out) << "earlier results"; }
    const BatchRun r = RunBatch("-o " + out + " " + kFixtures + "bad_cell.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Slurp(out), "earlier results");
    std::filesystem::remove(out);
}

} // namespace
