#include "pathscope/views/exports.h"

#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <latch>
#include <limits>
#include <random>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace pathscope {
namespace {

namespace fs = std::filesystem;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A track table from (trajectory, length, m0) per row; the point index is 10 x row, so that the
// second cells show which row they were counted from; the other columns hold the row number
// plus a fraction naming the column (frame r + 0.02, x r + 0.05, ...).
struct PointRow {
    double trajectory, length, m0;
};

TTabulka Track(const std::vector<PointRow>& rows) {
    TTabulka t(rows.size() + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t r = i + 1;
        for (int c = 0; c < kColumnCount; ++c)
            t.at(r, c) = double(r) + c / 100.0;
        t.at(r, col::Index) = 10.0 * double(r);
        t.at(r, col::Trajectory) = rows[i].trajectory;
        t.at(r, col::Length) = rows[i].length;
        t.at(r, col::M0) = rows[i].m0;
    }
    return t;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream s(line);
    std::string cell;
    while (std::getline(s, cell, '\t'))
        cells.push_back(cell);
    return cells;
}

// The first two cells of each data line (after the column header).
std::vector<std::pair<std::string, std::string>> FirstCells(const std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> c = Cells(lines[i]);
        out.push_back({c.at(0), c.at(1)});
    }
    return out;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh folder for the files one test writes, removed afterwards.
class ExportFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("pathscope-exports-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string folder() const { return folder_.string(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path folder_;
};

TEST(SelectionExportBase, NameFollowsTheTableInView) {
    struct Case {
        int n;
        bool trajectories, smoothed;
        const char* base;
    };
    const Case cases[] = {{5, false, false, "Tracks5"},
                          {5, false, true, "Tracks5S"},
                          {5, true, true, "Tracks5TS"},
                          {12, true, false, "Tracks12T"}};
    for (const Case& c : cases)
        EXPECT_EQ(SelectionExportBase(c.n, c.trajectories, c.smoothed), c.base);
}

TEST(SelectionDataLines, IndexCountsFromTheFirstExportedRowOfEachTrajectory) {
    // Trajectory 1 on rows 1-3, 2 on rows 4-6, 3 on rows 7-8. Criterion 2 (frames 2..9, the
    // frame of row r being r + 0.02) drops row 1, criterion 0 drops row 4.
    TTabulka t =
        Track({{1, 9, 0}, {1, 9, 0}, {1, 9, 0}, {2, 3, 0}, {2, 9, 0}, {2, 9, 0}, {3, 9, 0}, {3, 9, 0}});
    SelectionContext c;
    c.settings.FilterOn[criterion::Frames] = true;
    c.ScrollBar2Position = 2;
    c.ScrollBar1Position = 9;
    c.settings.FilterOn[criterion::MinLength] = true;
    c.settings.MinLength = 5;
    const std::vector<std::string> lines = SelectionDataLines(t, c, 5, '.');
    EXPECT_EQ(lines.front(),
              "Trajectory\tindex in T\tFrame\tX\tY\tvx\tvy\tabs(v)\tax\tay\tabs(a)\tabs(a)@3D\tdst");
    // Row 1 is not exported, but the first row starts at 1: trajectory 1 counts from row 1
    // (index 10). Trajectories 2 and 3 start at 0 on their first exported rows (5 and 7), and the
    // last row of the table is exported.
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(FirstCells(lines),
              (std::vector<P>{{"1", "10"}, {"1", "20"}, {"2", "0"}, {"2", "10"}, {"3", "0"}, {"3", "10"}}));
    EXPECT_EQ(Cells(lines[1]), (std::vector<std::string>{"1", "10", "2.02", "2.05", "2.06", "2.08", "2.09",
                                                         "2.1", "2.12", "2.13", "2.14", "2.15", "2.17"}));
}

TEST(SelectionDataLines, MinimumLengthOnlyWhileWriting) {
    // n replaces MinLength for the rows, where criterion 0 is active; it does not activate it.
    const TTabulka t = Track({{1, 3, 0}, {2, 6, 0}, {3, 12, 0}});
    struct Case {
        const char* name;
        bool active;
        int n;
        std::vector<std::string> trajectories;
    };
    const Case cases[] = {{"ActiveWithShorterLength", true, 3, {"1", "2", "3"}},
                          {"ActiveWithLongerLength", true, 10, {"3"}},
                          {"Inactive", false, 10, {"1", "2", "3"}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SelectionContext c;
        c.settings.FilterOn[criterion::MinLength] = k.active;
        c.settings.MinLength = 5;
        std::vector<std::string> got;
        for (const auto& [traj, index] : FirstCells(SelectionDataLines(t, c, k.n, '.')))
            got.push_back(traj);
        EXPECT_EQ(got, k.trajectories);
    }
}

SelectionHeaderTexts AllTexts() {
    SelectionHeaderTexts t;
    t.Source = "/data/run 7.txt";
    t.Scale = "0,5";
    t.FrameInterval = "1E-3";
    t.SmoothingMethod = "Kolmogorov-Zurbenko";
    t.SmoothingLength = "3";
    t.SmoothingPasses = "1";
    t.MinLength = "5";
    t.MaxMoment = "1E6";
    t.Quantity = "abs(v)";
    t.BinDirection = ">=";
    t.RangeQuantity = "x";
    t.RangeLow = "-1E3";
    t.RangeMode = "not(<=x<=)";
    t.RangeHigh = "1E3";
    t.UpDown = "NN / delka";
    t.UpDownFactor = "3";
    t.Mask = "Maska_2";
    t.MaskSide = "OUT";
    t.StraightLineRadius = "1";
    t.StraightLineMin = "90";
    t.DensitySquare = "1";
    t.DensityMin = "100";
    t.AxisRepeatMin = "90";
    return t;
}

TEST(SelectionHeaderLines, EveryLineInItsPlace) {
    const TTabulka track = Track({{1, 9, 0}});
    SelectionContext c;
    c.settings.FilterOn.fill(true);
    c.settings.BinLow = 2.5;
    c.settings.BinHigh = 1e9;
    c.ScrollBar1Position = 120;
    c.ScrollBar2Position = 3;
    SelectionExportInput in{track, track, 8, c, 5, false, true, AllTexts(), ',', {}};
    EXPECT_EQ(SelectionHeaderLines(in, 4), (std::vector<std::string>{
                                               "Source\t/data/run 7.txt",
                                               "Scale\t0,5",
                                               "Time bt. frames\t1E-3",
                                               "N. of all traj.\t7",
                                               "N. of selected traj.\t4",
                                               "Smoothing\tKolmogorov-Zurbenko\t3\t1",
                                               "Min. length\t5",
                                               "Max. moment\t1E6",
                                               "Scrolls\t120\t3",
                                               "Lineabs(v)\t>=\t2,5\t1000000000",
                                               "Eigen\tx\t-1E3\tnot(<=x<=)\t1E3",
                                               "NN, NS\tNN / delka\t3",
                                               "Maska\tMaska_2\tOUT",
                                               "Straight line\t1\t90",
                                               "Density\t1\t100",
                                               "x=x or y=y\t90",
                                           }));

    // Without smoothing and criteria only the first five lines.
    in.smoothed = false;
    in.context.settings.FilterOn.fill(false);
    EXPECT_EQ(SelectionHeaderLines(in, 4).size(), 5u);
}

TEST(SelectionHeaderLines, SmoothingWithoutAChosenMethodIsRefused) {
    const TTabulka track = Track({{1, 9, 0}});
    SelectionHeaderTexts texts = AllTexts();
    texts.SmoothingMethod.reset();
    const SelectionExportInput in{track, track, 2, {}, 5, false, true, texts, '.', {}};
    try {
        SelectionHeaderLines(in, 1);
        FAIL() << "no error";
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text(), "List index out of bounds (-1)");
    }
}

using ExportSelectionFiles = ExportFolder;

TEST_F(ExportSelectionFiles, BothFilesWithTheirNames) {
    // Two trajectories of length 9 and 3; the selection in force (MinLength 5) counts one
    // selected trajectory, the rows are written with n = 3.
    const TTabulka track = Track({{1, 9, 0}, {1, 9, 0}, {2, 3, 0}});
    SelectionContext c;
    c.settings.FilterOn[criterion::MinLength] = true;
    c.settings.MinLength = 5;
    c.trackTable = &track;
    const SelectionExportInput in{track, track, 3, c, 3, false, true, AllTexts(), '.', {}};
    const SelectionExportResult r = ExportSelection(in, folder());
    EXPECT_EQ(r.selectedTrajectories, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Tracks3S.TXT", "Tracks3S_HEAD.TXT"}));
    EXPECT_EQ(fs::path(r.headerPath), folder_ / "Tracks3S_HEAD.TXT");
    EXPECT_EQ(fs::path(r.dataPath), folder_ / "Tracks3S.TXT");
    const std::string head = ReadFile(r.headerPath);
    EXPECT_EQ(head.substr(0, 24), "Source\t/data/run 7.txt\r\n");
    EXPECT_NE(head.find("N. of all traj.\t2\r\nN. of selected traj.\t1\r\n"), std::string::npos);
    EXPECT_EQ(head.substr(head.size() - 15), "Min. length\t5\r\n");
    const std::string data = ReadFile(r.dataPath);
    EXPECT_EQ(std::count(data.begin(), data.end(), '\n'), 4);
    EXPECT_EQ(data.substr(data.size() - 2), "\r\n");
}

TEST_F(ExportSelectionFiles, FailedDataFileKeepsTheOldFilesAndLeavesNoTemporary) {
    // A folder in the place of the data file: the export fails, names the file, and the header
    // file of the previous export stays as it was.
    const TTabulka track = Track({{1, 9, 0}});
    fs::create_directory(folder_ / "Tracks5.TXT");
    { std::ofstream(folder_ / "Tracks5_HEAD.TXT") << "old"; }
    const SelectionExportInput in{track, track, 2, {}, 5, false, false, AllTexts(), '.', {}};
    try {
        ExportSelection(in, folder());
        FAIL() << "no error";
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text().rfind("Cannot create file \"" + (folder_ / "Tracks5.TXT").string() + "\". ", 0),
                  0u)
            << e.text();
    }
    EXPECT_EQ(ReadFile(folder_ / "Tracks5_HEAD.TXT"), "old");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Tracks5.TXT", "Tracks5_HEAD.TXT"}));
}

TEST_F(ExportSelectionFiles, UnwritableFolderLeavesNothing) {
    const TTabulka track = Track({{1, 9, 0}});
    const SelectionExportInput in{track, track, 2, {}, 5, false, false, AllTexts(), '.', {}};
    EXPECT_THROW(ExportSelection(in, (folder_ / "missing").string()), lab::PlatformError);
    EXPECT_TRUE(Names().empty());
}

TEST_F(ExportSelectionFiles, ConcurrentExportsIntoOneFolderLeaveAHeaderWithItsData) {
    // Exports k = 1..8 at once, again and again: export k writes k rows and names "run k" as
    // its source. Whichever export replaced the files last, the header must be the one of the
    // rows beside it.
    constexpr int kExports = 8;
    std::vector<TTabulka> tables;
    for (int k = 1; k <= kExports; ++k)
        tables.push_back(Track(std::vector<PointRow>(static_cast<std::size_t>(k), {1, 9, 0})));
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        std::latch start(kExports);
        std::vector<std::thread> threads;
        for (int k = 1; k <= kExports; ++k)
            threads.emplace_back([&, k] {
                SelectionHeaderTexts texts = AllTexts();
                texts.Source = "run " + std::to_string(k);
                const TTabulka& t = tables[static_cast<std::size_t>(k - 1)];
                const SelectionExportInput in{t, t, 2, {}, 5, false, false, texts, '.', 1};
                start.arrive_and_wait();
                try {
                    ExportSelection(in, folder());
                } catch (const lab::PlatformError& e) {
                    ADD_FAILURE() << e.text();
                }
            });
        for (std::thread& t : threads)
            t.join();
        const std::string data = ReadFile(folder_ / "Tracks5.TXT");
        const auto rows = std::count(data.begin(), data.end(), '\n') - 1;
        const std::string head = ReadFile(folder_ / "Tracks5_HEAD.TXT");
        EXPECT_EQ(head.substr(0, head.find("\r\n")), "Source\trun " + std::to_string(rows));
        EXPECT_EQ(Names(), (std::vector<std::string>{"Tracks5.TXT", "Tracks5_HEAD.TXT"}));
    }
}

