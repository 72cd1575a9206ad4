/*
 * Turns a curve plot into a figure drawing: the axes are copied from the plot's ranges, and a
 * stored callback paints the curves, the legend and an optional message once the figure's
 * rectangles are known. Placement maps values to positions for lines and markers alike, and
 * reports points that cannot be shown. Curves are painted in their stored order, so later ones
 * cover earlier ones, with the legend and then the message on top. PaintOnImage runs such a
 * drawing on an existing image.
 */
#include "pathscope/views/ui/curve_plot_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace pathscope {
namespace {

constexpr double kMarkerRadius = 2;  // figure units
constexpr double kCurveWidth = 1.5;  // figure units; the references and guides one
constexpr double kLegendSample = 16; // length of a legend's line
constexpr double kLegendGap = 4;

QColor ColourOf(CurveRole role) {
    switch (role) {
    case CurveRole::Data:
        return {0, 80, 200};
    case CurveRole::SecondData:
        return {0, 150, 60};
    case CurveRole::Fit:
        return {210, 0, 0};
    case CurveRole::Guide:
        return {130, 130, 130};
    case CurveRole::Reference:
        // Leaves the switch for the black below, which also serves a value outside the listed
        // roles.
        break;
    }
    return {0, 0, 0};
}

QPen PenOf(const Curve& c) {
    const bool thin = c.role == CurveRole::Guide || c.role == CurveRole::Reference;
    QPen pen(ColourOf(c.role), thin ? 1 : kCurveWidth,
             c.style == CurveStyle::DashedLine ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

bool HasLine(CurveStyle s) {
    return s != CurveStyle::Markers;
}
bool HasMarkers(CurveStyle s) {
    return s == CurveStyle::Markers || s == CurveStyle::MarkedLine;
}

// Positions in the data rectangle, low end of each range at its left or bottom edge.
class Placement {
  public:
    Placement(const CurvePlot& plot, const QRectF& data) : plot_(plot), data_(data) {}

    // Where (x, y) is drawn; none for a point the axes cannot show.
    std::optional<QPointF> At(double x, double y) const {
        const std::optional<double> fx = Share(x, plot_.x), fy = Share(y, plot_.y);
        if (!fx || !fy) return std::nullopt;
        // Painter y grows downwards, so the share is taken off the bottom edge: with bottom 200
        // and height 100, a share of 0.25 lands at 175.
        return QPointF(data_.left() + *fx * data_.width(), data_.bottom() - *fy * data_.height());
    }

  private:
    // Position of v within the range, 0 at the low end and 1 at the high end. On a logarithmic
    // range from 1 to 1000, the value 10 gives (1 - 0) / (3 - 0), a third.
    static std::optional<double> Share(double v, const PlotRange& r) {
        // Zero and negative values have no logarithm, so a logarithmic axis cannot show them.
        if (!std::isfinite(v) || (r.logarithmic && !(v > 0))) return std::nullopt;
        const auto scaled = [&r](double u) { return r.logarithmic ? std::log10(u) : u; };
        // A range whose ends are equal divides by zero here. The result is infinite or NaN, and
        // the finiteness test below turns it into "not shown".
        const double share = (scaled(v) - scaled(r.low)) / (scaled(r.high) - scaled(r.low));
        // Far outside the box, a point is still drawn towards where it lies, but at a distance
        // the painter can hold.
        return std::isfinite(share) ? std::optional<double>(std::clamp(share, -1e3, 1e3)) : std::nullopt;
    }

    // Held by reference, so the plot must outlive the placement.
    const CurvePlot& plot_;
    QRectF data_;
};

void PaintCurve(QPainter& painter, const Curve& c, const Placement& place) {
    painter.setPen(PenOf(c));
    if (HasLine(c.style)) {
        // A point the axes cannot show breaks the line.
        QPainterPath path;
        // True while the path has a point to continue from. Two good points, a NaN and two more
        // good points give two separate strokes; a single good point between two breaks adds no
        // line.
        bool open = false;
        // Stops at the shorter of the two lists, so a surplus x or y is ignored.
        for (std::size_t i = 0; i < c.x.size() && i < c.y.size(); ++i) {
            const std::optional<QPointF> p = place.At(c.x[i], c.y[i]);
            if (!p) {
                open = false;
            } else if (open) {
                path.lineTo(*p);
            } else {
                path.moveTo(*p);
                open = true;
            }
        }
        // The brush left by an earlier curve's markers would otherwise fill the area enclosed by
        // the path.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    if (HasMarkers(c.style)) {
        // The curve's pen is still set and would draw an outline that makes the markers larger
        // than their radius.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColourOf(c.role));
        for (std::size_t i = 0; i < c.x.size() && i < c.y.size(); ++i)
            if (const std::optional<QPointF> p = place.At(c.x[i], c.y[i]))
                painter.drawEllipse(*p, kMarkerRadius, kMarkerRadius);
    }
}

// The labelled curves, one line each, in an upper corner of the box.
void PaintLegend(QPainter& painter, const CurvePlot& plot, const QRectF& box) {
    // Works in two passes: the first finds the widest label and counts the entries, because the
    // background must be sized and painted before the second pass draws the entries on it.
    const QFontMetricsF metrics(painter.font());
    double widest = 0;
    int entries = 0;
    for (const Curve& c : plot.curves) {
        if (c.label.empty()) continue;
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(c.label)));
        ++entries;
    }
    if (entries == 0) return;
    const double lineHeight = metrics.height();
    // Sample, gap, text and a closing gap: a widest label of 60 gives 16 + 4 + 60 + 4 = 84.
    const double width = kLegendSample + kLegendGap + widest + kLegendGap;
    // The background starts one gap left of this position, so it ends up one gap away from the
    // box's edge on either side.
    const double left = plot.legendOnLeft ? box.left() + 2 * kLegendGap : box.right() - width;
    double top = box.top() + kLegendGap;
    painter.setPen(Qt::NoPen);
    // Slightly transparent, so curves behind the legend still show faintly.
    painter.setBrush(QColor(255, 255, 255, 220));
    // Half a gap above and below the entries: three lines of height 12 give 3 * 12 + 4 = 40.
    painter.drawRect(
        QRectF(left - kLegendGap, top - kLegendGap / 2, width, entries * lineHeight + kLegendGap));
    for (const Curve& c : plot.curves) {
        if (c.label.empty()) continue;
        const double middle = top + lineHeight / 2;
        if (HasLine(c.style)) {
            painter.setPen(PenOf(c));
            painter.drawLine(QPointF(left, middle), QPointF(left + kLegendSample, middle));
        }
        if (HasMarkers(c.style)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ColourOf(c.role));
            painter.drawEllipse(QPointF(left + kLegendSample / 2, middle), kMarkerRadius, kMarkerRadius);
        }
        painter.setPen(QColor(0, 0, 0));
        painter.drawText(QRectF(left + kLegendSample + kLegendGap, top, widest + kLegendGap, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(c.label));
        // Reached only for labelled curves, so unlabelled ones leave no empty line.
        top += lineHeight;
    }
}

FigureAxis AxisOf(const PlotRange& r, const QString& caption) {
    FigureAxis a;
    a.low = r.low;
    a.high = r.high;
    a.caption = caption;
    a.logarithmic = r.logarithmic;
    return a;
}

} // namespace

