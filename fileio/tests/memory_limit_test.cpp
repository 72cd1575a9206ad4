/*
 * Checks lab::AvailableMemoryBytes and lab::EnsureMemoryFor under a lowered address-space limit
 * and without one. The limited test runs in a forked child, because a lowered hard limit would
 * stay with the test process. The child reports through its exit code, and the parent turns that
 * code into the test's result.
 */
#include "fileio/memory_limit.h"
#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(EnsureMemoryFor, ALimitOfTheProcessIsSeenAndNamedInTheMessage) {
    if (kAddressSanitizer) GTEST_SKIP() << "an address-space limit leaves the address sanitizer no room";
    // In a child limited to 200 MB more address space than it has: a request of 1 GB is refused
    // with the figures, one of 100 MB passes, and so does a small one without a look.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::ifstream statm("/proc/self/statm");
        unsigned long pages = 0;
        statm >> pages;
        // The first number of statm is the process's size in pages. With 5,000 pages of 4,096
        // bytes the limit is 20,480,000 + 209,715,200 = 230,195,200 bytes.
        const rlim_t limit = pages * static_cast<unsigned long>(::sysconf(_SC_PAGESIZE)) + (200ul << 20);
        const rlimit lim{limit, limit};
        if (::setrlimit(RLIMIT_AS, &lim) != 0) ::_exit(10);
        if (lab::AvailableMemoryBytes() > (200ull << 20)) ::_exit(11);
        try {
            lab::EnsureMemoryFor(1ull << 30, "hold a test table");
            ::_exit(12);
        } catch (const lab::PlatformError& e) {
            // 1 << 30 bytes are 1024 MB. The comparison stops at the comma because what follows
            // depends on the run.
            if (e.text().rfind("Not enough memory to hold a test table (1024 MB needed, ", 0) != 0)
                ::_exit(13);
        }
        try {
            lab::EnsureMemoryFor(100ull << 20, "hold a smaller one");
            lab::EnsureMemoryFor(1ull << 20, "hold a small one");
        } catch (const lab::PlatformError&) {
            ::_exit(14);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code, so this comes before WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10 no limit, 11 limit unseen, 12 not refused, 13 message, 14 refused";
}

TEST(EnsureMemoryFor, WithoutALimitTheMachineDecides) {
    EXPECT_GT(lab::AvailableMemoryBytes(), 0u);
    EXPECT_NO_THROW(lab::EnsureMemoryFor(64ull << 20, "hold a test table"));
    EXPECT_THROW(lab::EnsureMemoryFor(1ull << 62, "hold four exabytes"), lab::PlatformError);
}

} // namespace
