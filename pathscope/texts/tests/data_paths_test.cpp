#include "pathscope/texts/data_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace pathscope::texts {
namespace {

namespace fs = std::filesystem;

// An installed prefix (bin/ and share/pathscope/) and an empty working folder beside it; the
// test runs with the working folder current and puts language tables where a case asks.
class InstalledTree : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("data_paths_test_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(bin());
        fs::create_directories(share());
        fs::create_directories(work());
        previous_ = fs::current_path();
        fs::current_path(work());
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    fs::path bin() const { return root_ / "prefix" / "bin"; }
    fs::path share() const { return root_ / "prefix" / "share" / "pathscope"; }
    fs::path work() const { return root_ / "work"; }
    static void Put(const fs::path& file) { std::ofstream(file) << "Okno\tFinestra\tWindow\r\n"; }

  private:
    fs::path root_;
    fs::path previous_;
};

TEST_F(InstalledTree, FirstPlaceHoldingTheTableWins) {
    struct Case {
        const char* name;
        bool inWork, beside, inShare;
        const char* expected; // "work", "beside", "share" or "none"
    };
    const Case cases[] = {
        {"installed: only the shared data folder", false, false, true, "share"},
        {"beside the program before the shared folder", false, true, true, "beside"},
        {"the working folder before everything", true, true, true, "work"},
        {"the working folder before the shared folder", true, false, true, "work"},
        {"nowhere", false, false, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::path& d : {work(), bin(), share()})
            fs::remove(d / kLanguageTableName);
        if (c.inWork) Put(work() / kLanguageTableName);
        if (c.beside) Put(bin() / kLanguageTableName);
        if (c.inShare) Put(share() / kLanguageTableName);

        const fs::path found = FindLanguageTable(bin());
        const std::string expected = c.expected;
        if (expected == "work" || expected == "none") {
            // The bare name: the read opens it in the working folder, and its failure
            // message names the file as the user knows it.
            EXPECT_EQ(found, fs::path(kLanguageTableName));
        } else {
            EXPECT_TRUE(fs::equivalent(found, (expected == "beside" ? bin() : share()) / kLanguageTableName));
        }
    }
}

TEST_F(InstalledTree, AFolderOfTheTablesNameIsPassedOver) {
    fs::create_directory(work() / kLanguageTableName);
    fs::create_directory(bin() / kLanguageTableName);
    Put(share() / kLanguageTableName);
    EXPECT_TRUE(fs::equivalent(FindLanguageTable(bin()), share() / kLanguageTableName));
}

TEST(DataFileCandidates, SharedFolderIsBesideTheProgramsFolder) {
    EXPECT_EQ(
        DataFileCandidates("Jazyk.xls", "/opt/lab/bin"),
        (std::vector<fs::path>{"Jazyk.xls", "/opt/lab/bin/Jazyk.xls", "/opt/lab/share/pathscope/Jazyk.xls"}));
    // Without a program folder only the working folder is left.
    EXPECT_EQ(DataFileCandidates("Jazyk.xls", {}), std::vector<fs::path>{"Jazyk.xls"});
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
    const char* binary = std::getenv("LAB_BINARY_DIR");
    if (binary == nullptr) GTEST_SKIP() << "LAB_BINARY_DIR is not set (run through ctest)";
    EXPECT_TRUE(fs::equivalent(ProgramFolder(), fs::path(binary) / "tests"));
}

} // namespace
} // namespace pathscope::texts
