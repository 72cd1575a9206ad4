/*
 * Turns table rows, histograms and summaries into tab-separated lines, either returned as a vector
 * or written to a file. The two row exports exist in both forms: a serial loop that emits lines
 * one at a time, and a version that works on stretches of rows and carries the index reference
 * from one stretch to the next. Both forms share RowLine and the same row tests, and a change to
 * one must be matched in the other or the file and the returned lines differ. Files go through an
 * AtomicFileWriter, and Commit comes after the last write.
 */
#include "pathscope/views/exports.h"

#include "fileio/atomic_file.h"
#include "numbers/number_text.h"
#include "numbers/platform_error.h"
#include "pathscope/core/derived.h"
#include "pathscope/views/ordered_rows.h"
#include "pathscope/views/statistics.h"

#include <cmath>
#include <filesystem>

namespace pathscope {
namespace {

constexpr char kSep = '\t';
constexpr std::string_view kLineEnd = "\r\n";

// Lines of one file, gathered into blocks of about a megabyte before they reach the writer:
// a large export never holds the whole text in memory.
class BlockedLines {
  public:
    // The 4096 bytes above kBlock leave room for the line that crosses the limit, so a line of
    // ordinary length does not make the block grow.
    explicit BlockedLines(lab::AtomicFileWriter& writer) : writer_(writer) { block_.reserve(kBlock + 4096); }
    void Add(std::string_view line) {
        block_ += line;
        block_ += kLineEnd;
        // The test follows the append, so a line is never split between blocks and a block may
        // exceed kBlock by part of one line.
        if (block_.size() >= kBlock) Flush();
    }
    // There is no flush on destruction: whoever adds lines calls this once more after the last
    // one.
    void Flush() {
        writer_.Write(block_);
        block_.clear();
    }

  private:
    static constexpr std::size_t kBlock = 1 << 20;
    lab::AtomicFileWriter& writer_;
    std::string block_;
};

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    lab::AtomicFileWriter writer(path);
    BlockedLines out(writer);
    for (const std::string& l : lines)
        out.Add(l);
    // Hands over the last, partly filled block. It has to precede Commit, or the lines since the
    // last full block would be missing from the file.
    out.Flush();
    writer.Commit();
}

// Builds one line by chained calls. Each cell method calls Next first, which puts a tab before
// every cell but the first, so no tab trails the line. The line end is not part of it.
class Line {
  public:
    explicit Line(char decimalSep) : sep_(decimalSep) {}
    Line& Text(std::string_view t) {
        Next();
        s_ += t;
        return *this;
    }
    Line& Number(double v) {
        Next();
        lab::AppendGeneral(s_, v, 15, 0, sep_);
        return *this;
    }
    Line& Whole(long long v) {
        Next();
        s_ += lab::FormatInt(v);
        return *this;
    }
    // Gives the string by reference: push_back copies it from a temporary Line, and callers that
    // are done with a named Line move it out.
    std::string& str() { return s_; }