// Many rows, so that the files are formatted in many stretches at once: trajectories of 1 to
// 40 rows that cross the stretches' borders, some without a number (NaN), some continuing the
// number of the one before after rows that are not exported, and a long stretch of rows none
// of which is exported.
TTabulka ManyRows() {
    std::vector<PointRow> rows;
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> length(1, 40), coin(0, 9);
    std::uniform_real_distribution<double> m0(0, 10);
    double number = 1;
    while (rows.size() < 120000) {
        const int n = length(rng);
        const int kind = coin(rng);
        const double traj = kind == 0 ? kNaN : kind == 1 ? number - 1 : number;
        for (int k = 0; k < n; ++k) {
            const bool quiet = rows.size() >= 40000 && rows.size() < 70000;
            rows.push_back({traj, double(n), quiet ? 1e9 : m0(rng)});
        }
        number += 1;
    }
    return Track(rows);
}

// Two long texts, equal or failing with the line where they first differ (a diff of texts of
// megabytes would take the memory of the machine).
void ExpectSameText(const std::string& written, const std::string& expected) {
    if (written == expected) return;
    const auto at = static_cast<std::size_t>(
        std::mismatch(written.begin(),
                      written.begin() +
                          static_cast<std::ptrdiff_t>(std::min(written.size(), expected.size())),
                      expected.begin())
            .first -
        written.begin());
    const std::size_t line = static_cast<std::size_t>(std::count(
                                 written.begin(), written.begin() + static_cast<std::ptrdiff_t>(at), '\n')) +
                             1;
    const std::size_t begin = written.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
    ADD_FAILURE() << "line " << line << ": \"" << written.substr(from, 80) << "\" against \""
                  << expected.substr(from, 80) << "\" (sizes " << written.size() << ", " << expected.size()
                  << ")";
}

