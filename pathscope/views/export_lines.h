#pragma once
// The lines of the exports that hand the selection to a spreadsheet.
//
// Cells are separated by tab and every line ends with CR LF, the last one too. Numbers taken
// from tables are in the general format with 15 significant digits and the given decimal
// separator; texts of controls are written as they stand; integers of the program (counts,
// scroll-bar positions) as whole numbers; column headers are texts.

#include "numbers/number_format.h"
#include "pathscope/core/track_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace pathscope {

// The lines as one text, each followed by CR LF: what goes on the clipboard.
std::string JoinLines(const std::vector<std::string>& lines);

namespace detail {

inline constexpr char kCellSep = '\t';
inline constexpr std::string_view kLineEnd = "\r\n";

// Appends `line` and its CR LF to `text`.
inline void AddLine(std::string& text, std::string_view line) {
    text += line;
    text += kLineEnd;
}

// One line, cell by cell.
class ExportLine {
  public:
    explicit ExportLine(char decimalSep) : sep_(decimalSep) {}
    ExportLine& Text(std::string_view t) {
        Next();
        s_ += t;
        return *this;
    }
    ExportLine& Number(double v) {
        Next();
        lab::AppendGeneral(s_, v, 15, 0, sep_);
        return *this;
    }
    ExportLine& Whole(long long v) {
        Next();
        s_ += lab::FormatInt(v);
        return *this;
    }
    std::string& str() { return s_; }

  private:
    void Next() {
        if (started_) s_ += kCellSep;
        started_ = true;
    }
    std::string s_;
    char sep_;
    bool started_ = false;
};

// The column header made of the texts `cells`.
template <class Cells> std::string HeaderLine(const Cells& cells) {
    ExportLine l('.');
    for (std::string_view c : cells)
        l.Text(c);
    return std::move(l.str());
}

// One row of an export into `line`: the trajectory number, the point's index counted from the
// index of row `reference`, then the cells of `columns`.
template <class Columns>
void RowLine(std::string& line, const TTabulka& table, std::size_t r, std::size_t reference,
             const Columns& columns, char sep) {
    line.clear();
    lab::AppendGeneral(line, table.at(r, col::Trajectory), 15, 0, sep);
    line += kCellSep;
    lab::AppendGeneral(line, table.at(r, col::Index) - table.at(reference, col::Index), 15, 0, sep);
    for (int column : columns) {
        line += kCellSep;
        lab::AppendGeneral(line, table.at(r, column), 15, 0, sep);
    }
}

// Writes the lines to the file `path`, whole or not at all, a megabyte at a time.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

} // namespace detail
} // namespace pathscope
