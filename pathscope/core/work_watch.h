#pragma once
// How a long computation hears that it is to stop, and tells how far it has come.
//
// Whoever waits for the computation (the window, on its own thread) makes a WorkWatch, hands it
// to the computation running on another thread, shows StepsDone() of Steps() on its progress
// bar and calls RequestStop() for its Cancel. The computation calls Check() between stretches
// of its work, from any of its threads: once a stop has been asked for, Check() throws
// lab::PlatformError with kWorkStopped, so the computation ends at its next check and hands out
// nothing of what it had made. Computations that know their share of the work report it with
// Check(done, total); those of a fixed number of steps (the load) count them with Step().
//
// A computation given no watch (a null pointer) runs to its end. The checks read and write
// only the watch: no result depends on them.

#include "numbers/platform_error.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

namespace pathscope {

// The text of the failure that ends a stopped computation; the one who asked for the stop
// knows it and shows nothing.
inline constexpr const char* kWorkStopped = "The computation was stopped.";

class WorkWatch {
  public:
    // `steps`: the length of the progress bar that shows the work.
    explicit WorkWatch(int steps = 100) noexcept : steps_(std::max(steps, 1)), last_(steps_) {}
    WorkWatch(const WorkWatch&) = delete;
    WorkWatch& operator=(const WorkWatch&) = delete;

    int Steps() const noexcept { return steps_; }
    // The steps done so far, 0 to Steps(); they never go back.
    int StepsDone() const noexcept { return done_.load(std::memory_order_relaxed); }

    // From any thread: the computation stops at its next check.
    void RequestStop() noexcept { stop_.store(true, std::memory_order_relaxed); }
    bool StopRequested() const noexcept { return stop_.load(std::memory_order_relaxed); }

    // Throws the stop once one has been asked for.
    void Check() const {
        if (StopRequested()) throw lab::PlatformError(kWorkStopped);
    }
    // The same, `done` of `total` units of the current stage being done.
    void Check(std::size_t done, std::size_t total) {
        if (total > 0) {
            const double share = static_cast<double>(std::min(done, total)) / static_cast<double>(total);
            RaiseTo(first_ + static_cast<int>(share * (last_ - first_)));
        }
        Check();
    }
    // One step more, for a computation that counts its steps.
    void Step() noexcept { RaiseTo(StepsDone() + 1); }
    // The shares reported next fill steps [first, last] of the bar: a computation of several
    // parts gives each its stretch. Called between the parts, from the thread that runs them.
    void Stage(int first, int last) noexcept {
        first_ = std::clamp(first, 0, steps_);
        last_ = std::clamp(last, first_, steps_);
    }

  private:
    void RaiseTo(int steps) noexcept {
        steps = std::min(steps, steps_);
        int now = done_.load(std::memory_order_relaxed);
        while (now < steps && !done_.compare_exchange_weak(now, steps, std::memory_order_relaxed)) {
        }
    }

    const int steps_;
    std::atomic<int> done_{0};
    std::atomic<bool> stop_{false};
    int first_ = 0;
    int last_;
};

// Check() on a watch that may be absent.
inline void CheckWork(WorkWatch* watch) {
    if (watch) watch->Check();
}
inline void CheckWork(WorkWatch* watch, std::size_t done, std::size_t total) {
    if (watch) watch->Check(done, total);
}

} // namespace pathscope