FigureDrawing CurvePlotFigure(const CurvePlot& plot, const QString& xCaption, const QString& yCaption,
                              char decimalSep) {
    FigureDrawing drawing;
    drawing.x = AxisOf(plot.x, xCaption);
    drawing.y = AxisOf(plot.y, yCaption);
    drawing.decimalSep = decimalSep;
    // The plot is captured by value because the callback runs later, when the caller's plot may be
    // gone. Placement then refers to this copy.
    drawing.paintPlot = [plot](QPainter& painter, const QRect& data, const QRect& box) {
        // Paired with the restore at the end, so the antialiasing, pens and brushes set here do
        // not carry over into what is painted afterwards.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        const Placement place(plot, QRectF(data));
        for (const Curve& c : plot.curves)
            PaintCurve(painter, c, place);
        PaintLegend(painter, plot, QRectF(box));
        if (!plot.message.empty()) {
            painter.setPen(QColor(0, 0, 0));
            painter.drawText(QRectF(box).adjusted(kLegendGap, kLegendGap, -kLegendGap, -kLegendGap),
                             Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(plot.message));
        }
        painter.restore();
    };
    return drawing;
}

void PaintOnImage(QImage& image, const FigureDrawing& drawing) {
    QPainter painter(&image);
    // The image's pixel size serves as the figure's size. The local painter ends on return, which
    // frees the image for other use.
    PaintFigure(painter, QSizeF(image.size()), drawing);
}

} // namespace pathscope
