/*
 * Runs the atomic writer against the real file system and judges it by what is left there: the
 * bytes of the target and, where a test has a folder of its own, the full list of names in it, so
 * that a forgotten temporary fails a test as surely as wrong contents. The fixture makes that
 * folder afresh for each test and removes it afterwards. What would end the process or lower its
 * limits happens in a forked child, whose exit status and folder the parent then checks. Tests
 * that need /dev/full skip that part where it cannot be written.
 */
#include "fileio/atomic_file.h"
#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side in separate
        // processes out of each other's folder.
        dir_ = fs::temp_directory_path() / ("atomic_file_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder of this name, since process ids are used
        // again; its files would show up in Names().
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Reads without translating line ends. A file that cannot be opened gives an empty string just
    // as an empty file does, so existence has to be checked through Names(). Links are followed,
    // and a FIFO is read until its writers have closed it.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Names starting with a dot are listed too, which is what makes a leftover
    // ".<name>.XXXXXX.tmp" visible to the comparisons.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.insert(e.path().filename().string());
        return names;
    }
    // lstat() looks at the name itself, so a link would show as a link and not as its target. The
    // result holds the file type as well as the permissions: callers mask it or use S_ISFIFO. When
    // the lookup fails the zeroed struct gives 0, which is no file type.
    static mode_t Mode(const fs::path& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return st.st_mode;
    }
    fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesTheTargetAndLeavesNoTemporary) {
    const fs::path target = dir_ / "out.txt";
    // The first call finds nothing under the name and the second finds a file, so both ways of
    // starting are covered; "\r\n" has to come back byte for byte.
    lab::WriteFileAtomically(target.string(), "old\r\n");
    lab::WriteFileAtomically(target.string(), "new\r\n");
    EXPECT_EQ(Read(target), "new\r\n");
    EXPECT_EQ(Names(), std::set<std::string>{"out.txt"});
}

TEST_F(AtomicFileTest, AWriterDroppedBeforeCommitKeepsThePreviousFile) {
    const fs::path target = dir_ / "out.txt";
    lab::WriteFileAtomically(target.string(), "old");
    {
        // The block ends without Commit(), so removing the temporary is left to the destructor,
        // which has run before the checks below.
        lab::AtomicFileWriter w(target.string());
        w.Write("half of the new");
    }
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"out.txt"});
}

TEST_F(AtomicFileTest, AFolderOfTheTargetsNameIsAFailureNamingTheFile) {
    const fs::path target = dir_ / "taken";
    // Something inside the folder lets the check after the failure show that the contents were
    // kept too, not just the name.
    fs::create_directories(target / "inside");
    try {
        lab::WriteFileAtomically(target.string(), "x");
        FAIL() << "no failure";
    } catch (const lab::PlatformError& e) {
        // Only the beginning of the message is compared; the system's reason after it is left
        // open.
        EXPECT_NE(e.text().find("Cannot create file \"" + target.string() + "\"."), std::string::npos)
            << e.text();
    }
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(Names(), std::set<std::string>{"taken"});
}

TEST_F(AtomicFileTest, AMissingFolderIsAFailure) {
    EXPECT_THROW(lab::WriteFileAtomically((dir_ / "no" / "such.txt").string(), "x"), lab::PlatformError);
}

// What the target is decides how it is written: every case names its target, prepares the
// folder, and checks the folder after one write of "new".
struct TargetCase {
    const char* name;
    // Relative to the test's folder, like the names in namesAfter.
    const char* target;
    std::function<void(const fs::path& dir)> prepare;
    std::function<void(const fs::path& dir)> check;
    // Compared for equality with the whole folder, so anything prepare() creates there must be
    // listed as well.
    std::set<std::string> namesAfter;
};