TEST_F(ExportSelectionFiles, ManyRowsAsOnePassOverThemWritesThem) {
    const TTabulka track = ManyRows();
    SelectionContext c;
    c.settings.FilterOn[criterion::MaxMoment] = true;
    c.settings.MaxM0 = 7;
    c.trackTable = &track;
    for (const int minLength : {0, 12}) {
        SCOPED_TRACE(minLength);
        const SelectionExportInput in{track, track, 3, c, minLength, false, false, AllTexts(), '.', {}};
        const SelectionExportResult r = ExportSelection(in, folder());
        ExpectSameText(ReadFile(r.dataPath), JoinLines(SelectionDataLines(track, c, minLength, '.')));
    }
}

TEST(BigParticlesFileName, BoundRoundedToAWholeNumber) {
    struct Case {
        double maxM0;
        int minLength;
        const char* name;
    };
    const Case cases[] = {
        {2.5e5, 5, "BigParticles_250000_length_5.TXT"}, {1e6, 5, "BigParticles_1000000_length_5.TXT"},
        {2.5, 10, "BigParticles_2_length_10.TXT"}, // ties to even
        {3.5, 10, "BigParticles_4_length_10.TXT"},      {-0.4, 0, "BigParticles_0_length_0.TXT"},
        {kNaN, 5, "BigParticles_NAN_length_5.TXT"},     {1e300, 5, "BigParticles_1E300_length_5.TXT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BigParticlesFileName(c.maxM0, c.minLength), c.name);
}

TEST(BigParticlesLines, ReferenceMovesOnlyOnExportedTrajectoryEnds) {
    // Trajectory 1 (rows 1-3): its last row has a small m0, so it does not become the reference;
    // trajectory 2 (rows 4-5) still counts from row 0 and its last row becomes the reference
    // for trajectory 3 (rows 6-7). Trajectory 4 (row 8) is too short, row 9 has a NaN m0 and row
    // 10 a NaN length, which passes.
    const TTabulka t = Track({{1, 5, 9},
                              {1, 5, 9},
                              {1, 5, 1},
                              {2, 5, 9},
                              {2, 5, 9},
                              {3, 5, 9},
                              {3, 5, 9},
                              {4, 4, 9},
                              {5, 5, kNaN},
                              {6, kNaN, 9}});
    const std::vector<std::string> lines = BigParticlesLines(t, 5, 8, '.');
    EXPECT_EQ(lines.front(), "Trajectory\tindex in T\tFrame\tX\tY\tvx\tvy\tax\tay");
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(
        FirstCells(lines),
        (std::vector<P>{
            {"1", "10"}, {"1", "20"}, {"2", "40"}, {"2", "50"}, {"3", "10"}, {"3", "20"}, {"6", "30"}}));
    EXPECT_EQ(Cells(lines[1]),
              (std::vector<std::string>{"1", "10", "1.02", "1.05", "1.06", "1.08", "1.09", "1.12", "1.13"}));
}

using BigParticlesFile = ExportFolder;

TEST_F(BigParticlesFile, WrittenUnderItsName) {
    const TTabulka t = Track({{1, 5, 3e5}});
    const std::string path = ExportBigParticles(t, 5, 2.5e5, ',', folder());
    EXPECT_EQ(fs::path(path), folder_ / "BigParticles_250000_length_5.TXT");
    EXPECT_EQ(ReadFile(path), "Trajectory\tindex in T\tFrame\tX\tY\tvx\tvy\tax\tay\r\n"
                              "1\t10\t1,02\t1,05\t1,06\t1,08\t1,09\t1,12\t1,13\r\n");
}

TEST_F(BigParticlesFile, ManyRowsAsOnePassOverThemWritesThem) {
    const TTabulka t = ManyRows();
    for (const int minLength : {0, 12}) {
        SCOPED_TRACE(minLength);
        const std::string path = ExportBigParticles(t, minLength, 3, '.', folder());
        ExpectSameText(ReadFile(path), JoinLines(BigParticlesLines(t, minLength, 3, '.')));
    }
}

// Values 0, 1, 2, 3 in column abs(v), one row each, all of length 5.
TTabulka Values(const std::vector<std::pair<double, double>>& valueAndLength) {
    TTabulka t(valueAndLength.size() + 1);
    for (std::size_t i = 0; i < valueAndLength.size(); ++i) {
        t.at(i + 1, col::Trajectory) = double(i + 1);
        t.at(i + 1, col::AbsV) = valueAndLength[i].first;
        t.at(i + 1, col::Length) = valueAndLength[i].second;
    }
    return t;
}

TEST(HistogramTableLines, CountsSharesAndCentresInDeviations) {
    // 0, 1, 2, 3 in 3 bins: edges 0, 1, 2, counts 1, 1, 2 (3 falls into the last bin); shares
    // 25, 25, 50 %; the deviation is sqrt(1.25) = 1.11803398874989.
    const TTabulka t = Values({{0, 5}, {1, 5}, {2, 5}, {3, 5}});
    EXPECT_EQ(HistogramTableLines(t, col::AbsV, 3, {}, "abs(v)", ','),
              (std::vector<std::string>{"abs(v)\tpocet\tPDF\tx/SD", "0,5\t1\t25\t0,447213595499958",
                                        "1,5\t1\t25\t1,34164078649987", "2,5\t2\t50\t2,23606797749979"}));
}

TEST(HistogramTableLines, EmptySelectionGivesOneLinePerBin) {
    SelectionContext c;
    c.settings.FilterOn[criterion::MinLength] = true;
    c.settings.MinLength = 9;
    const std::vector<std::string> lines =
        HistogramTableLines(Values({{1, 5}}), col::AbsV, 2, c, "abs(v)", '.');
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Cells(lines[1]).at(1), "0");
    EXPECT_NE(Cells(lines[1]).at(2).find("NAN"), std::string::npos);
}

TEST(FiveHistogramsLines, EachWithItsMinimumLength) {
    // One value per trajectory length; each histogram keeps the values of the trajectories at
    // least as long as its label, whatever the minimum-length criterion of the context says.
    const TTabulka t = Values({{0, 5}, {1, 10}, {2, 20}, {3, 50}, {4, 99}});
    SelectionContext c;
    c.settings.FilterOn[criterion::MinLength] = false;
    c.settings.MinLength = 3;
    const std::vector<std::string> lines = FiveHistogramsLines(t, col::AbsV, 2, c, "abs(v)", '.');
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "abs(v) T5\tPDF T5\tabs(v) T10\tPDF T10\tabs(v) T20\tPDF T20\tabs(v) T50\tPDF T50\t"
                        "abs(v) T99\tPDF T99");
    // T5: 0..4, centres 1 and 3, shares 40 and 60; T10: 1..4, 1.75 and 3.25, 50 and 50;
    // T20: 2..4, 2.5 and 3.5, 33.3 and 66.7; T50: 3..4, 3.25 and 3.75, 50 and 50; T99: 4 alone,
    // width 0, both centres 4, the value in the last bin.
    EXPECT_EQ(lines[1], "1\t40\t1.75\t50\t2.5\t33.3333333333333\t3.25\t50\t4\t0");
    EXPECT_EQ(lines[2], "3\t60\t3.25\t50\t3.5\t66.6666666666667\t3.75\t50\t4\t100");
}