  private:
    void Next() {
        // A flag, not a test for an empty string, marks the first cell: an empty first cell
        // followed by "a" must give a tab and then "a", or the columns would shift.
        if (started_) s_ += kSep;
        started_ = true;
    }
    std::string s_;
    char sep_;
    bool started_ = false;
};

template <class Cells> std::string HeaderLine(const Cells& cells) {
    // The separator matters to Number alone; a header has only texts, so '.' has no effect.
    Line l('.');
    for (std::string_view c : cells)
        l.Text(c);
    // str() returns an lvalue reference, so without the move the text would be copied.
    return std::move(l.str());
}

// The first two headings belong to the cells RowLine writes by itself, the other eleven to
// kSelectionCells in the same order. A column added to one list must be added to the other at the
// matching place.
constexpr std::array<std::string_view, 13> kSelectionColumns = {
    "Trajectory", "index in T", "Frame", "X",      "Y",         "vx", "vy",
    "abs(v)",     "ax",         "ay",    "abs(a)", "abs(a)@3D", "dst"};
constexpr int kSelectionCells[] = {col::Frame, col::X,  col::Y,    col::Vx,     col::Vy, col::AbsV,
                                   col::Ax,    col::Ay, col::AbsA, col::AbsA3D, col::Dst};

// Calls `emit(line)` for the column header and every exported row.
// One row of an export: the trajectory number, the point's index counted from the index of
// row `reference`, then the cells of `columns`.
template <class Columns>
void RowLine(std::string& line, const TTabulka& table, std::size_t r, std::size_t reference,
             const Columns& columns, char sep) {
    // The caller passes the same string for every row; clearing it lets its buffer be used again.
    line.clear();
    lab::AppendGeneral(line, table.at(r, col::Trajectory), 15, 0, sep);
    line += kSep;
    // With index 12 in row r and 10 in the reference row the cell reads 2. The reference row
    // counts as 0 from itself.
    lab::AppendGeneral(line, table.at(r, col::Index) - table.at(reference, col::Index), 15, 0, sep);
    for (int column : columns) {
        line += kSep;
        lab::AppendGeneral(line, table.at(r, column), 15, 0, sep);
    }
}

// Where the selection's lines stand after some rows: the first exported row of the current
// trajectory, from which the index counts, and the last exported row (row 1 before any).
struct SelectionState {
    // Starting at row 1 means that, if the first exported row is row 4 and has the trajectory
    // number of row 1, its index counts from row 1 although that row is not exported. With another
    // number, Advance moves `first` to 4.
    std::size_t first = 1, previous = 1;
};

// Exported row r: a trajectory number other than the last exported row's begins a trajectory.
inline void Advance(const TTabulka& view, std::size_t r, SelectionState& s) {
    // The comparison needs the old `previous`, so it comes before the update. If rows 2 and 3 of
    // trajectory 7 and row 6 of trajectory 9 are exported, `first` becomes 6 at row 6. Rows left
    // out in between have no influence.
    if (view.at(r, col::Trajectory) != view.at(s.previous, col::Trajectory)) s.first = r;
    s.previous = r;
}

// Works on a copy, so the caller's context keeps its own minimum. Only the value changes; whether
// the criterion is switched on stays as the caller set it.
SelectionContext WithMinLength(const SelectionContext& context, int minLength) {
    SelectionContext c = context;
    c.settings.MinLength = minLength;
    return c;
}

template <class Emit>
void ForEachSelectionLine(const TTabulka& view, const SelectionContext& context, int minLength, char sep,
                          Emit&& emit) {
    emit(HeaderLine(kSelectionColumns));
    const SelectionContext c = WithMinLength(context, minLength);
    SelectionState state;
    std::string line;
    // Row 0 is not a data row, so the loop begins at 1; a table with no more than that gives the
    // header alone.
    for (std::size_t r = 1; r < view.size(); ++r) {
        if (!RowPasses(c, view, static_cast<int>(r))) continue;
        // Advance goes before RowLine: the first exported row of a trajectory must already be its
        // own reference.
        Advance(view, r, state);
        RowLine(line, view, r, state.first, kSelectionCells, sep);
        emit(line);
    }
}

// What a stretch of rows hands on to the selection's lines after it: its last exported row,
// and where its last trajectory began unless every exported row of it has the number of its
// first one (which then continues the trajectory before, or begins one).
struct SelectionStretch {
    // firstRow and lastRow have meaning only if `any` is true, lastBegin only if oneNumber is
    // false. A stretch cannot tell by itself whether its first row begins a trajectory, since that
    // depends on the last exported row before it.
    bool any = false, oneNumber = true;
    std::size_t firstRow = 0, lastRow = 0, lastBegin = 0;
};

// The data lines of ForEachSelectionLine (without the header), formatted on every core.
template <class Write>
void WriteSelectionLines(const TTabulka& view, const SelectionContext& context, int minLength, char sep,
                         Write&& write) {
    const SelectionContext c = WithMinLength(context, minLength);
    auto passes = [&](std::size_t r) { return RowPasses(c, view, static_cast<int>(r)); };
    // The three callables split the serial loop: the first summarises a stretch without knowing
    // the state before it, the second carries the state over a stretch by its summary, the third
    // formats a stretch from the state at its start. The summary and the formatting both call
    // `passes`, so it must give the same answer for a row each time.
    detail::WriteRowsInOrder(
        view.size(), SelectionState{},
        [&](std::size_t from, std::size_t to) {
            SelectionStretch s;
            for (std::size_t r = from; r < to; ++r) {
                if (!passes(r)) continue;
                if (!s.any) {
                    s.any = true;
                    s.firstRow = r;
                } else if (view.at(r, col::Trajectory) != view.at(s.lastRow, col::Trajectory)) {
                    // The number changed inside the stretch. A later change overwrites lastBegin,
                    // so the last one stays, as `first` would in the serial loop.
                    s.oneNumber = false;
                    s.lastBegin = r;
                }
                s.lastRow = r;
            }
            return s;
        },
        [&](SelectionState state, const SelectionStretch& s) {
            // Without an exported row the stretch changes nothing, and a trajectory may continue
            // across it.
            if (!s.any) return state;
            if (!s.oneNumber) {
                // The state before no longer matters here. If rows 11 and 14 of trajectory 3 and
                // row 17 of trajectory 4 are exported, the next stretch starts with first = 17 and
                // previous = 17.
                state.first = s.lastBegin;
            } else {
                // With a single number, only the first exported row can begin a trajectory, so one
                // Advance decides it. If the number is that of the row before, `first` stays in an
                // earlier stretch.
                Advance(view, s.firstRow, state);
            }
            // Advance left `previous` at the first exported row of the stretch; the next one must
            // compare with the last.
            state.previous = s.lastRow;
            return state;
        },
        [&](std::size_t from, std::size_t to, SelectionState state, std::string& out) {
            std::string line;
            for (std::size_t r = from; r < to; ++r) {
                if (!passes(r)) continue;
                // `state` is this stretch's own copy, so stepping it here does not affect other
                // stretches.
                Advance(view, r, state);
                RowLine(line, view, r, state.first, kSelectionCells, sep);
                out += line;
                out += kLineEnd;
            }
        },
        write);
}

// Two headings for RowLine's own cells, then seven in the order of kBigParticleCells.
constexpr std::array<std::string_view, 9> kBigParticleColumns = {
    "Trajectory", "index in T", "Frame", "X", "Y", "vx", "vy", "ax", "ay"};
constexpr int kBigParticleCells[] = {col::Frame, col::X, col::Y, col::Vx, col::Vy, col::Ax, col::Ay};

// A big particle's row: worded as the minimum-length criterion is, a NaN length passes, a NaN
// m0 does not.
inline bool IsBigParticle(const TTabulka& track, std::size_t r, double shortest, double maxM0) {
    return !(shortest > track.at(r, col::Length)) && track.at(r, col::M0) > maxM0;
}

// An exported row that ends its trajectory is the reference of the rows after it.
inline bool EndsTrajectory(const TTabulka& track, std::size_t r) {
    // The bound is checked before row r + 1 is read. The table's last row gives false; no row
    // follows that could use it as a reference.
    return r + 1 < track.size() && track.at(r + 1, col::Trajectory) != track.at(r, col::Trajectory);
}

template <class Emit>
void ForEachBigParticleLine(const TTabulka& track, int minLength, double maxM0, char sep, Emit&& emit) {
    emit(HeaderLine(kBigParticleColumns));
    const double shortest = minLength;
    // Row 0 serves as the reference until an exported row ends its trajectory.
    std::size_t reference = 0;
    std::string line;
    for (std::size_t r = 1; r < track.size(); ++r) {
        if (!IsBigParticle(track, r, shortest, maxM0)) continue;
        RowLine(line, track, r, reference, kBigParticleCells, sep);
        emit(line);
        // Done after the line is formatted: the ending row itself still counts from the old
        // reference.
        if (EndsTrajectory(track, r)) reference = r;
    }
}

// The data lines of ForEachBigParticleLine (without the header), formatted on every core. A
// stretch hands on its last exported row that ends a trajectory (0: none).
template <class Write>
void WriteBigParticleLines(const TTabulka& track, int minLength, double maxM0, char sep, Write&& write) {
    const double shortest = minLength;
    detail::WriteRowsInOrder(
        track.size(), std::size_t{0},
        [&](std::size_t from, std::size_t to) {
            // Each new reference replaces the one before, so the last match is all that later
            // stretches need. EndsTrajectory may look at the first row of the next stretch, which
            // works because it reads the whole table.
            std::size_t last = 0;
            for (std::size_t r = from; r < to; ++r)
                if (IsBigParticle(track, r, shortest, maxM0) && EndsTrajectory(track, r)) last = r;
            return last;
        },
        [](std::size_t reference, std::size_t last) { return last ? last : reference; },
        [&](std::size_t from, std::size_t to, std::size_t reference, std::string& out) {
            std::string line;
            for (std::size_t r = from; r < to; ++r) {
                if (!IsBigParticle(track, r, shortest, maxM0)) continue;
                RowLine(line, track, r, reference, kBigParticleCells, sep);
                out += line;
                out += kLineEnd;
                // Repeats the serial loop's update on the stretch's own copy, again after the row
                // is formatted.
                if (EndsTrajectory(track, r)) reference = r;
            }
        },
        write);
}

bool IsForbiddenInFileName(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return true;
    switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return false;
    }
}

} // namespace

