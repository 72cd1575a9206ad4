#pragma once
// Reading a caption from the language table with the English text the program has built in for
// the rows a table may lack (a table of an earlier version has no rows for the figures) or that
// a run without any table still needs (pathscope-batch's summary and figure captions).

#include "pathscope/core/text_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace pathscope::texts {

// The built-in English text of `row`; empty for a row the program has none for.
std::string_view BuiltInEnglish(int row);

// Row `row` of the language table of `tables` in `language` (the decimal separator put in), or
// its built-in English text when the table lacks the row or leaves it empty. No message for a
// missing row.
std::string RowOrBuiltIn(const TextTables& tables, int language, int row);

// The language table of the first of `paths` that can be read (empty: none could), read in
// English, as pathscope-batch speaks.
class EnglishRows {
  public:
    explicit EnglishRows(const std::vector<std::string>& paths);
    std::string Text(int row) const;

  private:
    TextTables tables_;
};

} // namespace pathscope::texts
