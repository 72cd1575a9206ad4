// pathscope-batch run the way a careless script would: absurd requests, devices and pipes as
// files, outputs that refuse the text, links and private files as outputs, a termination in the
// middle of a write. Each run ends in success or in a one-line message with status 1 (2 for a
// bad command line), never in an abort, a signal or a success that lost data; no temporary
// file is ever left behind.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kArc = std::string(LAB_BATCH_FIXTURES) + "/arc.txt";
const std::string kRefused = "\nTry 'pathscope-batch --help'.\n";

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

std::string Slurp(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

struct Finished {
    bool exited = false;
    int status = -1; // exit status, or the signal that ended the process
    std::string out;
    std::string err;
};

struct Launch {
    std::vector<std::string> args;
    std::string standardOutput;   // a path to write standard output to; empty: captured
    rlim_t addressSpaceLimit = 0; // 0: none
    std::function<void(pid_t)> whileRunning;
};

Finished RunProgram(const Launch& launch, const fs::path& dir) {
    const fs::path outFile = dir / "stdout.captured", errFile = dir / "stderr.captured";
    const std::string out = launch.standardOutput.empty() ? outFile.string() : launch.standardOutput;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0) ::_exit(120);
        ::dup2(o, 1);
        ::dup2(e, 2);
        if (launch.addressSpaceLimit) {
            const rlimit lim{launch.addressSpaceLimit, launch.addressSpaceLimit};
            ::setrlimit(RLIMIT_AS, &lim);
        }
        std::vector<char*> argv{const_cast<char*>(LAB_BATCH_EXE)};
        for (const std::string& a : launch.args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(LAB_BATCH_EXE, argv.data());
        ::_exit(121);
    }
    if (launch.whileRunning) launch.whileRunning(pid);
    int st = 0;
    ::waitpid(pid, &st, 0);
    Finished f;
    f.exited = WIFEXITED(st);
    f.status = f.exited ? WEXITSTATUS(st) : WIFSIGNALED(st) ? WTERMSIG(st) : -1;
    if (launch.standardOutput.empty()) f.out = Slurp(outFile);
    f.err = Slurp(errFile);
    fs::remove(outFile);
    fs::remove(errFile);
    return f;
}

class HostileRuns : public ::testing::Test {
  public:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("batch_hostile_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string At(const std::string& name) const { return (dir_ / name).string(); }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.insert(e.path().filename().string());
        return names;
    }
    fs::path dir_;
};

// What a case starts from, how it runs, and what it must end in. `err` is the whole standard
// error unless `errStartsWith`; `check` looks at the folder afterwards.
struct HostileCase {
    const char* name;
    std::function<void(HostileRuns&, Launch&)> prepare;
    int status;
    std::string err;
    bool errStartsWith = false;
    std::function<void(HostileRuns&)> check = [](HostileRuns&) {};
    bool needsAddressLimit = false;
};

