// The rows of the menus, the help and About boxes and the tooltips in the shipped language table.
#include "pathscope/texts/desktop_texts.h"

#include "pathscope/core/text_cells.h"
#include "pathscope/core/text_table.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace pathscope::texts {
namespace {

class DesktopRows : public testing::Test {
  protected:
    void SetUp() override {
        tables[TextTables::LangTable].LoadFromFile(LAB_SOURCE_DIR "/pathscope/app/Jazyk.xls");
    }
    // The cell as written: these texts are read so, their full stops and commas kept.
    std::string Cell(int language, int row) {
        const TextTable& table = tables[TextTables::LangTable];
        if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return {};
        CellScanner cells(table.Line(static_cast<std::size_t>(row)));
        std::string_view cell;
        for (int c = 0; c <= language; ++c)
            if (!cells.Next(cell)) return {};
        return std::string(cell);
    }

    TextTables tables;
};

// Each text in every language, the English column as the built-in text; each tooltip in every
// language, in the rows right after the texts.
TEST_F(DesktopRows, EveryTextInEveryLanguage) {
    for (const FigureText& t : kDesktopTexts) {
        SCOPED_TRACE(std::string(t.english));
        for (int language = 0; language < 3; ++language)
            EXPECT_FALSE(Cell(language, t.row).empty());
        EXPECT_EQ(Cell(2, t.row), t.english);
    }
    for (std::size_t k = 0; k < std::size(kDesktopToolTips); ++k) {
        SCOPED_TRACE(std::string(kDesktopToolTips[k]));
        for (int language = 0; language < 3; ++language)
            EXPECT_FALSE(Cell(language, DesktopToolTipRow(k)).empty());
    }
    EXPECT_EQ(lang_row::DesktopToolTipFirst, kDesktopTexts[std::size(kDesktopTexts) - 1].row + 1);
}

} // namespace
} // namespace pathscope::texts
