/*
 * Computes displacement and velocity statistics from the selected rows of a trajectory table and
 * turns the results into text lines. ComputeLagrangian gives whole runs to parallel workers, each
 * filling its own ChunkSums, and then one thread folds the runs' sums into totals in table order.
 * The resulting lag list feeds FitMsdExponent, which fits a line to logarithms, and LagTableLines.
 * ComputeVelocityPdf goes its own way: it gathers the two velocity columns and standardises and
 * bins each apart. Parameters are tested first, and a non-empty refusal text becomes a
 * PlatformError.
 */
#include "pathscope/views/lagrangian.h"

#include "numbers/number_format.h"
#include "numbers/platform_error.h"
#include "pathscope/core/row_chunks.h"
#include "pathscope/views/export_lines.h"
#include "pathscope/views/selected_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace pathscope {
namespace {

using detail::ExportLine;
using detail::HeaderLine;

// A selected row of the run at hand, with what its pairs read; `whole` is its frame as a whole
// number, where every frame of the run is one.
struct Point {
    std::size_t row;
    std::int64_t whole;
    double frame, x, y, vx, vy;
};

// Frames up to this size are whole numbers that subtract exactly both as doubles and as integers.
constexpr double kLargestWholeFrame = 4503599627370496.0; // 2^52

// Fails for NaN and infinities, because the comparison with the limit is false for them, so the
// cast to an integer that follows a true result is always defined.
bool IsWhole(double frame) {
    return std::fabs(frame) <= kLargestWholeFrame && std::trunc(frame) == frame;
}

// One run's sums of one lag.
struct RunLag {
    std::int32_t lag;
    std::int64_t pairs; // up to K for each row where frames repeat
    double s2, s4, c;
};

// The sums of each run's lags, run after run, in blocks of a fixed size: a chunk may hold
// millions, and a block once filled is never moved or grown.
class RunLags {
  public:
    void Add(const RunLag& l) {
        // A full block is left alone and a new one begun, with its whole capacity reserved at
        // once. When the outer vector grows, only the block headers move, not the sums they hold.
        if (blocks_.empty() || blocks_.back().size() == kBlock) blocks_.emplace_back().reserve(kBlock);
        blocks_.back().push_back(l);
    }
    template <class Fn> void ForEach(Fn&& fn) const {
        for (const std::vector<RunLag>& block : blocks_)
            for (const RunLag& l : block)
                fn(l);
    }

  private:
    static constexpr std::size_t kBlock = 4096;
    std::vector<std::vector<RunLag>> blocks_;
};

// What one chunk of runs hands on: the sums of each run's lags, and each run's sum of
// vx² + vy² and number of selected rows.
struct ChunkSums {
    RunLags lags;
    std::vector<std::pair<double, std::int64_t>> speeds;
};

// The sums of one run's lags while they are made: one slot per lag, and the lags met so far.
class RunAccumulator {
  public:
    // Slots are indexed directly by lag, hence one more than maxLag; slot 0 stays unused, as
    // SumPairs passes lags from 1 up.
    explicit RunAccumulator(int maxLag) : slots_(static_cast<std::size_t>(maxLag) + 1) {}

    void Add(int k, const Point& a, const Point& b) {
        Slot& s = slots_[static_cast<std::size_t>(k)];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double dx2 = dx * dx, dy2 = dy * dy;
        // The count before this pair tells whether the lag is new to the run, so each lag enters
        // met_ once. The list is in order of first meeting, not sorted.
        if (s.pairs++ == 0) met_.push_back(k);
        s.s2 += dx2 + dy2;
        s.s4 += dx2 * dx2 + dy2 * dy2;
        s.c += a.vx * b.vx + a.vy * b.vy;
    }

    // Hands the run's lags on and clears their slots for the next run.
    void MoveTo(RunLags& out) {
        // Visits the lags met instead of all slots, so a short run costs little even when maxLag
        // is 100,000. A slot left uncleared would leak its sums into the next run.
        for (int k : met_) {
            Slot& s = slots_[static_cast<std::size_t>(k)];
            out.Add({k, s.pairs, s.s2, s.s4, s.c});
            s = Slot{};
        }
        met_.clear();
    }

