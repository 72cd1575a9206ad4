// The program's own messages in the three languages of the shipped table.
#include "pathscope/texts/own_messages.h"

#include "pathscope/core/text_table.h"
#include "pathscope/core/track_file.h"
#include "pathscope/post/radii.h"
#include "pathscope/post/smoothing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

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

// The placeholders %1..%9 a text holds.
std::set<char> Placeholders(std::string_view t) {
    std::set<char> found;
    for (std::size_t p = t.find('%'); p != std::string_view::npos && p + 1 < t.size(); p = t.find('%', p + 1))
        if (t[p + 1] >= '1' && t[p + 1] <= '9') found.insert(t[p + 1]);
    return found;
}

TEST_F(OwnMessages, EveryMessageHasItsOwnRowInEveryLanguageWithTheSamePlaceholders) {
    struct Row {
        std::string name;
        int row;
        std::string_view english;
    };
    std::vector<Row> rows;
    for (int k = 0; k < kOwnMessageCount; ++k) {
        const auto m = static_cast<OwnMessage>(k);
        rows.push_back({"message " + std::to_string(k), OwnMessageRow(m), EnglishTemplate(m)});
    }
    rows.push_back({"at file and line", kAtFileLine.row, kAtFileLine.english});
    rows.push_back({"at file", kAtFile.row, kAtFile.english});
    std::set<int> used;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name + ", row " + std::to_string(r.row) + ": " + std::string(r.english));
        ASSERT_FALSE(r.english.empty());
        ASSERT_GE(r.row, 0);
        EXPECT_TRUE(used.insert(r.row).second) << "a row shared by two messages";
        for (int language = 0; language < 3; ++language) {
            SCOPED_TRACE("language " + std::to_string(language));
            const std::string t = In(language)(r.row);
            ASSERT_FALSE(t.empty());
            EXPECT_EQ(Placeholders(t), Placeholders(r.english));
        }
        // The English column is the text the computation reports.
        EXPECT_EQ(In(2)(r.row), r.english);
    }
}

