// pathscope-batch guarding what it was given: no output replaces an input, names in messages
// cannot drive the terminal, odd command lines are refused or read as written, the export
// folder is made, and runs that go on with a doubtful request say so on standard error.
#include "pathscope/batch/tests/batch_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace pathscope::batch::testing;

// Ends the refusals that point to the help. It begins with the line break because it follows the
// message directly. Status 2 does not imply it: the unknown figure suffix below is refused in a
// single line.
const std::string kTry = "\nTry 'pathscope-batch --help'.\n";

// Each case starts from a fresh folder, takes its contents as they are, runs the program there and
// compares. The refused cases cover names given outright as well as names the program builds
// itself: --big-particles 5 249.6 leads to BigParticles_250_length_5.TXT, with 249.6 rounded to
// 250.
TEST(BatchGuard, NoOutputReplacesAnInput) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string refusal; // empty: the run goes and only `kept` must stay as they were
        // Read only when `refusal` is empty. Such a run does write its output, so the folder as a
        // whole may change and only these names are compared.
        std::vector<std::string> kept = {};
    };
    const Case cases[] = {
        {"the same name",
         {"-o", "in.txt", "in.txt"},
         "the output \"in.txt\" (-o) would replace the input \"in.txt\""},
        {"through a link",
         {"-o", "link.txt", "in.txt"},
         "the output \"link.txt\" (-o) would replace the input \"in.txt\""},
        {"an appended file",
         {"-o", "other.txt", "in.txt", "other.txt"},
         "the output \"other.txt\" (-o) would replace the input \"other.txt\""},
        {"the streamed trajectory table",
         {"--trajectories", "-o", "in.txt", "in.txt"},
         "the output \"in.txt\" (-o) would replace the input \"in.txt\""},
        {"an export in --outdir",
         {"--export-selection", "5", "--outdir", "sx", "sx/Tracks5.TXT"},
         "the output \"sx/Tracks5.TXT\" (--export-selection) would replace the input \"sx/Tracks5.TXT\""},
        {"the header of a smoothed trajectory export",
         {"--export-selection", "5", "--trajectories", "--smooth", "3", "1", "Tracks5TS_HEAD.TXT"},
         "the output \"Tracks5TS_HEAD.TXT\" (--export-selection) would replace the input "
         "\"Tracks5TS_HEAD.TXT\""},
        {"the big particles",
         {"--big-particles", "5", "249.6", "BigParticles_250_length_5.TXT"},
         "the output \"BigParticles_250_length_5.TXT\" (--big-particles) would replace the input "
         "\"BigParticles_250_length_5.TXT\""},
        {"the figure",
         {"--histogram", "5", "3", "--figure", "h.png", "h.png"},
         "the output \"h.png\" (--figure) would replace the input \"h.png\""},
        {"the mask file",
         {"--masks", "m.bit", "-o", "m.bit", "in.txt"},
         "the output \"m.bit\" (-o) would replace the input \"m.bit\""},
        {"the language table the summary reads",
         {"--summary", "5", "3", "1", "-o", "Jazyk.xls", "in.txt"},
         "the output \"Jazyk.xls\" (-o) would replace the input \"Jazyk.xls\""},
        {"another file of the same bytes", {"-o", "other.txt", "in.txt"}, "", {"in.txt", "link.txt"}},
        {"a language table that is not read", {"-o", "Jazyk.xls", "in.txt"}, "", {"in.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch("guard");
        // All the files get the same bytes, so equal contents cannot be what marks an output as an
        // input. The case that writes other.txt from in.txt depends on this: it must go through
        // although the two files are alike.
        for (const char* name : {"in.txt", "other.txt", "sx/Tracks5.TXT", "Tracks5TS_HEAD.TXT",
                                 "BigParticles_250_length_5.TXT", "h.png", "m.bit", "Jazyk.xls"})
            scratch.Copy("exports.txt", name);
        // The target is relative to the folder that holds the link, so it resolves inside the
        // scratch folder.
        std::filesystem::create_symlink("in.txt", scratch.In("link.txt"));
        const auto before = scratch.Contents();
        const BatchRun r = RunBatch(ShellWords(c.args), scratch.Dir());
        EXPECT_EQ(r.out, "");
        // The two runs that go show the limits of the guard: a different file with equal contents
        // may be replaced, and Jazyk.xls counts as an input only when --summary reads it.
        if (c.refusal.empty()) {
            EXPECT_EQ(r.status, 0) << r.err;
            const auto after = scratch.Contents();
            for (const std::string& name : c.kept)
                EXPECT_EQ(after.at(name), before.at(name)) << name;
        } else {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, "pathscope-batch: " + c.refusal + "\n");
            // Comparing names and bytes together catches a changed input, an added output and a
            // forgotten temporary alike.
            EXPECT_EQ(scratch.Contents(), before) << "nothing written";
        }
    }
}

