#pragma once
// Work split over the machine's threads.
//
// FanOut(n, fn) runs fn(0) .. fn(n - 1) at once, part 0 on the calling thread, and returns
// when every part is done. A part that throws (a lack of memory in a worker, a failed write)
// does not end the process: once all parts have finished, the failure of the lowest part
// number is thrown again on the calling thread, so what is reported does not depend on the
// number of threads. A thread the system refuses to start is no failure: its part runs on the
// calling thread instead.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace pathscope::detail {

// How many parts `work` units make when each part should have at least `minPerPart` units:
// from 1 to the number of hardware threads.
inline std::size_t PartsFor(std::size_t work, std::size_t minPerPart) noexcept {
    const std::size_t hw = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(work / std::max<std::size_t>(minPerPart, 1), 1, hw);
}

template <class Fn> void FanOut(std::size_t parts, Fn&& fn) {
    if (parts <= 1) {
        if (parts == 1) fn(std::size_t{0});
        return;
    }
    std::vector<std::exception_ptr> failed(parts);
    auto run = [&](std::size_t k) noexcept {
        try {
            fn(k);
        } catch (...) {
            failed[k] = std::current_exception();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(parts - 1);
    std::size_t started = 1;
    for (; started < parts; ++started) {
        try {
            pool.emplace_back(run, started);
        } catch (const std::system_error&) {
            break;
        }
    }
    run(0);
    for (std::size_t k = started; k < parts; ++k)
        run(k);
    for (std::thread& t : pool)
        t.join();
    for (const std::exception_ptr& e : failed)
        if (e) std::rethrow_exception(e);
}

} // namespace pathscope::detail
