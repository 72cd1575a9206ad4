#include "pathscope/core/text_table.h"

namespace pathscope {

std::string TextTables::ReadCell(int index, int column, int row) const {
    const TextTable& table = (*this)[index];
    if (row < 0 || static_cast<std::size_t>(row) >= table.size()) {
        if (ShowMessage) {
            // The message is language row 5; read it directly so that a short language table
            // cannot ask for its own missing row again.
            const TextTable& lang = (*this)[LangTable];
            ShowMessage(lang.size() > 5 ? CellOf(lang.Line(5), LanguageIndex, DecimalSep)
                                        : std::string(kMissingRowFallback));
        }
        return {};
    }
    return CellOf(table.Line(static_cast<std::size_t>(row)), column, DecimalSep);
}

} // namespace pathscope