TEST(BatchGuard, NamesInMessagesAreShownEscaped) {
    // Three folders of 100 letters: 313 characters, of which the first 53 and the last 107 stay.
    const std::string deep =
        std::string(100, 'd') + "/" + std::string(100, 'e') + "/" + std::string(100, 'f') + "/tracks.txt";
    // The shown name has 53 + 3 + 107 = 163 characters. The last 107 are 96 of the f's and
    // "/tracks.txt", so the file's own name survives the cut.
    const std::string deepShown = deep.substr(0, 53) + "..." + deep.substr(deep.size() - 107);
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // In the arguments \x1b and \x07 are single control bytes; in the messages the doubled
    // backslash stands for the visible text \x1b. A hex escape in C++ takes every hex digit that
    // follows, so the character after it must not be one: "\x1bx2" and "n\x1bo" work, "\x1bc"
    // would be read as one escape.
    const Case cases[] = {
        {"-o",
         {"-o", "x\x1b[31m/out.txt", "four.txt"},
         1,
         "Cannot create file \"x\\x1b[31m/out.txt\". No such file or directory\n"},
        {"an input",
         {"no\x1b]0;title\x07.txt"},
         1,
         "Cannot open file \"no\\x1b]0;title\\x07.txt\". No such file or directory\n"},
        {"the file of a bad cell",
         {"bad\x1b[2J.txt"},
         1,
         "bad\\x1b[2J.txt, line 3: '1O' is not a valid floating point value\n"},
        {"--figure",
         {"--histogram", "5", "3", "--figure", "a\x1b[2J.jpg", "four.txt"},
         2,
         "--figure: 'a\\x1b[2J.jpg' is no figure type: the file must end in .png, .svg or .pdf\n"},
        {"--figure-size",
         {"--histogram", "5", "3", "--figure", "a.png", "--figure-size", "1\x1bx2", "four.txt"},
         2,
         "--figure-size: '1\\x1bx2' is not WxH in whole pixels from 1 to 20000" + kTry},
        {"--outdir",
         {"--export-selection", "5", "--outdir", "n\x1bo/deeper", "four.txt"},
         1,
         "Cannot create files in \"n\\x1bo/deeper\". No such file or directory\n"},
        {"a long input", {deep}, 1, "Cannot open file \"" + deepShown + "\". No such file or directory\n"},
    };
    // One folder serves all the cases, since each of them ends in an error and none should leave a
    // file for the next.
    const ScratchFolder scratch("escaped");
    scratch.Copy("four.txt", "four.txt");
    // Puts the control byte in the name of a file that can be opened, so that the message comes
    // from reading the cell and not from opening the file.
    scratch.Copy("bad_cell.txt", "bad\x1b[2J.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun r = RunBatch(ShellWords(c.args), scratch.Dir());
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, "pathscope-batch: " + c.message);
    }
}

TEST(BatchGuard, OddCommandLinesAreRefusedOrReadAsWritten) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string err;
        // Null means that the folder must hold no new file. Otherwise it is the exact name
        // expected, which may look like an option: -o takes the next word as it is, even --help.
        const char* writes = nullptr; // the file that gets the table, if any
    };
    const Case cases[] = {
        {"an empty output name is no standard output",
         {"-o", "", "four.txt"},
         2,
         "-o needs a file name" + kTry},
        {"an empty folder name",
         {"--export-selection", "5", "--outdir", "", "four.txt"},
         2,
         "--outdir needs a folder" + kTry},
        {"--help as a value is a name", {"-o", "--help", "four.txt"}, 0, "", "--help"},
        {"a second -o", {"-o", "a.txt", "-o", "b.txt", "four.txt"}, 2, "-o may be given only once" + kTry},
        {"a second value of another option",
         {"--scale", "2", "four.txt", "--scale", "3"},
         2,
         "--scale may be given only once" + kTry},
        {"-- ends the options", {"-o", "out.txt", "--", "-four.txt"}, 0, "", "out.txt"},
        {"--help after -- is a file",
         {"--", "--help"},
         1,
         "Cannot open file \"--help\". No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch("odd");
        scratch.Copy("four.txt", "four.txt");
        // Present in every case, not just the one that reads it, so the folder starts with two
        // files each time.
        scratch.Copy("four.txt", "-four.txt");
        const BatchRun r = RunBatch(ShellWords(c.args), scratch.Dir());
        EXPECT_EQ(r.status, c.status);
        // The prefix belongs to a message; a successful run must leave standard error quite empty.
        EXPECT_EQ(r.err, c.status == 0 ? "" : "pathscope-batch: " + c.err);
        EXPECT_EQ(r.out, "");
        const auto files = scratch.Contents();
        // Two inputs, and a third file only if the case writes one. The count also catches a table
        // written under an unexpected name.
        EXPECT_EQ(files.size(), c.writes ? 3u : 2u);
        if (c.writes) {
            // The first six characters of the table's heading. If the file is missing, at() throws
            // and the test fails.
            EXPECT_EQ(files.at(c.writes).substr(0, 6), "index\t");
        }
    }
}

