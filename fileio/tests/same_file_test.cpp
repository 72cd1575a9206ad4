/*
 * Checks which output name, if any, lab::FirstSameFile finds to be the same file as an input. The
 * fixture builds one folder of files, links and a subfolder, and the table names its entries
 * relative to that folder. The result is a pair of positions, the output's first and the input's
 * second, or nothing when no pair clashes.
 */
#include "fileio/same_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SameFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("same_file_test_" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would make the link calls below
        // fail on names already there.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sub");
        std::ofstream(dir_ / "a.txt") << "track";
        std::ofstream(dir_ / "b.txt") << "track"; // the same bytes, another file
        fs::create_symlink("a.txt", dir_ / "link.txt");
        fs::create_symlink("link.txt", dir_ / "link_to_link.txt");
        fs::create_symlink("sub", dir_ / "folder_link");
        fs::create_hard_link(dir_ / "a.txt", dir_ / "hard.txt");
        // The target "gone.txt" is never created, so the link and its target are both names
        // without a file.
        fs::create_symlink("gone.txt", dir_ / "dangling.txt");
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Joining does not normalise the path, so a spelling such as "./sub/../a.txt" reaches the
    // function as written.
    std::string At(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(SameFileTest, NamesOfOneFileClashAndOthersDoNot) {
    struct Case {
        const char* name;
        std::vector<std::string> outputs, inputs;
        std::optional<lab::SameFile> clash;
    };
    // In the case expecting {1, 1}, output 0 does not exist and output 1, "b.txt", equals input 1.
    // Output 2 would also clash, with input 2, but comes later.
    const Case cases[] = {
        {"the same name", {"a.txt"}, {"a.txt"}, lab::SameFile{0, 0}},
        {"another spelling", {"./sub/../a.txt"}, {"a.txt"}, lab::SameFile{0, 0}},
        {"a symbolic link to the input", {"link.txt"}, {"a.txt"}, lab::SameFile{0, 0}},
        {"the input is the link", {"a.txt"}, {"link_to_link.txt"}, lab::SameFile{0, 0}},
        {"a hard link", {"hard.txt"}, {"a.txt"}, lab::SameFile{0, 0}},
        {"through a linked folder", {"folder_link/../a.txt"}, {"sub/../a.txt"}, lab::SameFile{0, 0}},
        {"the same bytes in another file", {"b.txt"}, {"a.txt"}, std::nullopt},
        {"an output not there yet", {"new.txt"}, {"a.txt"}, std::nullopt},
        {"a link to nothing yet", {"dangling.txt"}, {"a.txt", "gone.txt"}, std::nullopt},
        {"an input not there", {"a.txt"}, {"missing.txt"}, std::nullopt},
        {"no output", {}, {"a.txt"}, std::nullopt},
        {"an empty name", {""}, {""}, std::nullopt},
        {"the first output that clashes, with its first input",
         {"new.txt", "b.txt", "link.txt"},
         {"missing.txt", "b.txt", "a.txt"},
         lab::SameFile{1, 1}},
        {"a later input", {"hard.txt"}, {"b.txt", "missing.txt", "link.txt"}, lab::SameFile{0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> outputs, inputs;
        // An empty name is passed on as it is. At("") would give the folder itself, and the two
        // sides would then name one existing folder.
        for (const std::string& p : c.outputs)
            outputs.push_back(p.empty() ? p : At(p));
        for (const std::string& p : c.inputs)
            inputs.push_back(p.empty() ? p : At(p));
        EXPECT_EQ(lab::FirstSameFile(outputs, inputs), c.clash);
    }
}

} // namespace
