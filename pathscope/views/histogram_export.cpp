/*
 * Builds text tables from histograms, a header line first and then a line per bin. One table
 * function formats a histogram it is given; the other computes the histogram and the standard
 * deviation from the table and hands both to the first. The side-by-side table computes five
 * histograms from copies of the context, then writes them out bin by bin.
 */
#include "pathscope/views/histogram_export.h"

#include "numbers/number_format.h"
#include "pathscope/views/export_lines.h"
#include "pathscope/views/statistics.h"

namespace pathscope {

using detail::ExportLine;
using detail::HeaderLine;

std::vector<std::string> HistogramTableLines(const THistogram& histogram, std::string_view quantityName,
                                             double sd, char decimalSep) {
    std::vector<std::string> lines;
    lines.reserve(histogram.size() + 1);
    lines.push_back(HeaderLine(std::array<std::string_view, 4>{quantityName, "pocet", "PDF", "x/SD"}));
    for (const HistogramBin& b : histogram)
        lines.push_back(ExportLine(decimalSep)
                            .Number(b.Centre)
                            .Whole(b.Count)
                            .Number(b.Share * 100)
                            .Number(b.Centre / sd)
                            .str());
    return lines;
}

std::vector<std::string> HistogramTableLines(const TTabulka& table, int column, int bins,
                                             const SelectionContext& context, std::string_view quantityName,
                                             char decimalSep) {
    THistogram histogram;
    HistogramResults results;
    // A bin count outside the valid range leaves the histogram empty, and the table is then the
    // header alone.
    ComputeHistogram(table, column, bins, context, histogram, results);
    return HistogramTableLines(histogram, quantityName, ColumnSD(table, column, context), decimalSep);
}

std::vector<std::string> FiveHistogramsLines(const TTabulka& table, int column, int bins,
                                             const SelectionContext& context, std::string_view quantityName,
                                             char decimalSep) {
    // Each length selects its own rows and so has its own range: the centres in one line can
    // differ, and each histogram needs a centre column.
    std::array<THistogram, kFiveHistogramLengths.size()> histograms;
    // A class without a single trajectory of its length has no bins to speak of: its columns
    // stay empty rather than showing the centres of an empty range and shares of 0 / 0.
    std::array<bool, kFiveHistogramLengths.size()> empty{};
    ExportLine header('.');
    for (std::size_t k = 0; k < kFiveHistogramLengths.size(); ++k) {
        // A fresh copy each round leaves the caller's context as it was and every other criterion
        // in force.
        SelectionContext c = context;
        c.settings.FilterOn[criterion::MinLength] = true;
        c.settings.MinLength = kFiveHistogramLengths[k];
        // Starts at zero each round, so a refused bin count, which leaves it untouched, also marks
        // the class as empty.
        HistogramResults results;
        ComputeHistogram(table, column, bins, c, histograms[k], results);
        empty[k] = results.CountedRows == 0;
        const std::string label = " T" + lab::FormatInt(kFiveHistogramLengths[k]);
        header.Text(std::string(quantityName) + label).Text("PDF" + label);
    }
    std::vector<std::string> lines;
    lines.push_back(std::move(header.str()));
    // All five are resized to the same `bins`, so the first one's size holds for the rest.
    const std::size_t binCount = histograms[0].size();
    for (std::size_t i = 0; i < binCount; ++i) {
        ExportLine l(decimalSep);
        for (std::size_t k = 0; k < histograms.size(); ++k) {
            // Two empty texts keep the places of centre and share, so that later columns stay
            // under their headings.
            if (empty[k])
                l.Text({}).Text({});
            else
                l.Number(histograms[k][i].Centre).Number(histograms[k][i].Share * 100);
        }
        lines.push_back(std::move(l.str()));
    }
    return lines;
}

} // namespace pathscope
