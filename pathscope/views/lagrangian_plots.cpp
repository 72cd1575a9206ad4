/*
 * Turns computed statistics into plot descriptions: axis ranges first, then curves in data units.
 * The ranges come from DecadesAround for logarithmic axes and SpanAround for linear ones, and
 * lines that cross the whole plot take their end points from the finished x range, so ranges must
 * be set before such curves are built. Reference and guide curves go into the list ahead of the
 * measured data, and a fitted line after it.
 */
#include "pathscope/views/lagrangian_plots.h"

#include "numbers/number_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pathscope {
namespace {

// Decades beyond these the double has no room for.
constexpr double kLowestDecade = -300, kHighestDecade = 300;
// A linear axis leaves this part of its span free beyond each end: one in twenty.
constexpr double kLinearMargins = 20;
// The flatness of Gaussian displacements.
constexpr double kGaussianFlatness = 3;

// A point counts only if both coordinates can be drawn on their axes; on a logarithmic axis that
// rules out 0 and negative values.
bool Shown(double x, double y, const CurvePlot& plot) {
    const auto fits = [](double v, const PlotRange& r) {
        return std::isfinite(v) && (!r.logarithmic || v > 0);
    };
    return fits(x, plot.x) && fits(y, plot.y);
}

// The curve of one column of the lag table against tau.
Curve AgainstTau(const LagrangianStatistics& s, double LagRow::*value) {
    Curve c;
    c.style = CurveStyle::MarkedLine;
    for (const LagRow& l : s.lags) {
        c.x.push_back(l.tau);
        c.y.push_back(l.*value);
    }
    return c;
}

// The horizontal line at `y` across the plot.
Curve Level(const CurvePlot& plot, double y, std::string label) {
    return {
        {plot.x.low, plot.x.high}, {y, y}, CurveStyle::DashedLine, CurveRole::Reference, std::move(label)};
}

CurvePlot AgainstTauWithLevel(const LagrangianStatistics& s, double LagRow::*value, double level,
                              std::string label) {
    Curve data = AgainstTau(s, value);
    CurvePlot plot;
    // Taking 0 into the x span makes the axis reach back to tau = 0. For tau from 1 to 10 the span
    // is 0 to 10 and the margin 0.5, so the axis runs from -0.5 to 10.5.
    plot.x = SpanAround({data.x}, {0});
    plot.y = SpanAround({data.y}, {level});
    plot.curves.push_back(Level(plot, level, std::move(label)));
    // Moved only now, after both ranges have been read from it.
    plot.curves.push_back(std::move(data));
    return plot;
}

} // namespace

PlotRange DecadesAround(const std::vector<std::vector<double>>& values) {
    double low = std::numeric_limits<double>::infinity(), high = 0;
    for (const std::vector<double>& vs : values)
        for (double v : vs)
            if (std::isfinite(v) && v > 0) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
    // high is still 0 when no positive finite value was found, and low is still infinite, so its
    // logarithm must not be taken.
    if (!(high > 0)) return {1, 10, true};
    // Values from 0.03 to 20 give the exponents -2 and 2, an axis from 0.01 to 100.
    const double from = std::clamp(std::floor(std::log10(low)), kLowestDecade, kHighestDecade);
    double to = std::clamp(std::ceil(std::log10(high)), kLowestDecade, kHighestDecade);
    // A single exact power of ten rounds to the same decade both ways and would leave an empty
    // axis: 10 alone becomes 10 to 100.
    if (to <= from) to = from + 1;
    return {std::pow(10.0, from), std::pow(10.0, to), true};
}

PlotRange SpanAround(const std::vector<std::vector<double>>& values, const std::vector<double>& references) {
    double low = std::numeric_limits<double>::infinity(), high = -low;
    const auto take = [&](double v) {
        if (!std::isfinite(v)) return;
        low = std::min(low, v);
        high = std::max(high, v);
    };
    for (const std::vector<double>& vs : values)
        std::for_each(vs.begin(), vs.end(), take);
    std::for_each(references.begin(), references.end(), take);
    // Only true when no finite value or reference was taken, as low then still lies above high.
    if (!(low <= high)) return {0, 1, false};
    // A single value has no span to take a margin from, so a fixed 1 is used: 3 alone gives 2 to
    // 4.
    if (low == high) return {low - 1, high + 1, false};
    const double margin = (high - low) / kLinearMargins;
    return {low - margin, high + margin, false};
}

