/*
 * Builds the path from the folder and the quantity's name, writes the lines there and returns that
 * same path to the caller.
 */
#include "pathscope/views/summary_export.h"

#include "pathscope/views/export_lines.h"
#include "pathscope/views/export_names.h"

namespace pathscope {

std::string ExportSummary(const std::vector<std::string>& summaryLines, std::string_view quantityName,
                          const std::string& folder) {
    const std::string path = ExportPath(folder, SummaryFileName(quantityName));
    detail::WriteLines(path, summaryLines);
    return path;
}

} // namespace pathscope
