#pragma once
// The track table: one row of 40 doubles per detected particle position.
//
// Row 0 stands for the header line of the input file and holds zeros; rows 1..size()-1 are
// the data lines in file order. Every loop of the program runs over rows 1 to the last row.
// Columns (units: micrometres, frames and the time unit of the frame interval):
//   0 point index, 1 trajectory number, 2 frame, 3/4 x/y in pixels, 5/6 x/y in micrometres,
//   7 m0, 8 vx, 9 vy, 10 |v|, 11 direction of v (deg), 12 ax, 13 ay (nm per time unit^2),
//   14 |a|, 15 sqrt(2ax^2+ay^2), 16 direction of a, 17 dst, 18 squared circle radius,
//   19 NN/length, 20 NS/length, 21 trajectory length (points), 22-33 column 7..18 minus the
//   trajectory mean, 34/35 circle centre, 36-38 shape measures, 39 unused (0).
// The trajectory table uses the same row type, one row per trajectory number.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace pathscope {

inline constexpr int kColumnCount = 40;
using TrackRow = std::array<double, kColumnCount>;

namespace col {
inline constexpr int Index = 0, Trajectory = 1, Frame = 2, XPixel = 3, YPixel = 4, X = 5, Y = 6, M0 = 7,
                     Vx = 8, Vy = 9, AbsV = 10, AngleV = 11, Ax = 12, Ay = 13, AbsA = 14, AbsA3D = 15,
                     AngleA = 16, Dst = 17, Curvature = 18, UpShare = 19, DownShare = 20, Length = 21,
                     FirstError = 22, AngleVError = 26, AngleAError = 31, LastError = 33, CentreX = 34,
                     CentreY = 35, StraightLine = 36, Density = 37, AxisRepeat = 38, Unused = 39;
// Columns 5..33 are the quantities a user can pick (29 of them).
inline constexpr int FirstQuantity = 5, LastQuantity = 33, QuantityCount = 29;
} // namespace col

// Memory for table rows; large blocks are aligned to and advised for huge pages.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* p, std::size_t bytes) noexcept;

// A growable array of rows; `TTabulka` is the table type of every point and trajectory table.
class TTabulka {
  public:
    TTabulka() = default;
    explicit TTabulka(std::size_t rows) { resize(rows); }

    std::size_t size() const noexcept { return rows_.size(); }
    bool empty() const noexcept { return rows_.empty(); }
    // Rows added by growing are all zero.
    void resize(std::size_t rows) { rows_.resize(rows, TrackRow{}); }
    void clear() noexcept { rows_.clear(); }
    void reserve(std::size_t rows) { rows_.reserve(rows); }

    TrackRow& operator[](std::size_t row) noexcept { return rows_[row]; }
    const TrackRow& operator[](std::size_t row) const noexcept { return rows_[row]; }
    double& at(std::size_t row, int column) noexcept { return rows_[row][static_cast<std::size_t>(column)]; }
    double at(std::size_t row, int column) const noexcept {
        return rows_[row][static_cast<std::size_t>(column)];
    }

    TrackRow* data() noexcept { return rows_.data(); }
    const TrackRow* data() const noexcept { return rows_.data(); }

    // A table of `rows` rows whose values are not set: the caller must write every value of
    // every row before anything reads it. Lets the loader fill a large table in parallel
    // without zeroing it first.
    static TTabulka WithUnsetRows(std::size_t rows);

  private:
    // Allocator that leaves rows unset on default construction (value-initialisation is
    // still done where resize() asks for zero rows).
    template <class T> struct UnsetAllocator : std::allocator<T> {
        using std::allocator<T>::allocator;
        template <class U> struct rebind { using other = UnsetAllocator<U>; };
        // Large tables in huge pages where the system offers them: far fewer page faults
        // when a million-row table is first filled.
        T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
        void deallocate(T* p, std::size_t n) noexcept { FreeLarge(p, n * sizeof(T)); }
        template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
        template <class U, class... Args> void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    std::vector<TrackRow, UnsetAllocator<TrackRow>> rows_;
};

inline TTabulka TTabulka::WithUnsetRows(std::size_t rows) {
    TTabulka t;
    t.rows_.resize(rows); // default construction: no zeroing
    return t;
}

// Refuse, with lab::PlatformError "Not enough memory to <what> <rows> rows (...)", a table of
// `rows` rows that the memory cannot hold; the trajectory table for trajectory numbers up to
// `largestTrajectoryNumber` (one row per number from 0) likewise.
void EnsureMemoryForRows(std::size_t rows, const char* what);
void EnsureMemoryForTrajectoryTable(double largestTrajectoryNumber);

// Trajectory number of a row as an index: rounded to the nearest whole number, ties to even;
// -1 for NaN and for numbers beyond +-9e15. Inline and without the library's rounding call:
// every pass over a table asks it for every row.
inline long long TrajectoryIndex(double trajectoryNumber) noexcept {
    // Beyond 9e15 the doubles are whole and 1 apart, so the bound can be put on the number
    // itself rather than on its rounded value.
    if (!(trajectoryNumber >= -9.0e15 && trajectoryNumber <= 9.0e15)) return -1;
    const auto whole = static_cast<long long>(trajectoryNumber);       // towards zero
    const double rest = trajectoryNumber - static_cast<double>(whole); // exact below 2^53
    if (rest > 0.5 || (rest == 0.5 && (whole & 1))) return whole + 1;
    if (rest < -0.5 || (rest == -0.5 && (whole & 1))) return whole - 1;
    return whole;
}

} // namespace pathscope
