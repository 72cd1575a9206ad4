// The command line of pathscope-batch, parsed in-process: what each option sets, and the
// first fault of a bad command line.
#include "pathscope/batch/batch_options.h"
#include "pathscope/batch/batch_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace pathscope::batch {
namespace {

// Checks how the words of a command line become options, an error text, or a request for help or
// the version. The tests call ParseBatchArguments in-process, so no program is started and no
// track file is needed. Most of them write a command line as one string, which Words cuts at white
// space, and walk a table of cases in a loop. Valid lines are judged by the fields they set and
// refused ones by the exact error text. The last test passes parsed options on to
// OnlyTrajectoryTable, which decides whether one file's trajectory table can be computed while
// reading.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    // Extraction with >> skips any run of white space and knows no quoting, so "a  b" gives two
    // words and an empty word can never come out. A case that needs an empty value has to build
    // its vector itself.
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

TEST(ParseBatchArguments, EachOptionSetsItsValues) {
    struct Case {
        const char* args;
        // Receives the parsed options and joins its conditions with &&, so a failure shows which
        // command line broke but not which field.
        std::function<bool(const BatchOptions&)> holds;
    };
    const Case cases[] = {
        {"f.txt", [](const BatchOptions& o) { return o.files == std::vector<std::string>{"f.txt"}; }},
        {"--scale 2,5 --dt 0.5 a b",
         [](const BatchOptions& o) {
             // "2,5" must read as 2.5, so a decimal comma counts as a point. Both expected numbers
             // are exact in binary, which makes == fair here. The two words left after the
             // options' values are the track files.
             return o.derived.scale == 2.5 && o.derived.dt == 0.5 && o.files.size() == 2;
         }},
        {"--turn 10 -3 f",
         [](const BatchOptions& o) {
             // --turn takes the next two words as its values, so "-3" is the Y offset and not an
             // unknown option.
             return o.derived.turnAxes && o.derived.offsetX == 10 && o.derived.offsetY == -3;
         }},
        {"--shape 2 0,5 f",
         [](const BatchOptions& o) { return o.shape && o.shape->radius == 2 && o.shape->side == 0.5; }},
        {"--trajectories -o out.txt f",
         [](const BatchOptions& o) { return o.trajectories && o.outputPath == "out.txt"; }},
        {"--min-length 7 --max-m0 1E6 f",
         [](const BatchOptions& o) { return *o.selection.minLength == 7 && *o.selection.maxM0 == 1e6; }},
        {"--frames 3 9 f",
         [](const BatchOptions& o) { return *o.selection.framesLow == 3 && *o.selection.framesHigh == 9; }},
        {"--range 10 -1 1 --invert f",
         [](const BatchOptions& o) {
             return *o.selection.rangeColumn == 10 && o.selection.rangeLow == -1 &&
                    o.selection.rangeHigh == 1 && o.selection.invert;
         }},
        {"--selected --histogram 33 40 f",
         [](const BatchOptions& o) {
             return o.selectedOnly && o.histogram->column == 33 && o.histogram->bins == 40;
         }},
        {"--masks m.bit --mask 15 --mask-out f",
         [](const BatchOptions& o) {
             // 15 is the highest mask number accepted; the table of faults below has 16 refused.
             return o.masksPath == "m.bit" && *o.selection.mask == 15 && o.selection.maskOutside;
         }},
        {"--mask 0 f",
         [](const BatchOptions& o) { return *o.selection.mask == 0 && !o.selection.maskOutside; }},
        {"--smooth 5 3 --radii 1,5E-6 145.65 200 --radial 0 5500 f",
         [](const BatchOptions& o) {
             // 1.5E-6 and 145.65 have no exact binary form, so these comparisons hold only if the
             // parser rounds to the same double as the compiler does for the literal.
             return o.smooth->WindowLength == 5 && o.smooth->Passes == 3 && o.radii->viscosity == 1.5E-6 &&
                    o.radii->heliumDensity == 145.65 && o.radii->particleDensity == 200 &&
                    o.radial->x0 == 0 && o.radial->y0 == 5500;
         }},
        {"--summary 5 20 3 f",
         [](const BatchOptions& o) {
             // The values are column, number of bins and split bin, in that order. Bins count from
             // 0, so 3 names the fourth of the 20.
             return o.summary->column == 5 && o.summary->bins == 20 && o.summary->splitBin == 3;
         }},
        {"--figure-size 800x600 --histogram 5 3 --figure a.PNG f",
         [](const BatchOptions& o) {
             // The size comes before --figure on this command line and must still end up in the
             // figure, so the order of the two options may not matter. The upper-case ending .PNG
             // also has to give the PNG format.
             return o.figure->path == "a.PNG" && o.figure->format == FigureFormat::Png &&
                    o.figure->size->width == 800 && o.figure->size->height == 600;
         }},
        {"--histogram 5 3 --figure b.pdf f",
         [](const BatchOptions& o) { return o.figure->format == FigureFormat::Pdf && !o.figure->size; }},
        {"--correlation 8 33 --figure c.svg f",
         [](const BatchOptions& o) {
             // A figure is accepted here without a histogram, because --correlation gives it
             // something to draw. Column 33 is the last one allowed.
             return o.correlation->columnX == 8 && o.correlation->columnY == 33 && !o.histogram;
         }},
        {"--msd-fit 2 9 --lagrangian 100000 f",
         [](const BatchOptions& o) {
             // --msd-fit stands before the --lagrangian that bounds its lags, so the check of 9
             // against the largest lag cannot be made until both options are known. 100000 is
             // itself still allowed as the largest lag.
             return *o.lagrangian == 100000 && o.msdFit->firstLag == 2 && o.msdFit->lastLag == 9;
         }},
        {"--velocity-pdf 1000000 0,5 f",
         [](const BatchOptions& o) {
             // The upper bound on the number of bins is inclusive: exactly 1,000,000 passes.
             return o.velocityPdf->bins == 1000000 && o.velocityPdf->halfWidth == 0.5;
         }},
        // A word that follows an option as its value is that value, whatever it looks like.
        {"-o --help f", [](const BatchOptions& o) { return o.outputPath == "--help"; }},
        {"--masks --version f", [](const BatchOptions& o) { return o.masksPath == "--version"; }},
        // After "--" every word is a track file.
        {"a -- -x --help --version -o",
         [](const BatchOptions& o) {
             // The "--" itself is not kept as a file. Without it the final "-o" would be refused
             // for lacking a file name, and "--help" would ask for the help.
             return o.files == std::vector<std::string>{"a", "-x", "--help", "--version", "-o"};
         }},
        // A switch given twice says the same thing twice.
        {"--selected --selected f", [](const BatchOptions& o) { return o.selectedOnly; }},
        {"--smooth 3 10000 f", [](const BatchOptions& o) { return o.smooth->Passes == 10000; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ParseResult r = ParseBatchArguments(Words(c.args));
        // Must be an ASSERT, since the check below dereferences the options. It leaves the whole
        // test at the first command line refused, so later cases then go unchecked, whereas a
        // failed EXPECT lets the loop go on.
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_TRUE(c.holds(*r.options));
    }
}

// Error texts are compared whole, so rewording a message in the parser means changing it here too.
// Several cases hold more than one suspicious word, and the expected text settles which of them is
// reported.
TEST(ParseBatchArguments, TheFirstFaultIsNamed) {
    struct Case {
        const char* args;
        const char* error;
    };
    // In "--turn 1 f" the file name is taken as the second value and refused as a number, while
    // "--turn 1" runs out of words and gets the "needs two values" text. 1e400 is beyond the range
    // of a double, and 1e-320 fits only as a subnormal. In the inputs \x1b is one escape byte; the
    // expected \\x1b is four printable characters, so a message never sends a control byte to the
    // terminal.
    const Case cases[] = {
        {"--turn 1 f", "'f' is not a valid floating point value (--turn)"},
        {"--turn 1", "--turn needs two values"},
        {"f -o", "-o needs a file name"},
        {"--summary 5 20 -1 f", "--summary: the split bin must be 0 or more"},
        {"--summary 5 0 1 f", "--summary: the number of bins must be a whole number from 1 to 1,000,000"},
        {"--histogram 5 1000000000 f",
         "--histogram: the number of bins must be a whole number from 1 to 1,000,000"},
        // A scale or frame interval of 0 would fill the tables with infinities and NaN.
        {"--scale 0 f", "--scale: the scale must not be 0"},
        {"--dt -0,0 f", "--dt: the time between frames must not be 0"},
        {"--dt 1e-320 f", "--dt: 1e-320 is too close to 0 to compute with"},
        {"--scale 1e400 f", "'1e400' is not a valid floating point value (--scale)"},
        {"--scale \x1b[2J f", "'\\x1b[2J' is not a valid floating point value (--scale)"},
        {"-\x1b[2J f", "unknown option -\\x1b[2J"},
        {"--histogram 34 5 f", "--histogram: column 34 is not one of 5 to 33"},
        {"--histogram 5 5 --summary 5 5 1 f", "--histogram and --summary cannot be written together"},
        {"--mask 16 f", "--mask: mask 16 is not one of 0 to 15"},
        {"--mask -1 f", "--mask: mask -1 is not one of 0 to 15"},
        {"--mask x f", "'x' is not a valid integer value (--mask)"},
        {"--mask-out f", "--mask-out goes with --mask"},
        {"f --masks", "--masks needs a file name"},
        {"--smooth 3 f", "'f' is not a valid integer value (--smooth)"},
        {"--smooth -1 1 f", "--smooth: The window length must be an odd number of at least 1."},
        {"--radii 1 2 x f", "'x' is not a valid floating point value (--radii)"},
        {"--radial 0 f", "'f' is not a valid floating point value (--radial)"},
        {"-x f", "unknown option -x"},
        {"--smooth 3 10001 f", "--smooth: The number of passes must be at most 10,000."},
        {"--smooth 3 2147483647 f", "--smooth: The number of passes must be at most 10,000."},
        // An option's values given a second time would silently win over the first.
        {"-o a.txt -o b.txt f", "-o may be given only once"},
        {"--smooth 3 1 f --smooth 5 1", "--smooth may be given only once"},
        {"--turn 1 --help f", "'--help' is not a valid floating point value (--turn)"},
        {"--histogram 5 3 --figure \x1b[2J.jpg f",
         "--figure: '\\x1b[2J.jpg' is no figure type: the file must end in .png, .svg or .pdf"},
        {"--histogram 5 3 --figure a.png --figure-size 1\x1bx2 f",
         "--figure-size: '1\\x1bx2' is not WxH in whole pixels from 1 to 20000"},
        {"--lagrangian 100001 f", "--lagrangian: the largest lag must be a whole number from 1 to 100,000"},
        {"--lagrangian 1e3 f", "'1e3' is not a valid integer value (--lagrangian)"},
        {"--msd-fit 1 x --lagrangian 5 f", "'x' is not a valid integer value (--msd-fit)"},
        {"--lagrangian 5 --msd-fit 5 5 f",
         "--msd-fit: the lags of the fit must be whole numbers K1 < K2 from 1 to the largest lag, 5"},
        {"--msd-fit 0 3 --lagrangian 5 f",
         "--msd-fit: the lags of the fit must be whole numbers K1 < K2 from 1 to the largest lag, 5"},
        {"--lagrangian 5 --msd-fit 1 6 f",
         "--msd-fit: the lags of the fit must be whole numbers K1 < K2 from 1 to the largest lag, 5"},
        {"--velocity-pdf 0 6 f",
         "--velocity-pdf: the number of bins of the velocity PDF must be a whole number from 1 to 1,000,000"},
        {"--velocity-pdf 10 -1 f", "--velocity-pdf: the half-width of the velocity PDF must be a finite "
                                   "number of standard deviations above "
                                   "0"},
        {"--velocity-pdf 10 inf f", "'inf' is not a valid floating point value (--velocity-pdf)"},
        {"--lagrangian 5 --summary 5 5 1 f",
         "only one of --histogram, --summary, --lagrangian and --velocity-pdf can be written"},
        {"--velocity-pdf 5 5 --lagrangian 5 f",
         "only one of --histogram, --summary, --lagrangian and --velocity-pdf can be written"},
        {"--lagrangian 5 --big-particles 5 1 f", "--export-selection and --big-particles write files of "
                                                 "their own; they cannot go with --lagrangian or "
                                                 "--velocity-pdf"},
        {"--lagrangian 5 --figure l.png f", "--figure goes with --histogram or --correlation"},
        {"--", "no track file given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ParseResult r = ParseBatchArguments(Words(c.args));
        // An EXPECT is enough here: nothing below dereferences the options, so one wrongly
        // accepted command line does not hide the results of the others.
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.error, c.error);
    }
}

// An empty file name, folder or size is no value: it would mean standard output or the
// working folder without a word.
TEST(ParseBatchArguments, AnEmptyValueIsMissing) {
    const struct {
        // Given as a list of words because Words cannot produce the empty one that each case is
        // about.
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"-o", "", "f"}, "-o needs a file name"},
        {{"--masks", "", "f"}, "--masks needs a file name"},
        {{"--export-selection", "5", "--outdir", "", "f"}, "--outdir needs a folder"},
        {{"--histogram", "5", "3", "--figure", "", "f"}, "--figure needs a file name"},
        {{"--histogram", "5", "3", "--figure", "h.png", "--figure-size", "", "f"},
         "--figure-size needs a value"},
    };
    for (const auto& c : cases) {
        // The expected message labels the case: it differs from case to case, and a vector of
        // words cannot be streamed into the trace.
        SCOPED_TRACE(c.error);
        const ParseResult r = ParseBatchArguments(c.args);
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(ParseBatchArguments, HelpWinsAndListsEveryOfferedOption) {
    const struct {
        const char* args;
        // Both flags are false where "--help" is not a request: as the value of -o, as a value of
        // --turn, or as a file after "--". In "--scale x --help" the bad number comes first, yet
        // the help must still be given.
        bool help, version;
    } asked[] = {
        {"--scale x --help", true, false},   {"--scale x --version", false, true},
        {"-h --version", true, false},       {"-o --help f", false, false}, // the output file's name
        {"--turn 1 --help f", false, false}, // a value of --turn, refused as a number
        {"f -- --help", false, false},       // a track file
    };
    for (const auto& a : asked) {
        SCOPED_TRACE(a.args);
        const ParseResult r = ParseBatchArguments(Words(a.args));
        // Whether the options parsed is left unchecked, because the cases differ in it: "-o --help
        // f" is a valid command line, while "--turn 1 --help f" is an error.
        EXPECT_EQ(r.help, a.help);
        EXPECT_EQ(r.version, a.version);
    }
    // Each name is searched for with two spaces before it and one after. This keeps "--mask" from
    // being found in "--masks", "--figure" in "--figure-size", and "--" in the start of any long
    // option.
    for (const char* name :
         {"--scale",      "--dt",          "--turn",        "--shape",  "--trajectories", "-o",
          "--min-length", "--max-m0",      "--frames",      "--range",  "--masks",        "--mask",
          "--selected",   "--histogram",   "--summary",     "--smooth", "--radii",        "--radial",
          "--figure",     "--figure-size", "--correlation", "--",       "--help",         "--version",
          "--lagrangian", "--msd-fit",     "--velocity-pdf"})
        EXPECT_NE(BatchUsage().find(std::string("  ") + name + " "), std::string::npos) << name;
}

// Only a run that asks for nothing but the trajectory table of one file may compute it while
// reading: any option that reads point rows, selects, draws or exports keeps the session's way.
TEST(OnlyTrajectoryTable, NothingButTheTableOfOneFile) {
    // Scale, frame interval, turned axes and an output file leave the answer true, since they do
    // not call for point rows. The options alone decide, not their effect: "--min-length 1" gives
    // false although a trajectory of one point would pass it. The end-to-end tests use that option
    // to force the session's way and compare both outputs.
    const struct {
        const char* args;
        bool only;
    } cases[] = {
        {"--trajectories f", true},
        {"--trajectories -o out.txt --scale 2 --dt 0,5 --turn 1 2 f", true},
        {"f", false},
        {"--trajectories a b", false},
        {"--trajectories --min-length 1 f", false},
        {"--trajectories --selected f", false},
        {"--trajectories --histogram 5 10 f", false},
        {"--trajectories --summary 5 10 3 f", false},
        {"--trajectories --shape 1 1 f", false},
        {"--trajectories --smooth 3 1 f", false},
        {"--trajectories --radii 1E-6 145 200 f", false},
        {"--trajectories --masks m.bit f", false},
        {"--trajectories --export-selection 5 f", false},
        {"--trajectories --figure h.png --histogram 5 10 f", false},
        {"--trajectories --lagrangian 5 f", false},
        {"--trajectories --velocity-pdf 5 5 f", false},
    };
    for (const auto& c : cases) {
        const ParseResult r = ParseBatchArguments(Words(c.args));
        // Each command line must first be valid, because the options are dereferenced next. With
        // no trace set in this loop, the arguments are streamed into both messages to tell the
        // cases apart.
        ASSERT_TRUE(r.options) << c.args << ": " << r.error;
        EXPECT_EQ(OnlyTrajectoryTable(*r.options), c.only) << c.args;
    }
}

} // namespace
} // namespace pathscope::batch
