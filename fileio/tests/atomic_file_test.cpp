#include "fileio/atomic_file.h"
#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("atomic_file_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::size_t FilesInDir() {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }
    fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesTheTargetAndLeavesNoTemporary) {
    const fs::path target = dir_ / "out.txt";
    lab::WriteFileAtomically(target.string(), "old\r\n");
    lab::WriteFileAtomically(target.string(), "new\r\n");
    EXPECT_EQ(Read(target), "new\r\n");
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(AtomicFileTest, AWriterDroppedBeforeCommitKeepsThePreviousFile) {
    const fs::path target = dir_ / "out.txt";
    lab::WriteFileAtomically(target.string(), "old");
    {
        lab::AtomicFileWriter w(target.string());
        w.Write("half of the new");
    }
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(AtomicFileTest, AFolderOfTheTargetsNameIsAFailureNamingTheFile) {
    const fs::path target = dir_ / "taken";
    fs::create_directories(target / "inside");
    try {
        lab::WriteFileAtomically(target.string(), "x");
        FAIL() << "no failure";
    } catch (const lab::PlatformError& e) {
        EXPECT_NE(e.text().find("Cannot create file \"" + target.string() + "\"."), std::string::npos)
            << e.text();
    }
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(AtomicFileTest, AMissingFolderIsAFailure) {
    EXPECT_THROW(lab::WriteFileAtomically((dir_ / "no" / "such.txt").string(), "x"), lab::PlatformError);
}

} // namespace
