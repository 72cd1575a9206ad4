/*
 * Checks which arguments get an answer and how the version and help texts are laid out. The
 * expectations avoid a fixed version number, so a new release does not break them.
 */
#include "cmdline/program_info.h"

#include <gtest/gtest.h>

namespace lab {
namespace {

const WindowedProgram kProgram{"Ohmtherm", "Turns resistances into temperatures.", {}, {}};

TEST(HelpOrVersion, AnswersOnlyItsOwnOptionsAndLeavesTheToolkitsAlone) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* answerStart; // nullptr: the window starts
    };
    const Case cases[] = {
        {"no arguments", {}, nullptr},
        {"toolkit options only", {"-platform", "offscreen", "-style", "fusion"}, nullptr},
        {"a longer option is another option", {"--versions", "--helpful"}, nullptr},
        {"version", {"--version"}, "Ohmtherm "},
        {"help, short", {"-h"}, "Usage: Ohmtherm [OPTION]\n"},
        {"after a toolkit option", {"-platform", "offscreen", "--help"}, "Usage: Ohmtherm"},
        {"the first of the two", {"--version", "--help"}, "Ohmtherm "},
        {"the first of the two, reversed", {"--help", "--version"}, "Usage: Ohmtherm"},
    };
    for (const Case& c : cases) {
        // Names the table row in a failure message, since all cases share the same assertions.
        SCOPED_TRACE(c.name);
        const std::optional<std::string> answer = HelpOrVersion(kProgram, c.args);
        if (c.answerStart == nullptr) {
            EXPECT_FALSE(answer.has_value());
        } else {
            // Stops the test here when there is no answer, because the next line dereferences it.
            ASSERT_TRUE(answer.has_value());
            // A search with rfind from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(answer->rfind(c.answerStart, 0), 0u) << *answer;
        }
    }
}

TEST(VersionText, NameSpaceVersionOnOneLine) {
    const std::string text = VersionText("pathscope-batch");
    EXPECT_EQ(text, "pathscope-batch " + std::string(SuiteVersion()) + "\n");
    // A dotted number, as the project line writes it.
    ASSERT_FALSE(SuiteVersion().empty());
    EXPECT_NE(SuiteVersion().find('.'), std::string_view::npos);
}

TEST(HelpText, OptionTextsStandInOneColumn) {
    // The program's own flag has 16 characters, more than --version with 9, so it sets the width:
    // --help is followed by 12 spaces and --version by 9.
    const WindowedProgram p{"Pathscope",
                            "Analysis of tracer-particle trajectories.",
                            {{"--language-table", "print the language table's path and exit"}},
                            "Keeps its settings in the user's configuration folder.\n"};
    const std::string text = HelpText(p);
    const std::size_t a = text.find("print the language table");
    const std::size_t b = text.find("show this text");
    const std::size_t c = text.find("show the version");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    // Counts from the line break before the position, so texts on different lines can be compared;
    // here each gives 21.
    auto column = [&](std::size_t pos) { return pos - text.rfind('\n', pos); };
    EXPECT_EQ(column(a), column(b));
    EXPECT_EQ(column(b), column(c));
    // The notes must close the text, with nothing added after them.
    EXPECT_EQ(text.substr(text.size() - p.notes.size()), p.notes);
}

} // namespace
} // namespace lab
