// The program's own messages in the three languages of the shipped table.
#include "pathscope/texts/own_messages.h"

#include "pathscope/core/text_table.h"

#include <gtest/gtest.h>

namespace pathscope::texts {
namespace {

class OwnMessages : public ::testing::Test {
  protected:
    void SetUp() override { table.LoadFromFile(LAB_SOURCE_DIR "/pathscope/app/Jazyk.xls"); }
    // Row `row` of column `language` as written, split at tabs only.
    RowText In(int language) const {
        return [this, language](int row) -> std::string {
            if (static_cast<std::size_t>(row) >= table.size()) return {};
            std::string_view line = table.Line(static_cast<std::size_t>(row));
            for (int c = 0; c < language; ++c)
                line.remove_prefix(std::min(line.size(), line.find('\t') + 1));
            return std::string(line.substr(0, line.find('\t')));
        };
    }
    TextTable table;
};

TEST_F(OwnMessages, EveryMessageHasItsRowInEveryLanguageWithTheSamePlaceholders) {
    for (int language = 0; language < 3; ++language)
        for (const OwnMessage& m : kOwnMessages) {
            SCOPED_TRACE(std::string(m.english) + ", language " + std::to_string(language));
            const std::string t = In(language)(m.row);
            ASSERT_FALSE(t.empty());
            for (const char* p : {"%1", "%2"})
                EXPECT_EQ(t.find(p) == std::string::npos, m.english.find(p) == std::string_view::npos) << p;
        }
    // The English column is the text the computation reports.
    for (const OwnMessage& m : kOwnMessages)
        EXPECT_EQ(In(2)(m.row), m.english);
}

TEST_F(OwnMessages, TranslatedWithTheirValuesInPlace) {
    struct Case {
        const char* text;
        int language;
        const char* shown;
    };
    const Case cases[] = {
        {"'7.5' is not a trajectory number (a whole number from 1 to 10000000)", 0,
         "'7.5' není číslo trajektorie (celé číslo od 1 do 10000000)"},
        // A cell holding the literal text itself stays whole.
        {"'' is not a trajectory number (a whole number from 1 to ' is not a trajectory number (a whole "
         "number from 1 to 5)",
         2,
         "'' is not a trajectory number (a whole number from 1 to ' is not a trajectory number (a whole "
         "number from 1 to 5)"},
        {"Appending would number trajectories beyond 10000000", 1,
         "Aggiungendo, i numeri delle traiettorie supererebbero 10000000"},
        {"The number of bins must be a whole number from 1 to 1,000,000.", 0,
         "Počet tříd musí být celé číslo od 1 do 1 000 000."},
        {"The file \"/tmp/a b.txt\" is not a text table (a NUL byte at offset 12)", 1,
         "Il file \"/tmp/a b.txt\" non è una tabella di testo (un byte NUL alla posizione 12)"},
        // The platform's own messages pass as they are.
        {"'abc' is not a valid floating point value", 0, "'abc' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TranslateOwnMessage(c.text, In(c.language)), c.shown);
    }
}

TEST_F(OwnMessages, TheFileAndLineFollowInTheLanguage) {
    const lab::PlatformError e("The file has no data line below its header", "a.txt", 0);
    EXPECT_EQ(DescribeFailure(e, In(0)), "Soubor nemá pod hlavičkou žádný datový řádek (soubor \"a.txt\")");
    const lab::PlatformError at("'x' is not a valid floating point value", "b.txt", 3);
    EXPECT_EQ(DescribeFailure(at, In(1)), "'x' is not a valid floating point value (file \"b.txt\", riga 3)");
    // Without a table the English texts stand.
    EXPECT_EQ(DescribeFailure(at, {}), at.what());
}

} // namespace
} // namespace pathscope::texts