TEST_F(OwnMessages, TranslatedWithTheirValuesInPlace) {
    struct Case {
        OwnMessage message;
        std::vector<std::string> values;
        int language;
        const char* shown;
    };
    const Case cases[] = {
        {OwnMessage::TrajectoryNumber,
         {"7.5", "10000000"},
         0,
         "'7.5' není číslo trajektorie (celé číslo od 1 do 10000000)"},
        // A cell holding the literal text itself stays whole.
        {OwnMessage::TrajectoryNumber,
         {"' is not a trajectory number (a whole number from 1 to ", "5"},
         2,
         "'' is not a trajectory number (a whole number from 1 to ' is not a trajectory number (a whole "
         "number from 1 to 5)"},
        // A placeholder in a value is not filled again.
        {OwnMessage::TrajectoryNumber,
         {"%2", "5"},
         1,
         "'%2' non è un numero di traiettoria (un numero intero da 1 a 5)"},
        {OwnMessage::AppendOverflow,
         {"10000000"},
         1,
         "Aggiungendo, i numeri delle traiettorie supererebbero 10000000"},
        {OwnMessage::BinCount, {}, 0, "Počet tříd musí být celé číslo od 1 do 1 000 000."},
        {OwnMessage::NotATextTable,
         {"/tmp/a b.txt", "12"},
         1,
         "Il file \"/tmp/a b.txt\" non è una tabella di testo (un byte NUL alla posizione 12)"},
        {OwnMessage::PassesBound, {}, 0, "Počet průchodů musí být nejvýše 10 000."},
        {OwnMessage::RadialOverTrajectories, {}, 2, "Error, try uncheck the trajectories"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(TranslateOwnMessage(c.message, c.values, In(c.language)), c.shown);
    }
    // Without the row the English text stands.
    EXPECT_EQ(TranslateOwnMessage(OwnMessage::AppendOverflow, {"9"}, [](int) { return std::string(); }),
              "Appending would number trajectories beyond 9");
}

TEST_F(OwnMessages, TheFileAndLineFollowInTheLanguage) {
    const lab::PlatformError e = OwnError(OwnMessage::NoDataLine).At("a.txt", 0);
    EXPECT_EQ(DescribeFailure(e, In(0)), "Soubor nemá pod hlavičkou žádný datový řádek (soubor \"a.txt\")");
    const lab::PlatformError at("'x' is not a valid floating point value", "b.txt", 3);
    EXPECT_EQ(DescribeFailure(at, In(1)), "'x' is not a valid floating point value (file \"b.txt\", riga 3)");
    // Without a table the English texts stand.
    EXPECT_EQ(DescribeFailure(at, {}), at.what());
    EXPECT_EQ(DescribeFailure(e, {}), e.what());
}

// The English text of an own message is the one pathscope-batch has always printed, and its
// identity goes along when the file and line are added.
TEST_F(OwnMessages, TheEnglishTextStaysAndTheIdentityTravelsWithTheFile) {
    const lab::PlatformError e = OwnError(OwnMessage::TrajectoryNumber, {"7.5", "10000000"}).At("c.txt", 2);
    EXPECT_EQ(e.text(), "'7.5' is not a trajectory number (a whole number from 1 to 10000000)");
    EXPECT_STREQ(
        e.what(),
        "'7.5' is not a trajectory number (a whole number from 1 to 10000000) (file \"c.txt\", line 2)");
    EXPECT_EQ(OwnMessageOf(e), OwnMessage::TrajectoryNumber);
    EXPECT_EQ(DescribeFailure(e, In(0)),
              "'7.5' není číslo trajektorie (celé číslo od 1 do 10000000) (soubor \"c.txt\", řádek 2)");
}

// Nothing is recognised by its wording: a failure without an identity is shown as it is, even
// when its text reads like one of the program's own.
TEST_F(OwnMessages, AFailureWithoutAnIdentityIsShownAsItIs) {
    const lab::PlatformError look("The file has no data line below its header");
    EXPECT_EQ(OwnMessageOf(look), std::nullopt);
    EXPECT_EQ(DescribeFailure(look, In(0)), "The file has no data line below its header");
    // An identity the program does not know is no own message either.
    const lab::PlatformError unknown("x", kOwnMessageCount, {});
    EXPECT_EQ(DescribeFailure(unknown, In(0)), "x");
}

// The computation's throwers give their failures the identity and the values, so the window
// shows them in the language in force.
TEST_F(OwnMessages, TheThrowersNameTheirMessage) {
    const std::filesystem::path nul = std::filesystem::temp_directory_path() / "own_messages_nul.txt";
    {
        std::ofstream out(nul, std::ios::binary);
        out.write("ab\0c", 4);
    }
    // Trajectories numbered up to the largest number a file may use.
    TTabulka full(3), out, outTraj, traj;
    full.at(1, col::Trajectory) = 10'000'000;
    full.at(2, col::Trajectory) = 1;
    const TTabulka added = full;
    struct Case {
        const char* name;
        std::function<void()> action;
        std::string shown; // in Czech
    };
    const auto track = [](const char* text) {
        return [text] {
            TextTable lines;
            lines.LoadFromText(text);
            ReadTrackTable(lines, '.', "t.txt");
        };
    };
    const Case cases[] = {
        {"a NUL byte", [&] { TextTable().LoadFromFile(nul.string()); },
         "Soubor \"" + nul.string() + "\" není textová tabulka (nulový bajt na pozici 2)"},
        {"no data line", track("index\ttrajectory\n"),
         "Soubor nemá pod hlavičkou žádný datový řádek (soubor \"t.txt\")"},
        {"trajectory number", track("h\n1\t1\t1\t1\t1\t1\t1\n2\t7.5\t1\t1\t1\t1\t1\n"),
         "'7.5' není číslo trajektorie (celé číslo od 1 do 10000000) (soubor \"t.txt\", řádek 3)"},
        {"append", [&] { AppendTrackTable(full, added, "u.txt"); },
         "Po přidání by čísla trajektorií přesáhla 10000000 (soubor \"u.txt\")"},
        {"window length", [&] { SmoothTracks(full, out, outTraj, 4, 1, 0.25); },
         "Délka okna musí být liché číslo, alespoň 1."},
        {"passes bound",
         [] {
             ReadSmoothingRequest({1, "3", "10001"});
         },
         "Počet průchodů musí být nejvýše 10 000."},
        {"equal densities", [&] { ReplaceA3DByRadius(full, traj, out, outTraj, 1e-6, 145, 145); },
         "Hustota částic se rovná hustotě helia: částice neklesají a z jejich rychlosti žádný poloměr "
         "nevyplývá."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.action();
            ADD_FAILURE() << "not refused";
        } catch (const lab::PlatformError& e) {
            EXPECT_TRUE(OwnMessageOf(e).has_value()) << e.what();
            EXPECT_EQ(DescribeFailure(e, In(0)), c.shown);
        }
    }
    std::filesystem::remove(nul);
}

} // namespace
} // namespace pathscope::texts
