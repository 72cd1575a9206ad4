#include "pathscope/views/correlation_picture.h"

#include "numbers/number_text.h"
#include "pathscope/core/sentinels.h"

#include <algorithm>
#include <cmath>

namespace pathscope {
namespace {

// One quantity of the drawing: which rows of its table pass the selection (index = row; row 0
// never does) and the values of the passing rows in row order. Table rows are 320 bytes wide, so
// the drawing reads each table once and makes its ranges, means, deviations, covariance and
// points from these; when both quantities come from the same table, one pass serves both.
struct Quantity {
    std::vector<unsigned char> passes;
    std::vector<double> values;
};

void Gather(const TTabulka& table, const SelectionContext& context, int column, Quantity& q) {
    q.passes.assign(table.size(), 0);
    q.values.clear();
    for (std::size_t r = 1; r < table.size(); ++r) {
        if (!RowPasses(context, table, static_cast<int>(r))) continue;
        q.passes[r] = 1;
        q.values.push_back(table.at(r, column));
    }
}

void GatherTwo(const TTabulka& table, const SelectionContext& context, int columnX, int columnY, Quantity& x,
               Quantity& y) {
    x.passes.assign(table.size(), 0);
    x.values.clear();
    y.values.clear();
    for (std::size_t r = 1; r < table.size(); ++r) {
        if (!RowPasses(context, table, static_cast<int>(r))) continue;
        x.passes[r] = 1;
        x.values.push_back(table.at(r, columnX));
        y.values.push_back(table.at(r, columnY));
    }
    y.passes = x.passes;
}

// The column's statistics over the passing rows, summed in row order as ColumnMin, ColumnMax,
// ColumnMean and ColumnSD sum them.
struct ColumnStats {
    double min = kMinimumStart;
    double max = kMaximumStart;
    double mean = 0;
    double sd = 0;
};

ColumnStats StatsOf(const std::vector<double>& values) {
    ColumnStats s;
    double sum = 0;
    for (const double v : values) {
        s.min = v < s.min ? v : s.min;
        s.max = v > s.max ? v : s.max;
        sum += v;
    }
    const int n = static_cast<int>(values.size());
    s.mean = sum / n;
    double squares = 0;
    for (const double v : values) {
        const double d = v - s.mean;
        squares += d * d;
    }
    s.sd = std::sqrt(squares / n);
    return s;
}

// Position of `v` on an axis of `size` pixels showing min..max, rounded to the nearest pixel
// (ties to even); empty when it has no finite value or lies outside 0..size-1.
std::optional<int> PixelOnAxis(double v, double min, double max, int size) {
    const double p = std::nearbyint(size * (v - min) / (max - min));
    if (!(p >= 0 && p < size)) return std::nullopt;
    return static_cast<int>(p);
}

// The row of the image for a vertical position py counted upwards from the bottom edge h.
std::optional<int> RowOnAxis(double v, double min, double max, int height) {
    const double py = std::nearbyint(height * (v - min) / (max - min));
    const double row = height - py;
    if (!(row >= 0 && row < height)) return std::nullopt;
    return static_cast<int>(row);
}

void Hit(std::uint32_t& pixel) {
    pixel = pixel == kCorrelationWhite ? 0 : (pixel + kCorrelationHitStep) & 0xFFFFFFu;
}

} // namespace

CorrelationPicture PictureOfCorrelation(const CorrelationQuantities& q, const SelectionContext& context,
                                        int width, int height, std::string_view button11Caption,
                                        char decimalSep) {
    CorrelationPicture p;
    p.width = std::max(width, 0);
    p.height = std::max(height, 0);
    const int w = p.width, h = p.height;
    p.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), kCorrelationWhite);
    const auto pixel = [&p, w](int x, int y) -> std::uint32_t& {
        return p
            .pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
    };
    if (w > 0 && h > 0) {
        for (int x = 0; x < w; ++x) {
            pixel(x, 0) = 0;
            pixel(x, h - 1) = 0;
        }
        for (int y = 0; y < h; ++y) {
            pixel(0, y) = 0;
            pixel(w - 1, y) = 0;
        }
    }

    Quantity qx, qy;
    if (&q.viewTable == &q.corrYTable) {
        GatherTwo(q.viewTable, context, q.columnX, q.columnY, qx, qy);
    } else {
        Gather(q.viewTable, context, q.columnX, qx);
        Gather(q.corrYTable, context, q.columnY, qy);
    }
    const ColumnStats sx = StatsOf(qx.values);
    const ColumnStats sy = StatsOf(qy.values);
    p.ranges = {sx.min, sx.max, sy.min, sy.max};

    // The rows both tables have and both selections pass, each table's values taken in order.
    const std::size_t rows = std::min(qx.passes.size(), qy.passes.size());
    double products = 0;
    int n = 0;
    std::size_t ix = 0, iy = 0;
    for (std::size_t r = 1; r < rows; ++r) {
        const bool inX = qx.passes[r] != 0, inY = qy.passes[r] != 0;
        const double x = inX ? qx.values[ix++] : 0;
        const double y = inY ? qy.values[iy++] : 0;
        if (!inX || !inY) continue;
        products += (x - sx.mean) * (y - sy.mean);
        ++n;
        const std::optional<int> column = PixelOnAxis(x, sx.min, sx.max, w);
        const std::optional<int> row = RowOnAxis(y, sy.min, sy.max, h);
        if (column && row) Hit(pixel(*column, *row));
    }

    p.axisColumn = PixelOnAxis(0, sx.min, sx.max, w);
    p.axisRow = RowOnAxis(0, sy.min, sy.max, h);
    if (p.axisColumn)
        for (int y = 0; y < h; ++y)
            pixel(*p.axisColumn, y) = 0;
    if (p.axisRow)
        for (int x = 0; x < w; ++x)
            pixel(x, *p.axisRow) = 0;

    const double cov = products / n;
    p.Label19 = "cov = " + lab::FormatGeneral(cov, 3, 3, decimalSep);
    p.Label20 = std::string(button11Caption) + " = " +
                lab::FormatGeneral(cov / (sx.sd * sy.sd) * 100, 3, 3, decimalSep) + "%";
    return p;
}

CorrelationReadout ReadoutOfCorrelation(const CorrelationRanges& ranges, int x, int y, int width, int height,
                                        std::string_view xName, std::string_view yName, char decimalSep) {
    const double w = width, h = height;
    const double vx = ranges.CorrXMin + x / w * (ranges.CorrXMax - ranges.CorrXMin);
    const double vy = ranges.CorrYMin + (h - y) / h * (ranges.CorrYMax - ranges.CorrYMin);
    CorrelationReadout r;
    r.Label17 = std::string(xName) + " = " + lab::FormatGeneral(vx, 3, 3, decimalSep);
    r.Label18 = std::string(yName) + " = " + lab::FormatGeneral(vy, 3, 3, decimalSep);
    return r;
}

std::vector<std::string> CorrelationValuePairs(const TTabulka& viewTable, int columnX, int columnY,
                                               const SelectionContext& context, char decimalSep) {
    std::vector<std::string> lines;
    for (std::size_t r = 1; r < viewTable.size(); ++r) {
        if (!RowPasses(context, viewTable, static_cast<int>(r))) continue;
        std::string line;
        lab::AppendGeneral(line, viewTable.at(r, columnX), 15, 0, decimalSep);
        line += '\t';
        lab::AppendGeneral(line, viewTable.at(r, columnY), 15, 0, decimalSep);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace pathscope
