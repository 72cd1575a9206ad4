// Every pathscope-batch command the README shows, run as a reader of a fresh clone would run
// it: from the top of a scratch copy holding the sample file, each must succeed, and the files
// the README's pathscope-batch section says are written must be there.
#include "pathscope/batch/tests/batch_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pathscope::batch::testing;

const std::string kReadme = std::string(LAB_SOURCE_DIR) + "/README.md";

// The `inline code` of a line.
std::vector<std::string> CodeSpans(const std::string& line) {
    std::vector<std::string> spans;
    for (std::size_t open = line.find('`'); open != std::string::npos;) {
        const std::size_t close = line.find('`', open + 1);
        if (close == std::string::npos) break;
        spans.push_back(line.substr(open + 1, close - open - 1));
        open = line.find('`', close + 1);
    }
    return spans;
}

// The words after the program's name when `code` calls pathscope-batch (under any folder),
// with a space before them; none for the synopsis with its [OPTIONS] or for other code.
std::optional<std::string> BatchWords(const std::string& code) {
    const std::string program = "pathscope-batch";
    const std::size_t end = code.find(' ') == std::string::npos ? code.size() : code.find(' ');
    const std::string first = code.substr(0, end);
    const bool calls = first == program || (first.size() > program.size() &&
                                            first.compare(first.size() - program.size() - 1,
                                                          std::string::npos, "/" + program) == 0);
    if (!calls || code.find('[') != std::string::npos) return std::nullopt;
    return code.substr(end);
}

// The commands the README shows: its indented code lines and its `inline` code.
std::vector<std::string> ReadmeCommands(const std::string& readme) {
    std::vector<std::string> commands;
    std::istringstream lines(readme);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> code = CodeSpans(line);
        if (line.rfind("    ", 0) == 0) code.push_back(line.substr(4));
        for (const std::string& c : code)
            if (const std::optional<std::string> words = BatchWords(c)) commands.push_back(*words);
    }
    return commands;
}

// The `folder/file` names in the README's pathscope-batch section: the files its examples write.
std::vector<std::string> NamedFiles(const std::string& readme) {
    const std::size_t from = readme.find("\n## pathscope-batch\n");
    const std::size_t to = readme.find("\n## ", from + 1);
    std::istringstream lines(readme.substr(from, to - from));
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);)
        for (const std::string& c : CodeSpans(line))
            if (c.find('/') != std::string::npos && c.find(' ') == std::string::npos && c.back() != '/')
                names.push_back(c);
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
