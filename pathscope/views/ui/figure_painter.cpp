#include "pathscope/views/ui/figure_painter.h"

#include "pathscope/views/figure_axes.h"
#include "pathscope/views/histogram_picture.h"
#include "pathscope/views/ui/correlation_painter.h"
#include "pathscope/views/ui/histogram_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pathscope {
namespace {

constexpr int kTextUnits = 12;
constexpr double kTickUnits = 6;
constexpr double kGapUnits = 4;
constexpr double kLineUnits = 1;
// The histogram's picture keeps its highest bar this many pixels below its top edge.
constexpr int kHistogramHeadroom = 5;

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);

struct Axis {
    AxisTicks ticks;
    std::vector<QString> labels;
};

// Where a value lies along its axis: itself, or its decade on a logarithmic axis (a power of
// ten exactly on its whole number, so that the ticks reach the ends of a range of decades).
double Scaled(const FigureAxis& a, double v) {
    if (!a.logarithmic) return v;
    const double decade = std::log10(v);
    return std::fabs(decade - std::round(decade)) < 1e-9 ? std::round(decade) : decade;
}

Axis MakeAxis(const FigureAxis& a, char decimalSep) {
    // A logarithmic axis is ticked at whole decades, each labelled with its power of ten.
    Axis axis{NiceTicks(Scaled(a, a.low), Scaled(a, a.high), a.logarithmic ? 1 : a.smallestStep), {}};
    for (double v : axis.ticks.values)
        axis.labels.push_back(QString::fromStdString(a.logarithmic
                                                         ? TickLabel(std::pow(10.0, v), 0, decimalSep)
                                                         : TickLabel(v, axis.ticks.step, decimalSep)));
    return axis;
}

// Position of `v` along [from, from + length] for an axis drawn over [low, high]; NaN where the
// axis is no range.
double Along(double v, const AxisTicks& t, double from, double length) {
    return from + (v - t.low) / (t.high - t.low) * length;
}

// The row of `v` on the vertical axis of the box: rising upwards, or downwards from the top.
double Up(double v, const FigureAxis& a, const AxisTicks& t, const QRectF& box) {
    return a.downwards ? box.top() + Along(v, t, 0, box.height())
                       : box.top() + box.height() - Along(v, t, 0, box.height());
}

// The part of the plot box the data ranges lie over, in whole units; the whole box where an
// axis has no usable range.
QRect DataRect(const QRect& box, const FigureDrawing& drawing, const Axis& x, const Axis& y) {
    QRect data = box;
    if (x.ticks.step > 0) {
        const double l =
            std::round(Along(Scaled(drawing.x, drawing.x.low), x.ticks, box.left(), box.width()));
        const double r =
            std::round(Along(Scaled(drawing.x, drawing.x.high), x.ticks, box.left(), box.width()));
        data.setLeft(static_cast<int>(l));
        data.setRight(static_cast<int>(r) - 1);
    }
    if (y.ticks.step > 0) {
        const double from = Scaled(drawing.y, drawing.y.downwards ? drawing.y.low : drawing.y.high);
        const double to = Scaled(drawing.y, drawing.y.downwards ? drawing.y.high : drawing.y.low);
        data.setTop(static_cast<int>(std::round(Up(from, drawing.y, y.ticks, box))));
        data.setBottom(static_cast<int>(std::round(Up(to, drawing.y, y.ticks, box))) - 1);
    }
    return data;
}

} // namespace