std::string JoinLines(const std::vector<std::string>& lines) {
    // The exact length is summed first so the text is allocated once: "a" and "bc" need 1 + 2 + 2
    // + 2 = 7 bytes.
    std::size_t size = 0;
    for (const std::string& l : lines)
        size += l.size() + kLineEnd.size();
    std::string text;
    text.reserve(size);
    for (const std::string& l : lines) {
        text += l;
        text += kLineEnd;
    }
    return text;
}

std::string ExportPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return (std::filesystem::path(folder) / name).string();
}

// ---- Selected rows -----------------------------------------------------------------------

std::string SelectionExportBase(int minLength, bool trajectories, bool smoothed) {
    std::string base = "Tracks" + lab::FormatInt(minLength);
    if (trajectories) base += 'T';
    if (smoothed) base += 'S';
    return base;
}

// Begins with the lines that are always present, then adds one for each criterion switched on, in
// a fixed order. Control texts go in unparsed, while the bin bounds are numbers and follow the
// decimal separator.
std::vector<std::string> SelectionHeaderLines(const SelectionExportInput& in, int selectedTrajectories) {
    const SelectionHeaderTexts& t = in.texts;
    const FilterSettings& f = in.context.settings;
    const auto on = [&f](int i) { return f.FilterOn[static_cast<std::size_t>(i)]; };
    const char sep = in.decimalSep;
    std::vector<std::string> lines;
    lines.push_back(Line(sep).Text("Source").Text(t.Source).str());
    lines.push_back(Line(sep).Text("Scale").Text(t.Scale).str());
    lines.push_back(Line(sep).Text("Time bt. frames").Text(t.FrameInterval).str());
    // Row 0 is not counted, hence the 1 taken off; the cast comes first so that the subtraction is
    // signed.
    lines.push_back(
        Line(sep).Text("N. of all traj.").Whole(static_cast<long long>(in.trajectoryTableRows) - 1).str());
    lines.push_back(Line(sep).Text("N. of selected traj.").Whole(selectedTrajectories).str());
    if (in.smoothed) {
        // The chosen item of a chooser with none chosen is item -1, which the list refuses.
        if (!t.SmoothingMethod) throw lab::PlatformError("List index out of bounds (-1)");
        lines.push_back(Line(sep)
                            .Text("Smoothing")
                            .Text(*t.SmoothingMethod)
                            .Text(t.SmoothingLength)
                            .Text(t.SmoothingPasses)
                            .str());
    }
    if (on(criterion::MinLength)) lines.push_back(Line(sep).Text("Min. length").Text(t.MinLength).str());
    if (on(criterion::MaxMoment)) lines.push_back(Line(sep).Text("Max. moment").Text(t.MaxMoment).str());
    if (on(criterion::Frames))
        lines.push_back(Line(sep)
                            .Text("Scrolls")
                            .Whole(in.context.ScrollBar1Position)
                            .Whole(in.context.ScrollBar2Position)
                            .str());
    // The label and the quantity share one cell: quantity "vx" gives "Linevx".
    if (on(criterion::BinRange))
        lines.push_back(Line(sep)
                            .Text("Line" + t.Quantity)
                            .Text(t.BinDirection)
                            .Number(f.BinLow)
                            .Number(f.BinHigh)
                            .str());
    if (on(criterion::Range))
        lines.push_back(Line(sep)
                            .Text("Eigen")
                            .Text(t.RangeQuantity)
                            .Text(t.RangeLow)
                            .Text(t.RangeMode)
                            .Text(t.RangeHigh)
                            .str());
    if (on(criterion::UpDown))
        lines.push_back(Line(sep).Text("NN, NS").Text(t.UpDown).Text(t.UpDownFactor).str());
    if (on(criterion::Mask)) lines.push_back(Line(sep).Text("Maska").Text(t.Mask).Text(t.MaskSide).str());
    if (on(criterion::StraightLine))
        lines.push_back(
            Line(sep).Text("Straight line").Text(t.StraightLineRadius).Text(t.StraightLineMin).str());
    if (on(criterion::Density))
        lines.push_back(Line(sep).Text("Density").Text(t.DensitySquare).Text(t.DensityMin).str());
    if (on(criterion::AxisRepeat)) lines.push_back(Line(sep).Text("x=x or y=y").Text(t.AxisRepeatMin).str());
    return lines;
}