  private:
    struct Slot {
        double s2 = 0, s4 = 0, c = 0;
        std::int64_t pairs = 0;
    };
    std::vector<Slot> slots_;
    std::vector<int> met_;
};

// The pairs of one run's selected points, in the order of the first point and then the second.
// With whole frames the lag is their difference as integers, the same number the doubles give.
template <bool WholeFrames>
void SumPairs(const std::vector<Point>& points, int maxLag, RunAccumulator& sums) {
    const auto reach = static_cast<std::size_t>(maxLag);
    for (std::size_t p = 0; p < points.size(); ++p) {
        const Point& a = points[p];
        // The window is measured in table rows, so rows the selection dropped still count. With
        // maxLag 2 and selected rows 5, 6 and 8, rows 5 and 8 make no pair, even if their frames
        // differ by 2. Points are in ascending row order, so the first one out of reach ends the
        // loop.
        for (std::size_t q = p + 1; q < points.size() && points[q].row - a.row <= reach; ++q) {
            const Point& b = points[q];
            int k;
            if constexpr (WholeFrames) {
                const std::int64_t lag = b.whole - a.whole;
                // Frames may repeat or run backwards inside a run, so a lag out of range skips
                // this pair only; a later point may still match.
                if (lag < 1 || lag > maxLag) continue;
                k = static_cast<int>(lag);
            } else {
                const double lag = b.frame - a.frame;
                // Written as a negation so that a NaN difference is dropped too. What passes lies
                // from 1 to maxLag, which makes the cast below well defined.
                if (!(lag >= 1 && lag <= maxLag)) continue;
                k = static_cast<int>(lag);
                // Drops fractional lags: a difference of 2.5 is cut to 2, which does not equal
                // 2.5, so the pair is not counted under lag 2.
                if (k != lag) continue;
            }
            sums.Add(k, a, b);
        }
    }
}

// The runs of rows [from, to), which begins a run and ends one.
void SumRuns(const TTabulka& table, const SelectionContext& context, int maxLag, std::size_t from,
             std::size_t to, ChunkSums& out) {
    RunAccumulator sums(maxLag);
    std::vector<Point> points;
    for (std::size_t start = from; start < to;) {
        const double number = table.at(start, col::Trajectory);
        // Starting one past the first row guarantees progress. A NaN trajectory number equals
        // nothing, itself included, so such a row becomes a run of its own instead of stalling the
        // loop.
        std::size_t end = start + 1;
        while (end < to && table.at(end, col::Trajectory) == number)
            ++end;
        points.clear();
        double speeds = 0;
        bool whole = true;
        for (std::size_t r = start; r < end; ++r) {
            // A dropped row adds no point and no speed, but neither does it end the run.
            if (!RowPasses(context, table, static_cast<int>(r))) continue;
            const TrackRow& v = table[r];
            const double frame = v[col::Frame];
            whole = whole && IsWhole(frame);
            // Once a frame is not whole, the flag stays false for the rest of the run and the
            // integer field is filled with 0. That is harmless, because such a run goes to
            // SumPairs<false>, which reads only the double.
            points.push_back({r, whole ? static_cast<std::int64_t>(frame) : 0, frame, v[col::X], v[col::Y],
                              v[col::Vx], v[col::Vy]});
            speeds += v[col::Vx] * v[col::Vx] + v[col::Vy] * v[col::Vy];
        }
        if (whole)
            SumPairs<true>(points, maxLag, sums);
        else
            SumPairs<false>(points, maxLag, sums);
        // Must come after the run's pairs and before the next run, since the accumulator is shared
        // by all runs of the chunk.
        sums.MoveTo(out.lags);
        // Runs with no selected row are left out; they would add nothing to the speed sum or the
        // row count.
        if (!points.empty()) out.speeds.emplace_back(speeds, static_cast<std::int64_t>(points.size()));
        start = end;
    }
}

void ThrowIf(const std::string& refusal) {
    if (!refusal.empty()) throw lab::PlatformError(refusal);
}

// Mean and population deviation of one velocity component. For the values 1 and 3 the mean is 2,
// the squares add up to 2, and the deviation is sqrt(2 / 2) = 1.
struct MeanAndDeviation {
    double mean, deviation;
};

// As ColumnMean and ColumnSD: sums in row order, divided by n.
MeanAndDeviation Standardisation(const std::vector<double>& values) {
    const auto n = static_cast<double>(values.size());
    double sum = 0;
    for (double v : values)
        sum += v;
    const double mean = sum / n;
    double squares = 0;
    for (double v : values) {
        const double d = v - mean;
        squares += d * d;
    }
    return {mean, std::sqrt(squares / n)};
}

// The PDF of one component over `bins` bins; throws when its deviation is not above 0.
std::vector<double> StandardisedPdf(const std::vector<double>& values, const char* name, int bins,
                                    double halfWidth) {
    const MeanAndDeviation md = Standardisation(values);
    // The negated test catches a NaN deviation as well as 0, for instance when a value is NaN or
    // infinite. Past this point the division by the deviation is meaningful.
    if (!(md.deviation > 0))
        throw lab::PlatformError(
            std::string("The velocity PDF needs velocities that vary: the standard deviation of ") + name +
            " over the selected rows is " + lab::FormatGeneral(md.deviation) + ".");
    const double width = 2 * halfWidth / bins;
    std::vector<long long> counts(static_cast<std::size_t>(bins));
    for (double v : values) {
        const double z = (v - md.mean) / md.deviation;
        if (!(z >= -halfWidth && z <= halfWidth)) continue;
        const double bin = std::floor((z + halfWidth) / width);
        // A z equal to halfWidth would land one past the end, so it is put in the last bin. With
        // halfWidth 5 and 10 bins the width is 1: z = 5 gives floor(10) = 10, capped to 9, while z
        // = -5 gives bin 0.
        counts[static_cast<std::size_t>(std::min<double>(bins - 1, bin))] += 1;
    }
    std::vector<double> pdf(counts.size());
    // Divides by the number of all values, including those outside the window. The bins therefore
    // integrate to the share of values inside it: with 98 of 100 values counted, the area is 0.98,
    // not 1.
    const double scale = static_cast<double>(values.size()) * width;
    for (std::size_t b = 0; b < counts.size(); ++b)
        pdf[b] = static_cast<double>(counts[b]) / scale;
    return pdf;
}

} // namespace