bool IsCharacterDevice(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(HostileRuns, EveryCaseEndsInSuccessOrOneMessage) {
    const std::string header = "index\ttrajectory\tframe\tx\ty\tx\tm0\r\n";
    int fifoReader = -1;
    const HostileCase cases[] = {
        // Requests that no memory could hold are refused before anything is computed.
        {"a_billion_bins",
         [](HostileRuns&, Launch& l) {
             l.args = {"--histogram", "5", "1000000000", kArc};
         },
         2,
         "pathscope-batch: --histogram: the number of bins must be a whole number from 1 to 1,000,000" +
             kRefused},
        {"a_billion_bins_of_the_summary",
         [](HostileRuns&, Launch& l) {
             l.args = {"--summary", "5", "1000000000", "1", kArc};
         },
         2,
         "pathscope-batch: --summary: the number of bins must be a whole number from 1 to 1,000,000" +
             kRefused},
        {"a_hundred_million_bins",
         [](HostileRuns&, Launch& l) {
             l.args = {"--histogram", "5", "100000000", kArc};
         },
         2,
         "pathscope-batch: --histogram: the number of bins must be a whole number from 1 to 1,000,000" +
             kRefused},
        // A 60-byte file whose one trajectory number asks for a table of 3.2 GB, under a limit
        // of 2.5 GB: refused before the table is made, naming the file.
        {"one_line_numbering_ten_million_trajectories_under_a_memory_limit",
         [&](HostileRuns& t, Launch& l) {
             WriteFile(t.At("far.txt"), header + "1\t10000000\t1\t1\t1\t1\t1\r\n");
             l.args = {t.At("far.txt")};
             l.addressSpaceLimit = 2500ull << 20;
         },
         1,
         "pathscope-batch: " + At("far.txt") +
             ": Not enough memory to hold the trajectory table of 10000001 rows (",
         true, [](HostileRuns&) {}, true},
        // Devices that never end.
        {"dev_zero", [](HostileRuns&, Launch& l) { l.args = {"/dev/zero"}; }, 1,
         "pathscope-batch: The file \"/dev/zero\" is not a text table (a NUL byte at offset 0)\n"},
        {"dev_urandom", [](HostileRuns&, Launch& l) { l.args = {"/dev/urandom"}; }, 1,
         "pathscope-batch: The file \"/dev/urandom\" is not a text table", true},
        // Cells that would cut the message or drive the terminal.
        {"nul_in_a_cell",
         [&](HostileRuns& t, Launch& l) {
             WriteFile(t.At("nul.txt"), header + std::string("1\t1\t1\t1\0\t1\t1\t1\r\n", 16));
             l.args = {t.At("nul.txt")};
         },
         1,
         "pathscope-batch: The file \"" + At("nul.txt") + "\" is not a text table (a NUL byte at offset " +
             std::to_string(header.size() + 7) + ")\n"},
        {"terminal_command_in_a_cell",
         [&](HostileRuns& t, Launch& l) {
             WriteFile(t.At("esc.txt"), header + "1\t1\t1\t\x1b[2J1\t1\t1\t1\r\n");
             l.args = {t.At("esc.txt")};
         },
         1,
         "pathscope-batch: " + At("esc.txt") + ", line 2: '\\x1b[2J1' is not a valid floating point value\n"},
        // Outputs that refuse the text.
        {"histogram_to_a_full_disk",
         [](HostileRuns&, Launch& l) {
             l.args = {"--histogram", "5", "3", kArc};
             l.standardOutput = "/dev/full";
         },
         1, "pathscope-batch: Cannot write file \"standard output\". No space left on device\n"},
        {"summary_to_a_full_disk",
         [](HostileRuns&, Launch& l) {
             l.args = {"--summary", "5", "3", "1", kArc};
             l.standardOutput = "/dev/full";
         },
         1, "pathscope-batch: Cannot write file \"standard output\". No space left on device\n"},
        {"table_to_a_full_disk",
         [](HostileRuns&, Launch& l) {
             l.args = {kArc};
             l.standardOutput = "/dev/full";
         },
         1, "pathscope-batch: Cannot write file \"standard output\". No space left on device\n"},
        {"output_file_on_a_full_disk",
         [](HostileRuns&, Launch& l) {
             l.args = {"-o", "/dev/full", kArc};
         },
         1, "pathscope-batch: Cannot write file \"/dev/full\". No space left on device\n", false,
         [](HostileRuns&) { EXPECT_TRUE(IsCharacterDevice("/dev/full")); }},
        // Outputs that are not plain files, or files that must keep what they are.
        {"output_dev_null",
         [](HostileRuns&, Launch& l) {
             l.args = {"-o", "/dev/null", kArc};
         },
         0, "", false, [](HostileRuns&) { EXPECT_TRUE(IsCharacterDevice("/dev/null")); }},
        {"output_fifo",
         [&](HostileRuns& t, Launch& l) {
             ASSERT_EQ(::mkfifo(t.At("fifo").c_str(), 0600), 0);
             // Open for reading and writing, so that neither side waits for the other; the
             // small table fits into the pipe's buffer.
             fifoReader = ::open(t.At("fifo").c_str(), O_RDWR | O_NONBLOCK);
             l.args = {"-o", t.At("fifo"), kArc};
         },
         0, "", false,
         [&](HostileRuns& t) {
             struct stat st {};
             EXPECT_EQ(::stat(t.At("fifo").c_str(), &st), 0);
             EXPECT_TRUE(S_ISFIFO(st.st_mode));
             char buf[65536];
             const ssize_t n = ::read(fifoReader, buf, sizeof buf);
             ::close(fifoReader);
             ASSERT_GT(n, 0);
             EXPECT_EQ(std::string(buf, 6), "index\t");
         }},
        {"output_through_a_link",
         [](HostileRuns& t, Launch& l) {
             fs::create_directories(t.At("real"));
             WriteFile(t.At("real/data.txt"), "old");
             fs::create_symlink("real/data.txt", t.At("link.txt"));
             l.args = {"-o", t.At("link.txt"), kArc};
         },
         0, "", false,
         [](HostileRuns& t) {
             EXPECT_TRUE(fs::is_symlink(t.At("link.txt")));
             EXPECT_EQ(Slurp(t.At("real/data.txt")).substr(0, 6), "index\t");
         }},
        {"private_output_stays_private",
         [](HostileRuns& t, Launch& l) {
             WriteFile(t.At("private.txt"), "secret");
             fs::permissions(t.At("private.txt"), fs::perms::owner_read | fs::perms::owner_write);
             l.args = {"-o", t.At("private.txt"), kArc};
         },
         0, "", false,
         [](HostileRuns& t) {
             EXPECT_EQ(fs::status(t.At("private.txt")).permissions() & fs::perms::all,
                       fs::perms::owner_read | fs::perms::owner_write);
             EXPECT_EQ(Slurp(t.At("private.txt")).substr(0, 6), "index\t");
         }},
        {"an_unrelated_part_file_is_left_alone",
         [](HostileRuns& t, Launch& l) {
             WriteFile(t.At("out.txt.part"), "someone else's");
             l.args = {"-o", t.At("out.txt"), "--summary", "5", "3", "1", kArc};
         },
         0, "", false,
         [](HostileRuns& t) {
             EXPECT_EQ(Slurp(t.At("out.txt.part")), "someone else's");
             EXPECT_TRUE(fs::exists(t.At("out.txt")));
         }},
        // Parameters that give nothing but infinities.
        {"scale_zero",
         [](HostileRuns&, Launch& l) {
             l.args = {"--scale", "0", kArc};
         },
         2, "pathscope-batch: --scale: the scale must not be 0" + kRefused},
        {"frame_interval_zero",
         [](HostileRuns&, Launch& l) {
             l.args = {"--dt", "0", kArc};
         },
         2, "pathscope-batch: --dt: the time between frames must not be 0" + kRefused},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsAddressLimit && kAddressSanitizer) continue; // its shadow memory needs terabytes
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Launch launch;
        c.prepare(*this, launch);
        const Finished f = RunProgram(launch, dir_);
        EXPECT_TRUE(f.exited) << "ended by signal " << f.status;
        EXPECT_EQ(f.status, c.status) << f.err;
        if (c.errStartsWith) {
            EXPECT_EQ(f.err.rfind(c.err, 0), 0u) << f.err;
            EXPECT_EQ(f.err.find('\n'), f.err.size() - 1) << "one line: " << f.err;
        } else {
            EXPECT_EQ(f.err, c.err);
        }
        for (const std::string& name : Names())
            EXPECT_NE(name.front(), '.') << "a temporary was left: " << name;
        c.check(*this);
    }
}

