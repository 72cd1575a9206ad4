// The language table that ships with the program.
#include "pathscope/texts/language_steps.h"

#include "pathscope/core/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace pathscope::texts {
namespace {

class ShippedLanguageTable : public testing::Test {
  protected:
    void SetUp() override {
        tables.ShowMessage = [this](const std::string& m) { messages.push_back(m); };
        tables[TextTables::LangTable].LoadFromFile(LAB_SOURCE_DIR "/pathscope/app/Jazyk.xls");
    }
    std::string Cell(int language, int row, char sep) {
        tables.DecimalSep = sep;
        return tables.LangTextIn(language, row);
    }

    TextTables tables;
    std::vector<std::string> messages;
};

TEST_F(ShippedLanguageTable, HasATextForEveryRowTheProgramReadsInEveryLanguage) {
    for (int language = 0; language < 3; ++language) {
        for (int row : LanguageRowsRead()) {
            SCOPED_TRACE("language " + std::to_string(language) + ", row " + std::to_string(row));
            EXPECT_FALSE(Cell(language, row, '.').empty());
        }
    }
    EXPECT_TRUE(messages.empty());
}

// Every '.' and ',' of a text shows as the decimal separator; the texts avoid both, so that
// they read the same on a decimal-comma system.
TEST_F(ShippedLanguageTable, TextsReadTheSameWithEitherDecimalMark) {
    for (int language = 0; language < 3; ++language) {
        for (int row : LanguageRowsRead()) {
            SCOPED_TRACE("language " + std::to_string(language) + ", row " + std::to_string(row));
            EXPECT_EQ(Cell(language, row, '.'), Cell(language, row, ','));
        }
    }
}

// The tooltips, read as written: one in every language.
TEST_F(ShippedLanguageTable, ToolTipsInEveryLanguage) {
    for (const LanguageStep& step : kLanguageSteps) {
        if (step.action != LanguageAction::ToolTip) continue;
        SCOPED_TRACE(std::string(step.control));
        for (int language = 0; language < 3; ++language)
            EXPECT_FALSE(Cell(language, step.row, '.').empty());
    }
    EXPECT_TRUE(messages.empty());
}

// The texts with a built-in English one (the figures', a long computation's, the Lagrangian statistics'): one in every
// language, the English column as the built-in text, no decimal mark in any (an ellipsis is
// one character), and no row given two texts.
TEST_F(ShippedLanguageTable, BuiltInTextsInEveryLanguage) {
    std::vector<std::pair<int, std::string_view>> texts;
    for (const FigureText& t : kFigureTexts)
        texts.emplace_back(t.row, t.english);
    for (const FigureText& t : kWorkTexts)
        texts.emplace_back(t.row, t.english);
    for (const ControlText& t : kLagrangianTexts)
        texts.emplace_back(t.row, t.english);
    std::vector<int> rows;
    for (const auto& [row, english] : texts) {
        SCOPED_TRACE(std::string(english));
        for (int language = 0; language < 3; ++language) {
            EXPECT_FALSE(Cell(language, row, '.').empty());
            EXPECT_EQ(Cell(language, row, '.'), Cell(language, row, ','));
        }
        EXPECT_EQ(Cell(2, row, '.'), english);
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
    EXPECT_TRUE(messages.empty());
}

// The panels' captions, read as written: a text in every language, the English column as the
// built-in text.
TEST_F(ShippedLanguageTable, PanelTextsInEveryLanguage) {
    const TextTable& table = tables[TextTables::LangTable];
    for (const PanelText& t : kPanelTexts) {
        SCOPED_TRACE(std::string(t.english));
        ASSERT_LT(static_cast<std::size_t>(t.row), table.size());
        std::string_view line = table.Line(static_cast<std::size_t>(t.row));
        std::vector<std::string> cells;
        for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
            cells.emplace_back(line.substr(0, tab));
        cells.emplace_back(line);
        ASSERT_EQ(cells.size(), 3u);
        for (const std::string& cell : cells)
            EXPECT_FALSE(cell.empty());
        EXPECT_EQ(cells[2], t.english);
    }
}

TEST_F(ShippedLanguageTable, LanguageNamesAndErrorPrefix) {
    EXPECT_EQ(Cell(0, 2, '.'), "Česky");
    EXPECT_EQ(Cell(2, 4, '.'), "English");
    // The prefix is put directly before a quantity's name.
    EXPECT_EQ(Cell(0, lang_row::ErrorPrefix, '.'), "chyba ");
}

TEST(LanguageRowsRead, AreTheRowsOfTheTableInOrder) {
    const std::vector<int> rows = LanguageRowsRead();
    // Rows 28-30, 40 and 48-51 are read by nothing.
    for (int unused : {28, 29, 30, 40, 48, 49, 50, 51}) {
        SCOPED_TRACE(unused);
        EXPECT_EQ(std::count(rows.begin(), rows.end(), unused), 0);
    }
    EXPECT_EQ(rows.front(), 0);
    // Rows 0-58, and the captions added after the messages.
    EXPECT_EQ(rows.back(), lang_row::MaskUndo);
    EXPECT_EQ(rows.size(), 59u - 8u + 1u);
}

} // namespace
} // namespace pathscope::texts