std::string MaxLagRefusal(long long maxLag) {
    if (maxLag >= 1 && maxLag <= kMaxLag) return {};
    return "The largest lag must be a whole number from 1 to 100,000.";
}

std::string FitLagsRefusal(long long firstLag, long long lastLag, long long maxLag) {
    if (firstLag >= 1 && firstLag < lastLag && lastLag <= maxLag) return {};
    return "The lags of the fit must be whole numbers K1 < K2 from 1 to the largest lag, " +
           lab::FormatInt(maxLag) + ".";
}

std::string VelocityPdfBinsRefusal(long long bins) {
    if (bins >= 1 && bins <= kMaxVelocityPdfBins) return {};
    return "The number of bins of the velocity PDF must be a whole number from 1 to 1,000,000.";
}

std::string HalfWidthRefusal(double halfWidth) {
    // NaN fails the first comparison and infinity the second.
    if (halfWidth > 0 && std::isfinite(halfWidth)) return {};
    return "The half-width of the velocity PDF must be a finite number of standard deviations above 0.";
}

LagrangianStatistics ComputeLagrangian(const TTabulka& table, const SelectionContext& context, int maxLag,
                                       double dt, unsigned threads) {
    // Has to precede everything else, because maxLag sizes the slot vectors here and in each
    // worker.
    ThrowIf(MaxLagRefusal(maxLag));
    // Chunks begin where the rounded trajectory number changes, so no run is ever split.
    const std::vector<std::size_t> bounds = detail::TrajectoryChunks(table, threads);
    // One entry for each pair of neighbouring bounds, made before the workers start. Each worker
    // writes only to the entry of its own chunk, so no lock is needed.
    std::vector<ChunkSums> chunks(bounds.size() - 1);
    detail::ForEachChunk(bounds, [&](std::size_t c, std::size_t from, std::size_t to) {
        SumRuns(table, context, maxLag, from, to, chunks[c]);
    });

    const auto slots = static_cast<std::size_t>(maxLag) + 1;
    std::vector<long long> pairs(slots);
    std::vector<double> s2(slots), s4(slots), c(slots);
    LagrangianStatistics result;
    double speeds = 0;
    // Adds run by run and not chunk total by chunk total, since floating-point addition depends on
    // grouping: 1e16 + 1 + 1 stays 1e16, but 1e16 + (1 + 1) does not. Chunk limits may shift with
    // the thread count; the order of runs does not.
    for (const ChunkSums& chunk : chunks) {
        chunk.lags.ForEach([&](const RunLag& l) {
            const auto k = static_cast<std::size_t>(l.lag);
            pairs[k] += l.pairs;
            s2[k] += l.s2;
            s4[k] += l.s4;
            c[k] += l.c;
        });
        for (const auto& [sum, rows] : chunk.speeds) {
            speeds += sum;
            result.selectedRows += rows;
        }
    }
    // Without a selected row this is 0 / 0, a NaN that is returned and not refused; the list of
    // lags is then empty.
    const double v2 = speeds / static_cast<double>(result.selectedRows);
    result.meanSquareVelocity = v2;
    for (std::size_t k = 1; k < slots; ++k) {
        if (pairs[k] == 0) continue;
        const auto n = static_cast<double>(pairs[k]);
        const double msd = s2[k] / n;
        const double half = msd / 2;
        // Example for flatness: if every pair moves by 1 along each axis, msd is 2, half is 1 and
        // s4 / n / 2 is 1, so the flatness is 1. An msd of 0 makes it NaN, and a v2 of 0 does the
        // same to vacf.
        result.lags.push_back({static_cast<int>(k), static_cast<double>(k) * dt, pairs[k], msd, c[k] / n / v2,
                               s4[k] / n / 2 / (half * half)});
    }
    return result;
}

