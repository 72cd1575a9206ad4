/*
 * Checks how the text of a track file becomes a table, which files are refused and with what
 * message, and how two tables are joined. Text line i, counted from 0 at the header, becomes table
 * row i, so row 0 holds no point, while error messages count lines from 1. Most cases go through
 * Read, which needs no file on disk; LoadTrackFile is then held against the same reading. The last
 * part generates random lines and compares ReadTrackTable with a plain cell-by-cell reading of the
 * same lines through CellOf.
 */
#include "pathscope/core/track_file.h"

#include "numbers/number_text.h"
#include "numbers/platform_error.h"
#include "numbers/shown_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace pathscope {
namespace {

// The text comes from memory; "tracks.txt" is only the name that errors carry. The mark in sep is
// the system's decimal mark, which also shows in the cells quoted by messages.
TTabulka Read(const std::string& text, char sep = '.') {
    TextTable t;
    t.LoadFromText(text);
    return ReadTrackTable(t, sep, "tracks.txt");
}

const char* kHeader = "index\ttraj\tframe\tx\ty\tx2\tm0\n";

// A line supplies seven cells. Anything after them is ignored, even a word that would fail as a
// number, and the table columns without a cell stay 0.
TEST(ReadTrackTable, FillsColumnsOfTheSameRowIndex) {
    const TTabulka t = Read(std::string(kHeader) + "1\t2\t3\t4.5\t5,5\t6\t7\textra\n");
    ASSERT_EQ(t.size(), 2u);
    for (int c = 0; c < kColumnCount; ++c)
        EXPECT_EQ(t.at(0, c), 0.0) << c;
    // The 0 before the 7 is the Unused column: the seventh cell skips it and goes to M0.
    const double expected[] = {1, 2, 3, 4.5, 5.5, 6, 0, 7};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(t.at(1, c), expected[c]) << c;
    for (int c = 8; c < kColumnCount; ++c)
        EXPECT_EQ(t.at(1, c), 0.0) << c;
}

// Either mark is accepted in the file whatever the system uses, even both within one line. The
// values 1.25, 0.25 and 3.5 are exact in binary, so they can be compared for equality.
TEST(ReadTrackTable, DecimalCommaAndPointLoadTheSameOnEitherSystem) {
    for (const char sep : {'.', ','}) {
        const TTabulka a = Read(std::string(kHeader) + "1\t1\t1\t1.25\t2,5E-1\t0\t3.5\n", sep);
        EXPECT_EQ(a.at(1, col::XPixel), 1.25);
        EXPECT_EQ(a.at(1, col::YPixel), 0.25);
        EXPECT_EQ(a.at(1, col::M0), 3.5);
    }
}

// At least two spaces are needed between cells; a single one would belong to the cell, and the
// line would then fail as a number.
TEST(ReadTrackTable, RunsOfSpacesSeparateCells) {
    const TTabulka t = Read(std::string(kHeader) + "1  1  2  3  4  5  6\n");
    EXPECT_EQ(t.at(1, col::Frame), 2);
    EXPECT_EQ(t.at(1, col::M0), 6);
}

// A text that must be refused, with the mark it is read under and the exact error expected. The
// mark matters because it is put into the quoted cell: 1.5 read under a comma is reported as
// '1,5'.
struct BadFileCase {
    const char* name;
    std::string text;
    char sep;
    std::string message;
    // Counted from 1 with the header included, so the first data line is 2; 0 when the error
    // belongs to no single line.
    long line;
};

TEST(ReadTrackTable, RejectsBadFilesNamingLineAndText) {
    // Missing cells read as empty text, so a short line and a blank last line fail just as a word
    // does. Under a comma, 1,234.5 becomes 1,234,5, whose two marks make it no number. 1E12 is a
    // valid number but exceeds the limit for trajectories.
    const BadFileCase cases[] = {
        {"word", std::string(kHeader) + "1\t1\t1\t1\t1\t1\t1\n2\t1\t2\tabc\t1\t1\t1\n", '.',
         "'abc' is not a valid floating point value", 3},
        {"short_line", std::string(kHeader) + "1\t1\t1\t1\t1\t1\n", '.',
         "'' is not a valid floating point value", 2},
        {"empty_last_line", std::string(kHeader) + "1\t1\t1\t1\t1\t1\t1\n\n", '.',
         "'' is not a valid floating point value", 3},
        {"thousands_mark", std::string(kHeader) + "1\t1\t1\t1,234.5\t1\t1\t1\n", ',',
         "'1,234,5' is not a valid floating point value", 2},
        {"header_only", std::string(kHeader), '.', "The file has no data line below its header", 0},
        {"empty_file", "", '.', "The file has no data line below its header", 0},
        {"trajectory_zero", std::string(kHeader) + "1\t0\t1\t1\t1\t1\t1\n", '.',
         "'0' is not a trajectory number (a whole number from 1 to 10000000)", 2},
        {"trajectory_fraction", std::string(kHeader) + "1\t1.5\t1\t1\t1\t1\t1\n", ',',
         "'1,5' is not a trajectory number (a whole number from 1 to 10000000)", 2},
        {"trajectory_huge", std::string(kHeader) + "1\t1E12\t1\t1\t1\t1\t1\n", '.',
         "'1E12' is not a trajectory number (a whole number from 1 to 10000000)", 2},
        // Terminal commands in a cell reach the message escaped, a long cell cut.
        {"escape_bytes", std::string(kHeader) + "1\t1\t1\t\x1b[2J7\t1\t1\t1\n", '.',
         "'\\x1b[2J7' is not a valid floating point value", 2},
        {"long_cell", std::string(kHeader) + "1\t1\t1\t" + std::string(5000, '7') + "x\t1\t1\t1\n", '.',
         "'" + std::string(80, '7') + "...' is not a valid floating point value", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Read(c.text, c.sep);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "loaded";
        } catch (const lab::PlatformError& e) {
            EXPECT_EQ(e.text(), c.message);
            EXPECT_EQ(e.file(), "tracks.txt");
            EXPECT_EQ(e.line(), c.line);
        }
    }
}

// Two lines are bad, and a thread working further down may meet the one at 150000 first. The
// reader still has to report the earlier one, with that line's text and number.
TEST(ReadTrackTable, ReportsTheFirstBadLineOfALargeFile) {
    // Large enough to be converted by several threads; the first failure in file order counts.
    std::string text = kHeader;
    for (int i = 1; i <= 200000; ++i) {
        if (i == 150000)
            text += "x\t1\t1\t1\t1\t1\t1\n";
        else if (i == 120000)
            text += "1\t1\t1\ty\t1\t1\t1\n";
        else
            text += std::to_string(i) + "\t" + std::to_string(1 + i / 50) + "\t" + std::to_string(i) +
                    "\t1\t2\t3\t4\n";
    }
    try {
        Read(text);
        FAIL() << "loaded";
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text(), "'y' is not a valid floating point value");
        EXPECT_EQ(e.line(), 120001);
    }
}

