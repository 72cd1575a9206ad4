// pathscope-batch --figure end to end: the program draws the histogram without a display and
// writes the figure's file whole; bad figure options end the run before anything is written.
#include "pathscope/batch/tests/batch_runner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

using namespace pathscope::batch::testing;

// No display, and a platform that would need one: the program must choose its own.
const std::string kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb";

// Joins the name to a fixed prefix in the system's temporary folder. The prefix sticks to the
// first part of the name, so "none/h.png" points into a folder pathscope_batch_figure_none that
// these tests do not make. The paths are the same in every run, hence the removals around the runs
// below.
std::string TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("pathscope_batch_figure_" + name);
}

// Width and height from a PNG's header chunk (big-endian, bytes 16 to 23).
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
    // The length is tested first, as the height's last byte is at 23. Byte 0 of the signature is
    // skipped and the three letters after it are compared. Anything else gives {0, 0}, which no
    // case below expects, so a broken file shows up as a wrong size.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        // Without the cast, a byte above 0x7F would be sign-extended where char is signed and fill
        // the upper bits of v. A width of 1172 is stored as 00 00 04 94: after three bytes v is 4,
        // and the last step gives 4 * 256 + 148 = 1172.
        for (std::size_t i = 0; i < 4; ++i)
            v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {word(16), word(20)};
}

