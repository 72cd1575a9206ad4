/*
 * Checks how the stored settings are loaded from disk, read out of the settings table and turned
 * back into lines. The ReadSettings tests skip the disk: a fixture fills the table in memory with
 * twelve lines, usually a copy of one shared list with a row or two replaced, and the resulting
 * values, messages or errors are compared. The write-back tests pass that result on to
 * SettingsLines. The last test alone goes through LoadSettingsFile, with a real folder under the
 * system's temporary folder that it empties before each case.
 */
#include "pathscope/texts/stored_settings.h"

#include "fileio/tests/stand_ins.h"
#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace pathscope::texts {
namespace {

// A settings table holding `lines`, read on a system whose decimal mark is `sep`; the
// missing-row messages are collected.
struct SettingsFixture {
    TextTables tables;
    std::vector<std::string> messages;

    // The lines go in as written; the decimal mark matters when a cell is read. The message
    // handler keeps a pointer to this fixture, so a fixture must stay where it was built: a copy
    // would still report into the first one's list.
    SettingsFixture(const std::vector<std::string>& lines, char sep) {
        tables.DecimalSep = sep;
        tables.ShowMessage = [this](const std::string& m) { messages.push_back(m); };
        for (const std::string& l : lines)
            tables[TextTables::SettingsTable].Add(l);
    }
};

// The index in this list is the row number in the file, so a test changes row 4 through file[4].
// Tests work on a copy. Language 2 and a checked row 4 both differ from the defaults of
// StoredSettings, so a value that was never read shows up.
const std::vector<std::string> kCommaFile = {"2", "1,5", "0,04", "30", "-1",  "3,25",
                                             "4", "2,5", "80",   "1",  "100", "90"};

TEST(LanguageOfLocale, TheSystemsLanguageWhereTheProgramSpeaksIt) {
    const std::pair<const char*, int> cases[] = {{"cs", 0}, {"it", 1}, {"en", 2}, {"de", 2}, {"sk", 2}, {"", 2}};
    for (const auto& [code, language] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(LanguageOfLocale(code), language);
    }
}

TEST(ReadSettings, FileOfOneDecimalMarkReadsOnTheOther) {
    struct Case {
        const char* name;
        std::vector<std::string> file;
        char systemSep;
        const char* scale;
        const char* offsetX;
    };
    // The first two cases read the same file and differ only in the system's mark: "1,5" becomes
    // "1.5" on one and stays "1,5" on the other. The third turns the direction round.
    const Case cases[] = {
        {"comma file, point system", kCommaFile, '.', "1.5", "3.25"},
        {"comma file, comma system", kCommaFile, ',', "1,5", "3,25"},
        {"point file, comma system",
         {"2", "1.5", "0.04", "30", "-1", "3.25", "4", "2.5", "80", "1", "100", "90"},
         ',',
         "1,5",
         "3,25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFixture f(c.file, c.systemSep);
        const StoredSettings s = ReadSettings(f.tables);
        EXPECT_EQ(s.language, 2);
        EXPECT_EQ(s.scale, c.scale);
        EXPECT_EQ(s.offsetX, c.offsetX);
        EXPECT_TRUE(s.turnAxes);
        EXPECT_EQ(s.axisRepeatMin, "90");
        EXPECT_TRUE(f.messages.empty());
    }
}

// A run without changes writes back the twelve lines it read, every mark now the system's.
TEST(SettingsLines, WriteBackWhatWasReadWithTheSystemsMark) {
    SettingsFixture f(kCommaFile, '.');
    const std::vector<std::string> expected = {"2", "1.5", "0.04", "30", "-1",  "3.25",
                                               "4", "2.5", "80",   "1",  "100", "90"};
    // Row 4 comes back unchanged here because the file already holds "-1"; another spelling of
    // true would be written as "-1" too.
    EXPECT_EQ(SettingsLines(ReadSettings(f.tables)), expected);
}

TEST(ReadSettings, TurnedAxesAsTruthValue) {
    struct Case {
        const char* row4;
        bool checked;
    };
    // Numbers and words both count, words in any mix of case. "tRuE" reads as true and is written
    // back as "-1", so the spelling in the file is not kept.
    const Case cases[] = {{"-1", true},   {"0", false},     {"1", true},
                          {"True", true}, {"FALSE", false}, {"tRuE", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row4);
        std::vector<std::string> file = kCommaFile;
        file[4] = c.row4;
        SettingsFixture f(file, '.');
        EXPECT_EQ(ReadSettings(f.tables).turnAxes, c.checked);
        EXPECT_EQ(SettingsLines(ReadSettings(f.tables))[4], c.checked ? "-1" : "0");
    }
}

TEST(ReadSettings, ValueEndsAtATabOrTwoSpaces) {
    std::vector<std::string> file = kCommaFile;
    // The tab ends the value and is not part of it, unlike the two spaces in the next row.
    file[1] = "1,5\tscale";
    file[2] = "0,04  interval";
    SettingsFixture f(file, '.');
    const StoredSettings s = ReadSettings(f.tables);
    EXPECT_EQ(s.scale, "1.5");
    EXPECT_EQ(s.frameInterval, "0.04  "); // the spaces of the run stay with the cell before
}

TEST(ReadSettings, LanguageOutsideTheTableMeansTheFirstColumn) {
    // These are valid whole numbers, so they pass the conversion and fall back to 0 instead of
    // throwing. The shared list holds 2, so a 0 can only come from the fallback.
    for (const char* language : {"3", "-1", "7"}) {
        SCOPED_TRACE(language);
        std::vector<std::string> file = kCommaFile;
        file[0] = language;
        SettingsFixture f(file, '.');
        EXPECT_EQ(ReadSettings(f.tables).language, 0);
    }
}

TEST(ReadSettings, BadRowsRaiseTheConversionError) {
    struct Case {
        const char* name;
        int row;
        const char* text;
        const char* message;
    };
    // The first message quotes '1.5' although the file holds "1,5": the mark is replaced before
    // the number is converted.
    const Case cases[] = {
        {"row 0 not a whole number", 0, "1,5", "'1.5' is not a valid integer value"},
        {"row 0 a word", 0, "Czech", "'Czech' is not a valid integer value"},
        {"row 4 not a truth value", 4, "yes", "'yes' is not a valid boolean value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> file = kCommaFile;
        file[static_cast<std::size_t>(c.row)] = c.text;
        SettingsFixture f(file, '.');
        try {
            ReadSettings(f.tables);
            // Without this line a call that throws nothing would let the case pass.
            ADD_FAILURE() << "no error";
        } catch (const lab::PlatformError& e) {
            EXPECT_EQ(e.text(), c.message);
        }
    }
}

TEST(ReadSettings, ShortFileGivesEmptyValuesForTheMissingRows) {
    // Eleven lines: the last value is missing, reported once, and read as empty.
    std::vector<std::string> file = kCommaFile;
    // This removes row 11, so axisRepeatMin is the empty one and row 10, densityMin, is the last
    // that still has a value.
    file.pop_back();
    SettingsFixture f(file, '.');
    const StoredSettings s = ReadSettings(f.tables);
    EXPECT_EQ(s.axisRepeatMin, "");
    EXPECT_EQ(s.densityMin, "100");
    EXPECT_EQ(f.messages.size(), 1u);

    // Four lines: row 4 is missing too, and an empty text is no truth value.
    SettingsFixture four({"0", "1", "1", "20"}, '.');
    // Row 0 is valid and missing text rows only read as empty, so the throw comes from row 4.
    EXPECT_THROW(ReadSettings(four.tables), lab::PlatformError);
}

// The file is read at start-up: whatever stands under its name, the window must open. Only a
// regular file is read; anything else is reported as a missing file is.
TEST(LoadSettingsFile, OnlyARegularFileIsReadAndNothingWaits) {
    namespace fs = std::filesystem;
    // The process number keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("settings_file_test_" + std::to_string(::getpid()));
    const fs::path file = dir / "Posledni.TXT";
    const std::string missing = "Cannot open file \"" + file.string() + "\". " + std::strerror(ENOENT);
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string outcome; // the message, or "language N" when read
    };
    // Two lines are enough, since only row 0 is looked at afterwards. Its "2" differs from the "1"
    // the fixture starts with, so "language 2" proves that the file replaced the table's content.
    std::vector<Case> cases = {
        {"regular file", [](const fs::path& at) { std::ofstream(at) << "2\r\n1,5\r\n"; }, "language 2"},
        {"missing", [](const fs::path&) {}, missing},
    };
    for (const lab::testing::StandIn& s : lab::testing::NotRegularFiles())
        cases.push_back({s.name, s.make, missing});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left under the name; the "missing" case relies on this, as
        // it creates nothing itself.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(file);
        EXPECT_EQ(lab::testing::ReadInChild([&] {
                      // One line to start with, so a failed load that emptied or extended the
                      // table is seen by its size and added to the returned text, which then no
                      // longer matches.
                      SettingsFixture f({"1"}, '.');
                      try {
                          LoadSettingsFile(f.tables, file.string());
                          return "language " + f.tables.ReadCell(TextTables::SettingsTable, 0, 0);
                      } catch (const lab::PlatformError& e) {
                          // A failed load leaves the table as it was.
                          return e.text() +
                                 (f.tables[TextTables::SettingsTable].size() == 1 ? "" : " (table changed)");
                      }
                  }),
                  c.outcome);
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace pathscope::texts
