#include "fileio/kept_file.h"
#include "fileio/tests/stand_ins.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// What OpenKeptFile made of the name: the first bytes read, or the reason it gave.
std::string Opened(const fs::path& at) {
    const int fd = lab::OpenKeptFile(at.string());
    if (fd < 0) return std::string("error: ") + std::strerror(errno);
    // Sixteen bytes hold the longest content written here, "behind", and keep a read from an
    // endless device short.
    char bytes[16];
    const ssize_t n = ::read(fd, bytes, sizeof bytes);
    ::close(fd);
    return n < 0 ? std::string("read error: ") + std::strerror(errno)
                 : "read: " + std::string(bytes, static_cast<std::size_t>(n));
}

TEST(OpenKeptFile, OnlyARegularFileIsOpenedAndNothingWaits) {
    const fs::path dir = fs::temp_directory_path() / ("kept_file_test_" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string expected;
    };
    const std::string missing = std::string("error: ") + std::strerror(ENOENT);
    std::vector<Case> cases = {
        {"regular file", [](const fs::path& at) { std::ofstream(at) << "kept"; }, "read: kept"},
        {"empty regular file", [](const fs::path& at) { std::ofstream{at}; }, "read: "},
        {"link to a regular file",
         [](const fs::path& at) {
             // The link's target is a bare file name, which resolves from the folder of the link.
             std::ofstream(at.string() + ".real") << "behind";
             fs::create_symlink(at.filename().string() + ".real", at);
         },
         "read: behind"},
        {"missing", [](const fs::path&) {}, missing},
        {"dangling link", [](const fs::path& at) { fs::create_symlink("nothing", at); }, missing},
    };
    // A FIFO, a folder or a device must give the same ENOENT text as a name with nothing under it.
    for (const lab::testing::StandIn& s : lab::testing::NotRegularFiles())
        cases.push_back({s.name, s.make, missing});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path at = dir / "kept";
        c.make(at);
        EXPECT_EQ(lab::testing::ReadInChild([&] { return Opened(at); }), c.expected);
    }
    fs::remove_all(dir);
}

} // namespace
