#include "pathscope/core/track_file.h"

#include "fileio/memory_limit.h"
#include "numbers/number_text.h"
#include "numbers/platform_error.h"
#include "numbers/shown_text.h"
#include "pathscope/core/fan_out.h"
#include "pathscope/core/own_message.h"
#include "pathscope/core/row_chunks.h"
#include "pathscope/core/track_lines.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace pathscope {
namespace {

// The cells 0..6 of a data line and their columns in the track table.
constexpr int kCellsRead = 7;
constexpr int kCellColumn[kCellsRead] = {0, 1, 2, 3, 4, 5, 7};

// Lines a thread must at least have before it is worth starting.
constexpr std::size_t kLinesPerThread = 16384;

std::string CellText(std::string_view cell, char decimalSep) {
    std::string s(cell);
    for (char& c : s)
        if (c == '.' || c == ',') c = decimalSep;
    return s;
}

struct LineError {
    std::size_t line = 0; // row index
    lab::PlatformError error;
};

// "'<cell>'<rest>", built by appending (string concatenation chains trip a false GCC warning).
std::string QuotedCell(std::string_view cell, char decimalSep, std::string_view rest) {
    std::string s;
    s += '\'';
    s += lab::ShownText(CellText(cell, decimalSep));
    s += '\'';
    s += rest;
    return s;
}

lab::PlatformError TrajectoryError(std::string_view cell, char decimalSep) {
    return OwnError(OwnMessage::TrajectoryNumber,
                    {lab::ShownText(CellText(cell, decimalSep)),
                     lab::FormatInt(static_cast<long long>(kMaxTrajectoryNumber))});
}

bool IsTrajectoryNumber(double v) {
    return v >= 1 && v <= kMaxTrajectoryNumber && std::floor(v) == v;
}

} // namespace

namespace detail {

std::optional<lab::PlatformError> ConvertLine(std::string_view line, char decimalSep, TrackRow& row) {
    row.fill(0.0);
    // The cells by the cell rule, as the line store reads them; a line with fewer cells gives
    // empty texts for the missing ones, which do not convert.
    CellScanner cells(line);
    for (int k = 0; k < kCellsRead; ++k) {
        std::string_view text;
        if (!cells.Next(text)) text = {};
        // Either mark is the decimal separator here: the cell reader turns both into it.
        double v = 0;
        const bool ok = lab::TryStrToFloatEitherMark(text, v);
        if (!ok)
            return lab::PlatformError(QuotedCell(text, decimalSep, " is not a valid floating point value"));
        if (k == 1 && !IsTrajectoryNumber(v)) return TrajectoryError(text, decimalSep);
        row[static_cast<std::size_t>(kCellColumn[k])] = v;
    }
    return std::nullopt;
}

bool ConvertPlainLine(std::string_view line, const char* readable, TrackRow& row) noexcept {
    if (line.size() > kMaxLineChars) return false;
    const char* p = line.data();
    const char* const end = p + line.size();
    double v[kCellsRead];
    for (int k = 0; k < kCellsRead; ++k) {
        const char* e = lab::ReadNumberEitherMark(p, end, readable, v[k]);
        if (!e || (e != end && *e != kColumnSep) || (e == end && k + 1 < kCellsRead)) return false;
        p = e + 1;
    }
    if (!IsTrajectoryNumber(v[1])) return false;
    row.fill(0.0);
    for (int k = 0; k < kCellsRead; ++k)
        row[static_cast<std::size_t>(kCellColumn[k])] = v[k];
    return true;
}

} // namespace detail

namespace {

using detail::ConvertLine;
using detail::ConvertPlainLine;

// Lines converted between two returns of their memory.
constexpr std::size_t kLinesPerRelease = 32768;

// Converts every line; with `release`, the memory of converted lines is given back as it goes.
TTabulka ConvertLines(const TextTable& text, TextTable* release, char decimalSep, const std::string& fileName,
                      WorkWatch* watch) {
    const std::size_t lines = text.size();
    if (lines < 2) throw OwnError(OwnMessage::NoDataLine).At(fileName, 0);

    try {
        EnsureMemoryForRows(lines, "hold the track table of");
    } catch (const lab::PlatformError& e) {
        throw e.At(fileName, 0);
    }
    TTabulka table = TTabulka::WithUnsetRows(lines);
    table[0].fill(0.0);

    const std::size_t data = lines - 1;
    const std::size_t threads = detail::PartsFor(data, kLinesPerThread);
    std::vector<std::optional<LineError>> errors(threads);
    std::vector<double> largestTrajectory(threads, 0.0);

    // The lines lie in one text: a number at the end of a line may be read a word at a time.
    const char* const readable = text.Text().data() + text.Text().size();
    auto work = [&](std::size_t t) {
        const std::size_t from = 1 + data * t / threads;
        const std::size_t to = 1 + data * (t + 1) / threads;
        std::size_t kept = from;
        double largest = 0;
        for (std::size_t i = from; i < to; ++i) {
            if (i - kept >= kLinesPerRelease) {
                CheckWork(watch);
                if (release) release->Forget(kept, i);
                kept = i;
            }
            const std::string_view line = text.Line(i);
            if (ConvertPlainLine(line, readable, table[i])) {
                largest = std::max(largest, table[i][col::Trajectory]);
                continue;
            }
            if (auto error = ConvertLine(line, decimalSep, table[i])) {
                errors[t] = LineError{i, std::move(*error)};
                // Rows after a failure are never used; give them a defined value anyway.
                for (std::size_t j = i + 1; j < to; ++j)
                    table[j].fill(0.0);
                return;
            }
            largest = std::max(largest, table[i][col::Trajectory]);
        }
        largestTrajectory[t] = largest;
    };
    detail::FanOut(threads, work);
    // The first failing line of the file, whichever thread met it.
    for (const auto& e : errors)
        if (e) throw e->error.At(fileName, static_cast<long>(e->line + 1));
    // The trajectory table will hold one row per trajectory number: a file that numbers its
    // trajectories beyond what the memory holds is refused now rather than in the middle of
    // the derived quantities.
    const double largest = *std::max_element(largestTrajectory.begin(), largestTrajectory.end());
    try {
        EnsureMemoryForTrajectoryTable(largest);
    } catch (const lab::PlatformError& e) {
        throw e.At(fileName, 0);
    }
    return table;
}

} // namespace