TEST(BatchFigure, EachTypeByItsSuffix) {
    struct Case {
        const char* name;
        const char* file;
        const char* options; // the picture and the size
        std::function<void(const std::string& bytes)> check;
    };
    const Case cases[] = {
        {"png at four times the picture on screen", "h.png", "--histogram 5 3",
         [](const std::string& b) {
             // A quarter of this is 293 by 289, the picture on screen; if that picture changes its
             // size, these numbers must follow.
             EXPECT_EQ(PngSize(b), (std::pair<std::uint32_t, std::uint32_t>{1172, 1156}));
         }},
        {"png at the asked size", "h.PNG", "--histogram 5 3 --figure-size 640x480",
         [](const std::string& b) {
             // The upper-case suffix must select the same type as .png.
             EXPECT_EQ(PngSize(b), (std::pair<std::uint32_t, std::uint32_t>{640, 480}));
         }},
        {"svg with its captions as text", "h.svg", "--histogram 5 3",
         [](const std::string& b) {
             EXPECT_NE(b.find("<svg"), std::string::npos);
             // The width when no --figure-size is given. The next svg case asks for 80,5 and must
             // find 80.5: a decimal comma is read, a point is written.
             EXPECT_NE(b.find("width=\"120mm\""), std::string::npos);
             // The quantity with its unit, micrometres for a position.
             EXPECT_NE(b.find(">x (\xC2\xB5m)</text>"), std::string::npos);
             EXPECT_NE(b.find(">Count</text>"), std::string::npos);
         }},
        {"svg at the asked millimetres", "h.svg", "--histogram 5 3 --figure-size 80,5x60",
         [](const std::string& b) { EXPECT_NE(b.find("width=\"80.5mm\""), std::string::npos); }},
        {"pdf", "h.pdf", "--histogram 5 3 --figure-size 90x90",
         [](const std::string& b) { EXPECT_EQ(b.substr(0, 4), "%PDF"); }},
        {"correlation png at four times Image3", "c.png", "--correlation 8 9",
         [](const std::string& b) {
             EXPECT_EQ(PngSize(b), (std::pair<std::uint32_t, std::uint32_t>{1024, 1024}));
         }},
        {"correlation svg: the shading one image, the quantities as text", "c.svg", "--correlation 5 6",
         [](const std::string& b) {
             const std::size_t image = b.find("<image");
             EXPECT_NE(image, std::string::npos);
             // Starting at image + 1 steps past the first match. Without a first match npos + 1
             // would wrap to 0 and this check would pass, so it needs the one above.
             EXPECT_EQ(b.find("<image", image + 1), std::string::npos);
             EXPECT_NE(b.find(">x (\xC2\xB5m)</text>"), std::string::npos);
             EXPECT_NE(b.find(">y (\xC2\xB5m)</text>"), std::string::npos);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = TempPath(c.file);
        // Two cases share h.svg, and a failed assertion leaves the test before the removal at the
        // end of the loop, so a leftover could pass for a new figure.
        std::filesystem::remove(path);
        const BatchRun r = RunBatch(
            std::string(c.options) + " --figure " + path + " " + kFixtures + "four.txt", {}, kNoDisplay);
        // Fatal, unlike the checks after it: without a successful run there is no new figure for
        // c.check to read.
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, "") << "the figure replaces any table";
        c.check(Slurp(path));
        std::filesystem::remove(path);
    }
}

TEST(BatchFigure, BadFigureOptionsEndTheRunAndWriteNothing) {
    struct Case {
        const char* name;
        std::string args;
        int status;
        std::string message;
    };
    // Starts with a space so that it can be appended to an argument string.
    const std::string track = " " + kFixtures + "four.txt";
    const std::string jpg = TempPath("h.jpg"), png = TempPath("h.png");
    const Case cases[] = {
        {"unknown suffix: one line", "--histogram 5 3 --figure " + jpg + track, 2,
         "pathscope-batch: --figure: '" + jpg +
             "' is no figure type: the file must end in .png, .svg or .pdf\n"},
        {"pixels must be whole", "--histogram 5 3 --figure " + png + " --figure-size 640.5x480" + track, 2,
         "pathscope-batch: --figure-size: '640.5x480' is not WxH in whole pixels from 1 to 20000\n"
         "Try 'pathscope-batch --help'.\n"},
        {"size before the figure is read with its type",
         "--figure-size 3000x10 --histogram 5 3 --figure " + png + track, 0, ""},
        {"a figure needs a picture", "--figure " + png + track, 2,
         "pathscope-batch: --figure goes with --histogram or --correlation\nTry 'pathscope-batch "
         "--help'.\n"},
        {"one picture to a figure", "--histogram 5 3 --correlation 5 6 --figure " + png + track, 2,
         "pathscope-batch: --figure draws --histogram or --correlation, not both\nTry 'pathscope-batch "
         "--help'.\n"},
        {"a correlation needs a figure", "--correlation 5 6" + track, 2,
         "pathscope-batch: --correlation goes with --figure\nTry 'pathscope-batch --help'.\n"},
        {"quantities only", "--correlation 5 40 --figure " + png + track, 2,
         "pathscope-batch: --correlation: column 40 is not one of 5 to 33\nTry 'pathscope-batch --help'.\n"},
        {"a size needs a figure", "--figure-size 5x5 --histogram 5 3" + track, 2,
         "pathscope-batch: --figure-size goes with --figure\nTry 'pathscope-batch --help'.\n"},
        {"the figure names its file", "-o out.txt --histogram 5 3 --figure " + png + track, 2,
         "pathscope-batch: --figure names the file it writes; -o goes with the tables\n"
         "Try 'pathscope-batch --help'.\n"},
        {"no such folder", "--histogram 5 3 --figure " + TempPath("none/h.png") + track, 1,
         "pathscope-batch: Cannot create file \"" + TempPath("none/h.png") +
             "\". No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(png);
        const BatchRun r = RunBatch(c.args, {}, kNoDisplay);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.err, c.message);
        EXPECT_FALSE(std::filesystem::exists(jpg));
        // One comparison serves both kinds of case: the run with status 0 must leave the png, the
        // refused ones must not. It relies on the removal before each run, or the successful
        // case's figure would fail the cases after it.
        EXPECT_EQ(std::filesystem::exists(png), c.status == 0);
    }
    std::filesystem::remove(png);
}

// The points of four.txt have an m0 of 10 or more, so --max-m0 5 passes none. That is a warning
// and not a failure: the status stays 0 and the figure is still written.
TEST(BatchFigure, AnEmptySelectionIsDrawnAndTold) {
    for (const char* picture : {"--histogram 5 3", "--correlation 5 6"}) {
        SCOPED_TRACE(picture);
        const std::string path = TempPath("empty.png");
        std::filesystem::remove(path);
        const BatchRun r =
            RunBatch(std::string(picture) + " --max-m0 5 --figure " + path + " " + kFixtures + "four.txt", {},
                     kNoDisplay);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "pathscope-batch: warning: the selection is empty: no row passes it\n");
        EXPECT_NE(PngSize(Slurp(path)).first, 0u);
        std::filesystem::remove(path);
    }
}

TEST(BatchFigure, AFailedFigureKeepsTheEarlierFile) {
    const std::string path = TempPath("keep.svg");
    // Fatal, since without a first figure there would be nothing to keep.
    ASSERT_EQ(
        RunBatch("--histogram 5 3 --figure " + path + " " + kFixtures + "four.txt", {}, kNoDisplay).status,
        0);
    const std::string before = Slurp(path);
    const BatchRun r =
        RunBatch("--histogram 5 3 --figure " + path + " " + kFixtures + "bad_cell.txt", {}, kNoDisplay);
    // Shows that the second run did fail; unchanged bytes alone would not tell that.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Slurp(path), before);
    std::filesystem::remove(path);
}

} // namespace