void PaintFigure(QPainter& painter, QSizeF canvas, const FigureDrawing& drawing) {
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), canvas), kPaper);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kTextUnits);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double textHeight = metrics.height();

    const Axis x = MakeAxis(drawing.x, drawing.decimalSep);
    const Axis y = MakeAxis(drawing.y, drawing.decimalSep);
    double yLabelWidth = 0;
    for (const QString& l : y.labels)
        yLabelWidth = std::max(yLabelWidth, metrics.horizontalAdvance(l));
    const double lastXLabel = x.labels.empty() ? 0 : metrics.horizontalAdvance(x.labels.back());

    const double left = kGapUnits + textHeight + kGapUnits + yLabelWidth + kGapUnits + kTickUnits;
    const double bottom = kTickUnits + kGapUnits + textHeight + kGapUnits + textHeight + kGapUnits;
    const double top = textHeight / 2 + kGapUnits;
    const double right = std::max(2 * kGapUnits, lastXLabel / 2 + kGapUnits);
    const QRect box(static_cast<int>(std::ceil(left)), static_cast<int>(std::ceil(top)),
                    static_cast<int>(std::floor(canvas.width() - left - right)),
                    static_cast<int>(std::floor(canvas.height() - top - bottom)));
    if (box.width() < 2 || box.height() < 2) {
        painter.restore();
        return;
    }
    const QRectF boxF(box.left(), box.top(), box.width(), box.height());

    if (drawing.paintPlot) {
        painter.save();
        painter.setClipRect(box);
        drawing.paintPlot(painter, DataRect(box, drawing, x, y), box);
        painter.restore();
    }

    QPen pen(kInk, kLineUnits, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double half = kLineUnits / 2;
    painter.drawRect(boxF.adjusted(half, half, -half, -half));

    // Ticks outside the box: the picture inside stays as the screen shows it.
    for (std::size_t i = 0; i < x.ticks.values.size(); ++i) {
        const double px = Along(x.ticks.values[i], x.ticks, boxF.left(), boxF.width());
        const double tickX = std::clamp(px, boxF.left() + half, boxF.right() - half);
        painter.drawLine(QLineF(tickX, boxF.bottom(), tickX, boxF.bottom() + kTickUnits));
        const double w = metrics.horizontalAdvance(x.labels[i]);
        painter.drawText(QRectF(px - w / 2 - kGapUnits, boxF.bottom() + kTickUnits + kGapUnits,
                                w + 2 * kGapUnits, textHeight),
                         Qt::AlignHCenter | Qt::AlignTop, x.labels[i]);
    }
    for (std::size_t i = 0; i < y.ticks.values.size(); ++i) {
        const double py = Up(y.ticks.values[i], drawing.y, y.ticks, boxF);
        const double tickY = std::clamp(py, boxF.top() + half, boxF.bottom() - half);
        painter.drawLine(QLineF(boxF.left() - kTickUnits, tickY, boxF.left(), tickY));
        painter.drawText(QRectF(boxF.left() - kTickUnits - kGapUnits - yLabelWidth - kGapUnits,
                                py - textHeight / 2, yLabelWidth + kGapUnits, textHeight),
                         Qt::AlignRight | Qt::AlignVCenter, y.labels[i]);
    }

    // Captions: the horizontal quantity under its tick labels, the vertical one turned to read
    // upwards beside its labels.
    painter.drawText(QRectF(boxF.left(), canvas.height() - kGapUnits - textHeight, boxF.width(), textHeight),
                     Qt::AlignHCenter | Qt::AlignTop, drawing.x.caption);
    painter.save();
    painter.translate(kGapUnits, boxF.bottom());
    painter.rotate(-90);
    painter.drawText(QRectF(0, 0, boxF.height(), textHeight), Qt::AlignHCenter | Qt::AlignTop,
                     drawing.y.caption);
    painter.restore();
    painter.restore();
}

FigureDrawing HistogramFigure(const THistogram& histogram, const HistogramResults& results,
                              std::optional<int> pickedBin, const QString& quantityCaption,
                              const QString& countCaption, char decimalSep, CountAxis countAxis) {
    FigureDrawing drawing;
    drawing.x = {results.HistogramMin, results.HistogramMax, 0, quantityCaption};
    const double peak = static_cast<double>(results.PeakCount);
    if (countAxis == CountAxis::Logarithmic)
        drawing.y = {kLogCountFloor, std::max(peak, 1.0), 1, countCaption, false, true};
    else
        drawing.y = {0, peak, 1, countCaption};
    drawing.decimalSep = decimalSep;
    drawing.paintPlot = [histogram, results, pickedBin, decimalSep, countAxis](
                            QPainter& painter, const QRect& data, const QRect& box) {
        // The picture of the data rectangle's width, its headroom above the rectangle, so that
        // the highest bar reaches the top of the count axis.
        const HistogramPicture picture =
            PictureOfHistogram(histogram, results, pickedBin.value_or(0), data.width(),
                               data.height() + kHistogramHeadroom, decimalSep, countAxis);
        painter.save();
        painter.translate(data.left(), data.top() - kHistogramHeadroom);
        PaintHistogramBars(painter, picture);
        painter.restore();
        if (pickedBin && picture.limeX)
            PaintPickedBin(painter, data.left() + *picture.limeX, box.top(), box.height());
    };
    return drawing;
}

FigureDrawing CorrelationFigure(const CorrelationPicture& picture, const QString& xCaption,
                                const QString& yCaption, char decimalSep) {
    FigureDrawing drawing;
    const CorrelationRanges& r = picture.ranges;
    drawing.x = {r.CorrXMin, r.CorrXMax, 0, xCaption};
    drawing.y = {r.CorrYMin, r.CorrYMax, 0, yCaption};
    drawing.decimalSep = decimalSep;
    drawing.paintPlot = [image = CorrelationImage(picture)](QPainter& painter, const QRect& data,
                                                            const QRect&) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(data), image);
        painter.restore();
    };
    return drawing;
}

FigureDrawing DrawingOf(const FigureContent& content, char decimalSep) {
    const QString x = QString::fromStdString(content.xCaption), y = QString::fromStdString(content.yCaption);
    if (content.correlation) return CorrelationFigure(*content.correlation, x, y, decimalSep);
    return HistogramFigure(*content.histogram, content.results, content.marker, x, y, decimalSep,
                           content.countAxis);
}

} // namespace pathscope
