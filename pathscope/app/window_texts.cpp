/*
 * Reads rows of the language table for the window's captions and messages, with built-in English
 * to fall back on where the caller asks for it, and converts the numbers typed by the user.
 */
#include "pathscope/app/window_texts.h"

#include "numbers/number_text.h"
#include "pathscope/texts/language_rows.h"

namespace pathscope::app {

std::string WindowTexts::LangText(int row) const {
    if (!HasLanguageTable()) return {};
    return tables_.LangText(row);
}

std::string WindowTexts::RowAsWritten(int row, int language) const {
    const TextTable& table = tables_[TextTables::LangTable];
    if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return {};
    std::string_view line = table.Line(static_cast<std::size_t>(row));
    // Each pass drops one cell with its tab: for the cells a, b, c and language 2, two passes
    // leave c. A row with too few cells gives an empty text.
    for (int c = 0; c < language; ++c) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return {};
        line.remove_prefix(tab + 1);
    }
    return std::string(line.substr(0, line.find('\t')));
}

QString WindowTexts::CaptionOrEnglish(int row, int language) const {
    return QString::fromStdString(texts::RowOrBuiltIn(tables_, language, row));
}

QString WindowTexts::WrittenOrEnglish(int row, int language) const {
    std::string text = RowAsWritten(row, language);
    // A cell that is there but empty falls back to English too.
    if (text.empty()) text = texts::BuiltInEnglish(row);
    return QString::fromStdString(text);
}

double WindowTexts::Number(const QString& text) const {
    return lab::StrToFloat(text.toStdString(), DecimalSep());
}

int WindowTexts::Integer(const QString& text) const {
    return lab::StrToInt(text.toStdString());
}

} // namespace pathscope::app