std::vector<std::string> SelectionDataLines(const TTabulka& viewTable, const SelectionContext& context,
                                            int minLength, char decimalSep) {
    std::vector<std::string> lines;
    ForEachSelectionLine(viewTable, context, minLength, decimalSep,
                         [&lines](const std::string& l) { lines.push_back(l); });
    return lines;
}

SelectionExportResult ExportSelection(const SelectionExportInput& in, const std::string& folder) {
    SelectionExportResult result;
    // A count the caller already has is used as it is; otherwise it is taken from the track table,
    // not from the table in view that supplies the rows.
    result.selectedTrajectories =
        in.selectedTrajectories
            ? *in.selectedTrajectories
            : CountSelectedTrajectories(in.trackTable, RowFilter{in.context, in.trackTable});
    // Built before any writer exists, because a missing smoothing method throws here and no output
    // should have been started by then.
    const std::vector<std::string> header = SelectionHeaderLines(in, result.selectedTrajectories);
    const std::string base = SelectionExportBase(in.minLength, in.trajectories, in.smoothed);
    result.headerPath = ExportPath(folder, base + "_HEAD.TXT");
    result.dataPath = ExportPath(folder, base + ".TXT");

    // Both files are complete aside before either replaces its old file, the data first.
    lab::AtomicFileWriter data(result.dataPath);
    data.Write(HeaderLine(kSelectionColumns));
    data.Write(kLineEnd);
    WriteSelectionLines(in.viewTable, in.context, in.minLength, in.decimalSep,
                        [&data](std::string_view text) { data.Write(text); });
    lab::AtomicFileWriter head(result.headerPath);
    head.Write(JoinLines(header));
    data.Commit();
    head.Commit();
    return result;
}

