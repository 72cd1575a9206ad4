#pragma once
// Lagrangian statistics of the selection: how far the particles get in a given time, how long
// they remember their velocity, how intermittent their displacements are, and how their
// velocities are spread against the Gaussian.
//
// Over the data rows of a point table that pass the selection. A trajectory is a run of
// consecutive rows with equal column 1; a row the selection drops stays in its run. For each
// pair of selected rows i before j of one run with j - i <= K whose frame difference
// k = f_j - f_i (column 2) is a whole number from 1 to K, with dx, dy the differences of the
// positions (columns 5 and 6, micrometres) and vx, vy the velocities (columns 8 and 9):
//
//   pairs[k] += 1     S2[k] += dx² + dy²     S4[k] += dx⁴ + dy⁴     C[k] += vx_i vx_j + vy_i vy_j
//
//   msd      = S2 / pairs                       (µm²)
//   vacf     = (C / pairs) / V2                 V2: the mean of vx² + vy² over the selected rows
//   flatness = (S4 / pairs / 2) / (msd / 2)²    (3 for Gaussian displacements)
//   tau      = k dt
//
// A run's sums are made on their own, pair by pair in the order of i and then of j (dx⁴ as
// (dx²)²), and added to the totals run after run in table order; so is each run's sum of
// vx² + vy² for V2. The numbers are therefore the same for any number of threads. NaN and
// infinities in the positions or velocities go into the sums as they are; a mean over no pair
// is never formed, as only the lags with pairs are listed (in increasing k).
//
// The exponent fit and the velocity PDF are defined at their functions below. Bad parameters
// are refused with lab::PlatformError and the texts of the *Refusal functions, before anything
// is read.

#include "pathscope/select/row_passes.h"

#include <string>
#include <vector>

namespace pathscope {

// The largest lag K a table may ask for, and the most bins of a velocity PDF.
inline constexpr int kMaxLag = 100'000;
inline constexpr int kMaxVelocityPdfBins = 1'000'000;

// Why these parameters cannot be used, in a sentence; empty when they can.
std::string MaxLagRefusal(long long maxLag);
// The fit's lags must be 1 <= firstLag < lastLag <= maxLag.
std::string FitLagsRefusal(long long firstLag, long long lastLag, long long maxLag);
std::string VelocityPdfBinsRefusal(long long bins);
// The half-width in standard deviations: finite and above 0.
std::string HalfWidthRefusal(double halfWidth);

struct LagRow {
    int lag = 0;
    double tau = 0;
    long long pairs = 0;
    double msd = 0, vacf = 0, flatness = 0;
};

struct LagrangianStatistics {
    std::vector<LagRow> lags; // the lags with pairs, in increasing order
    long long selectedRows = 0;
    double meanSquareVelocity = 0; // V2; NaN without a selected row
};

// The statistics of lags 1 to `maxLag` over the rows of `table` that pass `context`, with
// tau = lag x dt. `threads` caps the threads used (0: those of the machine).
LagrangianStatistics ComputeLagrangian(const TTabulka& table, const SelectionContext& context, int maxLag,
                                       double dt, unsigned threads = 0);

// The exponent of the mean squared displacement, msd ~ tau^alpha: an ordinary least-squares
// line y = intercept + alpha x through x = ln tau, y = ln msd of the listed lags from
// `firstLag` to `lastLag` whose msd is above 0. With n such lags,
// standardError = sqrt(sum of squared residuals / (n - 2) / sum (x - mean x)²), 0 for n = 2.
// Fewer than two lags are refused with lab::PlatformError, as are lags FitLagsRefusal refuses
// against kMaxLag (the caller holds them against its own largest lag).
struct MsdFit {
    double alpha = 0;
    double standardError = 0;
    double intercept = 0;
    int lags = 0; // n
};
MsdFit FitMsdExponent(const std::vector<LagRow>& lags, int firstLag, int lastLag);

// The PDFs of vx and vy apart, standardised: with the mean m and the population standard
// deviation s of each over the n selected rows (summed in row order, as ColumnMean and
// ColumnSD do), z = (v - m) / s; bins of width 2W / B from -W to W, a z with -W <= z <= W
// counted in bin min(B - 1, floor((z + W) / width)); pdf = count / (n x width). The Gaussian
// exp(-z²/2) / sqrt(2 pi) at each bin's centre -W + (b + 1/2) width beside them. No selected row,
// or an s that is 0 or not a number, is refused with lab::PlatformError, as are the bins and
// half-widths the refusals above refuse.
struct VelocityPdf {
    std::vector<double> z;      // the bins' centres
    std::vector<double> vx, vy; // the PDFs
    std::vector<double> gauss;
};
VelocityPdf ComputeVelocityPdf(const TTabulka& table, const SelectionContext& context, int bins,
                               double halfWidth);

// ---- As tables (cells separated by tab, numbers in the general format, as export_lines.h) --
// "lag tau pairs msd vacf flatness", then one line per lag.
std::vector<std::string> LagTableLines(const LagrangianStatistics& statistics, char decimalSep);
// "alpha stderr intercept lags" and one line.
std::vector<std::string> MsdFitLines(const MsdFit& fit, char decimalSep);
// "z pdf vx pdf vy gauss" and one line per bin.
std::vector<std::string> VelocityPdfLines(const VelocityPdf& pdf, char decimalSep);

// "alpha = 1.987 ± 0.012 (lags 1-10)": alpha with four significant digits, its standard error
// with two, and the lags asked for.
std::string MsdFitReadout(const MsdFit& fit, int firstLag, int lastLag, char decimalSep);

} // namespace pathscope
