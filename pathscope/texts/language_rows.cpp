/*
 * Finds the text of a caption by its row number, first in a loaded language table, then in English
 * lists built into the program. EnglishRows tries its paths once, in the constructor, and Text
 * then goes through RowOrBuiltIn, which asks BuiltInEnglish when the table gives nothing. If no
 * path loads, the table stays empty and the built-in lists answer alone.
 */
#include "pathscope/texts/language_rows.h"

#include "numbers/platform_error.h"
#include "pathscope/texts/language_steps.h"

#include <filesystem>

namespace pathscope::texts {
namespace {

// The language column of the batch's captions: English.
constexpr int kEnglish = 2;

struct BuiltInText {
    int row;
    std::string_view english;
};
// The captions of the summary and the histogram figure, and the window caption.
constexpr BuiltInText kCaptionTexts[] = {{lang_row::WindowCaption, "Pathscope – file:"},
                                         {lang_row::MinLength, "Minimum length"},
                                         {lang_row::SummarySplit, "Split value"},
                                         {lang_row::SummaryMean, "Mean"},
                                         {lang_row::SummaryDeviation, "Standard deviation"},
                                         {lang_row::SummaryAll, "All"},
                                         {lang_row::SummaryBelow, "Below the split"},
                                         {lang_row::SummaryAbove, "At or above the split"},
                                         {lang_row::BinCountPrefix, "Count"},
                                         {lang_row::WrittenTo, "Written to %1: %2"},
                                         {lang_row::Replaced, " (replaced)"},
                                         {lang_row::SelectedPoints, "Selected points"}};

} // namespace

// The lists are searched in turn and the first match wins. kPanelTexts repeats a row for several
// controls, but with the same wording, so one hit is enough: row 158 is in none of the earlier
// lists and gives "3D view".
std::string_view BuiltInEnglish(int row) {
    for (const BuiltInText& t : kCaptionTexts)
        if (t.row == row) return t.english;
    for (const FigureText& t : kFigureTexts)
        if (t.row == row) return t.english;
    for (const FigureText& t : kWorkTexts)
        if (t.row == row) return t.english;
    for (const ControlText& t : kLagrangianTexts)
        if (t.row == row) return t.english;
    for (const PanelText& t : kPanelTexts)
        if (t.row == row) return t.english;
    return {};
}

std::string RowOrBuiltIn(const TextTables& tables, int language, int row) {
    const TextTable& table = tables[TextTables::LangTable];
    // A short table or a negative row goes straight to the built-in text, without LangTextIn being
    // asked.
    if (row >= 0 && static_cast<std::size_t>(row) < table.size()) {
        std::string text = tables.LangTextIn(language, row);
        if (!text.empty()) return text;
    }
    return std::string(BuiltInEnglish(row));
}

EnglishRows::EnglishRows(const std::vector<std::string>& paths) {
    tables_.DecimalSep = '.';
    tables_.LanguageIndex = kEnglish;
    for (const std::string& path : paths) {
        std::error_code ec;
        // The error_code overload returns false instead of throwing, so a path that cannot be
        // examined is skipped like a missing one.
        if (path.empty() || !std::filesystem::is_regular_file(path, ec)) continue;
        try {
            // The first successful load ends the search, even if that table lacks rows.
            tables_[TextTables::LangTable].LoadFromFile(path);
            return;
        } catch (const lab::PlatformError&) {
            // An unreadable table: try the next place, then the built-in texts.
            tables_[TextTables::LangTable].Clear();
        }
    }
}

std::string EnglishRows::Text(int row) const {
    return RowOrBuiltIn(tables_, kEnglish, row);
}

} // namespace pathscope::texts
