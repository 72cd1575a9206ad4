#pragma once
// The plots of the Lagrangian statistics as plain data: curves of points in data units, the
// ranges of the two axes and whether an axis is logarithmic. views/ui/curve_plot_painter.h
// paints them, on screen and into figures alike.
//
//   MsdPlot          msd against tau, both axes logarithmic, with the fitted line over the lags
//                    of the fit and guide lines of slope 1 (diffusive) and 2 (ballistic)
//                    through the msd of the shortest lag; the legend on the left, above the
//                    rising curves
//   VacfPlot         vacf against tau, with the line vacf = 0
//   FlatnessPlot     the flatness against tau, with the line 3 of Gaussian displacements
//   VelocityPdfPlot  the PDFs of vx and vy against z, the PDF axis logarithmic, with the Gaussian
//
// A logarithmic axis spans whole decades around the positive values it shows (1 to 10 when
// there are none); a linear axis spans its values and references with a twentieth of the span
// to spare on each side (one to each side of a single value). Points that are not finite, or
// not above 0 on a logarithmic axis, are left out of the ranges; the painter leaves them out.

#include "pathscope/views/lagrangian.h"

#include <optional>
#include <string>
#include <vector>

namespace pathscope {

enum class CurveStyle { Markers, MarkedLine, Line, DashedLine };
// The role of a curve; the painter gives each its colour.
enum class CurveRole { Data, SecondData, Fit, Guide, Reference };

struct Curve {
    std::vector<double> x, y;
    CurveStyle style = CurveStyle::Line;
    CurveRole role = CurveRole::Data;
    std::string label; // its entry in the legend; empty: none
};

struct PlotRange {
    double low = 1, high = 10;
    bool logarithmic = false;
    bool operator==(const PlotRange&) const = default;
};

struct CurvePlot {
    PlotRange x, y;
    std::vector<Curve> curves;
    std::string message;       // said in the middle of the plot: why it shows nothing
    bool legendOnLeft = false; // the legend in the upper left corner, where the curves leave room
};

// `fit` is the fit of lags firstLag to lastLag when it could be made; its line is labelled
// "α = " with alpha as the read-out shows it.
CurvePlot MsdPlot(const LagrangianStatistics& statistics, const std::optional<MsdFit>& fit, int firstLag,
                  int lastLag, char decimalSep);
CurvePlot VacfPlot(const LagrangianStatistics& statistics);
CurvePlot FlatnessPlot(const LagrangianStatistics& statistics);
CurvePlot VelocityPdfPlot(const VelocityPdf& pdf, double halfWidth);
// The velocity PDF's axes from -W to W with `reason` in place of the curves.
CurvePlot UnmadeVelocityPdfPlot(double halfWidth, std::string reason);

// The whole decades around the positive finite values of `values`.
PlotRange DecadesAround(const std::vector<std::vector<double>>& values);
// The span of the finite values and `references`, with room to spare as above.
PlotRange SpanAround(const std::vector<std::vector<double>>& values, const std::vector<double>& references);

} // namespace pathscope