TEST_F(AtomicFileTest, TheKindOfTargetDecidesHowItIsWritten) {
    const TargetCase cases[] = {
        {"ANewFileGetsTheUsualMode",
         "new.txt",
         [](const fs::path&) {},
         [](const fs::path& d) {
             // The mask can only be read by setting another one, so it is put back at once. With a
             // mask of 022 the expected mode is 0666 & ~022 = 0644, although mkstemp creates its
             // file as 0600: the writer has to widen the mode itself.
             const mode_t mask = ::umask(022);
             ::umask(mask);
             EXPECT_EQ(Mode(d / "new.txt") & 0777, 0666 & ~mask);
             EXPECT_EQ(Read(d / "new.txt"), "new");
         },
         {"new.txt"}},
        {"APrivateFileStaysPrivate",
         "private.txt",
         [](const fs::path& d) {
             std::ofstream(d / "private.txt") << "secret";
             fs::permissions(d / "private.txt", fs::perms::owner_read | fs::perms::owner_write);
         },
         [](const fs::path& d) {
             // The mask 07777 takes in the set-id and sticky bits besides the permissions, so none
             // of those may appear either.
             EXPECT_EQ(Mode(d / "private.txt") & 07777, 0600u);
             EXPECT_EQ(Read(d / "private.txt"), "new");
         },
         {"private.txt"}},
        {"ALinkIsFollowedAndStays",
         "link.txt",
         [](const fs::path& d) {
             fs::create_directories(d / "real");
             std::ofstream(d / "real" / "data.txt") << "old";
             // The link text is relative and counts from the link's own folder, not from the
             // process's working directory.
             fs::create_symlink("real/data.txt", d / "link.txt");
         },
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "link.txt"));
             EXPECT_EQ(Read(d / "real" / "data.txt"), "new");
             // Names() lists the top folder only. The temporary belongs beside the real file, so
             // this folder is counted separately: data.txt and nothing else.
             EXPECT_EQ(std::distance(fs::directory_iterator(d / "real"), {}), 1);
         },
         {"link.txt", "real"}},
        {"ADanglingLinkCreatesItsTarget",
         "link.txt",
         [](const fs::path& d) { fs::create_symlink("made.txt", d / "link.txt"); },
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "link.txt"));
             EXPECT_EQ(Read(d / "made.txt"), "new");
         },
         {"link.txt", "made.txt"}},
        {"AnUnrelatedFileOfTheOldTemporaryNameIsLeftAlone",
         "out.txt",
         [](const fs::path& d) {
             // Both names come close to the temporary's pattern without fitting it: the first has
             // no leading dot, and neither ends in ".tmp".
             std::ofstream(d / "out.txt.part") << "someone else's";
             std::ofstream(d / ".out.txt.XXXXXX") << "and another";
         },
         [](const fs::path& d) {
             EXPECT_EQ(Read(d / "out.txt"), "new");
             EXPECT_EQ(Read(d / "out.txt.part"), "someone else's");
             EXPECT_EQ(Read(d / ".out.txt.XXXXXX"), "and another");
         },
         {"out.txt", "out.txt.part", ".out.txt.XXXXXX"}},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases use the same names again (link.txt twice), so each one starts from an empty
        // folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.prepare(dir_);
        lab::WriteFileAtomically((dir_ / c.target).string(), "new");
        c.check(dir_);
        EXPECT_EQ(Names(), c.namesAfter);
    }
}

TEST_F(AtomicFileTest, AFifoIsWrittenInPlace) {
    const fs::path fifo = dir_ / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string got;
    // Opening a FIFO for reading waits for a writer and the other way round, so the two ends need
    // two threads. The reader sees the end only once the writer has closed the FIFO; without that
    // close, join() would never return. `got` is looked at only after the join.
    std::thread reader([&] { got = Read(fifo); });
    lab::WriteFileAtomically(fifo.string(), "through the pipe");
    reader.join();
    EXPECT_EQ(got, "through the pipe");
    EXPECT_TRUE(S_ISFIFO(Mode(fifo)));
    EXPECT_EQ(Names(), std::set<std::string>{"pipe"});
}

