#pragma once
// The statistics summary as <quantity>.xls (export_names.h), lines as export_lines.h writes
// them.

#include <string>
#include <string_view>
#include <vector>

namespace pathscope {

// Writes the summary's lines as they stand; returns the file's path.
std::string ExportSummary(const std::vector<std::string>& summaryLines, std::string_view quantityName,
                          const std::string& folder);

} // namespace pathscope
