#include "pathscope/views/selection_export.h"

#include "fileio/atomic_file.h"
#include "numbers/platform_error.h"
#include "pathscope/core/derived.h"
#include "pathscope/views/export_lines.h"
#include "pathscope/views/export_names.h"
#include "pathscope/views/ordered_rows.h"

#include <array>
#include <string_view>
#include <utility>

namespace pathscope {
namespace {

using detail::AddLine;
using detail::ExportLine;
using detail::HeaderLine;
using detail::kLineEnd;
using detail::RowLine;

constexpr std::array<std::string_view, 13> kSelectionColumns = {
    "Trajectory", "index in T", "Frame", "X",      "Y",         "vx", "vy",
    "abs(v)",     "ax",         "ay",    "abs(a)", "abs(a)@3D", "dst"};
constexpr int kSelectionCells[] = {col::Frame, col::X,  col::Y,    col::Vx,     col::Vy, col::AbsV,
                                   col::Ax,    col::Ay, col::AbsA, col::AbsA3D, col::Dst};

// Where the selection's lines stand after some rows: the first exported row of the current
// trajectory, from which the index counts, and the last exported row (row 1 before any).
struct SelectionState {
    std::size_t first = 1, previous = 1;
};

// Exported row r: a trajectory number other than the last exported row's begins a trajectory.
inline void Advance(const TTabulka& view, std::size_t r, SelectionState& s) {
    if (view.at(r, col::Trajectory) != view.at(s.previous, col::Trajectory)) s.first = r;
    s.previous = r;
}

SelectionContext WithMinLength(const SelectionContext& context, int minLength) {
    SelectionContext c = context;
    c.settings.MinLength = minLength;
    return c;
}

// The lines of rows [from, to) of the table in view that pass `c`, going on from `state`:
// calls `emit(line)` for each. The one rule of the single pass and of the stretches formatted
// on every core.
template <class Emit>
void SelectionRows(const TTabulka& view, const SelectionContext& c, std::size_t from, std::size_t to,
                   SelectionState& state, char sep, Emit&& emit) {
    std::string line;
    for (std::size_t r = from; r < to; ++r) {
        if (!RowPasses(c, view, static_cast<int>(r))) continue;
        Advance(view, r, state);
        RowLine(line, view, r, state.first, kSelectionCells, sep);
        emit(line);
    }
}

// What a stretch of rows hands on to the selection's lines after it: its last exported row,
// and where its last trajectory began unless every exported row of it has the number of its
// first one (which then continues the trajectory before, or begins one).
struct SelectionStretch {
    bool any = false, oneNumber = true;
    std::size_t firstRow = 0, lastRow = 0, lastBegin = 0;
};

// The data lines of SelectionDataLines (without the header), formatted on every core.
template <class Write>
void WriteSelectionLines(const TTabulka& view, const SelectionContext& context, int minLength, char sep,
                         Write&& write) {
    const SelectionContext c = WithMinLength(context, minLength);
    detail::WriteRowsInOrder(
        view.size(), SelectionState{},
        [&](std::size_t from, std::size_t to) {
            SelectionStretch s;
            for (std::size_t r = from; r < to; ++r) {
                if (!RowPasses(c, view, static_cast<int>(r))) continue;
                if (!s.any) {
                    s.any = true;
                    s.firstRow = r;
                } else if (view.at(r, col::Trajectory) != view.at(s.lastRow, col::Trajectory)) {
                    s.oneNumber = false;
                    s.lastBegin = r;
                }
                s.lastRow = r;
            }
            return s;
        },
        [&](SelectionState state, const SelectionStretch& s) {
            if (!s.any) return state;
            if (!s.oneNumber) {
                state.first = s.lastBegin;
            } else {
                Advance(view, s.firstRow, state);
            }
            state.previous = s.lastRow;
            return state;
        },
        [&](std::size_t from, std::size_t to, SelectionState state, std::string& out) {
            SelectionRows(view, c, from, to, state, sep, [&out](const std::string& l) { AddLine(out, l); });
        },
        write);
}

} // namespace

std::vector<std::string> SelectionHeaderLines(const SelectionExportInput& in, int selectedTrajectories) {
    const SelectionHeaderTexts& t = in.texts;
    const FilterSettings& f = in.context.settings;
    const auto on = [&f](int i) { return f.FilterOn[static_cast<std::size_t>(i)]; };
    const char sep = in.decimalSep;
    std::vector<std::string> lines;
    lines.push_back(ExportLine(sep).Text("Source").Text(t.Source).str());
    lines.push_back(ExportLine(sep).Text("Scale").Text(t.Scale).str());
    lines.push_back(ExportLine(sep).Text("Time bt. frames").Text(t.FrameInterval).str());
    lines.push_back(ExportLine(sep)
                        .Text("N. of all traj.")
                        .Whole(static_cast<long long>(in.trajectoryTableRows) - 1)
                        .str());
    lines.push_back(ExportLine(sep).Text("N. of selected traj.").Whole(selectedTrajectories).str());
    if (in.smoothed) {
        // The chosen item of a chooser with none chosen is item -1, which the list refuses.
        if (!t.SmoothingMethod) throw lab::PlatformError("List index out of bounds (-1)");
        lines.push_back(ExportLine(sep)
                            .Text("Smoothing")
                            .Text(*t.SmoothingMethod)
                            .Text(t.SmoothingLength)
                            .Text(t.SmoothingPasses)
                            .str());
    }
    if (on(criterion::MinLength))
        lines.push_back(ExportLine(sep).Text("Min. length").Text(t.MinLength).str());
    if (on(criterion::MaxMoment))
        lines.push_back(ExportLine(sep).Text("Max. moment").Text(t.MaxMoment).str());
    if (on(criterion::Frames))
        lines.push_back(ExportLine(sep)
                            .Text("Scrolls")
                            .Whole(in.context.ScrollBar1Position)
                            .Whole(in.context.ScrollBar2Position)
                            .str());
    if (on(criterion::BinRange))
        lines.push_back(ExportLine(sep)
                            .Text("Line" + t.Quantity)
                            .Text(t.BinDirection)
                            .Number(f.BinLow)
                            .Number(f.BinHigh)
                            .str());
    if (on(criterion::Range))
        lines.push_back(ExportLine(sep)
                            .Text("Eigen")
                            .Text(t.RangeQuantity)
                            .Text(t.RangeLow)
                            .Text(t.RangeMode)
                            .Text(t.RangeHigh)
                            .str());
    if (on(criterion::UpDown))
        lines.push_back(ExportLine(sep).Text("NN, NS").Text(t.UpDown).Text(t.UpDownFactor).str());
    if (on(criterion::Mask))
        lines.push_back(ExportLine(sep).Text("Maska").Text(t.Mask).Text(t.MaskSide).str());
    if (on(criterion::StraightLine))
        lines.push_back(
            ExportLine(sep).Text("Straight line").Text(t.StraightLineRadius).Text(t.StraightLineMin).str());
    if (on(criterion::Density))
        lines.push_back(ExportLine(sep).Text("Density").Text(t.DensitySquare).Text(t.DensityMin).str());
    if (on(criterion::AxisRepeat))
        lines.push_back(ExportLine(sep).Text("x=x or y=y").Text(t.AxisRepeatMin).str());
    return lines;
}

std::vector<std::string> SelectionDataLines(const TTabulka& viewTable, const SelectionContext& context,
                                            int minLength, char decimalSep) {
    std::vector<std::string> lines;
    lines.push_back(HeaderLine(kSelectionColumns));
    const SelectionContext c = WithMinLength(context, minLength);
    SelectionState state;
    SelectionRows(viewTable, c, 1, viewTable.size(), state, decimalSep,
                  [&lines](const std::string& l) { lines.push_back(l); });
    return lines;
}

SelectionExportResult ExportSelection(const SelectionExportInput& in, const std::string& folder) {
    SelectionExportResult result;
    result.selectedTrajectories =
        in.selectedTrajectories
            ? *in.selectedTrajectories
            : CountSelectedTrajectories(in.trackTable, RowFilter{in.context, in.trackTable});
    const std::vector<std::string> header = SelectionHeaderLines(in, result.selectedTrajectories);
    SelectionExportFiles files = SelectionExportPaths(folder, in.minLength, in.trajectories, in.smoothed);
    result.headerPath = std::move(files.header);
    result.dataPath = std::move(files.data);

    // Both files are complete aside before either replaces its old file; then the header and
    // the data, under the folder's lock, so that another export into the folder cannot put its
    // header beside this data.
    lab::AtomicFileWriter data(result.dataPath);
    data.Write(HeaderLine(kSelectionColumns));
    data.Write(kLineEnd);
    WriteSelectionLines(in.viewTable, in.context, in.minLength, in.decimalSep,
                        [&data](std::string_view text) { data.Write(text); });
    lab::AtomicFileWriter head(result.headerPath);
    head.Write(JoinLines(header));
    lab::CommitTogether({&head, &data});
    return result;
}

} // namespace pathscope
