#include "pathscope/views/histogram.h"

#include "fileio/memory_limit.h"
#include "pathscope/core/row_chunks.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace pathscope {
namespace {
// Values a thread must at least have before it is worth starting, and the most bins for which
// every thread keeps counts of its own.
constexpr std::size_t kValuesPerPart = 131072;
constexpr std::size_t kMaxBinsCountedApart = 65536;
} // namespace

BinLocator::BinLocator(const THistogram& histogram, double width) noexcept : bins_(histogram), width_(width) {
    if (bins_.empty()) return;
    first_ = bins_.front().LowerEdge;
    // Edges that never fall let each value belong to the last bin whose edge it reaches; any
    // other edges (NaN from an infinite range, falling edges of an empty selection) are tested
    // one by one.
    bool rising = !std::isnan(first_);
    for (std::size_t i = 1; i < bins_.size() && rising; ++i)
        rising = bins_[i - 1].LowerEdge <= bins_[i].LowerEdge;
    if (!rising)
        mode_ = Mode::EveryBin;
    else if (width_ > 0 && std::isfinite(width_))
        mode_ = Mode::Arithmetic;
    else
        mode_ = Mode::Search;
}

int BinLocator::operator()(double value) const noexcept {
    switch (mode_) {
    case Mode::Arithmetic: {
        if (!(value >= first_)) return -1; // below the first edge, or NaN
        const int last = static_cast<int>(bins_.size()) - 1;
        // The quotient guesses the bin; the edges themselves decide, since i x width + min
        // rounds differently from (v - min) / width near an edge.
        const double q = (value - first_) / width_;
        int i = q < static_cast<double>(last) ? static_cast<int>(q) : last;
        while (i > 0 && bins_[static_cast<std::size_t>(i)].LowerEdge > value)
            --i;
        while (i < last && bins_[static_cast<std::size_t>(i) + 1].LowerEdge <= value)
            ++i;
        return i;
    }
    case Mode::Search:
        return Search(value);
    case Mode::EveryBin:
        return EveryBin(value);
    }
    return -1;
}

int BinLocator::Search(double value) const noexcept {
    // The last bin whose lower edge is <= value; NaN reaches no edge.
    if (std::isnan(value)) return -1;
    const auto it = std::upper_bound(bins_.begin(), bins_.end(), value,
                                     [](double v, const HistogramBin& b) { return v < b.LowerEdge; });
    return static_cast<int>(it - bins_.begin()) - 1;
}

int BinLocator::EveryBin(double value) const noexcept {
    if (std::isnan(value)) return -1;
    const std::size_t last = bins_.size() - 1;
    for (std::size_t i = 0; i < last; ++i)
        if (bins_[i].LowerEdge <= value && value < bins_[i + 1].LowerEdge) return static_cast<int>(i);
    return bins_[last].LowerEdge <= value ? static_cast<int>(last) : -1;
}

int ComputeHistogram(const TTabulka& table, int column, int bins, const SelectionContext& context,
                     THistogram& histogram, HistogramResults& results) {
    if (!IsValidBinCount(bins)) return 0;
    SelectedValues selection;
    selection.Gather(table, column, context);
    return ComputeHistogram(selection, bins, histogram, results);
}

int ComputeHistogram(const SelectedValues& selection, int bins, THistogram& histogram,
                     HistogramResults& results) {
    if (!IsValidBinCount(bins)) return 0;
    lab::EnsureMemoryFor(static_cast<std::uint64_t>(bins) * sizeof(HistogramBin),
                         "count " + std::to_string(bins) + " histogram bins");
    histogram.resize(static_cast<std::size_t>(bins));

    // The range of the whole selection without the bin-range criterion, so that a picked bin
    // keeps the bins it was picked from.
    const double min = selection.rangeMin();
    const double max = selection.rangeMax();
    const double width = (max - min) / bins;
    for (int i = 0; i < bins; ++i) {
        HistogramBin& b = histogram[static_cast<std::size_t>(i)];
        b.LowerEdge = i * width + min;
        b.Centre = width / 2 + b.LowerEdge;
        b.Count = 0;
        b.Share = 0;
    }

    // Counting is exact in any order: many values are counted in stretches on several
    // threads, each into counts of its own, added up afterwards.
    const BinLocator locate(histogram, width);
    const std::vector<double>& values = selection.values();
    const std::size_t hw = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t parts = static_cast<std::size_t>(bins) <= kMaxBinsCountedApart
                                  ? std::clamp<std::size_t>(values.size() / kValuesPerPart, 1, hw)
                                  : 1;
    std::vector<std::vector<std::int32_t>> counts(parts,
                                                  std::vector<std::int32_t>(static_cast<std::size_t>(bins)));
    std::vector<std::size_t> bounds(parts + 1);
    for (std::size_t k = 0; k <= parts; ++k)
        bounds[k] = values.size() * k / parts;
    detail::ForEachChunk(bounds, [&](std::size_t k, std::size_t from, std::size_t to) {
        std::int32_t* count = counts[k].data();
        for (std::size_t i = from; i < to; ++i) {
            const int bin = locate(values[i]);
            if (bin >= 0) ++count[bin];
        }
    });
    std::int32_t total = 0;
    for (std::size_t b = 0; b < histogram.size(); ++b) {
        std::int32_t n = 0;
        for (const auto& c : counts)
            n += c[b];
        histogram[b].Count = n;
        total += n;
    }

    std::int32_t peak = 1;
    for (HistogramBin& b : histogram) {
        b.Share = static_cast<double>(b.Count) / total;
        if (b.Count > peak) peak = b.Count;
    }

    results.BinCount = bins;
    results.PeakCount = peak;
    results.CountedRows = total;
    results.HistogramMax = max;
    results.HistogramMin = min;
    results.HistogramColumn = selection.column();
    return peak;
}

int PickedBin(int x, int binCount, int clientWidth) noexcept {
    if (clientWidth <= 0) return -1;
    return static_cast<int>(static_cast<long long>(x) * binCount / clientWidth);
}

} // namespace pathscope
