/*
 * Splits the gathered values at the centre of the picked bin and formats the mean and deviation of
 * the whole and of both sides as text lines. One pass fills the sums and counts, a second adds the
 * squared deviations from the finished means, and the formatting comes last. The overload taking a
 * table only gathers the values and hands them to the other one.
 */
#include "pathscope/views/summary.h"

#include "numbers/number_text.h"

#include <cmath>
#include <limits>

namespace pathscope {
namespace {

constexpr char kColumnSep = '\t';

// The order of use matters: mean() holds only once all values are added, and deviation() only
// after the second pass has filled squares.
struct Group {
    double sum = 0;
    int n = 0;
    double squares = 0;
    double mean() const { return sum / n; }
    double deviation() const { return std::sqrt(squares / n); }
};

// The text is copied into the line before returning, so views of temporary strings made in the
// call are good for long enough.
std::string Cells(std::initializer_list<std::string_view> cells) {
    std::string line;
    bool first = true;
    for (std::string_view c : cells) {
        if (!first) line += kColumnSep;
        line += c;
        first = false;
    }
    return line;
}

} // namespace

Summary SummarizeQuantity(const TTabulka& table, int column, const THistogram& histogram, int binCount,
                          int selectedBin, const SelectionContext& context, const SummaryTexts& texts,
                          char decimalSep) {
    SelectedValues selection;
    selection.Gather(table, column, context);
    return SummarizeQuantity(selection, histogram, binCount, selectedBin, context.settings.MinLength, texts,
                             decimalSep);
}

Summary SummarizeQuantity(const SelectedValues& selection, const THistogram& histogram, int binCount,
                          int selectedBin, int minLength, const SummaryTexts& texts, char decimalSep) {
    Summary out;
    if (binCount >= 1 && selectedBin > binCount - 1) selectedBin = binCount - 1;
    out.SelectedBin = selectedBin;
    // The sign is tested before the cast, which would turn -1 into a huge index. The size is
    // tested as well because binCount is a separate argument and need not match the histogram.
    const bool haveBin = selectedBin >= 0 && static_cast<std::size_t>(selectedBin) < histogram.size();
    const double split = haveBin ? histogram[static_cast<std::size_t>(selectedBin)].Centre
                                 : std::numeric_limits<double>::quiet_NaN();

    Group all, lower, upper;
    for (const double v : selection.values()) {
        all.sum += v;
        ++all.n;
        // With a NaN split the comparison is false for every value, so all of them land in lower
        // and upper stays empty.
        Group& g = v >= split ? upper : lower;
        g.sum += v;
        ++g.n;
    }
    const double meanAll = all.mean(), meanLower = lower.mean(), meanUpper = upper.mean();
    for (const double v : selection.values()) {
        all.squares += (v - meanAll) * (v - meanAll);
        // This must be the same test as in the first pass, or a value would be measured against
        // the mean of the group it was not counted in.
        if (v >= split)
            upper.squares += (v - meanUpper) * (v - meanUpper);
        else
            lower.squares += (v - meanLower) * (v - meanLower);
    }

    const auto g4 = [decimalSep](double v) { return lab::FormatGeneral(v, 4, 4, decimalSep); };
    out.lines[0] = std::string(texts.quantityName);
    out.lines[1] = std::string(texts.caption);
    out.lines[2] = Cells({texts.minLength, lab::FormatInt(minLength)});
    out.lines[3] = Cells({texts.splitValue, g4(split)});
    out.lines[4] = Cells({"S", texts.meanHeading, texts.deviationHeading});
    out.lines[5] = Cells({texts.all, g4(meanAll), g4(all.deviation())});
    out.lines[6] = Cells({texts.below, g4(meanLower), g4(lower.deviation())});
    out.lines[7] = Cells({texts.atOrAbove, g4(meanUpper), g4(upper.deviation())});
    return out;
}

} // namespace pathscope
