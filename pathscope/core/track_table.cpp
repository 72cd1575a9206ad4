/*
 * Supplies the memory behind table rows and checks, from a row count or a largest trajectory
 * number, whether a table would fit.
 */
#include "pathscope/core/track_table.h"

#include "fileio/memory_limit.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <sys/mman.h>

namespace pathscope {

namespace {
constexpr std::size_t kHugePage = 2u << 20;
// At 320 bytes a row, blocks of 26,215 rows or more take the huge-page path.
constexpr std::size_t kLargeBlock = 8u << 20;
} // namespace

void* AllocateLarge(std::size_t bytes) {
    if (bytes < kLargeBlock) return ::operator new(bytes);
    // aligned_alloc wants a multiple of the alignment, so 9 MB becomes 10 MB.
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, rounded);
    if (!p) throw std::bad_alloc();
    madvise(p, rounded, MADV_HUGEPAGE); // advice only: without huge pages it still works
    return p;
}

void FreeLarge(void* p, std::size_t bytes) noexcept {
    // The size must be the one given to AllocateLarge: it alone tells which allocator the block
    // came from.
    if (bytes < kLargeBlock)
        ::operator delete(p);
    else
        std::free(p);
}

void EnsureMemoryForRows(std::size_t rows, const char* what) {
    lab::EnsureMemoryFor(static_cast<std::uint64_t>(rows) * sizeof(TrackRow),
                         std::string(what) + " " + std::to_string(rows) + " rows");
}

void EnsureMemoryForTrajectoryTable(double largestTrajectoryNumber) {
    const long long m = TrajectoryIndex(largestTrajectoryNumber);
    // NaN or a negative index gives no row count to check.
    if (m < 0) return;
    // Numbers start at 0, so a largest number of 10 needs 11 rows.
    const auto rows = static_cast<std::uint64_t>(m) + 1;
    // The rows, and while they are summed in parallel one owner mark per row.
    lab::EnsureMemoryFor(rows * (sizeof(TrackRow) + sizeof(int)),
                         "hold the trajectory table of " + std::to_string(rows) + " rows");
}


} // namespace pathscope