TEST_F(HostileRuns, ATerminationDuringTheWriteLeavesTheOldFileAndNoTemporary) {
    // Large enough that writing it takes a while: about 40 MB of table.
    {
        std::ofstream f(At("big.txt"), std::ios::binary);
        f << "index\ttrajectory\tframe\tx\ty\tx\tm0\r\n";
        for (int i = 1; i <= 100000; ++i)
            f << i << '\t' << 1 + i / 50 << '\t' << 1 + i % 50 << '\t' << (i % 50) * 1.5 << '\t' << i % 7
              << "\t0\t" << 10 + i % 13 << "\r\n";
    }
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        WriteFile(At("out.txt"), "old");
        bool sawTemporary = false;
        Launch launch;
        launch.args = {"-o", At("out.txt"), At("big.txt")};
        launch.whileRunning = [&](pid_t pid) {
            // The temporary appears beside the target once the write begins; then the run is
            // stopped as Ctrl-C or a termination request would stop it.
            for (int tries = 0; tries < 20000 && !sawTemporary; ++tries) {
                for (const std::string& name : Names())
                    if (name.rfind(".out.txt.", 0) == 0) sawTemporary = true;
                if (!sawTemporary) std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            ::kill(pid, sig);
        };
        const Finished f = RunProgram(launch, dir_);
        ASSERT_TRUE(sawTemporary);
        EXPECT_FALSE(f.exited) << f.err;
        EXPECT_EQ(f.status, sig);
        EXPECT_EQ(Slurp(At("out.txt")), "old");
        EXPECT_EQ(Names(), (std::set<std::string>{"big.txt", "out.txt"}));
    }
}

} // namespace
