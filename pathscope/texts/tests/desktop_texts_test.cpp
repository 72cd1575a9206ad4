// The rows of the menus, the help and About boxes and the tooltips in the shipped language table.
#include "pathscope/texts/desktop_texts.h"

#include "pathscope/core/text_cells.h"
#include "pathscope/core/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
// language.
TEST_F(DesktopRows, EveryTextInEveryLanguage) {
    for (const FigureText& t : kDesktopTexts) {
        SCOPED_TRACE(std::string(t.english));
        for (int language = 0; language < 3; ++language)
            EXPECT_FALSE(Cell(language, t.row).empty());
        EXPECT_EQ(Cell(2, t.row), t.english);
    }
    std::vector<int> rows;
    for (const FigureText& t : kDesktopTexts)
        rows.push_back(t.row);
    for (const ControlTip& t : kDesktopToolTips) {
        SCOPED_TRACE(std::string(t.control));
        for (int language = 0; language < 3; ++language)
            EXPECT_FALSE(Cell(language, t.row).empty());
        rows.push_back(t.row);
    }
    // No row read twice, none before the block's first.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
    EXPECT_EQ(rows.front(), lang_row::DesktopFirst);
}

} // namespace
} // namespace pathscope::texts
