/*
 * Defines the options of the batch command line as one table and turns their values into
 * BatchOptions. An entry is looked up by name; its reader converts the texts that follow the
 * option, stores the results and returns a message, empty when the values are good. The small
 * functions at the top do the converting and word the messages, and First chains them so that the
 * user sees the first problem only. A reader may already have stored something when it returns a
 * message, so the message must be looked at before the options are used. Conditions that join
 * several options are not settled here, since the options may come in any order.
 */
#include "pathscope/batch/batch_option_table.h"

#include "numbers/number_text.h"
#include "numbers/shown_text.h"
#include "pathscope/masks/mask_model.h"
#include "pathscope/post/radii.h"
#include "pathscope/views/histogram.h"
#include "pathscope/views/lagrangian.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace pathscope::batch {
namespace {

// A real number written with a decimal point or a decimal comma.
bool ParseReal(const std::string& text, double& out) {
    // The comma becomes a point in a copy, so "2,5" and "2.5" both read as 2.5. A comma is
    // therefore never a thousands separator: "1,234" reads as 1.234.
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', '.');
    return lab::TryStrToFloat(s, '.', out);
}

// "'<text>'<rest> (<option>)", the text shown escaped; built by appending (chains of string
// concatenation trip a false warning of GCC 12).
std::string Quoted(const std::string& text, std::string_view rest, std::string_view option) {
    std::string s = "'";
    s.append(lab::ShownText(text)).append("'").append(rest).append(" (").append(option).append(")");
    return s;
}

std::string NotReal(const std::string& text, std::string_view option) {
    return Quoted(text, " is not a valid floating point value", option);
}

std::string NotInteger(const std::string& text, std::string_view option) {
    return Quoted(text, " is not a valid integer value", option);
}

bool IsQuantityColumn(int column) {
    return column >= col::FirstQuantity && column <= col::LastQuantity;
}

// Each reader converts one value and returns the message of a bad one (empty when good).
std::string Real(const std::string& text, std::string_view option, double& out) {
    return ParseReal(text, out) ? std::string() : NotReal(text, option);
}

std::string Whole(const std::string& text, std::string_view option, int& out) {
    return lab::TryStrToInt(text, out) ? std::string() : NotInteger(text, option);
}

std::string QuantityColumn(const std::string& text, std::string_view option, int& out) {
    // The column is compared with its limits only after a good conversion; before that `out` says
    // nothing about the text.
    if (std::string e = Whole(text, option, out); !e.empty()) return e;
    // The limits are written out in this message and in several help texts, which must follow when
    // the column constants used by IsQuantityColumn change.
    if (!IsQuantityColumn(out)) return std::string(option) + ": column " + text + " is not one of 5 to 33";
    return {};
}

// The option's message for a refusal of its values ("--smooth: ..."); empty when none.
std::string Refused(std::string_view option, const std::string& refusal) {
    // Keeps the refusal's wording as it is, unlike OptionRule, which fits a whole sentence behind
    // the option's name.
    return refusal.empty() ? std::string() : std::string(option) + ": " + refusal;
}

// Runs the readers in order and stops at the first message.
template <class... Readers> std::string First(Readers&&... readers) {
    std::string e;
    ((e.empty() ? (void)(e = readers()) : (void)0), ...);
    return e;
}

// The window's rule for Edit3.
std::string BinCount(std::string_view option, int bins) {
    // Works on the converted number, so it has to follow Whole in a chain of First.
    return IsValidBinCount(bins) ? std::string() : OptionRule(option, kBinCountMessage);
}

// A scale or frame interval the kinematics can divide by and multiply with: not 0, and not so
// near 0 that its reciprocal overflows (the parser already refuses what is not finite).
std::string Usable(const std::string& text, std::string_view option, std::string_view what, double& out) {
    if (std::string e = Real(text, option, out); !e.empty()) return e;
    std::string e(option);
    // Zero is singled out to get its own sentence. Negative values pass both tests.
    if (out == 0) return e.append(": ").append(what).append(" must not be 0");
    // For 1e-320 the reciprocal would be 1e320, beyond the largest double of about 1.8e308, so it
    // becomes infinite and the value is refused.
    if (!std::isfinite(1 / out) || !std::isfinite(out))
        return e.append(": ").append(lab::ShownText(text)).append(" is too close to 0 to compute with");
    return {};
}

// The number after the name says how many values the option takes. The reader indexes `v` up to
// one less than that, and NeedsValues words its message from it, so the number and the reader must
// change together. Line breaks inside the help texts are part of them.
const OptionSpec kOptions[] = {
    {"--scale", 1, "S", "micrometres per pixel (default 1)",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         // The text is kept as typed beside the number: for "0,5" the typed scale stays "0,5"
         // while the derived one is 0.5.
         o.typed.scale = v[0];
         return Usable(v[0], n, "the scale", o.derived.scale);
     }},
    {"--dt", 1, "T", "time between frames (default 1)",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         o.typed.dt = v[0];
         return Usable(v[0], n, "the time between frames", o.derived.dt);
     }},
    {"--turn", 2, "OX OY", "turned axes with the offsets OX and OY",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         // Set before the offsets are read, so it is on even when one of them is refused.
         o.derived.turnAxes = true;
         return First([&] { return Real(v[0], n, o.derived.offsetX); },
                      [&] { return Real(v[1], n, o.derived.offsetY); });
     }},
    {"--masks", 1, "FILE",
     "read the sixteen masks from FILE (the mask editor's file);\nwithout it every mask is empty",
     [](OptionValues v, std::string_view, BatchOptions& o) {
         // Only the name is taken; the file is not opened at this point, so a missing one does not
         // show here.
         o.masksPath = v[0];
         return std::string();
     },
     "--masks needs a file name", false, true},
    {"--shape", 2, "R SIDE",
     "compute the trajectory-shape measures (columns 36-38) with\nradius R and test-square side SIDE",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         ShapeRequest shape;
         std::string e =
             First([&] { return Real(v[0], n, shape.radius); }, [&] { return Real(v[1], n, shape.side); });
         // Asked only when both numbers were read, so that an earlier message is not overwritten.
         // Written as "not more than 0", the test also catches a NaN, which compares false with
         // everything.
         if (e.empty() && !(shape.side > 0)) e = "--shape: the side of the test square must be more than 0";
         o.shape = shape;
         return e;
     }},
    {"--trajectories", 0, "",
     "work on the trajectory table (one row per trajectory number)\ninstead of the point table",
     [](OptionValues, std::string_view, BatchOptions& o) {
         o.trajectories = true;
         return std::string();
     }},
    {"--smooth", 2, "L K",
     "smooth the trajectories (moving average of odd length L, K\npasses, at most 10,000) and write from the "
     "smoothed tables",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         SmoothingRequest r;
         o.typed.smoothLength = v[0];
         o.typed.smoothPasses = v[1];
         std::string e =
             First([&] { return Whole(v[0], n, r.WindowLength); }, [&] { return Whole(v[1], n, r.Passes); });
         // The rule needs both numbers at once, so it waits until both conversions have succeeded.
         if (e.empty()) e = Refused(n, SmoothingRefusal(r.WindowLength, r.Passes));
         o.smooth = r;
         return e;
     }},
    {"--radii", 3, "MU RHOHE RHOP",
     "radii of particles sinking in the helium (viscosity MU,\ndensities RHOHE of the helium and RHOP of the "
     "particles)\ninto columns 15 and 30, after the smoothing",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         RadiiRequest r;
         std::string e =
             First([&] { return Real(v[0], n, r.viscosity); }, [&] { return Real(v[1], n, r.heliumDensity); },
                   [&] { return Real(v[2], n, r.particleDensity); });
         // As for the smoothing, the three values are judged together and only once all of them
         // are numbers.
         if (e.empty()) e = Refused(n, RadiiRefusal(r.viscosity, r.heliumDensity, r.particleDensity));
         o.radii = r;
         return e;
     }},
    {"--radial", 2, "X0 Y0",
     "velocity and acceleration along and across the line from the\ncentre (X0, Y0) in micrometres, from the "
     "smoothed table with\n--smooth; the point table is written",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         RadialRequest r;
         // Any two real numbers make a centre, negative ones included.
         std::string e = First([&] { return Real(v[0], n, r.x0); }, [&] { return Real(v[1], n, r.y0); });
         o.radial = r;
         return e;
     }},
    {"-o", 1, "FILE", "write to FILE instead of standard output",
     [](OptionValues v, std::string_view, BatchOptions& o) {
         o.outputPath = v[0];
         return std::string();
     },
     "-o needs a file name", false, true},
    {"--min-length",
     1,
     "N",
     "minimum trajectory length N points",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         int length = 0;
         std::string e = Whole(v[0], n, length);
         // Goes into the selection, apart from the length that --export-selection takes for its
         // files.
         o.selection.minLength = length;
         o.typed.minLength = v[0];
         return e;
     },
     {},
     true},
    {"--max-m0", 1, "M", "largest zeroth moment M",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         double m = 0;
         std::string e = Real(v[0], n, m);
         o.selection.maxM0 = m;
         o.typed.maxM0 = v[0];
         return e;
     }},
    {"--frames", 2, "LO HI", "frames from LO to HI",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         int lo = 0, hi = 0;
         // Both bounds are whole frame numbers: "2.5" is refused as no integer.
         std::string e = First([&] { return Whole(v[0], n, lo); }, [&] { return Whole(v[1], n, hi); });
         o.selection.framesLow = lo;
         o.selection.framesHigh = hi;
         return e;
     }},
    {"--range", 3, "COL LO HI", "LO <= column COL (5-33) <= HI; with --invert the other rows",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         int column = 0;
         // The bounds are written straight into the selection, the column by way of a local. For
         // "5 1,5 3" the column is 5, the bounds are 1.5 and 3, and the typed lower bound stays
         // "1,5".
         std::string e = First([&] { return QuantityColumn(v[0], n, column); },
                               [&] { return Real(v[1], n, o.selection.rangeLow); },
                               [&] { return Real(v[2], n, o.selection.rangeHigh); });
         o.selection.rangeColumn = column;
         o.typed.rangeLow = v[1];
         o.typed.rangeHigh = v[2];
         return e;
     }},
    {"--invert", 0, "", "",
     [](OptionValues, std::string_view, BatchOptions& o) {
         // A flag of its own, so it may stand before or after --range with the same result. Its
         // help is in the line of --range.
         o.selection.invert = true;
         return std::string();
     }},
    {"--mask", 1, "N", "inside mask N (0-15); with --mask-out the points outside",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         int mask = 0;
         std::string e = Whole(v[0], n, mask);
         // The first condition keeps the message about a text that is no integer. The limits in
         // the message are written out and must agree with kMaskCount.
         if (e.empty() && (mask < 0 || mask >= kMaskCount))
             e = std::string(n) + ": mask " + v[0] + " is not one of 0 to 15";
         o.selection.mask = mask;
         return e;
     }},
    {"--mask-out", 0, "", "",
     [](OptionValues, std::string_view, BatchOptions& o) {
         // Independent of the order too: --mask sets the number, this the side, and neither
         // touches the other's field.
         o.selection.maskOutside = true;
         return std::string();
     }},
    {"--selected", 0, "", "write only the rows that pass the selection",
     [](OptionValues, std::string_view, BatchOptions& o) {
         o.selectedOnly = true;
         return std::string();
     }},
    {"--histogram", 2, "COL BINS",
     "write the histogram table (centre, count, PDF, x/SD) of column\nCOL over the selected rows instead of "
     "the table",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         HistogramRequest h;
         // The steps capture `h` by reference, so BinCount sees the number Whole has just stored.
         // With column 4 the first step already gives a message, and the bins are neither read nor
         // checked.
         std::string e = First([&] { return QuantityColumn(v[0], n, h.column); },
                               [&] { return Whole(v[1], n, h.bins); }, [&] { return BinCount(n, h.bins); });
         o.histogram = h;
         return e;
     }},
    {"--summary", 3, "COL BINS SPLITBIN",
     "write the eight-line statistics summary of column COL,\nsplit at the centre of bin SPLITBIN of BINS "
     "bins",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         SummaryRequest s;
         // Each number is checked before the next one is read, so the message concerns the
         // leftmost bad value. Bins are counted from 0, which makes 0 a valid split bin.
         std::string e =
             First([&] { return QuantityColumn(v[0], n, s.column); }, [&] { return Whole(v[1], n, s.bins); },
                   [&] { return BinCount(n, s.bins); }, [&] { return Whole(v[2], n, s.splitBin); },
                   [&]() -> std::string {
                       return s.splitBin < 0 ? "--summary: the split bin must be 0 or more" : "";
                   });
         o.summary = s;
         return e;
     }},
    {"--lagrangian", 1, "K",
     "write the lag table (lag, tau, pairs, msd, vacf, flatness) of\nlags 1 to K (at most 100,000) over the "
     "selected rows instead of\nthe table; tau is the lag times --dt",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         int lags = 0;
         std::string e =
             First([&] { return Whole(v[0], n, lags); }, [&] { return OptionRule(n, MaxLagRefusal(lags)); });
         o.lagrangian = lags;
         return e;
     }},
    {"--msd-fit", 2, "K1 K2",
     "with --lagrangian K: write instead the fit msd ~ tau^alpha over\nlags K1 to K2 (1 <= K1 < K2 <= K): "
     "alpha, its standard error,\nthe intercept of ln msd and the number of lags",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         MsdFitRequest fit;
         // Held against K once the whole command line is read.
         std::string e =
             First([&] { return Whole(v[0], n, fit.firstLag); }, [&] { return Whole(v[1], n, fit.lastLag); });
         o.msdFit = fit;
         return e;
     }},
    {"--velocity-pdf", 2, "B W",
     "write the PDFs of vx and vy over the selected rows in standard\ndeviations from their means, B bins "
     "from -W to W, beside the\nGaussian, instead of the table",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         VelocityPdfRequest pdf;
         // Conversion and rule alternate: a bad bin count is reported before W is even converted.
         std::string e = First([&] { return Whole(v[0], n, pdf.bins); },
                               [&] { return OptionRule(n, VelocityPdfBinsRefusal(pdf.bins)); },
                               [&] { return Real(v[1], n, pdf.halfWidth); },
                               [&] { return OptionRule(n, HalfWidthRefusal(pdf.halfWidth)); });
         o.velocityPdf = pdf;
         return e;
     }},
    {"--export-selection", 1, "N",
     "write the selection's files Tracks<N>[T]_HEAD.TXT (source,\nparameters, active criteria) and "
     "Tracks<N>[T].TXT (the selected\nrows, with the minimum length N while they are written)",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         int length = 0;
         std::string e = Whole(v[0], n, length);
         // The presence of a value is what asks for the files, as OutputFiles tests it, so a
         // length of 0 still counts as a request.
         o.exportSelection = length;
         return e;
     }},
    {"--big-particles", 2, "LEN M0",
     "write BigParticles_<M0 rounded>_length_<LEN>.TXT: the points\nof trajectories of at least LEN "
     "points whose m0 exceeds M0\n(from the point table, no selection)",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         BigParticlesRequest b;
         // The command line gives the length first and the moment second, while
         // BigParticlesFileName takes them the other way round; keep the two orders apart when
         // changing either.
         std::string e =
             First([&] { return Whole(v[0], n, b.minLength); }, [&] { return Real(v[1], n, b.maxM0); });
         o.bigParticles = b;
         return e;
     }},
    {"--outdir", 1, "DIR",
     "folder of the export files (default: the working folder);\na missing DIR is made (not its parent "
     "folders)",
     [](OptionValues v, std::string_view, BatchOptions& o) {
         // Only remembered here; the folder is made by ExportFolder, so reading the command line
         // leaves the disk as it was.
         o.outDir = v[0];
         return std::string();
     },
     "--outdir needs a folder", false, true},
    {"--figure", 1, "FILE",
     "with --histogram or --correlation: draw that picture as a figure\nwith axes into FILE (instead of the "
     "histogram's table); the\ntype follows the suffix: .png, .svg or .pdf",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         // The name alone decides the type. An unknown suffix returns before o.figure is set, so
         // no figure is asked for by a refused name.
         const std::optional<FigureFormat> format = FigureFormatOfPath(v[0]);
         if (!format)
             return std::string(n) + ": '" + lab::ShownPath(v[0]) +
                    "' is no figure type: the file must end in .png, .svg or .pdf";
         FigureRequest figure;
         figure.path = v[0];
         figure.format = *format;
         o.figure = figure;
         return std::string();
     },
     "--figure needs a file name", false, true},
    {"--figure-size",
     1,
     "WxH",
     "size of the figure: pixels for .png (default four times the\npicture on screen: 1172x1156, 1024x1024 "
     "for the correlation),\nmillimetres for .svg and .pdf (default 120x90)",
     [](OptionValues v, std::string_view, BatchOptions& o) {
         // Checked against the type once the whole command line is read.
         o.figureSizeText = v[0];
         return std::string();
     },
     {},
     false,
     true},
    {"--correlation", 2, "COLX COLY",
     "with --figure: draw the correlation plot of column COLX\nagainst column COLY (5-33) over the selected "
     "rows",
     [](OptionValues v, std::string_view n, BatchOptions& o) {
         CorrelationRequest c;
         // The columns are checked one by one and not against each other, so the same column may
         // serve both axes.
         std::string e = First([&] { return QuantityColumn(v[0], n, c.columnX); },
                               [&] { return QuantityColumn(v[1], n, c.columnY); });
         o.correlation = c;
         return e;
     }},
};

} // namespace