CurvePlot MsdPlot(const LagrangianStatistics& s, const std::optional<MsdFit>& fit, int firstLag, int lastLag,
                  char decimalSep) {
    Curve data = AgainstTau(s, &LagRow::msd);
    CurvePlot plot;
    plot.x = DecadesAround({data.x});
    plot.y = DecadesAround({data.y});
    plot.legendOnLeft = true;
    // The guides start at the first point the plot shows: msd ~ tau and msd ~ tau² through it.
    for (std::size_t i = 0; i < data.x.size(); ++i) {
        if (!Shown(data.x[i], data.y[i], plot)) continue;
        const double tau = data.x[i], msd = data.y[i];
        for (const auto& [slope, label] : {std::pair{1.0, "∝ τ"}, std::pair{2.0, "∝ τ²"}}) {
            Curve guide{{plot.x.low, plot.x.high}, {}, CurveStyle::DashedLine, CurveRole::Guide, label};
            // A power law is straight on two logarithmic axes, so the two ends of the x range are
            // enough. Through tau 0.1 and msd 2, the guide of slope 2 reaches 2 * (1 / 0.1)² = 200
            // at x = 1.
            for (double x : guide.x)
                guide.y.push_back(msd * std::pow(x / tau, slope));
            plot.curves.push_back(std::move(guide));
        }
        break;
    }
    plot.curves.push_back(std::move(data));
    if (fit) {
        // From the shortest to the longest lag of the fit.
        Curve line{{},
                   {},
                   CurveStyle::Line,
                   CurveRole::Fit,
                   "α = " + lab::FormatGeneral(fit->alpha, 4, 0, decimalSep)};
        for (const LagRow& l : s.lags) {
            // The same conditions as in FitMsdExponent, so the line covers just the lags that
            // entered the fit.
            if (l.lag < firstLag || l.lag > lastLag || !(l.msd > 0)) continue;
            // Keeps the first tau and replaces the second each time: for lags 2, 3 and 4 the line
            // holds 2, then 2 and 3, then 2 and 4. This relies on the lags being in increasing
            // order.
            if (line.x.size() == 2) line.x.pop_back();
            line.x.push_back(l.tau);
        }
        // Undoes the logarithms of the fit: ln msd = intercept + alpha ln tau becomes
        // exp(intercept) * tau^alpha.
        for (double x : line.x)
            line.y.push_back(std::exp(fit->intercept) * std::pow(x, fit->alpha));
        plot.curves.push_back(std::move(line));
    }
    return plot;
}

CurvePlot VacfPlot(const LagrangianStatistics& s) {
    return AgainstTauWithLevel(s, &LagRow::vacf, 0, {});
}

CurvePlot FlatnessPlot(const LagrangianStatistics& s) {
    return AgainstTauWithLevel(s, &LagRow::flatness, kGaussianFlatness, "Gauss");
}

CurvePlot VelocityPdfPlot(const VelocityPdf& pdf, double halfWidth) {
    // Borrows the x axis with an empty message; the placeholder y range is replaced below.
    CurvePlot plot = UnmadeVelocityPdfPlot(halfWidth, {});
    // The Gaussian's peak stays in view; its tails may fall below the data's lowest decade.
    const double peak = pdf.gauss.empty() ? 0 : *std::max_element(pdf.gauss.begin(), pdf.gauss.end());
    plot.y = DecadesAround({pdf.vx, pdf.vy, {peak}});
    plot.curves.push_back({pdf.z, pdf.gauss, CurveStyle::Line, CurveRole::Reference, "Gauss"});
    plot.curves.push_back({pdf.z, pdf.vx, CurveStyle::Markers, CurveRole::Data, "vx"});
    plot.curves.push_back({pdf.z, pdf.vy, CurveStyle::Markers, CurveRole::SecondData, "vy"});
    return plot;
}

CurvePlot UnmadeVelocityPdfPlot(double halfWidth, std::string reason) {
    CurvePlot plot;
    plot.x = {-halfWidth, halfWidth, false};
    // With no data to measure, the y axis gets a fixed range of three decades.
    plot.y = {1e-3, 1, true};
    plot.message = std::move(reason);
    return plot;
}

} // namespace pathscope
