// pathscope-batch's export files: the selection with its header, the big particles, and what a
// failure leaves.
#include "pathscope/batch/tests/batch_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace pathscope::batch::testing;

// ---- Export files -------------------------------------------------------------------------

// A fresh folder for the export files of one test, removed afterwards.
class BatchExports : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number and the test's name keep tests that run at the same time in separate
        // folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("pathscope_batch_exports_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process number can come round again, so leftovers under the same name are cleared
        // first; the tests compare the folder's whole content.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    // Runs after a failed ASSERT too, since that only leaves the test's body.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Dir() const { return dir_.string(); }
    std::string In(const std::string& name) const { return (dir_ / name).string(); }
    // Lists subfolders as well as files. The directory iterator promises no order, hence the sort;
    // it goes by character code, so "Tracks3.TXT" precedes "Tracks3_HEAD.TXT" and "plain" follows
    // both.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path dir_;
};

// Trajectory 1: points 1-6 in frames 1-6, m0 100; trajectory 2: points 7-9 in frames 2-4, m0
// 300; trajectory 3: points 10-14 in frames 5-9, m0 500. x in pixels 10 + k, 20 + k, 30 + k.
const std::string kExports = kFixtures + "exports.txt";

// Two minimum lengths act here: --min-length 5 decides what the header counts, the 3 of
// --export-selection which rows are written. With 6, 3 and 5 points, the header counts two
// trajectories and the table holds three.
TEST_F(BatchExports, SelectionWithItsHeader) {
    const BatchRun r =
        RunBatch("--scale 0.5 --min-length 5 --frames 2 8 --range 5 0 1E3 --export-selection 3 "
                 "--outdir " +
                 Dir() + " " + kExports);
    ASSERT_EQ(r.status, 0) << r.err;
    // The export goes to its two files, so standard output must stay empty.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Tracks3.TXT", "Tracks3_HEAD.TXT"}));
    // Selected with the minimum length 5 in force: trajectories 1 and 3.
    EXPECT_EQ(Cells(Slurp(In("Tracks3_HEAD.TXT"))),
              (std::vector<std::vector<std::string>>{{"Source", kExports},
                                                     {"Scale", "0.5"},
                                                     {"Time bt. frames", "1"},
                                                     {"N. of all traj.", "3"},
                                                     {"N. of selected traj.", "2"},
                                                     {"Min. length", "5"},
                                                     {"Scrolls", "8", "2"},
                                                     {"Eigen", "x", "0", "<=x<=", "1E3"}}));
    // Written with the length 3: trajectory 2 too. Frames 2 to 8; trajectory 1 counts from
    // row 1 although row 1 (frame 1) is not written.
    const auto rows = Cells(Slurp(In("Tracks3.TXT")));
    // The header line and 12 rows: frames 2 to 8 keep 5 points of trajectory 1, all 3 of
    // trajectory 2 and 4 of trajectory 3, whose frame 9 falls outside. ASSERT, because the loop
    // below indexes these rows.
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0].size(), 13u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"1", "1"}, {"1", "2"}, {"1", "3"}, {"1", "4"}, {"1", "5"}, {"2", "0"},
        {"2", "1"}, {"2", "2"}, {"3", "0"}, {"3", "1"}, {"3", "2"}, {"3", "3"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i + 1][0], expected[i].first);
        // The second cell counts from 0 at the trajectory's first point in the full table, not at
        // its first written row: trajectory 1 starts at 1 here because its point 0 was cut by the
        // frame range.
        EXPECT_EQ(rows[i + 1][1], expected[i].second);
    }
    EXPECT_EQ(rows[12][2], "8");    // frame
    // The last row is the fourth point of trajectory 3, so k = 3 in 30 + k.
    EXPECT_EQ(rows[12][3], "16.5"); // x = 33 x 0.5
}

TEST_F(BatchExports, TheHeaderNamesTheMaskOfTheSelection) {
    // Without a mask file every mask is empty: outside mask 2 lies every point.
    const BatchRun r =
        RunBatch("--mask 2 --mask-out --export-selection 1 --outdir " + Dir() + " " + kExports);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto header = Cells(Slurp(In("Tracks1_HEAD.TXT")));
    // Searched for anywhere in the header, so the test does not depend on the line's position.
    EXPECT_NE(std::find(header.begin(), header.end(), std::vector<std::string>{"Maska", "Maska_2", "OUT"}),
              header.end());
    EXPECT_EQ(Cells(Slurp(In("Tracks1.TXT"))).size(), 15u); // all 14 points
}

TEST_F(BatchExports, TrajectoryTableInTheWorkingFolder) {
    // The second argument is the working folder; without --outdir the files must land there.
    const BatchRun r = RunBatch("--trajectories --export-selection 5 " + kExports, Dir());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Tracks5T.TXT", "Tracks5T_HEAD.TXT"}));
    // The five lines from the source to the number of selected trajectories, which stand in the
    // header without any criterion.
    EXPECT_EQ(Cells(Slurp(In("Tracks5T_HEAD.TXT"))).size(), 5u); // no criterion active
    EXPECT_EQ(Cells(Slurp(In("Tracks5T.TXT"))).size(), 4u);      // trajectories 1 to 3
}

