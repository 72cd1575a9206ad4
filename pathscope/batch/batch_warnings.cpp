/*
 * Finds, by scans that start past row 0 and stop at the first row that settles the answer, a
 * trajectory number that returns after another and a selection that no row passes, and words the
 * warning for the first.
 */
#include "pathscope/batch/batch_warnings.h"

#include "numbers/number_text.h"
#include "numbers/shown_text.h"

#include <unordered_set>

namespace pathscope::batch {

std::optional<std::size_t> FirstReturningTrajectoryRow(const TTabulka& track) {
    std::unordered_set<double> ended; // numbers whose run of rows is over
    for (std::size_t r = 2; r < track.size(); ++r) {
        const double before = track.at(r - 1, col::Trajectory), number = track.at(r, col::Trajectory);
        if (number == before) continue;
        // With 1, 2, 1 in rows 1 to 3, row 2 retires 1; row 3 retires 2, finds 1 already retired
        // and is returned.
        ended.insert(before);
        if (ended.count(number) != 0) return r;
    }
    return std::nullopt;
}

std::string ReturningTrajectoryWarning(const std::string& file, const TTabulka& track, std::size_t row) {
    std::string s = lab::ShownPath(file);
    s.append(", line ").append(std::to_string(row + 1)).append(": trajectory ");
    s.append(lab::FormatGeneral(track.at(row, col::Trajectory)));
    return s.append(" comes back after another; all its points are taken as one trajectory");
}

bool WritesSelectedRows(const BatchOptions& o) {
    return o.selectedOnly || o.histogram || o.summary || o.lagrangian || o.velocityPdf || o.figure ||
           o.exportSelection;
}

bool NoRowPasses(const TTabulka& table, SelectionContext context, std::optional<int> exportLength) {
    // The context is a copy, so the caller's minimum length stays as it was.
    if (exportLength) context.settings.MinLength = *exportLength;
    for (std::size_t r = 1; r < table.size(); ++r)
        if (RowPasses(context, table, static_cast<int>(r))) return false;
    // Also the answer for a table without data rows.
    return true;
}

} // namespace pathscope::batch