// The span refers to a static array and stays valid for the whole run.
std::span<const OptionSpec> BatchOptionTable() {
    return kOptions;
}

const OptionSpec* FindBatchOption(std::string_view name) {
    // Compares whole names, so a shortened option is not found. The first match wins: a second
    // entry with the same name would never be reached.
    const auto* option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                      [&](const OptionSpec& s) { return s.name == name; });
    return option == std::end(kOptions) ? nullptr : option;
}

// Turns a sentence into a rule behind the option's name: "--x" and "Bins must be positive." give
// "--x: bins must be positive".
std::string OptionRule(std::string_view option, std::string_view sentence) {
    if (sentence.empty()) return {};
    std::string rule(option);
    rule.append(": ").append(sentence);
    // The sentence starts two characters after the name, behind the colon and the space. The empty
    // case has returned above, so there is a character here.
    char& first = rule[option.size() + 2];
    // tolower is defined only for unsigned char values and EOF, hence the cast of a char that may
    // be negative.
    first = static_cast<char>(std::tolower(static_cast<unsigned char>(first)));
    if (rule.back() == '.') rule.pop_back();
    return rule;
}

std::string NeedsValues(const OptionSpec& o) {
    // An entry's own wording comes first, as in "-o needs a file name"; the counted one serves the
    // rest, so --range with its 3 values gives "--range needs three values".
    if (!o.missing.empty()) return std::string(o.missing);
    static const char* const kCounts[] = {"", "a value", "two values", "three values", "four values"};
    // The upper limit of 4 keeps the index inside the list of texts.
    return std::string(o.name) + " needs " + kCounts[std::min(o.values, 4)];
}

} // namespace pathscope::batch