TEST(ReadTrackTable, LargeFileConvertsEveryRow) {
    std::string text = kHeader;
    for (int i = 1; i <= 100000; ++i)
        text += std::to_string(i) + "\t" + std::to_string(1 + i / 50) + "\t" + std::to_string(i) + "\t" +
                std::to_string(i) + ",5\t2\t3\t4\n";
    // The fourth cell is written with a comma but read under the default point, so each row also
    // goes through the change of mark; i + 0.5 is exact in a double.
    const TTabulka t = Read(text);
    ASSERT_EQ(t.size(), 100001u);
    for (std::size_t i = 1; i < t.size(); ++i) {
        ASSERT_EQ(t.at(i, col::Index), double(i));
        ASSERT_EQ(t.at(i, col::XPixel), double(i) + 0.5);
        ASSERT_EQ(t.at(i, col::Unused), 0.0);
    }
}

// The loaded table must equal the one Read makes from the same text, so releasing lines already
// converted must not disturb those still to be read.
TEST(LoadTrackFile, GivesTheTableOfItsTextWhileGivingTheTextBack) {
    // Large enough for every thread to give back some of the lines it has converted.
    std::string text = kHeader;
    // The columns repeat with different periods (37, 977, 1000 and 7), so rows that were swapped
    // or taken from another thread's part would not match by chance.
    for (int i = 1; i <= 400000; ++i)
        text += std::to_string(i) + "\t" + std::to_string(1 + i / 37) + "\t" + std::to_string(i % 977) +
                "\t" + std::to_string(i % 1000) + "." + std::to_string(i % 7) + "\t2,5\t3\t" +
                std::to_string(i * 3) + "\n";
    // The process number keeps two test runs side by side from writing the same file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("load_track_file_" + std::to_string(::getpid()) + ".txt"))
            .string();
    {
        // The stream closes at the end of this block, which puts all of the text into the file
        // before it is loaded.
        std::ofstream f(path, std::ios::binary);
        f << text;
    }
    const TTabulka loaded = LoadTrackFile(path, '.');
    // Removed before the comparison, because a failing ASSERT leaves the test at once and the file
    // would stay behind.
    std::filesystem::remove(path);
    const TTabulka expected = Read(text);
    ASSERT_EQ(loaded.size(), expected.size());
    for (std::size_t r = 0; r < loaded.size(); ++r)
        for (int c = 0; c < kColumnCount; ++c)
            ASSERT_EQ(loaded.at(r, c), expected.at(r, c)) << "row " << r << " column " << c;
}

