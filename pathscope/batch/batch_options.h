#pragma once
// Command line of pathscope-batch: the track files, the window's parameters and what to write.
//
//   pathscope-batch [OPTIONS] FILE [FILE...]
//
// Every option defaults to the value the window starts with; an option that takes values may
// be given once, and "--" ends the options. Parsing never throws: a bad command line gives a
// message and the usage exit status 2.

#include "pathscope/core/derived.h"
#include "pathscope/post/smoothing.h"
#include "pathscope/views/figure_format.h"

#include <optional>
#include <string>
#include <vector>

namespace pathscope::batch {

// The criteria the command line can switch on; every other criterion stays off.
struct SelectionOptions {
    std::optional<int> minLength; // --min-length N: criterion 0
    std::optional<double> maxM0;  // --max-m0 M: criterion 1
    std::optional<int> framesLow; // --frames LO HI: criterion 2 (LO = lower scroll bar)
    std::optional<int> framesHigh;
    std::optional<int> rangeColumn; // --range COL LO HI: criterion 4, inclusive bounds
    double rangeLow = 0;
    double rangeHigh = 0;
    bool invert = false;      // --invert: criterion 4 keeps the rows outside
    std::optional<int> mask;  // --mask N: criterion 6 with mask N (0-15), the points inside
    bool maskOutside = false; // --mask-out: criterion 6 keeps the points outside the mask
    bool operator==(const SelectionOptions&) const = default;
};

struct HistogramRequest {
    int column = 0; // 5..33
    int bins = 0;   // 1 or more
    bool operator==(const HistogramRequest&) const = default;
};

struct SummaryRequest {
    int column = 0;
    int bins = 0;
    int splitBin = 0; // the split value is the centre of this bin
    bool operator==(const SummaryRequest&) const = default;
};

// --msd-fit K1 K2: with --lagrangian K, the exponent fit of its lags K1 to K2.
struct MsdFitRequest {
    int firstLag = 0;
    int lastLag = 0;
    bool operator==(const MsdFitRequest&) const = default;
};

// --velocity-pdf B W: the standardised PDFs of vx and vy in B bins from -W to W.
struct VelocityPdfRequest {
    int bins = 0;
    double halfWidth = 0;
    bool operator==(const VelocityPdfRequest&) const = default;
};

// --big-particles LEN M0: the points of trajectories of at least LEN points whose zeroth moment
// exceeds M0.
struct BigParticlesRequest {
    int minLength = 0;
    double maxM0 = 0;
    bool operator==(const BigParticlesRequest&) const = default;
};

// Values of the command line as they were typed, for the header of the selection export (the
// window writes the texts of its edits there).
struct TypedTexts {
    std::string scale = "1";  // --scale
    std::string dt = "1";     // --dt
    std::string minLength;    // --min-length
    std::string maxM0;        // --max-m0
    std::string rangeLow;     // --range LO
    std::string rangeHigh;    // --range HI
    std::string smoothLength; // --smooth L
    std::string smoothPasses; // --smooth K
    bool operator==(const TypedTexts&) const = default;
};

struct ShapeRequest {
    double radius = 1; // micrometres, for the straight-line measure (column 36)
    double side = 1;   // micrometres, side of the test square (column 37)
    bool operator==(const ShapeRequest&) const = default;
};

// --radial X0 Y0: the centre in micrometres.
struct RadialRequest {
    double x0 = 0;
    double y0 = 0;
    bool operator==(const RadialRequest&) const = default;
};

// --radii MU RHOHE RHOP: viscosity of the helium, densities of the helium and of the particles.
struct RadiiRequest {
    double viscosity = 0;
    double heliumDensity = 0;
    double particleDensity = 0;
    bool operator==(const RadiiRequest&) const = default;
};

// --correlation COLX COLY: with --figure, the correlation plot of COLX of the table in view
// against COLY.
struct CorrelationRequest {
    int columnX = 0, columnY = 0; // 5..33
    bool operator==(const CorrelationRequest&) const = default;
};

// --figure FILE: the histogram drawn as a figure instead of its table, or the correlation
// plot; the type follows the file's suffix.
struct FigureRequest {
    std::string path;
    FigureFormat format = FigureFormat::Png;
    std::optional<FigureSize> size; // --figure-size WxH; empty: the type's default
    bool operator==(const FigureRequest&) const = default;
};

struct BatchOptions {
    std::vector<std::string> files;
    DerivedParams derived;     // --scale, --dt, --turn OX OY
    std::string masksPath;     // --masks FILE: the sixteen masks (the editor's mask file)
    bool trajectories = false; // --trajectories: the trajectory table instead of the points
    std::string outputPath;    // -o FILE; empty: standard output
    SelectionOptions selection;
    bool selectedOnly = false;                 // --selected: only the rows that pass the selection
    std::optional<HistogramRequest> histogram; // --histogram COL BINS
    std::optional<SummaryRequest> summary;     // --summary COL BINS SPLITBIN
    // The Lagrangian statistics of the selected rows (views/lagrangian.h), tau from --dt.
    std::optional<int> lagrangian;                 // --lagrangian K: the lag table of lags 1 to K
    std::optional<MsdFitRequest> msdFit;           // --msd-fit K1 K2: its exponent fit instead
    std::optional<VelocityPdfRequest> velocityPdf; // --velocity-pdf B W
    std::optional<ShapeRequest> shape;         // --shape R SIDE
    // The export files, written to outDir (empty: the working folder) instead of any output on
    // standard output.
    std::optional<int> exportSelection;              // --export-selection N
    std::optional<BigParticlesRequest> bigParticles; // --big-particles LEN M0
    std::string outDir;                              // --outdir DIR
    TypedTexts typed;
    // Post-processing, in this order whatever the order on the command line: smoothing, radii
    // (so that the radial table carries them), radial coordinates.
    std::optional<SmoothingRequest> smooth;        // --smooth L K: the views read the smoothed tables
    std::optional<RadiiRequest> radii;             // --radii MU RHOHE RHOP: radii into columns 15 and 30
    std::optional<RadialRequest> radial;           // --radial X0 Y0: the views read the radial table
    std::optional<FigureRequest> figure;           // --figure FILE [--figure-size WxH]
    std::optional<CorrelationRequest> correlation; // --correlation COLX COLY
    std::string figureSizeText;                    // --figure-size as given, read once the type is known
    // Where the language table may be, in order (the summary's captions are its English
    // column); not part of the command line.
    std::vector<std::string> languageTables;
    bool operator==(const BatchOptions&) const = default;
};

struct ParseResult {
    std::optional<BatchOptions> options; // set when the command line is good
    std::string error;                   // otherwise the one-line reason
    bool help = false;                   // --help was asked for
    bool version = false;                // --version was asked for
    // The usage is no help with this error (a figure type the program does not write): the
    // message alone is shown.
    bool usageHint = true;
};

ParseResult ParseBatchArguments(const std::vector<std::string>& args);

// The text of --help, made from the same table as the parser.
const std::string& BatchUsage();

} // namespace pathscope::batch
