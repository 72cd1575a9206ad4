#pragma once
// Tables handed to a spreadsheet through the clipboard: plain text, cells separated by tab,
// every line ended by CR LF.

#include <string>
#include <vector>

namespace pathscope {

void PutLinesOnClipboard(const std::vector<std::string>& lines);

} // namespace pathscope