TEST(FiveHistogramsLines, AClassWithoutTrajectoriesLeavesItsColumnsEmpty) {
    // No trajectory of 99 points: T99 counts nothing, and its two cells of every bin stay empty
    // (not the centres of an empty range and shares of 0 / 0); the other classes are as always.
    const TTabulka t = Values({{0, 5}, {1, 10}, {2, 20}, {3, 50}});
    const std::vector<std::string> lines = FiveHistogramsLines(t, col::AbsV, 2, SelectionContext{}, "abs(v)", '.');
    ASSERT_EQ(lines.size(), 3u);
    // T5: 0..3, centres 0.75 and 2.25; T10: 1..3, the split at 2 puts 2 and 3 above it; T20:
    // 2..3; T50: 3 alone, in the last bin.
    EXPECT_EQ(lines[1], "0.75\t50\t1.5\t33.3333333333333\t2.25\t50\t3\t0\t\t");
    EXPECT_EQ(lines[2], "2.25\t50\t2.5\t66.6666666666667\t2.75\t50\t3\t100\t\t");
}

TEST(SummaryFileName, NeverLeavesTheFolder) {
    struct Case {
        const char* quantity;
        const char* name;
    };
    const Case cases[] = {{"abs(v)", "abs(v).xls"},          {"NN / delka", "NN _ delka.xls"},
                          {"..\\..\\x", ".._.._x.xls"},      {"../x", ".._x.xls"},
                          {"a:b*c?\"<>|", "a_b_c_____.xls"}, {"d\xc3\xa9lka", "d\xc3\xa9lka.xls"},
                          {"tab\there", "tab_here.xls"}};
    for (const Case& c : cases)
        EXPECT_EQ(SummaryFileName(c.quantity), c.name);
}

using SummaryFile = ExportFolder;

TEST_F(SummaryFile, WrittenInTheFolderWhateverTheName) {
    const std::string path = ExportSummary({"NN / delka", "", "x\t1"}, "NN / delka", folder());
    EXPECT_EQ(fs::path(path), folder_ / "NN _ delka.xls");
    EXPECT_EQ(ReadFile(path), "NN / delka\r\n\r\nx\t1\r\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"NN _ delka.xls"}));
}

} // namespace
} // namespace pathscope