TEST(AtomicFileDevices, ADeviceIsWrittenInPlaceAndItsRefusalReported) {
    struct stat before {
    }, after{};
    ASSERT_EQ(::stat("/dev/null", &before), 0);
    lab::WriteFileAtomically("/dev/null", "gone");
    ASSERT_EQ(::stat("/dev/null", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    // st_rdev is the device the node stands for and st_ino the node itself; a regular file renamed
    // over /dev/null would show in the type and the inode.
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_ino, before.st_ino);

    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    try {
        lab::WriteFileAtomically("/dev/full", "no room");
        FAIL() << "no failure";
    } catch (const lab::PlatformError& e) {
        // Opening /dev/full succeeds and only writing to it fails, hence "write" and not "create"
        // in the message.
        EXPECT_EQ(e.text(), "Cannot write file \"/dev/full\". No space left on device");
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(AtomicFileDevices, AStreamThatRefusesTheTextIsAFailure) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    try {
        lab::AtomicFileWriter w(full, "standard output");
        // So short a text may stay in the stream's buffer, in which case the refusal appears only
        // at the flush in Commit(). Either call may throw, so both are inside the try.
        w.Write("lost");
        w.Commit();
        FAIL() << "no failure";
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text(), "Cannot write file \"standard output\". No space left on device");
    }
    // A writer given a stream does not close it, so the test does, after the writer's scope has
    // ended.
    std::fclose(full);
}

TEST_F(AtomicFileTest, TwoWritersOfOneTargetDoNotShareATemporary) {
    const fs::path target = dir_ / "out.txt";
    // Both writers are open before either commits, so a shared temporary name would mix or lose
    // one of the texts. Each commit replaces the target whole, and the later one wins.
    lab::AtomicFileWriter first(target.string());
    lab::AtomicFileWriter second(target.string());
    first.Write("first");
    second.Write("second");
    EXPECT_EQ(Names().size(), 2u); // two temporaries, no target yet
    first.Commit();
    EXPECT_EQ(Read(target), "first");
    second.Commit();
    EXPECT_EQ(Read(target), "second");
    EXPECT_EQ(Names(), std::set<std::string>{"out.txt"});
}

// A file that another writer replaces while this one is being opened is still a regular file
// of that name: it is written aside and replaced as a whole, never truncated and written in
// place (where a reader, or the other writer's group, would see it change under them).
TEST_F(AtomicFileTest, ATargetReplacedMeanwhileIsStillWrittenAside) {
    const fs::path target = dir_ / "out.txt", next = dir_ / "next";
    const fs::path others[2] = {dir_ / "a", dir_ / "b"};
    lab::WriteFileAtomically(target.string(), "old");
    for (const fs::path& o : others)
        std::ofstream(o) << "other";
    // As often as can be: a new name of one of two other files renamed over the target.
    std::atomic<bool> done{false};
    std::thread replacing([&] {
        for (int i = 0; !done.load(); ++i) {
            ::unlink(next.c_str());
            // rename() does nothing, and leaves the old name standing, when both names are already
            // the same file. Taking a and b in turn makes every rename a real replacement, and it
            // uses up `next`, so that name is absent from the final listing.
            if (::link(others[i % 2].c_str(), next.c_str()) == 0) ::rename(next.c_str(), target.c_str());
        }
    });
    int inPlace = 0;
    for (int i = 0; i < 2000; ++i) {
        // The writer is dropped uncommitted each time round: only the choice made on opening is
        // tested, and the target's contents come from the other thread alone. Both files hold
        // "other", so it does not matter which one was renamed last.
        lab::AtomicFileWriter w(target.string());
        inPlace += w.inPlace() ? 1 : 0;
    }
    done.store(true);
    replacing.join();
    EXPECT_EQ(inPlace, 0);
    EXPECT_EQ(Read(target), "other");
    EXPECT_EQ(Names(), (std::set<std::string>{"a", "b", "out.txt"}));
}

// A name that stands for an open file (a link under /proc/self/fd) whose link text names
// another regular file is written in place, into the open file; the file of that name stays.
TEST_F(AtomicFileTest, AnOpenFileNamedByItsDescriptorIsWrittenInPlace) {
    const fs::path gone = dir_ / "gone.txt";
    std::ofstream(gone) << "old";
    // The open descriptor keeps the file alive after its name is removed, and is later the only
    // way to read what was written.
    const int fd = ::open(gone.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The link text of a removed file ends in " (deleted)": a file of just that name.
    ASSERT_EQ(::unlink(gone.c_str()), 0);
    const fs::path named = dir_ / "gone.txt (deleted)";
    std::ofstream(named) << "someone else's";
    const std::string byDescriptor = "/proc/self/fd/" + std::to_string(fd);
    // The kernel gives the real path of the file. If the test's folder is reached through a link,
    // or the ending is worded differently, the text does not name the file made above and there is
    // nothing to test.
    if (fs::read_symlink(byDescriptor) != named) {
        ::close(fd);
        GTEST_SKIP() << "no /proc link text of a removed file";
    }
    lab::WriteFileAtomically(byDescriptor, "new");
    char got[8] = {};
    // "old" is three bytes long as well, so the count alone proves little; the text compared next
    // does. The zeroed buffer of 8 ends the string after those 3 bytes.
    EXPECT_EQ(::pread(fd, got, sizeof got, 0), 3);
    EXPECT_STREQ(got, "new");
    ::close(fd);
    EXPECT_EQ(Read(named), "someone else's");
    EXPECT_EQ(Names(), std::set<std::string>{"gone.txt (deleted)"});
}

TEST_F(AtomicFileTest, AGroupReplacesAllItsTargetsOrNone) {
    // One folder written two ways is locked once (a second lock on it would wait forever).
    const fs::path table = dir_ / "table.txt", head = dir_ / "." / "head.txt";
    lab::WriteFileAtomically(table.string(), "old table");
    {
        lab::AtomicFileWriter t(table.string()), h(head.string());
        t.Write("new table");
        h.Write("new head");
        lab::CommitTogether({&h, &t});
    }
    EXPECT_EQ(Read(table), "new table");
    EXPECT_EQ(Read(head), "new head");
    EXPECT_EQ(Names(), (std::set<std::string>{"head.txt", "table.txt"}));

    // The second file of the group cannot be written: the first, already complete, is not put
    // in place either.
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    {
        lab::AtomicFileWriter t(table.string()), full("/dev/full");
        t.Write("lost table");
        full.Write("lost head");
        try {
            // The table stands first, so it would be the first target replaced if replacing began
            // before every file of the group had been flushed. The flush of /dev/full fails, and
            // the table must still hold the text of the first half of the test.
            lab::CommitTogether({&t, &full});
            FAIL() << "no failure";
        } catch (const lab::PlatformError& e) {
            EXPECT_EQ(e.text(), "Cannot write file \"/dev/full\". No space left on device");
        }
    }
    EXPECT_EQ(Read(table), "new table");
    EXPECT_EQ(Names(), (std::set<std::string>{"head.txt", "table.txt"}));
}

// A signal that ends the process while a file is written: the temporary goes, the old file stays.
TEST_F(AtomicFileTest, ASignalThatEndsTheWriterLeavesNoTemporary) {
    struct Case {
        const char* name;
        int sig;
        std::function<void()> cause; // in the writer, with its temporary open
    };
    const auto raised = [](int sig) { return [sig] { ::raise(sig); }; };
    const Case cases[] = {
        {"termination request", SIGTERM, raised(SIGTERM)},
        {"interrupt", SIGINT, raised(SIGINT)},
        {"terminal hung up", SIGHUP, raised(SIGHUP)},
        {"broken pipe raised", SIGPIPE, raised(SIGPIPE)},
        {"write into a pipe nobody reads", SIGPIPE,
         [] {
             int fds[2];
             // An ordinary exit is not an end by a signal, so a failed pipe() shows up in the
             // parent's WIFSIGNALED check.
             if (::pipe(fds) != 0) ::_exit(3);
             ::close(fds[0]);
             (void)!::write(fds[1], "x", 1);
         }},
    };
    const fs::path target = dir_ / "out.txt";
    lab::WriteFileAtomically(target.string(), "old");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            lab::AtomicFileWriter w(target.string());
            // One MiB is far more than a stream usually buffers, so part of it should already be
            // in the temporary when the signal comes.
            w.Write(std::string(1 << 20, 'x'));
            c.cause();
            ::_exit(0); // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child has to die of the very signal it was sent: a handler that cleaned up and then
        // called exit would fail here. WTERMSIG means something only after WIFSIGNALED, hence the
        // guard.
        EXPECT_TRUE(WIFSIGNALED(status));
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), c.sig);
        }
        EXPECT_EQ(Read(target), "old");
        EXPECT_EQ(Names(), std::set<std::string>{"out.txt"});
    }
}

