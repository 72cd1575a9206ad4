// The trajectory table computed while a track file is read must be the one the loaded table
// gives after the whole pipeline, to the last bit, wherever the stretches, pieces and blocks
// of the reading fall; a file it cannot read exactly must be left to the usual way.
#include "pathscope/core/trajectory_stream.h"

#include "pathscope/core/tests/track_fixtures.h"
#include "pathscope/core/track_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace pathscope {
namespace {

using track_fixtures::ExpectSameTables;

class TrajectoryStream : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("trajectory_stream_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static TTabulka Expected(const std::string& path, const DerivedParams& params) {
        TTabulka track = LoadTrackFile(path, '.');
        TTabulka traj;
        ComputeDerived(track, traj, params, nullptr, AllRowsPass);
        return traj;
    }

    std::filesystem::path dir_;
};

// Layouts that put the boundaries of stretches, pieces and blocks everywhere: a piece
// shorter than a line, a block of one row, more stretches than lines of some trajectories, more
// stretches than the file has bytes.
const StreamLayout kLayouts[] = {{1, 16, 1},         {3, 37, 2},   {7, 64, 3}, {16, 4096, 5},
                                 {2, 1 << 20, 4096}, {300, 16, 2}, {}};

void ExpectStreamedAsLoaded(const std::string& path, const TTabulka& expected, const DerivedParams& params) {
    for (const StreamLayout& layout : kLayouts) {
        SCOPED_TRACE("parts " + std::to_string(layout.parts) + ", piece " +
                     std::to_string(layout.pieceBytes) + ", block " + std::to_string(layout.blockRows));
        const std::optional<TTabulka> streamed = StreamTrajectoryTable(path, params, layout);
        ASSERT_TRUE(streamed.has_value());
        ExpectSameTables(*streamed, expected);
    }
}

// A track file of random trajectories of 1 to 9 points in every shape the reader takes: the
// common plain line, long mantissas, a comma for the mark, blanks between cells, cells after
// the seventh, and lines ended by LF, CR LF and CR.
std::string VariedTrackFile(std::size_t points, bool breakAtEnd) {
    track_fixtures::RandomTrackShape shape;
    shape.longest = 9;
    shape.seed = 11;
    const TTabulka t = track_fixtures::RandomTrack(points, shape);
    std::string text = "index\ttrajectory\tframe\tx\ty\tx\tm0\r\n";
    char line[512];
    for (std::size_t r = 1; r < t.size(); ++r) {
        const TrackRow& row = t[r];
        switch (r % 6) {
        case 0:
        case 1:
        case 2:
            std::snprintf(line, sizeof line, "%.0f\t%.0f\t%.0f\t%.3f\t%.3f\t%.3f\t%.2f", row[col::Index],
                          row[col::Trajectory], row[col::Frame], row[col::XPixel], row[col::YPixel],
                          row[col::XPixel], row[col::M0]);
            break;
        case 3:
            std::snprintf(line, sizeof line, "%.0f\t%.0f\t%.0f\t%.17g\t%.17g\t0\t%.17g\textra\tcells",
                          row[col::Index], row[col::Trajectory], row[col::Frame], row[col::XPixel],
                          row[col::YPixel], row[col::M0]);
            break;
        case 4: {
            std::snprintf(line, sizeof line, "%.0f\t%.0f\t%.0f\t%.4f\t%.4f\t1\t%.1f", row[col::Index],
                          row[col::Trajectory], row[col::Frame], row[col::XPixel], row[col::YPixel],
                          row[col::M0]);
            for (char* c = line; *c; ++c)
                if (*c == '.') *c = ',';
            break;
        }
        default:
            std::snprintf(line, sizeof line, "%.0f  %.0f \t%.0f   %.2f\t%.2f\t2\t %.3f", row[col::Index],
                          row[col::Trajectory], row[col::Frame], row[col::XPixel], row[col::YPixel],
                          row[col::M0]);
        }
        text += line;
        const bool last = r + 1 == t.size();
        if (!last || breakAtEnd) text += r % 5 == 0 ? "\r" : r % 5 == 1 ? "\n" : "\r\n";
    }
    return text;
}

