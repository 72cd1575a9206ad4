#include "pathscope/core/track_file.h"

#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <string>

namespace pathscope {
namespace {

TTabulka Read(const std::string& text, char sep = '.') {
    TextTable t;
    t.LoadFromText(text);
    return ReadTrackTable(t, sep, "tracks.txt");
}

const char* kHeader = "index\ttraj\tframe\tx\ty\tx2\tm0\n";

TEST(ReadTrackTable, FillsColumnsOfTheSameRowIndex) {
    const TTabulka t = Read(std::string(kHeader) + "1\t2\t3\t4.5\t5,5\t6\t7\textra\n");
    ASSERT_EQ(t.size(), 2u);
    for (int c = 0; c < kColumnCount; ++c)
        EXPECT_EQ(t.at(0, c), 0.0) << c;
    const double expected[] = {1, 2, 3, 4.5, 5.5, 6, 0, 7};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(t.at(1, c), expected[c]) << c;
    for (int c = 8; c < kColumnCount; ++c)
        EXPECT_EQ(t.at(1, c), 0.0) << c;
}

TEST(ReadTrackTable, DecimalCommaAndPointLoadTheSameOnEitherSystem) {
    for (const char sep : {'.', ','}) {
        const TTabulka a = Read(std::string(kHeader) + "1\t1\t1\t1.25\t2,5E-1\t0\t3.5\n", sep);
        EXPECT_EQ(a.at(1, col::XPixel), 1.25);
        EXPECT_EQ(a.at(1, col::YPixel), 0.25);
        EXPECT_EQ(a.at(1, col::M0), 3.5);
    }
}

TEST(ReadTrackTable, RunsOfSpacesSeparateCells) {
    const TTabulka t = Read(std::string(kHeader) + "1  1  2  3  4  5  6\n");
    EXPECT_EQ(t.at(1, col::Frame), 2);
    EXPECT_EQ(t.at(1, col::M0), 6);
}

struct BadFileCase {
    const char* name;
    std::string text;
    char sep;
    std::string message;
    long line;
};

TEST(ReadTrackTable, RejectsBadFilesNamingLineAndText) {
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
            ADD_FAILURE() << "loaded";
        } catch (const lab::PlatformError& e) {
            EXPECT_EQ(e.text(), c.message);
            EXPECT_EQ(e.file(), "tracks.txt");
            EXPECT_EQ(e.line(), c.line);
        }
    }
}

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
    const TTabulka t = Read(text);
    ASSERT_EQ(t.size(), 100001u);
    for (std::size_t i = 1; i < t.size(); ++i) {
        ASSERT_EQ(t.at(i, col::Index), double(i));
        ASSERT_EQ(t.at(i, col::XPixel), double(i) + 0.5);
        ASSERT_EQ(t.at(i, col::Unused), 0.0);
    }
}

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

TEST(AppendTrackTable, RefusesTrajectoryNumbersBeyondTheLimitAndKeepsTheTable) {
    TTabulka track = Read(std::string(kHeader) + "1\t9999999\t1\t1\t1\t1\t1\n");
    const TTabulka added = Read(std::string(kHeader) + "1\t2\t1\t1\t1\t1\t1\n");
    EXPECT_THROW(AppendTrackTable(track, added, "b.txt"), lab::PlatformError);
    EXPECT_EQ(track.size(), 2u);
}

} // namespace
} // namespace pathscope