// Past the process's file-size limit the write fails with the usual message instead of the
// process ending with SIGXFSZ and leaving the temporary behind.
TEST_F(AtomicFileTest, AFileSizeLimitIsAFailedWrite) {
    const fs::path target = dir_ / "out.txt";
    lab::WriteFileAtomically(target.string(), "old");
    // Whatever the child finds out is lost with it, so it sends its message through this pipe and
    // the parent does the comparing.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        // 64 KiB against a text of 1 MiB. The limit is set after the fork because an ordinary
        // process cannot raise its hard limit again; the parent keeps its own.
        const struct rlimit limit { 64 * 1024, 64 * 1024 };
        // Some text is sent in every outcome that reaches the write, so the comparison in the
        // parent tells a missing failure from a limit that could not be set.
        std::string said = "no failure";
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) said = "no limit";
        try {
            lab::WriteFileAtomically(target.string(), std::string(1 << 20, 'x'));
        } catch (const lab::PlatformError& e) {
            said = e.text();
        }
        (void)!::write(fds[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string said;
    char chunk[256];
    // Ends at 0, when the last write end is closed; that is why the parent has closed its own copy
    // first. Reading comes before waitpid(), so the child can never be stuck on a full pipe.
    for (ssize_t n; (n = ::read(fds[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(said, "Cannot write file \"" + target.string() + "\". File too large");
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"out.txt"});
}

// What a write of out.txt does with files beside it that look like its temporaries: it removes
// those a writer left behind (nobody holds the lock, unchanged for long), and nothing else.
TEST_F(AtomicFileTest, AWriteRemovesTheTemporariesLeftBehindOfItsTarget) {
    const auto aged = [](const fs::path& p) {
        // An hour (3600 s) is well past the ten minutes after which a temporary counts as left
        // behind. The times are set on a link itself, since the one used below points to nothing.
        const struct timespec times[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW);
    };
    const auto left = [&](const fs::path& p) {
        std::ofstream(p) << "half";
        aged(p);
    };
    std::vector<int> held; // descriptors holding a lock until the case is checked
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> prepare;
        std::set<std::string> namesAfter;
    };
    const Case cases[] = {
        {"left an hour ago", [&](const fs::path& d) { left(d / ".out.txt.a1B2c3.tmp"); }, {"out.txt"}},
        {"of a writer killed outright",
         [&](const fs::path& d) {
             const pid_t child = ::fork();
             if (child == 0) {
                 // SIGKILL cannot be caught, so neither the destructor nor a handler runs and the
                 // temporary stays. The kernel drops the child's lock when it dies.
                 lab::AtomicFileWriter w((d / "out.txt").string());
                 w.Write("half");
                 ::raise(SIGKILL);
             }
             int status = 0;
             ::waitpid(child, &status, 0);
             // The temporary's name has a random part the test does not know, so everything in the
             // folder is aged.
             for (const auto& e : fs::directory_iterator(d))
                 aged(e.path()); // as if found by a later run
         },
         {"out.txt"}},
        {"just written",
         [](const fs::path& d) { std::ofstream(d / ".out.txt.a1B2c3.tmp") << "half"; },
         {"out.txt", ".out.txt.a1B2c3.tmp"}},
        {"still locked by its writer",
         [&](const fs::path& d) {
             left(d / ".out.txt.a1B2c3.tmp");
             // A flock() belongs to the open file, not to the process, so this lock also holds
             // against the writer's own open() of the same name within this process. The
             // descriptor has to stay open until the names are checked, since closing it gives the
             // lock up.
             const int fd = ::open((d / ".out.txt.a1B2c3.tmp").c_str(), O_RDONLY | O_CLOEXEC);
             ::flock(fd, LOCK_EX);
             held.push_back(fd);
         },
         {"out.txt", ".out.txt.a1B2c3.tmp"}},
        {"of another target",
         [&](const fs::path& d) {
             left(d / ".other.txt.a1B2c3.tmp");
             // Begins exactly like a temporary of out.txt but goes on with a second ".tmp": the
             // whole name has to fit, not just its beginning.
             left(d / ".out.txt.a1B2c3.tmp.tmp");
         },
         {"out.txt", ".other.txt.a1B2c3.tmp", ".out.txt.a1B2c3.tmp.tmp"}},
        {"not a temporary's name",
         [&](const fs::path& d) {
             // One flaw each: no ".tmp" at the end, a "-" among the six characters, which mkstemp
             // fills with letters and digits, and no dot in front.
             left(d / ".out.txt.XXXXXX");
             left(d / ".out.txt.a1-2c3.tmp");
             left(d / "out.txt.a1B2c3.tmp");
         },
         {"out.txt", ".out.txt.XXXXXX", ".out.txt.a1-2c3.tmp", "out.txt.a1B2c3.tmp"}},
        {"a folder or a link of that name",
         [&](const fs::path& d) {
             // Name and age both fit here, so only the kind of entry keeps the folder and the link
             // from being removed.
             fs::create_directories(d / ".out.txt.a1B2c3.tmp");
             fs::create_symlink("elsewhere", d / ".out.txt.d4E5f6.tmp");
             aged(d / ".out.txt.a1B2c3.tmp");
             aged(d / ".out.txt.d4E5f6.tmp");
         },
         {"out.txt", ".out.txt.a1B2c3.tmp", ".out.txt.d4E5f6.tmp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.prepare(dir_);
        // The clean-up has no call of its own: it is a side effect of an ordinary write to the
        // target.
        lab::WriteFileAtomically((dir_ / "out.txt").string(), "new");
        EXPECT_EQ(Read(dir_ / "out.txt"), "new");
        EXPECT_EQ(Names(), c.namesAfter);
        // Closing gives up the locks, so that no case starts with one held by the case before.
        for (const int fd : held)
            ::close(fd);
        held.clear();
    }
}

} // namespace
