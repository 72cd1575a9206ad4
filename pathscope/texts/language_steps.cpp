/*
 * Chooses the quantity names written to files and gathers the caption rows the program reads, both
 * from the tables of the header.
 */
#include "pathscope/texts/language_steps.h"

#include "pathscope/core/column_labels.h"

#include <algorithm>

namespace pathscope::texts {

std::string FileLabel(int item, std::string shown) {
    if (!KeepsFileLabel(item)) return shown;
    return std::string(kQuantityLabels[static_cast<std::size_t>(item)]);
}

std::vector<int> LanguageRowsRead() {
    std::vector<int> rows = {lang_row::MissingRow,      lang_row::BinCountPrefix, lang_row::BinSharePrefix,
                             lang_row::SummarySplit,    lang_row::SummaryMean,    lang_row::SummaryDeviation,
                             lang_row::SummaryAll,      lang_row::SummaryBelow,   lang_row::SummaryAbove,
                             lang_row::TrajectoryCount, lang_row::SelectedCount};
    // CopyQuantityLists has row -1 and is left out.
    for (const LanguageStep& s : kLanguageSteps)
        if (s.row >= 0 && s.action != LanguageAction::ToolTip) rows.push_back(s.row);
    // std::unique drops only equal neighbours, so the sort must come first; row 24, shared by
    // Button4 and Button8, then stays once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace pathscope::texts