TEST_F(TrajectoryStream, GivesTheTableOfTheLoadedFile) {
    DerivedParams turned;
    turned.scale = 0.37;
    turned.dt = 0.02;
    turned.turnAxes = true;
    turned.offsetX = 12.5;
    turned.offsetY = 700;
    const struct {
        const char* name;
        std::string text;
        DerivedParams params;
    } cases[] = {
        {"varied lines, a break at the end", VariedTrackFile(3000, true), {}},
        {"varied lines, none at the end, turned axes", VariedTrackFile(2999, false), turned},
        // A trajectory of two rows at the end has no third point for its circle; one of two
        // rows before another borrows that one's first point.
        {"two-row trajectories",
         "h\n1\t1\t1\t0\t0\t0\t5\n2\t1\t2\t1\t1\t0\t5\n3\t2\t1\t4\t0\t0\t5\n"
         "4\t2\t2\t5\t2\t0\t5\n5\t3\t7\t9\t9\t0\t5\n6\t4\t1\t3\t3\t0\t5\n7\t4\t3\t3\t1\t0\t5\n",
         {}},
        {"one long trajectory",
         [] {
             std::string s = "h\n";
             for (int i = 1; i <= 400; ++i)
                 s += std::to_string(i) + "\t5\t" + std::to_string(i) + "\t" + std::to_string(i * i % 97) +
                      "\t" + std::to_string(i * 3) + "\t0\t" + std::to_string(i % 13) + "\n";
             return s;
         }(),
         {}},
        // Equal frames within a trajectory give infinities and NaN, and gaps in the numbering
        // give empty trajectory rows with NaN shares.
        {"equal frames, numbers left out",
         "h\n1\t2\t4\t1\t1\t0\t1\n2\t2\t4\t2\t3\t0\t1\n3\t9\t1\t1\t1\t0\t1\n",
         {}},
        {"lines broken by CR alone",
         [] {
             std::string s = "h\r";
             for (int i = 1; i <= 300; ++i)
                 s += std::to_string(i) + "\t" + std::to_string(1 + i / 7) + "\t" + std::to_string(i) + "\t" +
                      std::to_string(i * 7 % 31) + "\t" + std::to_string(i % 11) + "\t0\t1\r";
             return s;
         }(),
         {}},
        {"a header outside ASCII (Windows-1250)",
         "\x8A\xE8\xED\t\xB9\n1\t1\t1\t1\t2\t0\t3\n2\t1\t2\t2\t4\t0\t3\n",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("tracks.txt", c.text);
        ExpectStreamedAsLoaded(path, Expected(path, c.params), c.params);
    }
}

TEST_F(TrajectoryStream, LeavesToTheUsualWayWhatItCannotReadExactly) {
    const std::string good = "h\n1\t1\t1\t0\t0\t0\t5\n2\t1\t2\t1\t1\t0\t5\n";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"only a header", "index\ttrajectory\n"},
        {"an empty file", ""},
        {"a cell that is no number", good + "3\t2\t1\tx\t0\t0\t5\n"},
        {"a trajectory number that is not whole", good + "3\t2.5\t1\t0\t0\t0\t5\n"},
        {"an empty line at the end", good + "\n"},
        {"a NUL byte in the header", std::string("h\0x\n", 4) + good.substr(2)},
        {"a data line outside ASCII", good + "3\t2\t1\t0\xA0\t0\t0\t5\n"},
        {"a trajectory number in two runs", good + "3\t2\t1\t0\t0\t0\t5\n4\t1\t9\t0\t0\t0\t5\n"},
        // One thread would hold it whole and touch all its memory alone.
        {"a trajectory of 70,000 points",
         [] {
             std::string s = "h\n";
             for (int i = 1; i <= 70000; ++i)
                 s += std::to_string(i) + "\t1\t" + std::to_string(i) + "\t1\t2\t0\t3\n";
             return s;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("tracks.txt", c.text);
        for (const StreamLayout& layout : kLayouts)
            EXPECT_FALSE(StreamTrajectoryTable(path, {}, layout).has_value());
    }
    EXPECT_FALSE(StreamTrajectoryTable((dir_ / "missing.txt").string(), {}).has_value());
    EXPECT_FALSE(StreamTrajectoryTable(dir_.string(), {}).has_value()) << "a folder";
}

// A pipe is left alone: opening it would pair with its writer, and closing it again would take
// the only reader away from the writer before the usual way reads the pipe.
TEST_F(TrajectoryStream, NeverOpensAPipe) {
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> opened{false};
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY); // waits for a reader
        opened = true;
        const std::string text = "h\n1\t1\t1\t0\t0\t0\t5\n";
        EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(fd);
    });
    EXPECT_FALSE(StreamTrajectoryTable(fifo, {}).has_value());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(opened.load()) << "the pipe was opened";
    // The usual way reads it, and lets the writer go.
    EXPECT_EQ(LoadTrackFile(fifo, '.').size(), 2u);
    writer.join();
}

} // namespace
} // namespace pathscope