// ---- Big particles -----------------------------------------------------------------------

std::string BigParticlesFileName(double maxM0, int minLength) {
    // Rounds in the current rounding mode, ties to even by default: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(maxM0);
    const std::string bound = std::fabs(rounded) < 1e18 ? lab::FormatInt(static_cast<long long>(rounded))
                                                        : lab::FormatGeneral(rounded);
    return "BigParticles_" + bound + "_length_" + lab::FormatInt(minLength) + ".TXT";
}

std::vector<std::string> BigParticlesLines(const TTabulka& trackTable, int minLength, double maxM0,
                                           char decimalSep) {
    std::vector<std::string> lines;
    ForEachBigParticleLine(trackTable, minLength, maxM0, decimalSep,
                           [&lines](const std::string& l) { lines.push_back(l); });
    return lines;
}

std::string ExportBigParticles(const TTabulka& trackTable, int minLength, double maxM0, char decimalSep,
                               const std::string& folder) {
    const std::string path = ExportPath(folder, BigParticlesFileName(maxM0, minLength));
    lab::AtomicFileWriter writer(path);
    writer.Write(HeaderLine(kBigParticleColumns));
    writer.Write(kLineEnd);
    WriteBigParticleLines(trackTable, minLength, maxM0, decimalSep,
                          [&writer](std::string_view text) { writer.Write(text); });
    writer.Commit();
    return path;
}