// The shift of each column is its highest value in the first table, not the value of its last row:
// index 7 and trajectory 40 come from row 1, frame 250 from row 2. The added rows therefore start
// at 8, 41 and 251, and no trajectory number is used twice.
TEST(AppendTrackTable, ShiftsIndexTrajectoryAndFrame) {
    TTabulka track = Read(std::string(kHeader) + "7\t40\t100\t1\t1\t1\t1\n3\t12\t250\t1\t1\t1\t1\n");
    const TTabulka added = Read(std::string(kHeader) + "1\t1\t1\t5\t6\t7\t8\n2\t2\t5\t5\t6\t7\t8\n");
    AppendTrackTable(track, added, "b.txt");
    ASSERT_EQ(track.size(), 5u);
    EXPECT_EQ(track.at(3, col::Index), 8);
    EXPECT_EQ(track.at(3, col::Trajectory), 41);
    EXPECT_EQ(track.at(3, col::Frame), 251);
    EXPECT_EQ(track.at(4, col::Trajectory), 42);
    EXPECT_EQ(track.at(4, col::Frame), 255);
    EXPECT_EQ(track.at(4, col::XPixel), 5); // positions and m0 are not shifted
    EXPECT_EQ(track.at(4, col::M0), 8);
}

TEST(AppendTrackTable, LargeTablesJoinRowForRow) {
    // Copied on several threads: every row of both tables in its place, the added ones shifted.
    auto table = [](std::size_t rows, double salt) {
        // One row more than there are points, as row 0 stays empty. The salt tells the two tables
        // apart, and quarters and halves keep the sums exact. The trajectory column must stay
        // whole and gets no salt.
        TTabulka t(rows + 1);
        for (std::size_t r = 1; r <= rows; ++r)
            for (int c = 0; c < kColumnCount; ++c)
                t.at(r, c) = c == col::Trajectory ? double(1 + r / 40) : double(r) * 1000 + c + salt;
        return t;
    };
    const TTabulka first = table(90000, 0.25), second = table(70000, 0.5);
    TTabulka joined = first;
    AppendTrackTable(joined, second, "b.txt");
    // The empty row 0 of the second table is not carried over, hence one row less than the sum.
    ASSERT_EQ(joined.size(), first.size() + second.size() - 1);
    // Index, trajectory and frame all grow with the row, so the last row holds the highest values,
    // which are the shifts.
    const double o0 = first.at(90000, col::Index), o1 = first.at(90000, col::Trajectory),
                 o2 = first.at(90000, col::Frame);
    for (std::size_t r = 0; r < joined.size(); ++r) {
        const bool added = r >= first.size();
        // The first added row of the joined table, 90001, comes from row 1 of the second table:
        // 90001 - 90001 + 1.
        const TrackRow& from = added ? second[r - first.size() + 1] : first[r];
        for (int c = 0; c < kColumnCount; ++c) {
            double expected = from[static_cast<std::size_t>(c)];
            if (added && c == col::Index) expected += o0;
            if (added && c == col::Trajectory) expected += o1;
            if (added && c == col::Frame) expected += o2;
            ASSERT_EQ(joined.at(r, c), expected) << "row " << r << " column " << c;
        }
    }
}

