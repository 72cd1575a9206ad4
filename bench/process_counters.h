#pragma once
// What a benchmark costs the whole process: CPU time of all its threads (user and system) per
// iteration, and the peak resident memory. The benchmark library's own CPU column counts the
// main thread only.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace bench_support {

inline double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

inline double PeakMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// Counts from construction to Report(): cpu_ms per iteration and peak_MiB.
class ProcessCounters {
  public:
    ProcessCounters() : start_(ProcessCpuSeconds()) {}
    void Report(benchmark::State& state) const {
        const double iterations = static_cast<double>(state.iterations());
        if (iterations > 0) state.counters["cpu_ms"] = (ProcessCpuSeconds() - start_) * 1e3 / iterations;
        state.counters["peak_MiB"] = PeakMiB();
    }

  private:
    double start_;
};

} // namespace bench_support
