// Every pathscope-batch command the README shows, run as a reader of a fresh clone would run
// it: from the top of a scratch copy holding the sample file, each must succeed, and the files
// the README's pathscope-batch section says are written must be there.
#include "pathscope/batch/tests/batch_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pathscope::batch::testing;

const std::string kReadme = std::string(LAB_SOURCE_DIR) + "/README.md";

// The words after the program's name in the commands: the indented code lines and the
// `inline` ones that call pathscope-batch (under any folder), without the synopsis with its
// [OPTIONS].
std::vector<std::string> ReadmeCommands(const std::string& readme) {
    std::vector<std::string> commands;
    const std::regex command(R"((?:^    |`)(?:[\w./]*/)?pathscope-batch((?: [^`\n]*)?)(?:`|$))");
    std::istringstream lines(readme);
    for (std::string line; std::getline(lines, line);)
        for (std::sregex_iterator m(line.begin(), line.end(), command), end; m != end; ++m)
            if ((*m)[1].str().find('[') == std::string::npos) commands.push_back((*m)[1].str());
    return commands;
}

// The `folder/file` names in the README's pathscope-batch section: the files its examples write.
std::vector<std::string> NamedFiles(const std::string& readme) {
    const std::size_t from = readme.find("\n## pathscope-batch\n");
    const std::size_t to = readme.find("\n## ", from + 1);
    const std::string section = readme.substr(from, to - from);
    std::vector<std::string> names;
    const std::regex name(R"(`([\w.-]+/[\w./-]+)`)");
    for (std::sregex_iterator m(section.begin(), section.end(), name), end; m != end; ++m)
        names.push_back((*m)[1].str());
    return names;
}

TEST(BatchReadme, EveryCommandShownWorks) {
    const std::string readme = Slurp(kReadme);
    ASSERT_NE(readme.find("\n## pathscope-batch\n"), std::string::npos);
    const std::vector<std::string> commands = ReadmeCommands(readme);
    ASSERT_FALSE(commands.empty()) << "no pathscope-batch command found in " << kReadme;
    const ScratchFolder clone("readme");
    std::filesystem::create_directories(clone.In("data"));
    std::filesystem::copy_file(std::string(LAB_SOURCE_DIR) + "/data/sample_tracks.txt",
                               clone.In("data/sample_tracks.txt"));
    for (const std::string& words : commands) {
        SCOPED_TRACE("pathscope-batch" + words);
        const BatchRun r = RunBatch(words, clone.Dir());
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
    for (const std::string& name : NamedFiles(readme))
        EXPECT_TRUE(std::filesystem::is_regular_file(clone.In(name))) << name << " was not written";
}

} // namespace
