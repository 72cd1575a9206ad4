#include "pathscope/core/text_table.h"

#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pathscope {
namespace {

struct CellCase {
    const char* name;
    const char* line;
    int column;
    char sep;
    const char* expected;
};

// The cell rule's worked examples: tabs, runs of spaces, decimal marks.
const CellCase kCellCases[] = {
    {"tab_first", "12\t345", 0, '.', "12"},
    {"tab_second", "12\t345", 1, '.', "345"},
    {"two_spaces_first_keeps_spaces", "12  345", 0, '.', "12  "},
    {"two_spaces_second", "12  345", 1, '.', "345"},
    {"one_space_is_part_of_cell", "12 345", 0, '.', "12 345"},
    {"one_space_no_second_cell", "12 345", 1, '.', ""},
    {"leading_spaces_are_cell_0", "  7\t8", 0, '.', "  "},
    {"leading_spaces_shift_1", "  7\t8", 1, '.', "7"},
    {"leading_spaces_shift_2", "  7\t8", 2, '.', "8"},
    {"two_tabs_empty_cell", "1\t\t3", 1, '.', ""},
    {"two_tabs_after", "1\t\t3", 2, '.', "3"},
    {"trailing_tab_empty_last", "1\t", 1, '.', ""},
    {"beyond_last_cell", "1\t2", 5, '.', ""},
    {"point_to_comma", "1.5E-3", 0, ',', "1,5E-3"},
    {"comma_to_point", "1,5", 0, '.', "1.5"},
    {"thousands_mark_gives_two", "1,234.5", 0, ',', "1,234,5"},
    {"text_ends_in_separator", "Radial coord.", 0, ',', "Radial coord,"},
    {"spaces_then_tab", "a  \tb", 1, '.', "b"},
    {"three_spaces", "a   b", 0, '.', "a   "},
};

class CellOfTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellOfTest, ReadsCell) {
    const CellCase& c = GetParam();
    EXPECT_EQ(CellOf(c.line, c.column, c.sep), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CellOfTest, ::testing::ValuesIn(kCellCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CellOf, SeesOnlyTheFirst4096Characters) {
    std::string line(4090, 'a');
    line += "\tbcdefghij"; // the tab is character 4091, cell 1 is cut after five characters
    EXPECT_EQ(CellOf(line, 1, '.'), "bcdef");
    // Counted in characters, not bytes: 4096 two-byte letters are all seen.
    std::string wide;
    for (int i = 0; i < 4097; ++i)
        wide += "\xC3\xA9"; // é
    EXPECT_EQ(CellOf(wide, 0, '.').size(), 4096u * 2);
}

struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

TEST(TextTable, SplitsAtEveryLineEnd) {
    const LinesCase cases[] = {
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"cr", "a\rb\r", {"a", "b"}},
        {"no_final_break", "a\nb", {"a", "b"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty_inner_line", "a\n\nb\n", {"a", "", "b"}},
        {"two_final_breaks", "a\n\n", {"a", ""}},
        {"crlf_empty_lines", "\r\n\r\n", {"", ""}},
        {"lone_cr_before_crlf", "a\rb\r\nc", {"a", "b", "c"}},
        {"empty_file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextTable t;
        t.LoadFromText(c.text);
        ASSERT_EQ(t.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(t.Line(i), c.lines[i]);
    }
}

TEST(TextTable, LargeTextSplitsLikeItsLinesOneByOne) {
    // Several megabytes, so that the line ends are found on several threads; short lines with
    // every kind of break, so that breaks (and CR LF pairs) fall on the borders of the stretches.
    std::uint64_t seed = 5;
    auto below = [&](int n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(n));
    };
    const char* const breaks[] = {"\r\n", "\n", "\r"};
    for (const std::size_t size : {std::size_t{2} << 20, std::size_t{5} << 20, (std::size_t{9} << 20) + 3}) {
        std::string text;
        while (text.size() < size) {
            std::string line(static_cast<std::size_t>(below(4)), 'x');
            if (below(3) == 0) line += "\t1.5";
            text += line;
            text += breaks[below(3)];
        }
        // One line after another: up to the next CR or LF, a CR LF pair being one break.
        std::vector<std::string> expected;
        {
            std::size_t p = 0;
            while (p < text.size()) {
                std::size_t e = text.find_first_of("\r\n", p);
                if (e == std::string::npos) e = text.size();
                expected.push_back(text.substr(p, e - p));
                if (e < text.size() && text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n') ++e;
                p = e + 1;
            }
        }
        TextTable t;
        t.LoadFromText(text);
        ASSERT_EQ(t.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(t.Line(i), expected[i]) << "line " << i;
    }
}

class TempDir : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               // One folder per process: two runs of the test side by side never share one.
               ("text_table_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    static std::string Slurp(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::filesystem::path dir_;
};

using TextTableFile = TempDir;

TEST_F(TextTableFile, SavesUtf8WithCrLfAndReadsItBack) {
    TextTable t;
    t.Add("Česky");
    t.Add("1,5");
    t.Add("");
    t.SaveToFile(Path("out.txt"));
    EXPECT_EQ(Slurp(Path("out.txt")), "\xC4\x8C"
                                      "esky\r\n1,5\r\n\r\n");
    TextTable back;
    back.LoadFromFile(Path("out.txt"));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back.Line(0), "Česky");
    // Nothing beside the file: the temporary it was written through is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(TextTableFile, ReadsWindows1250WhenNotUtf8) {
    {
        std::ofstream f(Path("cp.txt"), std::ios::binary);
        f << "\xC8"
             "esky\r\n\xE8\xE1rka\r\n"; // "Česky", "čárka" in Windows-1250
    }
    TextTable t;
    t.LoadFromFile(Path("cp.txt"));
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t.Line(0), "Česky");
    EXPECT_EQ(t.Line(1), "čárka");
}

TEST_F(TextTableFile, LargeFilesReadLikeSmallOnes) {
    // Large files are mapped rather than read; the lines must be the same either way, for
    // UTF-8 and for Windows-1250 text, with mixed line ends.
    for (const bool cp1250 : {false, true}) {
        SCOPED_TRACE(cp1250 ? "cp1250" : "utf8");
        std::string text;
        const std::string word = cp1250 ? "\xE8\xE1rka" : "\xC4\x8D\xC3\xA1rka";
        for (int i = 0; i < 60000; ++i)
            text += word + "\t" + std::to_string(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
        {
            std::ofstream f(Path("big.txt"), std::ios::binary);
            f << text;
        }
        TextTable t;
        t.LoadFromFile(Path("big.txt"));
        ASSERT_EQ(t.size(), 60000u);
        EXPECT_EQ(t.Line(0), "čárka\t0");
        EXPECT_EQ(t.Line(59999), "čárka\t59999");
        TextTable copy = t; // a copy owns its text
        t.Clear();
        EXPECT_EQ(copy.Line(12345), "čárka\t12345");
    }
}

TEST_F(TextTableFile, MissingFileGivesSystemMessage) {
    TextTable t;
    t.Add("kept");
    try {
        t.LoadFromFile(Path("none.txt"));
        FAIL() << "no error";
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text(), "Cannot open file \"" + Path("none.txt") + "\". No such file or directory");
    }
    EXPECT_EQ(t.size(), 1u);
}

TEST_F(TextTableFile, UnwritableFileKeepsTheOldOne) {
    TextTable t;
    t.Add("x");
    const std::string path = Path("missing_dir/out.txt");
    try {
        t.SaveToFile(path);
        FAIL() << "no error";
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text(), "Cannot create file \"" + path + "\". No such file or directory");
    }
}

// Files that are no text tables, or that change under the reader: a message naming the file,
// never a crash, and the table keeps what it held.
TEST_F(TextTableFile, ANulByteMakesAFileNoTextTable) {
    struct NulCase {
        const char* name;
        std::string path;
        std::size_t offset;
    };
    {
        std::ofstream f(Path("nul.txt"), std::ios::binary);
        f << "index\ttraj\r\n1\t2" << '\0' << "\t3\r\n";
    }
    const NulCase cases[] = {
        {"small_file", Path("nul.txt"), 15},
        // An endless device stops at its first byte, not when the memory runs out.
        {"endless_device", "/dev/zero", 0},
    };
    for (const NulCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextTable t;
        t.Add("kept");
        try {
            t.LoadFromFile(c.path);
            ADD_FAILURE() << "loaded";
        } catch (const lab::PlatformError& e) {
            EXPECT_EQ(e.text(), "The file \"" + c.path + "\" is not a text table (a NUL byte at offset " +
                                    std::to_string(c.offset) + ")");
        }
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t.Line(0), "kept");
    }
}

TEST_F(TextTableFile, APipeIsReadToItsEnd) {
    const std::string fifo = Path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string text;
    for (int i = 0; i < 50000; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << text; });
    TextTable t;
    t.LoadFromFile(fifo);
    writer.join();
    ASSERT_EQ(t.size(), 50000u);
    EXPECT_EQ(t.Line(49999), "line 49999");
}

TEST_F(TextTableFile, AFileCutShortWhileItIsReadGivesAMessageOrItsLines) {
    // Another program truncates the file while it is being read. Each load either sees the
    // whole file, or the cut file, or says that the file changed; it never crashes, and it
    // never holds a line that was not in the file.
    std::string text;
    for (int i = 0; i < 400000; ++i)
        text += std::to_string(i) + "\t1\t2\t3\r\n";
    int changed = 0;
    for (int round = 0; round < 20; ++round) {
        {
            std::ofstream f(Path("moving.txt"), std::ios::binary);
            f << text;
        }
        std::thread cutter([&] { std::filesystem::resize_file(Path("moving.txt"), text.size() / 2); });
        TextTable t;
        try {
            t.LoadFromFile(Path("moving.txt"));
            std::string lines;
            for (std::size_t i = 0; i < t.size(); ++i)
                lines.append(t.Line(i)).append("\r\n");
            // The whole file, or the half that was left before it was opened.
            EXPECT_EQ(text.compare(0, lines.size() - 2, lines, 0, lines.size() - 2), 0);
        } catch (const lab::PlatformError& e) {
            ++changed;
            EXPECT_EQ(e.text(), "The file \"" + Path("moving.txt") + "\" changed while it was read");
        }
        cutter.join();
    }
    RecordProperty("changed", changed);
}

#if defined(__SANITIZE_ADDRESS__)
#define LAB_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LAB_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

TEST_F(TextTableFile, AnEndlessPipeStopsWhenTheMemoryRunsOut) {
#ifdef LAB_UNDER_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under an address-space limit";
#else
    // In a child whose address space is limited to a little more than it uses: a stream
    // without end fills the memory, then the load stops with a message.
    const std::string fifo = Path("endless");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The writer meets the closed pipe once the load gives up; it must not end the child.
        ::signal(SIGPIPE, SIG_IGN);
        std::thread writer([&] {
            std::FILE* f = std::fopen(fifo.c_str(), "wb");
            const std::string line = "1\t2\t3\t4\t5\t6\t7\r\n";
            while (f && std::fwrite(line.data(), 1, line.size(), f) == line.size()) {
            }
        });
        writer.detach();
        std::ifstream statm("/proc/self/statm");
        unsigned long pages = 0;
        statm >> pages;
        const rlim_t limit = pages * static_cast<unsigned long>(::sysconf(_SC_PAGESIZE)) + (256ul << 20);
        const rlimit lim{limit, limit};
        ::setrlimit(RLIMIT_AS, &lim);
        TextTable t;
        try {
            t.LoadFromFile(fifo);
        } catch (const lab::PlatformError& e) {
            const bool ok = e.text().rfind("Not enough memory to read \"" + fifo + "\"", 0) == 0;
            if (!ok) std::fprintf(stderr, "%s\n", e.text().c_str());
            ::_exit(ok ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

TEST(TextTables, MissingRowShowsLanguageRow5Once) {
    TextTables tables;
    std::vector<std::string> shown;
    tables.ShowMessage = [&](const std::string& m) { shown.push_back(m); };
    tables.LanguageIndex = 2;
    for (int i = 0; i < 7; ++i)
        tables[TextTables::LangTable].Add(i == 5 ? "radek\triga\tLine missing." : "x\ty\tz");
    tables.DecimalSep = ',';
    EXPECT_EQ(tables.ReadCell(TextTables::LangTable, 2, 7), "");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Line missing,"); // the text passes through the cell reader too
    EXPECT_EQ(tables.LangText(6), "z");
    EXPECT_EQ(tables.LangTextIn(0, 6), "x");
}

TEST(TextTables, ShortLanguageTableDoesNotAskForItsOwnMissingRow) {
    TextTables tables;
    int shown = 0;
    std::string last;
    tables.ShowMessage = [&](const std::string& m) { ++shown, last = m; };
    tables[TextTables::LangTable].Add("only");
    EXPECT_EQ(tables.LangText(40), "");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(last, TextTables::kMissingRowFallback);
}

} // namespace
} // namespace pathscope