MsdFit FitMsdExponent(const std::vector<LagRow>& lags, int firstLag, int lastLag) {
    ThrowIf(FitLagsRefusal(firstLag, lastLag, kMaxLag));
    std::vector<double> x, y;
    for (const LagRow& l : lags) {
        // A zero or NaN msd has no usable logarithm, so that lag is left out and does not count
        // towards n.
        if (l.lag < firstLag || l.lag > lastLag || !(l.msd > 0)) continue;
        x.push_back(std::log(l.tau));
        y.push_back(std::log(l.msd));
    }
    const std::size_t n = x.size();
    if (n < 2)
        throw lab::PlatformError("The exponent fit needs at least two lags from " + lab::FormatInt(firstLag) +
                                 " to " + lab::FormatInt(lastLag) +
                                 " with a mean squared displacement above 0; there " +
                                 (n == 1 ? std::string("is one.") : std::string("are none.")));
    const auto count = static_cast<double>(n);
    double sumX = 0, sumY = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sumX += x[i];
        sumY += y[i];
    }
    const double meanX = sumX / count, meanY = sumY / count;
    double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sxx += (x[i] - meanX) * (x[i] - meanX);
        sxy += (x[i] - meanX) * (y[i] - meanY);
    }
    MsdFit fit;
    fit.lags = static_cast<int>(n);
    // The slope in logarithms is the exponent. For tau 1, 2, 4 and msd 3, 12, 48, each doubling of
    // tau multiplies msd by 4, so alpha is 2 and the intercept is ln 3.
    fit.alpha = sxy / sxx;
    fit.intercept = meanY - fit.alpha * meanX;
    // Two points lie on their line exactly and count - 2 would be 0, so the standard error keeps
    // its default of 0.
    if (n >= 3) {
        double residuals = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double r = y[i] - (fit.intercept + fit.alpha * x[i]);
            residuals += r * r;
        }
        fit.standardError = std::sqrt(residuals / (count - 2) / sxx);
    }
    return fit;
}