TEST_F(BatchExports, SmoothedSelectionNamesItsSmoothing) {
    // The smoothed tables in view: the names carry "S" and the header the smoothing as typed.
    const BatchRun r =
        RunBatch("--smooth 3 02 --trajectories --export-selection 5 --outdir " + Dir() + " " + kExports);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Names(), (std::vector<std::string>{"Tracks5TS.TXT", "Tracks5TS_HEAD.TXT"}));
    const auto header = Cells(Slurp(In("Tracks5TS_HEAD.TXT")));
    // Five fixed lines and the smoothing; a shorter header must stop the test before header[5] is
    // read.
    ASSERT_EQ(header.size(), 6u);
    // "02" must not turn into "2": the header repeats the argument's text, not its value.
    EXPECT_EQ(header[5], (std::vector<std::string>{"Smoothing", "Kolmogorov-Zurbenko", "3", "02"}));
}

// The 5 after --big-particles is the length that counts here: --min-length 9 exceeds every
// trajectory in the file, yet trajectory 3 with its 5 points is still expected. Its second cells
// run from 10 to 14, the rows of the whole table, whereas the selection export counts from 0
// within the trajectory.
TEST_F(BatchExports, BigParticles) {
    struct Case {
        const char* bound;
        const char* name;
        std::vector<std::string> indices; // second cells
    };
    // Trajectory 2 lies above 250 but is too short; trajectory 3 counts from row 0.
    const Case cases[] = {{"2,5E5", "BigParticles_250000_length_5.TXT", {}},
                          {"2.5E2", "BigParticles_250_length_5.TXT", {"10", "11", "12", "13", "14"}}};
    // The bound is read with a decimal comma or point and enters the file name as a plain number,
    // 250000 or 250, so the two cases write different files into the same folder. No m0 reaches
    // 250000, which leaves the header line alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        const BatchRun r = RunBatch("--min-length 9 --big-particles 5 " + std::string(c.bound) +
                                    " --outdir " + Dir() + " " + kExports);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        const auto rows = Cells(Slurp(In(c.name)));
        ASSERT_EQ(rows.size(), c.indices.size() + 1);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"Trajectory", "index in T", "Frame", "X", "Y", "vx",
                                                     "vy", "ax", "ay"}));
        for (std::size_t i = 0; i < c.indices.size(); ++i)
            EXPECT_EQ(rows[i + 1][1], c.indices[i]);
    }
}

TEST_F(BatchExports, FailuresLeaveNoFileBehind) {
    // A folder under the table's name makes that file impossible to create, while the header's
    // name beside it holds an ordinary file that could be replaced.
    std::filesystem::create_directory(In("Tracks5.TXT"));
    { std::ofstream(In("Tracks5_HEAD.TXT")) << "earlier header"; }
    { std::ofstream(In("plain")) << "a file"; }
    // Status 1 stands for a failure of the run, status 2 for a refused command line, whose message
    // also ends with the --help hint.
    const FailureCase cases[] = {
        {"missing_parent_folder", "--export-selection 5 --outdir " + In("none/deeper") + " " + kExports, 1,
         "pathscope-batch: Cannot create files in \"" + In("none/deeper") +
             "\". No such file or directory\n"},
        {"file_as_folder", "--big-particles 5 1 --outdir " + In("plain") + " " + kExports, 1,
         "pathscope-batch: Cannot create files in \"" + In("plain") + "\". Not a directory\n"},
        {"folder_in_the_way", "--export-selection 5 --outdir " + Dir() + " " + kExports, 1,
         "pathscope-batch: Cannot create file \"" + In("Tracks5.TXT") + "\". Is a directory\n"},
        {"outdir_alone", "--outdir " + Dir() + " " + kExports, 2,
         "pathscope-batch: --outdir goes with --export-selection or --big-particles\nTry 'pathscope-batch "
         "--help'.\n"},
        {"export_and_histogram", "--export-selection 5 --histogram 5 3 " + kExports, 2,
         "pathscope-batch: --export-selection and --big-particles write files of their own; they cannot go "
         "with -o, --selected, --histogram or --summary\nTry 'pathscope-batch --help'.\n"},
    };
    // The cases share one folder that is not reset between them, so anything one leaves behind
    // also fails the checks of those after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun r = RunBatch(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
        // Just the three entries made above: neither a finished output nor a temporary file may
        // remain.
        EXPECT_EQ(Names(), (std::vector<std::string>{"Tracks5.TXT", "Tracks5_HEAD.TXT", "plain"}));
        // Matters most for folder_in_the_way: when the table cannot be created, the old header
        // must not have been replaced already, or the pair would no longer match.
        EXPECT_EQ(Slurp(In("Tracks5_HEAD.TXT")), "earlier header");
    }
}

} // namespace
