// pathscope-batch end to end: the program is run on small track files and its output read back.
#include "pathscope/batch/batch_options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

const std::string kFixtures = std::string(LAB_BATCH_FIXTURES) + "/";

struct BatchRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

BatchRun RunBatch(const std::string& args) {
    const std::string errPath = std::filesystem::temp_directory_path() / "pathscope_batch_test_err.txt";
    const std::string cmd = std::string(LAB_BATCH_EXE) + " " + args + " 2>" + errPath;
    BatchRun r;
    std::FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = Slurp(errPath);
    return r;
}

std::vector<std::vector<std::string>> Cells(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << "lines end in CR LF";
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream ls(line);
        while (std::getline(ls, cell, '\t')) cells.push_back(cell);
        if (!line.empty() && line.back() == '\t') cells.push_back("");
        rows.push_back(cells);
    }
    return rows;
}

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
    for (const auto& row : rows) EXPECT_EQ(row.size(), 40u);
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
    const BatchRun r = RunBatch("--trajectories -o " + out + " " + kFixtures + "arc.txt " + kFixtures + "append.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const auto rows = Cells(Slurp(out));
    // Trajectories 1, 2 and the appended 1 as 3: rows 1..3 after the header.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3][1], "3");  // mean trajectory number
    EXPECT_EQ(rows[3][2], "8.5"); // frames 1, 2 shifted by 7
    EXPECT_EQ(rows[3][21], "2");
    std::filesystem::remove(out);
}

TEST(Batch, TurnedAxes) {
    const BatchRun r = RunBatch("--turn 10 100 " + kFixtures + "arc.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = Cells(r.out);
    // x = ox + pixel y, y = oy - pixel x for the point (5, 3).
    EXPECT_EQ(rows[2][5], "13");
    EXPECT_EQ(rows[2][6], "95");
}

struct FailureCase {
    const char* name;
    std::string args;
    int status;
    std::string message;
};

TEST(Batch, FailuresNameTheCauseAndWriteNothing) {
    const std::string out = std::filesystem::temp_directory_path() / "pathscope_batch_test_fail.txt";
    const FailureCase cases[] = {
        {"bad_cell", kFixtures + "bad_cell.txt", 1,
         "pathscope-batch: " + kFixtures + "bad_cell.txt, line 3: '1O' is not a valid floating point value\n"},
        {"missing_file", kFixtures + "none.txt", 1,
         "pathscope-batch: Cannot open file \"" + kFixtures + "none.txt\". No such file or directory\n"},
        {"bad_append", kFixtures + "arc.txt " + kFixtures + "bad_cell.txt", 1,
         "pathscope-batch: " + kFixtures + "bad_cell.txt, line 3: '1O' is not a valid floating point value\n"},
        {"unknown_option", "--colour " + kFixtures + "arc.txt", 2,
         "pathscope-batch: unknown option --colour\nTry 'pathscope-batch --help'.\n"},
        {"bad_value", "--scale x " + kFixtures + "arc.txt", 2,
         "pathscope-batch: 'x' is not a valid floating point value (--scale)\nTry 'pathscope-batch --help'.\n"},
        {"missing_value", kFixtures + "arc.txt --dt", 2,
         "pathscope-batch: --dt needs a value\nTry 'pathscope-batch --help'.\n"},
        {"no_file", "--scale 2", 2, "pathscope-batch: no track file given\nTry 'pathscope-batch --help'.\n"},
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
