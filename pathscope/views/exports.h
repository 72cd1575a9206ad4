#pragma once
// The exports that hand the selection to a spreadsheet: text files and clipboard tables.
//
// Cells are separated by tab and every line ends with CR LF, the last one too. Numbers taken
// from tables are in the general format with 15 significant digits and the given decimal
// separator; texts of controls are written as they stand; integers of the program (counts,
// scroll-bar positions) as whole numbers. Files are UTF-8 and are written whole or not at all:
// each goes to a temporary file beside it that replaces the old file only once complete, so a
// failure (disk full, no permission, a folder of that name) leaves the previous file untouched
// and no temporary behind, and throws lab::PlatformError "Cannot create file "<path>". <reason>".
//
// `folder` is where the files go: empty for the working folder. Every builder takes the values
// and texts of the controls; the window and the batch program both call these.
//
//   ExportSelection      Tracks<n>[T][S]_HEAD.TXT and Tracks<n>[T][S].TXT: the selected rows
//                        of the table in view with a header file naming the selection
//   ExportBigParticles   BigParticles_<m0>_length_<n>.TXT: points of long trajectories whose
//                        zeroth moment exceeds a bound
//   HistogramTableLines  the histogram as a table (centre, count, per cent, centre / SD)
//   FiveHistogramsLines  five histograms side by side, for minimum lengths 5, 10, 20, 50, 99
//   ExportSummary        the statistics summary as <quantity>.xls

#include "pathscope/select/row_passes.h"
#include "pathscope/views/histogram.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathscope {

// The lines as one text, each followed by CR LF: what goes on the clipboard.
std::string JoinLines(const std::vector<std::string>& lines);
// `name` in `folder` (empty: the working folder).
std::string ExportPath(const std::string& folder, const std::string& name);

// ---- Selected rows with their header file ------------------------------------------------

// The texts of the controls that the header file quotes, as they stand in the controls.
struct SelectionHeaderTexts {
    std::string Source;        // the file last chosen in the open-file dialog, with its path
    std::string Scale;         // Edit1
    std::string FrameInterval; // Edit2
    // RadioGroup5's chosen item (smoothing method), none when no item is chosen; Edit23 (window
    // length) and Edit24 (passes). Written only when the smoothed table is in view.
    std::optional<std::string> SmoothingMethod;
    std::string SmoothingLength;
    std::string SmoothingPasses;
    std::string MinLength;          // Edit4
    std::string MaxMoment;          // Edit9
    std::string Quantity;           // RadioGroup2's chosen item
    std::string BinDirection;       // ComboBox1's chosen item, "<" or ">="
    std::string RangeQuantity;      // ComboBox3's chosen item, empty when none
    std::string RangeLow;           // Edit10
    std::string RangeMode;          // Button28's caption, "<=x<=" or "not(<=x<=)"
    std::string RangeHigh;          // Edit19
    std::string UpDown;             // ComboBox4's chosen item
    std::string UpDownFactor;       // Edit11
    std::string Mask;               // ComboBox5's chosen item
    std::string MaskSide;           // ComboBox8's chosen item, "IN" or "OUT"
    std::string StraightLineRadius; // Edit7
    std::string StraightLineMin;    // Edit8
    std::string DensitySquare;      // Edit20
    std::string DensityMin;         // Edit21
    std::string AxisRepeatMin;      // Edit22
};

struct SelectionExportInput {
    const TTabulka& viewTable;           // the table in view: its selected rows are written
    const TTabulka& trackTable;          // the selected trajectories are counted here
    std::size_t trajectoryTableRows = 0; // rows of the trajectory table (the largest number + 1)
    SelectionContext context;            // the selection in force
    int minLength = 0;                   // n: criterion 0's length while the rows are written
    bool trajectories = false;           // the trajectory table is in view (CheckBox1)
    bool smoothed = false;               // the smoothed table is in view (CheckBox7)
    SelectionHeaderTexts texts;
    char decimalSep = '.';
    // The count of selected trajectories when the caller has just made it (the window shows it
    // too); otherwise it is counted along the track table with the selection in force.
    std::optional<int> selectedTrajectories;
};

struct SelectionExportResult {
    std::string headerPath, dataPath;
    int selectedTrajectories = 0; // line 5 of the header, for the window's count label
};