// ---- Histogram tables --------------------------------------------------------------------

std::vector<std::string> HistogramTableLines(const THistogram& histogram, std::string_view quantityName,
                                             double sd, char decimalSep) {
    std::vector<std::string> lines;
    // One line more than there are bins, for the header.
    lines.reserve(histogram.size() + 1);
    lines.push_back(HeaderLine(std::array<std::string_view, 4>{quantityName, "pocet", "PDF", "x/SD"}));
    // The share is a fraction and is written in per cent: 0.25 becomes 25. The last cell is the
    // centre in units of `sd`, so centre 3 with sd 1.5 gives 2; a zero `sd` gives an infinity or
    // NaN under IEEE arithmetic.
    for (const HistogramBin& b : histogram)
        lines.push_back(Line(decimalSep)
                            .Number(b.Centre)
                            .Whole(b.Count)
                            .Number(b.Share * 100)
                            .Number(b.Centre / sd)
                            .str());
    return lines;
}

std::vector<std::string> HistogramTableLines(const TTabulka& table, int column, int bins,
                                             const SelectionContext& context, std::string_view quantityName,
                                             char decimalSep) {
    THistogram histogram;
    HistogramResults results;
    // The histogram and the standard deviation take the same context, so both describe the same
    // selection.
    ComputeHistogram(table, column, bins, context, histogram, results);
    return HistogramTableLines(histogram, quantityName, ColumnSD(table, column, context), decimalSep);
}

std::vector<std::string> FiveHistogramsLines(const TTabulka& table, int column, int bins,
                                             const SelectionContext& context, std::string_view quantityName,
                                             char decimalSep) {
    std::array<THistogram, kFiveHistogramLengths.size()> histograms;
    Line header('.');
    for (std::size_t k = 0; k < kFiveHistogramLengths.size(); ++k) {
        // A fresh copy for each length keeps the caller's other criteria. The minimum-length
        // criterion is switched on as well, since the caller may have it off.
        SelectionContext c = context;
        c.settings.FilterOn[criterion::MinLength] = true;
        c.settings.MinLength = kFiveHistogramLengths[k];
        HistogramResults results;
        ComputeHistogram(table, column, bins, c, histograms[k], results);
        const std::string label = " T" + lab::FormatInt(kFiveHistogramLengths[k]);
        header.Text(std::string(quantityName) + label).Text("PDF" + label);
    }
    std::vector<std::string> lines;
    lines.push_back(std::move(header.str()));
    // The first histogram's bin count drives the rows, and the others are indexed without a check.
    // They must have as many bins, which is why every call above gets the same `bins`.
    const std::size_t binCount = histograms[0].size();
    for (std::size_t i = 0; i < binCount; ++i) {
        // Each histogram contributes its own centre and percentage, in the order of the header's
        // column pairs.
        Line l(decimalSep);
        for (const THistogram& h : histograms)
            l.Number(h[i].Centre).Number(h[i].Share * 100);
        lines.push_back(std::move(l.str()));
    }
    return lines;
}

// ---- Statistics summary ------------------------------------------------------------------

std::string SummaryFileName(std::string_view quantityName) {
    std::string name(quantityName);
    for (char& c : name)
        if (IsForbiddenInFileName(static_cast<unsigned char>(c))) c = '_';
    return name + ".xls";
}

std::string ExportSummary(const std::vector<std::string>& summaryLines, std::string_view quantityName,
                          const std::string& folder) {
    // The name is cleaned before it is joined to the folder: a '/' left in it would be read as a
    // directory.
    const std::string path = ExportPath(folder, SummaryFileName(quantityName));
    WriteLines(path, summaryLines);
    return path;
}

} // namespace pathscope