VelocityPdf ComputeVelocityPdf(const TTabulka& table, const SelectionContext& context, int bins,
                               double halfWidth) {
    ThrowIf(VelocityPdfBinsRefusal(bins));
    ThrowIf(HalfWidthRefusal(halfWidth));
    SelectedValues vx, vy;
    vx.Gather(table, col::Vx, context);
    vy.Gather(table, col::Vy, context);
    // Tested before standardising, where an empty column would give 0 / 0 and a message about the
    // deviation instead of the selection.
    if (vx.values().empty())
        throw lab::PlatformError("The velocity PDF needs selected rows, and no row passes the selection.");
    VelocityPdf pdf;
    pdf.vx = StandardisedPdf(vx.values(), "vx", bins, halfWidth);
    pdf.vy = StandardisedPdf(vy.values(), "vy", bins, halfWidth);
    const double width = 2 * halfWidth / bins;
    const double root = std::sqrt(2 * std::numbers::pi);
    for (int b = 0; b < bins; ++b) {
        // The bins are those of StandardisedPdf, so index b means the same in all four vectors.
        // With halfWidth 5 and 10 bins the first centre is -4.5.
        const double z = -halfWidth + (b + 0.5) * width;
        pdf.z.push_back(z);
        pdf.gauss.push_back(std::exp(-(z * z) / 2) / root);
    }
    return pdf;
}

std::vector<std::string> LagTableLines(const LagrangianStatistics& statistics, char decimalSep) {
    std::vector<std::string> lines;
    lines.reserve(statistics.lags.size() + 1);
    lines.push_back(
        HeaderLine(std::array<std::string_view, 6>{"lag", "tau", "pairs", "msd", "vacf", "flatness"}));
    for (const LagRow& l : statistics.lags)
        lines.push_back(ExportLine(decimalSep)
                            .Whole(l.lag)
                            .Number(l.tau)
                            .Whole(l.pairs)
                            .Number(l.msd)
                            .Number(l.vacf)
                            .Number(l.flatness)
                            .str());
    return lines;
}

std::vector<std::string> MsdFitLines(const MsdFit& fit, char decimalSep) {
    return {HeaderLine(std::array<std::string_view, 4>{"alpha", "stderr", "intercept", "lags"}),
            ExportLine(decimalSep)
                .Number(fit.alpha)
                .Number(fit.standardError)
                .Number(fit.intercept)
                .Whole(fit.lags)
                .str()};
}

std::vector<std::string> VelocityPdfLines(const VelocityPdf& pdf, char decimalSep) {
    std::vector<std::string> lines;
    lines.reserve(pdf.z.size() + 1);
    lines.push_back(HeaderLine(std::array<std::string_view, 4>{"z", "pdf vx", "pdf vy", "gauss"}));
    // The length of z governs the loop, so vx, vy and gauss must be at least as long;
    // ComputeVelocityPdf fills all four with one entry per bin.
    for (std::size_t b = 0; b < pdf.z.size(); ++b)
        lines.push_back(ExportLine(decimalSep)
                            .Number(pdf.z[b])
                            .Number(pdf.vx[b])
                            .Number(pdf.vy[b])
                            .Number(pdf.gauss[b])
                            .str());
    return lines;
}

// The range printed is the one requested. Lags inside it that the fit left out are not mentioned,
// and fit.lags is not shown.
std::string MsdFitReadout(const MsdFit& fit, int firstLag, int lastLag, char decimalSep) {
    std::string s = "alpha = ";
    s.append(lab::FormatGeneral(fit.alpha, 4, 0, decimalSep))
        .append(" ± ")
        .append(lab::FormatGeneral(fit.standardError, 2, 0, decimalSep))
        .append(" (lags ")
        .append(lab::FormatInt(firstLag))
        .append("-")
        .append(lab::FormatInt(lastLag))
        .append(")");
    return s;
}

} // namespace pathscope