TEST(BatchGuard, TheExportFolderIsMadeButNotItsParents) {
    struct Case {
        const char* outdir;
        int status;
        std::string err;
        // Compared in order, so the names must be listed as Contents gives them, folders with a
        // slash at the end. For "out/deeper" the list holds no "out/" either: the missing parent
        // is not made on the way.
        std::vector<std::string> files; // in the scratch folder afterwards
    };
    const Case cases[] = {
        {"out", 0, "", {"exports.txt", "out/", "out/Tracks5.TXT", "out/Tracks5_HEAD.TXT"}},
        {"out/", 0, "", {"exports.txt", "out/", "out/Tracks5.TXT", "out/Tracks5_HEAD.TXT"}},
        {"out/deeper",
         1,
         "pathscope-batch: Cannot create files in \"out/deeper\". No such file or directory\n",
         {"exports.txt"}},
        {"exports.txt",
         1,
         "pathscope-batch: Cannot create files in \"exports.txt\". Not a directory\n",
         {"exports.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outdir);
        const ScratchFolder scratch("outdir");
        scratch.Copy("exports.txt", "exports.txt");
        const BatchRun r = RunBatch(
            ShellWords({"--export-selection", "5", "--outdir", c.outdir, "exports.txt"}), scratch.Dir());
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        std::vector<std::string> names;
        for (const auto& [name, bytes] : scratch.Contents())
            names.push_back(name);
        EXPECT_EQ(names, c.files);
    }
}

TEST(BatchGuard, DoubtfulRunsGoOnAndSaySo) {
    const std::string empty = "pathscope-batch: warning: the selection is empty: no row passes it\n";
    // Follows the file's name, hence the comma at the start. Trajectory 2 comes back in
    // returning.txt as well, yet a single warning is expected, for the first return.
    const std::string returning = ", line 5: trajectory 1 comes back after another; all its points are taken "
                                  "as one trajectory\n";
    struct Case {
        const char* name;
        std::string args;
        std::string err;
        // Heading included, so an empty selection still gives 1 and the whole of four.txt gives 5.
        // Appending returning.txt gives 1 + 4 + 6 = 11, while its trajectory table has 1 + 3 = 4.
        // It is 0 where the results go to files. The export asks for length 7, above the longest
        // trajectory of 6, so it finds nothing although --min-length 1 lets all three through.
        std::size_t outLines; // of the table on standard output
    };
    // four.txt: four points of one point each, m0 10 to 40; exports.txt: trajectories of 6, 3
    // and 5 points; returning.txt: trajectories 1, 2, 1, 3, 2.
    const Case cases[] = {
        {"selected rows", "--selected --max-m0 5 four.txt", empty, 1},
        {"a histogram", "--histogram 5 3 --max-m0 5 four.txt", empty, 4},
        {"a summary", "--summary 5 3 1 --range 5 8 9 four.txt", empty, 8},
        {"an export, with its own minimum length", "--export-selection 7 --min-length 1 exports.txt", empty,
         0},
        {"the whole table is no selection", "--max-m0 5 four.txt", "", 5},
        {"big particles take every row", "--big-particles 1 1 --max-m0 5 four.txt", "", 0},
        {"a selection with rows", "--selected --max-m0 20 four.txt", "", 3},
        {"a trajectory number that comes back", "returning.txt",
         "pathscope-batch: warning: returning.txt" + returning, 7},
        {"the same, read for the trajectory table", "--trajectories returning.txt",
         "pathscope-batch: warning: returning.txt" + returning, 4},
        {"in an appended file, with the file's own line and number", "four.txt ./returning.txt",
         "pathscope-batch: warning: ./returning.txt" + returning, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, because the export and big particle options write files into
        // the folder they run in.
        const ScratchFolder scratch("warned");
        for (const char* name : {"four.txt", "exports.txt", "returning.txt"})
            scratch.Copy(name, name);
        const BatchRun r = RunBatch(c.args, scratch.Dir());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, c.err);
        // Counts line ends, so a last line without one would be missed. The cast avoids comparing
        // the signed result of std::count with an unsigned number.
        EXPECT_EQ(static_cast<std::size_t>(std::count(r.out.begin(), r.out.end(), '\n')), c.outLines);
    }
}

} // namespace
