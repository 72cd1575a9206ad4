#include "pathscope/views/figure_axes.h"

#include "numbers/number_text.h"

#include <array>
#include <cmath>

namespace pathscope {
namespace {

constexpr int kFewestTicks = 4;
constexpr int kMostTicks = 8;
constexpr int kLargestExponent = 300;

// A step m x 10^k, with the multiples i x step formed as the double nearest the decimal value:
// 10^k is exact for |k| <= 22, and one rounding of an exact product or quotient is the nearest.
struct Step {
    int mantissa; // 1, 2 or 5
    int exponent;

    double Value() const { return Multiple(1); }
    double Multiple(double i) const {
        const double whole = i * mantissa;
        return exponent >= 0 ? whole * std::pow(10.0, exponent) : whole / std::pow(10.0, -exponent);
    }
    // The next step down: 5 -> 2 -> 1 -> 0.5 ...
    Step Finer() const {
        if (mantissa == 5) return {2, exponent};
        if (mantissa == 2) return {1, exponent};
        return {5, exponent - 1};
    }
};

// Index of the first and last multiple of the step within [low, high], allowing for the
// rounding of the quotient (a tick at an end of the range is within it).
struct Multiples {
    double first, last;
    int Count() const { return static_cast<int>(last - first + 1); }
};

Multiples Within(double low, double high, const Step& s) {
    const double v = s.Value();
    double first = std::ceil(low / v), last = std::floor(high / v);
    // A quotient that lands a rounding error short of a whole number keeps that tick.
    if (s.Multiple(first - 1) >= low) first -= 1;
    if (s.Multiple(last + 1) <= high) last += 1;
    if (s.Multiple(first) < low) first += 1;
    if (s.Multiple(last) > high) last -= 1;
    return {first, last};
}

} // namespace

AxisTicks NiceTicks(double low, double high, double smallestStep) {
    AxisTicks t;
    t.low = low;
    t.high = high;
    const double span = high - low;
    if (!std::isfinite(low) || !std::isfinite(high) || !std::isfinite(span) || !(span > 0)) return t;

    // Start at a step coarser than the span (fewer than four ticks) and refine until four or
    // more multiples lie within the range.
    Step coarse{1, static_cast<int>(std::floor(std::log10(span))) + 1};
    // Ranges at the ends of the double's exponents have no decimal steps to speak of.
    if (coarse.exponent > kLargestExponent || coarse.exponent < -kLargestExponent) return t;
    Multiples coarseMultiples = Within(low, high, coarse);
    for (;;) {
        const Step fine = coarse.Finer();
        if (fine.Value() < smallestStep) {
            if (coarseMultiples.Count() < 1) return t;
            t.step = coarse.Value();
            for (double i = coarseMultiples.first; i <= coarseMultiples.last; ++i)
                t.values.push_back(coarse.Multiple(i));
            return t;
        }
        const Multiples m = Within(low, high, fine);
        if (m.Count() >= kFewestTicks) {
            if (m.Count() <= kMostTicks) {
                t.step = fine.Value();
                for (double i = m.first; i <= m.last; ++i)
                    t.values.push_back(fine.Multiple(i));
                return t;
            }
            break; // too many at this step, too few at the coarser one: widen the coarser one
        }
        coarse = fine;
        coarseMultiples = m;
        if (coarse.exponent < -kLargestExponent) return t;
    }

    Multiples m = coarseMultiples;
    while (m.Count() < kFewestTicks) {
        const double below = low - coarse.Multiple(m.first - 1);
        const double above = coarse.Multiple(m.last + 1) - high;
        if (below < above)
            m.first -= 1;
        else
            m.last += 1;
    }
    t.step = coarse.Value();
    for (double i = m.first; i <= m.last; ++i)
        t.values.push_back(coarse.Multiple(i));
    t.low = std::min(low, t.values.front());
    t.high = std::max(high, t.values.back());
    return t;
}

std::string TickLabel(double value, double step, char decimalSep) {
    if (std::fabs(value) < std::fabs(step) * 1e-6) value = 0;
    return lab::FormatGeneral(value, 15, 0, decimalSep);
}

} // namespace pathscope
