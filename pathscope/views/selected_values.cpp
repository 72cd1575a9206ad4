#include "pathscope/views/selected_values.h"

namespace pathscope {
namespace {
// Rows ahead whose lines are asked for early: the pass is bound by memory latency, and the
// hardware alone keeps too few lines in flight for rows 320 bytes apart.
constexpr std::size_t kPrefetchRows = 12;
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
    values_.reserve(table.size());
    double min = kMinimumStart, max = kMaximumStart;
    long long lastTrajectory = -1;
    int trajectories = 0;
    const std::size_t n = table.size();
    for (std::size_t r = 1; r < n; ++r) {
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
        values_.push_back(v);
        const long long t = TrajectoryIndex(row[col::Trajectory]);
        if (t != lastTrajectory) {
            lastTrajectory = t;
            ++trajectories;
        }
    }
    rangeMin_ = min;
    rangeMax_ = max;
    trajectories_ = trajectories;
}

} // namespace pathscope
