#include "pathscope/core/text_cells.h"

#include "pathscope/core/text_scan.h"

namespace pathscope {
namespace {

using detail::FindEither;

// Byte length of the first kMaxLineChars characters of a UTF-8 line.
std::size_t VisibleLength(std::string_view line) {
    if (line.size() <= kMaxLineChars) return line.size();
    std::size_t chars = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) {
            if (chars == kMaxLineChars) return i;
            ++chars;
        }
    }
    return line.size();
}

} // namespace

CellScanner::CellScanner(std::string_view line) noexcept : line_(line.substr(0, VisibleLength(line))) {}

bool CellScanner::Next(std::string_view& cell) noexcept {
    if (done_) return false;
    // A cell ends at a tab, or after a run of two or more spaces that another character
    // (not a tab) follows; a single space, or spaces at the end of the line, stay in the cell.
    const char* const base = line_.data();
    const char* const end = base + line_.size();
    const char* const start = base + pos_;
    const char* p = start;
    for (;;) {
        const char* q = FindEither(p, end, kColumnSep, ' ');
        if (q == end) {
            cell = std::string_view(start, static_cast<std::size_t>(end - start));
            done_ = true;
            return true;
        }
        if (*q == kColumnSep) {
            cell = std::string_view(start, static_cast<std::size_t>(q - start));
            pos_ = static_cast<std::size_t>(q - base) + 1;
            return true;
        }
        const char* r = q;
        while (r < end && *r == ' ')
            ++r;
        if (r - q >= 2 && r < end && *r != kColumnSep) {
            cell = std::string_view(start, static_cast<std::size_t>(r - start));
            pos_ = static_cast<std::size_t>(r - base);
            return true;
        }
        p = r;
    }
}

std::string CellOf(std::string_view line, int column, char decimalSep) {
    CellScanner cells(line);
    std::string_view cell;
    for (int k = 0; k <= column; ++k)
        if (!cells.Next(cell)) return {};
    std::string result(cell);
    for (char& c : result)
        if (c == '.' || c == ',') c = decimalSep;
    return result;
}

} // namespace pathscope
