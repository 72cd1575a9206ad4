#include "pathscope/core/fan_out.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <string>

namespace pathscope::detail {
namespace {

TEST(FanOut, RunsEveryPartOnce) {
    for (const std::size_t parts : {0u, 1u, 2u, 7u, 64u}) {
        SCOPED_TRACE(parts);
        std::vector<std::atomic<int>> runs(parts);
        FanOut(parts, [&](std::size_t k) { ++runs[k]; });
        for (const auto& r : runs)
            EXPECT_EQ(r.load(), 1);
    }
}

TEST(FanOut, AFailingWorkerIsThrownOnTheCallerAfterEveryPartEnded) {
    // Parts 3 and 5 fail; whatever the order in which the threads meet their failures, the
    // caller sees the one of part 3, and every other part has run to its end.
    std::atomic<int> finished{0};
    try {
        FanOut(8, [&](std::size_t k) {
            if (k == 3) throw std::runtime_error("part 3");
            if (k == 5) throw std::bad_alloc();
            ++finished;
        });
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "part 3");
    }
    EXPECT_EQ(finished.load(), 6);
}

} // namespace
} // namespace pathscope::detail