// "Tracks", n, "T" for the trajectory table, "S" for the smoothed one: Tracks5, Tracks5TS.
std::string SelectionExportBase(int minLength, bool trajectories, bool smoothed);

// The header file's lines. Lines 1-5 always (source, scale, frame interval, all trajectories,
// selected trajectories counted with the selection in force); then "Smoothing" when the
// smoothed table is in view and one line per active criterion. Throws lab::PlatformError
// "List index out of bounds (-1)" when smoothing is in view but no method is chosen.
std::vector<std::string> SelectionHeaderLines(const SelectionExportInput& in, int selectedTrajectories);

// The data file's lines: the column header, then for every row of the table in view that passes
// the selection with criterion 0's length n: trajectory number, the point's index counted from
// the trajectory's first exported row, frame, x, y, vx, vy, abs(v), ax, ay, abs(a), abs(a)@3D,
// dst. The first row of a trajectory is where the trajectory number differs from that of the
// previous exported row; both start at row 1, so a trajectory containing row 1 counts from row 1
// even when row 1 is not exported.
std::vector<std::string> SelectionDataLines(const TTabulka& viewTable, const SelectionContext& context,
                                            int minLength, char decimalSep);

// Writes both files: the data file first and the header file only once the data is written, so
// a failure leaves neither file changed. Throws lab::PlatformError before anything is written
// when the header cannot be made (see SelectionHeaderLines).
SelectionExportResult ExportSelection(const SelectionExportInput& in, const std::string& folder);

// ---- Big particles ----------------------------------------------------------------------

// "BigParticles_" + maxM0 rounded to a whole number (ties to even) + "_length_" + minLength +
// ".TXT"; a bound that is no finite number of that size keeps the general format (for example
// NAN).
std::string BigParticlesFileName(double maxM0, int minLength);

// From the track table, no selection: every row whose trajectory length is at least minLength
// (a NaN length passes) and whose m0 exceeds maxM0 (a NaN m0 does not): trajectory number, the
// point's index minus that of the reference row, frame, x, y, vx, vy, ax, ay. The reference
// starts at row 0 (zeros) and moves to an exported row that ends its trajectory.
std::vector<std::string> BigParticlesLines(const TTabulka& trackTable, int minLength, double maxM0,
                                           char decimalSep);

// Writes the file; returns its path.
std::string ExportBigParticles(const TTabulka& trackTable, int minLength, double maxM0, char decimalSep,
                               const std::string& folder);

// ---- Histogram tables for the clipboard --------------------------------------------------

// Header: quantity name, "pocet", "PDF", "x/SD"; then per bin: centre, count, share in per cent,
// centre / sd.
std::vector<std::string> HistogramTableLines(const THistogram& histogram, std::string_view quantityName,
                                             double sd, char decimalSep);
// The same for a histogram of `column` with `bins` bins over the rows of `table` that pass
// `context`, sd being the column's standard deviation over them.
std::vector<std::string> HistogramTableLines(const TTabulka& table, int column, int bins,
                                             const SelectionContext& context, std::string_view quantityName,
                                             char decimalSep);

// The minimum trajectory lengths of the five histograms side by side.
inline constexpr std::array<int, 5> kFiveHistogramLengths{5, 10, 20, 50, 99};

// Five histograms of `column` with `bins` bins, each over the rows that pass `context` with the
// minimum-length criterion active and set to its length (5, 10, 20, 50, 99) whatever the
// context says about it; the context itself is not changed. Header: q + " T5", "PDF T5", ...;
// then per bin, for each histogram in that order, its centre and its share in per cent.
std::vector<std::string> FiveHistogramsLines(const TTabulka& table, int column, int bins,
                                             const SelectionContext& context, std::string_view quantityName,
                                             char decimalSep);

// ---- Statistics summary ------------------------------------------------------------------

// The quantity name as a plain file name with ".xls": every directory separator ('/', '\') and
// every character a file name cannot hold (control characters, ':', '*', '?', '"', '<', '>',
// '|') becomes '_', so the file always lands in the folder it is meant for. "NN / delka" gives
// "NN _ delka.xls".
std::string SummaryFileName(std::string_view quantityName);

// Writes the summary's lines as they stand; returns the file's path.
std::string ExportSummary(const std::vector<std::string>& summaryLines, std::string_view quantityName,
                          const std::string& folder);

} // namespace pathscope