TTabulka ReadTrackTable(const TextTable& text, char decimalSep, const std::string& fileName,
                        WorkWatch* watch) {
    return ConvertLines(text, nullptr, decimalSep, fileName, watch);
}

TTabulka ReadTrackTable(TextTable&& text, char decimalSep, const std::string& fileName, WorkWatch* watch) {
    TTabulka table = ConvertLines(text, &text, decimalSep, fileName, watch);
    text.Clear();
    return table;
}

TTabulka LoadTrackFile(const std::string& path, char decimalSep) {
    TextTable text;
    text.LoadFromFile(path);
    return ReadTrackTable(std::move(text), decimalSep, path);
}

namespace {

// What an append adds to the point index, trajectory number and frame of the added rows.
struct AppendShift {
    double index = 0, trajectory = 0, frame = 0;
};

// The shifts of appending `added` to `track`; throws when the shifted trajectory numbers, or
// the tables they make, do not fit.
AppendShift ShiftOfAppend(const TTabulka& track, const TTabulka& added, const std::string& fileName) {
    AppendShift s;
    if (track.size() > 1) {
        s.index = s.trajectory = s.frame = -HUGE_VAL;
        for (std::size_t r = 1; r < track.size(); ++r) {
            s.index = std::max(s.index, track.at(r, col::Index));
            s.trajectory = std::max(s.trajectory, track.at(r, col::Trajectory));
            s.frame = std::max(s.frame, track.at(r, col::Frame));
        }
    }
    double addedMax = 0;
    for (std::size_t r = 1; r < added.size(); ++r)
        addedMax = std::max(addedMax, added.at(r, col::Trajectory));
    if (s.trajectory + addedMax > kMaxTrajectoryNumber)
        throw OwnError(OwnMessage::AppendOverflow,
                       {lab::FormatInt(static_cast<long long>(kMaxTrajectoryNumber))})
            .At(fileName, 0);
    if (added.size() < 2) return s;
    try {
        EnsureMemoryForRows(track.size() + added.size() - 1, "hold the track table of");
        EnsureMemoryForTrajectoryTable(s.trajectory + addedMax);
    } catch (const lab::PlatformError& e) {
        throw e.At(fileName, 0);
    }
    return s;
}

// `track` followed by the data rows of `added` (at least one), shifted by `s`.
TTabulka Joined(const TTabulka& track, const TTabulka& added, const AppendShift& s) {
    const std::size_t old = track.size();
    // A new table whose rows are each written once, by the thread that copies them.
    TTabulka joined = TTabulka::WithUnsetRows(old + added.size() - 1);
    const std::size_t rows = joined.size();
    const std::size_t threads = detail::PartsFor(rows, kLinesPerThread);
    std::vector<std::size_t> bounds(threads + 1);
    for (std::size_t t = 0; t <= threads; ++t)
        bounds[t] = rows * t / threads;
    detail::ForEachChunk(bounds, [&](std::size_t, std::size_t from, std::size_t to) {
        for (std::size_t r = from; r < to; ++r) {
            if (r < old) {
                joined[r] = track[r];
                continue;
            }
            const std::size_t i = r - old + 1;
            TrackRow& row = joined[r];
            row = added[i];
            row[col::Index] = s.index + added.at(i, col::Index);
            row[col::Trajectory] = s.trajectory + added.at(i, col::Trajectory);
            row[col::Frame] = s.frame + added.at(i, col::Frame);
        }
    });
    return joined;
}

} // namespace

void AppendTrackTable(TTabulka& track, const TTabulka& added, const std::string& fileName) {
    const AppendShift s = ShiftOfAppend(track, added, fileName);
    if (added.size() >= 2) track = Joined(track, added, s);
}

TTabulka AppendedTrackTable(const TTabulka& track, const TTabulka& added, const std::string& fileName) {
    const AppendShift s = ShiftOfAppend(track, added, fileName);
    return added.size() >= 2 ? Joined(track, added, s) : track;
}

} // namespace pathscope
