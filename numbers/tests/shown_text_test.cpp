/*
 * Checks what ShownText and ShownPath return for control characters, invalid UTF-8 and texts over
 * a length limit. Both tests walk a table of ShownCase rows and compare each result exactly. The
 * two functions share the escapes but cut differently: one keeps the start, the other both ends.
 */
#include "numbers/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShownCase {
    const char* name;
    std::string text;
    // Counts characters of the input, so the result may be longer: "abcdef" with 4 gives
    // "abcd...", since the dots come on top.
    std::size_t maxChars;
    std::string shown;
};

TEST(ShownText, EscapesWhatWouldCutOrDriveTheMessageAndCutsLongTexts) {
    // Some literals are split because a hex escape takes in every hex digit after it: "\x9B"
    // followed directly by "2J" would read as \x9B2. The text with a NUL needs its length, 3, or
    // the string would end at the NUL.
    const ShownCase cases[] = {
        {"plain", "1.5x", 80, "1.5x"},
        {"nul_does_not_end_it",
         std::string("1\0"
                     "2",
                     3),
         80, "1\\02"},
        {"terminal_command", "\x1b[31mred", 80, "\\x1b[31mred"},
        {"tab_and_line_ends", "a\tb\rc\nd", 80, "a\\tb\\rc\\nd"},
        {"delete", "a\x7f", 80, "a\\x7f"},
        {"letters_stay", "\xC4\x8D\xC3\xA1rka", 80, "\xC4\x8D\xC3\xA1rka"},
        {"c1_control",
         "a\xC2\x9B"
         "2J",
         80, "a\\u009b2J"},
        {"direction_turned",
         "abc\xE2\x80\xAE"
         "fed",
         80, "abc\\u202efed"},
        {"invalid_utf8_byte", "\xE8\xE1rka", 80, "\\xe8\\xe1rka"},
        {"truncated_sequence", "a\xC4", 80, "a\\xc4"},
        {"cut_after_max_chars", "abcdef", 4, "abcd..."},
        {"exactly_max_chars", "abcd", 4, "abcd"},
        {"cut_counts_characters_not_bytes", "\xC4\x8D\xC4\x8D\xC4\x8D", 2, "\xC4\x8D\xC4\x8D..."},
        {"empty", "", 80, ""},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lab::ShownText(c.text, c.maxChars), c.shown);
    }
}

TEST(ShownPath, EscapesLikeShownTextAndShortensTheMiddle) {
    // 40 + 1 + 100 + 11 = 152 characters. With a limit of 60 the first 20 stay and the last 40,
    // which are 29 letters b and the 11 of "/tracks.txt".
    const std::string longName = std::string(40, 'a') + "/" + std::string(100, 'b') + "/tracks.txt";
    const ShownCase cases[] = {
        {"plain", "data/tracks.txt", 160, "data/tracks.txt"},
        {"terminal_command", "out\x1b]0;x\x07.txt", 160, "out\\x1b]0;x\\x07.txt"},
        {"line_end", "a\nb.txt", 160, "a\\nb.txt"},
        {"exactly_max_chars", "abcdef", 6, "abcdef"},
        // 5 characters kept of 9: the first 1 (a third) and the last 4.
        {"middle_left_out", "abcdefghi", 5, "a...fghi"},
        {"an_escape_is_one_character", "\x01\x02\x03\x04\x05\x06", 3, "\\x01...\\x05\\x06"},
        {"letters_stay_whole", "\xC4\x8D\xC4\x8D\xC4\x8D\xC4\x8D", 3, "\xC4\x8D...\xC4\x8D\xC4\x8D"},
        {"the_file_name_survives", longName, 60,
         std::string(20, 'a') + "..." + std::string(29, 'b') + "/tracks.txt"},
        {"empty", "", 160, ""},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lab::ShownPath(c.text, c.maxChars), c.shown);
    }
    // Called without a limit, so this holds the default at 152 or more.
    EXPECT_EQ(lab::ShownPath(longName), longName) << "152 characters are not shortened";
}

} // namespace