// 9999999 + 2 = 10000001 is one beyond the highest number allowed. The refusal has to come before
// the table grows, so it still has its two rows.
TEST(AppendTrackTable, RefusesTrajectoryNumbersBeyondTheLimitAndKeepsTheTable) {
    TTabulka track = Read(std::string(kHeader) + "1\t9999999\t1\t1\t1\t1\t1\n");
    const TTabulka added = Read(std::string(kHeader) + "1\t2\t1\t1\t1\t1\t1\n");
    EXPECT_THROW(AppendTrackTable(track, added, "b.txt"), lab::PlatformError);
    EXPECT_EQ(track.size(), 2u);
}

} // namespace
} // namespace pathscope

namespace pathscope {
namespace {

// Random lines in the shapes track files and hand-edited tables take: numbers with either mark,
// separated by tabs or runs of spaces, with single spaces inside cells, blanks at the ends,
// empty cells, words, multi-byte letters and lines longer than the part of a line that is seen.
class LineSource {
  public:
    explicit LineSource(std::uint64_t seed) : state_(seed) {}
    // Gives 0 to n - 1, so n must be positive. The multiplication wraps around as unsigned
    // arithmetic does, and the upper bits are used because the low bits of such a generator repeat
    // after short periods. The same seed gives the same lines on every run.
    int Below(int n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
    }
    std::string Cell(bool trajectory, bool clean) {
        // A clean cell skips the special cases and is always a number. Otherwise half of the draws
        // pick one of them; of these only -2,5E-3 is a number, and even that is refused as a
        // trajectory.
        switch (clean ? 6 : Below(12)) {
        case 0:
            return "";
        case 1:
            return "abc";
        case 2:
            return "1 5";
        case 3:
            return "-2,5E-3";
        case 4:
            return "\xC3\xA9";
        case 5:
            return "1.234,5";
        default:
            break;
        }
        // Trajectory cells are whole numbers from 1 to 50; the others may get a fraction with
        // either mark.
        std::string c = std::to_string(1 + Below(trajectory ? 50 : 100000));
        if (!trajectory && Below(2)) c += (Below(2) ? '.' : ',') + std::to_string(Below(1000));
        return c;
    }
    // Spaces after a tab begin a cell of their own when there are two of them: not clean.
    std::string Separator(bool clean) {
        // A clean line draws only the first five separators, so those that keep the number of
        // cells must stay at the front of the switch.
        switch (Below(clean ? 5 : 10)) {
        case 0:
            return "  ";
        case 1:
            return "   ";
        case 2:
            return " \t";
        case 3:
            return "\t ";
        case 4:
            return "  \t";
        case 5:
            return "\t  ";
        default:
            return "\t";
        }
    }
    // A clean line holds numbers only, so that whole files convert and their values compare.
    std::string Line(bool clean) {
        // Two leading spaces form a cell of their own and move all later cells on by one. An
        // unclean line may also have fewer than seven cells, which makes the missing ones read as
        // empty.
        std::string l = !clean && Below(10) == 0 ? "  " : "";
        const int cells = clean ? 7 + Below(3) : 5 + Below(5);
        for (int k = 0; k < cells; ++k) {
            if (k) l += Separator(clean);
            l += Cell(k == 1, clean);
        }
        if (Below(10) == 0) l += Below(2) ? " " : "  ";
        if (Below(200) == 0) {
            // Long: the cells beyond the seen part of the line must not count.
            const bool wide = Below(2);
            // The filling ends up to 39 characters short of the 4096 that are seen, so the cut
            // falls before, inside or after the cells added below. A two-byte letter counts as one
            // character, so the wide variant tests that bytes are not counted.
            const int fill = 4096 - static_cast<int>(l.size()) - Below(40);
            for (int i = 0; i < fill; ++i)
                l += wide ? "\xC3\xA9" : "a";
            l += "\t1\t2\t3\t4\t5\t6\t7";
        }
        return l;
    }

