#include "pathscope/views/selected_values.h"

#include "pathscope/core/row_chunks.h"

#include <algorithm>
#include <thread>

namespace pathscope {
namespace {
// Rows ahead whose lines are asked for early: the pass is bound by memory latency, and the
// hardware alone keeps too few lines in flight for rows 320 bytes apart.
constexpr std::size_t kPrefetchRows = 12;
// Rows a thread must at least have before it is worth starting.
constexpr std::size_t kRowsPerPart = 65536;

// One stretch of rows gathered on its own.
struct Part {
    std::vector<double>* values = nullptr;
    double min = kMinimumStart, max = kMaximumStart;
    // Of the rows whose values are kept: the first and last (rounded) trajectory number, and
    // the changes along them, the first row counting as one.
    long long firstTrajectory = 0, lastTrajectory = 0;
    int trajectories = 0;
};

// The changes of trajectory number along the kept rows of stretches in row order: what one
// pass gives, starting from the number -1.
int JoinedTrajectories(const Part* parts, std::size_t count) {
    long long last = -1;
    int changes = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const Part& p = parts[k];
        if (p.trajectories == 0) continue;
        changes += p.trajectories - (p.firstTrajectory == last ? 1 : 0);
        last = p.lastTrajectory;
    }
    return changes;
}

void GatherRows(const TTabulka& table, std::size_t from, std::size_t to, std::size_t c, std::size_t quantity,
                const SelectionContext& others, bool binRange, double binLow, double binHigh, Part& out) {
    const std::size_t n = table.size();
    double min = out.min, max = out.max;
    long long lastTrajectory = 0;
    int trajectories = 0;
    for (std::size_t r = from; r < to; ++r) {
        if (r + kPrefetchRows < n) {
            // The three cache lines of a row that the criteria and the quantity usually read.
            const double* ahead = table[r + kPrefetchRows].data();
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 8);
            __builtin_prefetch(ahead + 16);
        }
        if (!RowPasses(others, table, static_cast<int>(r))) continue;
        const TrackRow& row = table[r];
        const double v = row[c];
        if (v < min) min = v;
        if (v > max) max = v;
        if (binRange && !(binLow <= row[quantity] && row[quantity] < binHigh)) continue;
        out.values->push_back(v);
        const long long t = TrajectoryIndex(row[col::Trajectory]);
        if (trajectories == 0) {
            out.firstTrajectory = lastTrajectory = t;
            trajectories = 1;
        } else if (t != lastTrajectory) {
            lastTrajectory = t;
            ++trajectories;
        }
    }
    out.min = min;
    out.max = max;
    out.lastTrajectory = lastTrajectory;
    out.trajectories = trajectories;
}

} // namespace

void SelectedValues::Gather(const TTabulka& table, int column, const SelectionContext& context) {
    // Criterion 3 is tested apart: the range ignores it, the selected values need it.
    SelectionContext others = context;
    others.settings.FilterOn[criterion::BinRange] = false;
    const bool binRange = context.settings.FilterOn[criterion::BinRange];
    const double binLow = context.settings.BinLow, binHigh = context.settings.BinHigh;
    const auto quantity = static_cast<std::size_t>(context.QuantityColumn);
    const auto c = static_cast<std::size_t>(column);
    column_ = column;
    values_.clear();

    // Stretches of rows on several threads, joined in row order: the values one after the
    // other, the first extreme met kept (a later equal value never replaces), and a change of
    // trajectory counted at a border only when the numbers on its two sides differ.
    const std::size_t n = table.size();
    const std::size_t rows = n > 1 ? n - 1 : 0;
    const std::size_t hw = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t parts = std::clamp<std::size_t>(rows / kRowsPerPart, 1, hw);
    if (parts == 1) {
        Part whole;
        whole.values = &values_;
        values_.reserve(rows);
        GatherRows(table, 1, std::max<std::size_t>(n, 1), c, quantity, others, binRange, binLow, binHigh,
                   whole);
        rangeMin_ = whole.min;
        rangeMax_ = whole.max;
        trajectories_ = JoinedTrajectories(&whole, 1);
        return;
    }
    std::vector<std::size_t> bounds(parts + 1);
    for (std::size_t k = 0; k <= parts; ++k)
        bounds[k] = 1 + rows * k / parts;
    // Each thread's values go into storage kept from the gathers before, so that a refresh
    // allocates (and the system zeroes) nothing new.
    parts_.resize(parts);
    std::vector<Part> found(parts);
    detail::ForEachChunk(bounds, [&](std::size_t k, std::size_t from, std::size_t to) {
        parts_[k].clear();
        found[k].values = &parts_[k];
        GatherRows(table, from, to, c, quantity, others, binRange, binLow, binHigh, found[k]);
    });
    double min = kMinimumStart, max = kMaximumStart;
    std::size_t total = 0;
    for (const Part& p : found) {
        if (p.min < min) min = p.min;
        if (p.max > max) max = p.max;
        total += p.values->size();
    }
    values_.reserve(total);
    for (const Part& p : found)
        values_.insert(values_.end(), p.values->begin(), p.values->end());
    rangeMin_ = min;
    rangeMax_ = max;
    trajectories_ = JoinedTrajectories(found.data(), found.size());
}

} // namespace pathscope
