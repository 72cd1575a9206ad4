/*
 * Checks that lab::SetAside renames a file to a free name beside it, returns the new path and
 * leaves the earlier copies as they were. The table test compares the folder's listing before and
 * after the call. Two further tests cover a symbolic link, which is renamed itself, and a missing
 * file, which raises lab::PlatformError.
 */
#include "fileio/set_aside.h"

#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a comparison with expected content
// fails for it too.
std::string Read(const fs::path& at) {
    std::ifstream in(at, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SetAsideTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("set_aside_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(SetAsideTest, TheFileMovesToTheFirstFreeNameAndNoKeptCopyIsReplaced) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> before; // besides "Masky.bit" holding "damaged"
        const char* keptAs;
    };
    const Case cases[] = {
        {"no earlier copy", [](const fs::path&) {}, "Masky.bit.unreadable"},
        {"an earlier copy", [](const fs::path& d) { std::ofstream(d / "Masky.bit.unreadable") << "first"; },
         "Masky.bit.unreadable-2"},
        {"two earlier copies",
         [](const fs::path& d) {
             std::ofstream(d / "Masky.bit.unreadable") << "first";
             std::ofstream(d / "Masky.bit.unreadable-2") << "second";
         },
         "Masky.bit.unreadable-3"},
        {"a folder of the first name",
         [](const fs::path& d) { fs::create_directory(d / "Masky.bit.unreadable"); },
         "Masky.bit.unreadable-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies kept by the previous case would shift the number: a leftover
        // "Masky.bit.unreadable" turns the expected first name into "-2".
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "Masky.bit") << "damaged";
        c.before(dir_);
        // Lists names with their contents, a folder standing as "/". The order of a directory
        // listing is unspecified, hence the sort.
        const auto earlier = [this] {
            std::vector<std::pair<std::string, std::string>> files;
            for (const fs::directory_entry& e : fs::directory_iterator(dir_))
                if (e.path().filename() != "Masky.bit")
                    files.emplace_back(e.path().filename().string(),
                                       e.is_regular_file() ? Read(e.path()) : "/");
            std::sort(files.begin(), files.end());
            return files;
        };
        // The listing taken before the call plus one new entry is what must be there afterwards.
        // With two earlier copies, "first" and "second" stay and "Masky.bit.unreadable-3" holds
        // "damaged".
        auto expected = earlier();
        expected.emplace_back(c.keptAs, "damaged");
        std::sort(expected.begin(), expected.end());

        EXPECT_EQ(lab::SetAside((dir_ / "Masky.bit").string()), (dir_ / c.keptAs).string());
        // symlink_status does not follow links, so even a dangling link left under the old name
        // would count as existing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "Masky.bit")));
        EXPECT_EQ(earlier(), expected);
    }
}

TEST_F(SetAsideTest, ALinkIsRenamedAndItsFileStays) {
    std::ofstream(dir_ / "elsewhere") << "kept";
    fs::create_symlink("elsewhere", dir_ / "Posledni.TXT");
    const std::string kept = lab::SetAside((dir_ / "Posledni.TXT").string());
    EXPECT_TRUE(fs::is_symlink(kept));
    EXPECT_EQ(Read(dir_ / "elsewhere"), "kept");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "Posledni.TXT")));
}

TEST_F(SetAsideTest, AMissingFileIsAFailureThatNamesIt) {
    const std::string path = (dir_ / "Posledni.TXT").string();
    try {
        lab::SetAside(path);
        // FAIL records the failure and returns from the test, so the handler below sees only what
        // SetAside throws.
        FAIL() << "no failure";
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text(), "Cannot rename file \"" + path + "\". " + std::strerror(ENOENT));
    }
    // The failed call must not leave an entry behind, such as an empty file under the new name.
    EXPECT_TRUE(fs::is_empty(dir_));
}

} // namespace