  private:
    std::uint64_t state_;
};

TEST(ReadTrackTable, TakesTheCellsTheLineStoreReads) {
    LineSource r(77);
    for (int file = 0; file < 300; ++file) {
        std::vector<std::string> lines{"index\ttraj\tframe\tx\ty\tx2\tm0"};
        const int count = 1 + r.Below(20);
        const bool clean = r.Below(2);
        // In a file that is not clean, each line has a chance of one in count to be unclean. That
        // makes about one such line per file, so the first error falls on varying lines and not
        // mostly on the first.
        for (int i = 0; i < count; ++i)
            lines.push_back(r.Line(clean || r.Below(count) != 0));
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        TextTable store;
        store.LoadFromText(text);
        ASSERT_EQ(store.size(), lines.size());
        for (const char sep : {'.', ','}) {
            // What the line store says: the cells read one by one and converted.
            std::string expectedError;
            long expectedLine = 0;
            TTabulka expected(lines.size());
            // Stops at the first failure, going through lines in order and through the cells of a
            // line from left to right; this order decides which error the reader must report.
            for (std::size_t i = 1; i < lines.size() && expectedError.empty(); ++i) {
                for (int k = 0; k < 7 && expectedError.empty(); ++k) {
                    const std::string cell = CellOf(store.Line(i), k, sep);
                    double v = 0;
                    if (!lab::TryStrToFloat(cell, sep, v)) {
                        // Messages show the cell escaped and cut to a readable length.
                        expectedError = "'" + lab::ShownText(cell) + "' is not a valid floating point value";
                    } else if (k == 1 && !(v >= 1 && v == std::floor(v))) {
                        // The upper limit needs no check here, as no generated number reaches
                        // 100001.
                        expectedError = "'" + lab::ShownText(cell) +
                                        "' is not a trajectory number (a whole number from 1 to 10000000)";
                    }
                    if (!expectedError.empty()) expectedLine = static_cast<long>(i + 1);
                    // The seventh cell goes to M0, past the Unused column. A value stored after a
                    // failure does no harm, since the table is compared only when the reading
                    // succeeds.
                    expected.at(i, k < 6 ? k : col::M0) = v;
                }
            }
            SCOPED_TRACE(text);
            try {
                const TTabulka got = ReadTrackTable(store, sep, "tracks.txt");
                // A load that succeeds although an error was expected fails here; the opposite
                // case fails in the handler, where the message is compared with an empty text.
                ASSERT_EQ(expectedError, "");
                for (std::size_t i = 1; i < lines.size(); ++i)
                    for (int c = 0; c < kColumnCount; ++c)
                        ASSERT_EQ(got.at(i, c), expected.at(i, c)) << "line " << i + 1 << " column " << c;
            } catch (const lab::PlatformError& e) {
                ASSERT_EQ(e.text(), expectedError);
                ASSERT_EQ(e.line(), expectedLine);
            }
        }
    }
}

} // namespace
} // namespace pathscope
