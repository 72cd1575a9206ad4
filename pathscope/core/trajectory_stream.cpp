#include "pathscope/core/trajectory_stream.h"

#include "numbers/platform_error.h"
#include "pathscope/core/derived_steps.h"
#include "pathscope/core/fan_out.h"
#include "pathscope/core/text_scan.h"
#include "pathscope/core/text_table.h"
#include "pathscope/core/track_lines.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pathscope {
namespace {

// A stretch is worth a thread of its own from this many bytes on.
constexpr std::size_t kBytesPerPart = 1u << 20;
// The most rows a thread holds (21 MB): a file with a trajectory run that does not fit, with
// the row after it, goes the usual way.
constexpr std::size_t kLongestRun = 1u << 16;

// Reads `want` bytes at `offset` into `dest`; false on a failed read or when the file ends
// before (it has shrunk since its size was taken).
bool ReadExactly(int fd, char* dest, std::size_t want, std::uint64_t offset) {
    while (want > 0) {
        const ssize_t n = ::pread(fd, dest, want, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        const auto got = static_cast<std::size_t>(n);
        dest += got;
        want -= got;
        offset += got;
    }
    return true;
}

// The lines of a file from a line start on, as the line store cuts them: a line ends at LF,
// CR LF or CR, and a break at the very end of the file begins no further line. The bytes are
// read piece by piece into one buffer that is reused; a NUL byte or a failed read ends the
// lines and is remembered.
class LineReader {
  public:
    LineReader(int fd, std::uint64_t fileSize, std::uint64_t from, std::size_t pieceBytes)
        : fd_(fd), size_(fileSize), offset_(from), piece_(std::max<std::size_t>(pieceBytes, 16)) {}

    // The next line and the file offset where it begins; false at the end or on a failure.
    bool Next(std::string_view& line, std::uint64_t& start) {
        for (;;) {
            const char* const base = buf_.data();
            const char* const b = base + pos_;
            const char* const e = base + end_;
            const char* const q = detail::FindEither(b + scanned_, e, '\n', '\r');
            const char* next = nullptr;
            if (q < e) {
                if (*q == '\n') {
                    next = q + 1;
                } else if (q + 1 < e) {
                    next = q[1] == '\n' ? q + 2 : q + 1;
                } else if (AtEnd()) {
                    next = e;
                } else {
                    // A CR as the last byte read: the next byte decides whether an LF belongs to it.
                    scanned_ = static_cast<std::size_t>(q - b);
                    if (!Fill()) return false;
                    continue;
                }
            } else if (AtEnd()) {
                if (b == e) return false;
                next = e;
            } else {
                scanned_ = static_cast<std::size_t>(e - b);
                if (!Fill()) return false;
                continue;
            }
            line = std::string_view(b, static_cast<std::size_t>((q < e ? q : e) - b));
            start = offset_ + pos_;
            pos_ = static_cast<std::size_t>(next - base);
            scanned_ = 0;
            return true;
        }
    }

    // How far a reader of the last line may look: the bytes read so far.
    const char* Readable() const noexcept { return buf_.data() + end_; }
    bool Failed() const noexcept { return failed_; }

  private:
    bool AtEnd() const noexcept { return offset_ + end_ >= size_; }

    // The unread bytes to the front, then the next piece after them.
    bool Fill() {
        if (pos_ > 0) std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        offset_ += pos_;
        end_ -= pos_;
        pos_ = 0;
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(piece_, size_ - (offset_ + end_)));
        if (buf_.size() < end_ + want) buf_.resize(std::max(buf_.size() * 2, end_ + want));
        bool ascii = true;
        if (!ReadExactly(fd_, buf_.data() + end_, want, offset_ + end_) ||
            detail::ScanPiece(buf_.data(), end_, end_ + want, ascii) != SIZE_MAX) {
            failed_ = true;
            return false;
        }
        end_ += want;
        return true;
    }

    int fd_;
    std::uint64_t size_;
    std::uint64_t offset_; // file offset of buf_[0]
    std::size_t piece_;
    std::vector<char> buf_;
    std::size_t pos_ = 0, end_ = 0; // the unread lines lie in buf_[pos_, end_)
    std::size_t scanned_ = 0;       // bytes after pos_ known to hold no break
    bool failed_ = false;
};

// The first line start at or after `nominal`: just after an LF, or after a CR that no LF
// follows, so that it begins a line whatever the breaks before it. The file's end when no break
// follows; empty on a failed read.
std::optional<std::uint64_t> LineStartFrom(int fd, std::uint64_t size, std::uint64_t nominal) {
    if (nominal == 0 || nominal >= size) return std::min(nominal, size);
    char window[4096];
    for (std::uint64_t at = nominal - 1; at < size;) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof window, size - at));
        if (!ReadExactly(fd, window, want, at)) return std::nullopt;
        const char* const brk = detail::FindEither(window, window + want, '\n', '\r');
        if (brk == window + want) {
            at += want;
            continue;
        }
        const std::uint64_t p = at + static_cast<std::uint64_t>(brk - window);
        if (*brk == '\n' || p + 1 >= size) return p + 1;
        char next = 0;
        if (!ReadExactly(fd, &next, 1, p + 1)) return std::nullopt;
        return next == '\n' ? p + 2 : p + 1;
    }
    return size;
}

// One data line into a row as LoadTrackFile converts it; false for a line it would refuse
// (and for a line outside ASCII, whose bytes the line store would first decode).
bool ReadRow(std::string_view line, const char* readable, TrackRow& row) {
    if (detail::ConvertPlainLine(line, readable, row)) return true;
    const bool ascii =
        std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii && !detail::ConvertLine(line, '.', row);
}

// Rows in blocks that never move: growing copies nothing and touches each page once.
class RowBlocks {
  public:
    // A new last row, its values not set.
    TrackRow& Add() {
        if (size_ % kBlock == 0) blocks_.emplace_back(new TrackRow[kBlock]);
        return blocks_.back()[size_++ % kBlock];
    }
    const TrackRow& operator[](std::size_t i) const noexcept { return blocks_[i / kBlock][i % kBlock]; }

  private:
    static constexpr std::size_t kBlock = 1024;
    std::vector<std::unique_ptr<TrackRow[]>> blocks_;
    std::size_t size_ = 0;
};

// The trajectory number of the line that ends just before the line start `from` (> 0), read
// backwards; empty when that line is the header or does not convert.
std::optional<double> TrajectoryBefore(int fd, std::uint64_t from) {
    char last = 0, beforeLast = 0;
    if (!ReadExactly(fd, &last, 1, from - 1)) return std::nullopt;
    std::uint64_t end = from - 1; // the line's text ends here, before its break
    if (last == '\n' && end > 0 && ReadExactly(fd, &beforeLast, 1, end - 1) && beforeLast == '\r') --end;
    // The line begins after the break before it, or at 0 (the header).
    std::string text;
    std::uint64_t start = end;
    char window[4096];
    while (start > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof window, start));
        if (!ReadExactly(fd, window, want, start - want)) return std::nullopt;
        std::size_t k = want;
        while (k > 0 && window[k - 1] != '\n' && window[k - 1] != '\r')
            --k;
        text.insert(0, window + k, want - k);
        start -= want - k;
        if (k > 0) break;
        if (text.size() > 4 * kMaxLineChars) return std::nullopt; // no plain line; the owner decides
    }
    if (start == 0) return std::nullopt;
    TrackRow row;
    text.append(8, '\0'); // room for reading the last number a word at a time
    const std::string_view line(text.data(), text.size() - 8);
    if (!ReadRow(line, text.data() + text.size(), row)) return std::nullopt;
    return row[col::Trajectory];
}

// What one stretch leaves: the sums of each run that begins in it, in row order, with the
// run's trajectory number.
struct PartResult {
    bool ok = true;
    std::vector<long long> numbers;
    RowBlocks sums;
};

// Derives the complete runs in rows [from, to) and keeps their sums. The rows after `to` are
// there only as the pipeline's neighbours.
void DeriveRuns(TTabulka& rows, std::size_t from, std::size_t to, const DerivedParams& params,
                PartResult& out) {
    std::size_t first = from;
    while (first < to) {
        const long long k = TrajectoryIndex(rows.at(first, col::Trajectory));
        const std::size_t end = detail::RunEnd(rows, first, to);
        detail::DeriveRunRows(rows, params, first, end, detail::PointDirections::Skipped);
        out.numbers.push_back(k);
        TrackRow& sums = out.sums.Add();
        sums.fill(0.0);
        detail::AccumulateRun(rows, first, end, sums);
        first = end;
    }
}

// The runs that begin in [from, to): the lines of a run that goes on from the stretch before
// are passed over (the stretch that began the run reads it to its end), and past `to` the
// rest of the last run is read with the first line after it, which the pipeline reads as a
// neighbour. The stretch that begins the file begins with the header.
void ReadPart(int fd, std::uint64_t size, std::uint64_t from, std::uint64_t to, const DerivedParams& params,
              const StreamLayout& layout, std::atomic<bool>& abandon, PartResult& out) {
    LineReader in(fd, size, from, layout.pieceBytes);
    const std::size_t blockRows = std::clamp<std::size_t>(layout.blockRows, 1, kLongestRun / 2);
    // Row 0 stands before every block as the header row stands before the table: zeros, so
    // that no trajectory continues into it.
    TTabulka rows(blockRows + 2);
    std::size_t count = 0; // rows 1..count hold lines not yet derived
    std::string_view line;
    std::uint64_t start = 0;
    auto fail = [&] {
        out.ok = false;
        abandon.store(true, std::memory_order_relaxed);
    };
    if (from == 0 && !in.Next(line, start)) {
        if (in.Failed()) fail();
        return;
    }
    // The number of the run that goes on from the stretch before (-2: none).
    long long continued = -2;
    if (from > 0)
        if (const std::optional<double> t = TrajectoryBefore(fd, from)) continued = TrajectoryIndex(*t);
    while (in.Next(line, start)) {
        if (abandon.load(std::memory_order_relaxed)) {
            out.ok = false;
            return;
        }
        const bool inRange = start < to;
        if (!inRange && count == 0) return; // the stretch's last run is done, or none began here
        if (count + 2 > rows.size()) {
            // Only a run longer than a block grows the rows. A trajectory of more points than
            // kLongestRun goes the usual way: one thread would first touch all its memory.
            if (rows.size() >= kLongestRun) return fail();
            rows.resize(std::min(2 * rows.size(), kLongestRun));
        }
        TrackRow& row = rows[count + 1];
        if (!ReadRow(line, in.Readable(), row)) return fail();
        const long long k = TrajectoryIndex(row[col::Trajectory]);
        if (continued != -2) {
            if (k == continued) continue;
            continued = -2;
        }
        const bool newRun = count > 0 && k != TrajectoryIndex(rows.at(count, col::Trajectory));
        ++count;
        if (!newRun) continue;
        if (!inRange) {
            // The first line of the next stretch's first run: the neighbour of the last run.
            DeriveRuns(rows, 1, count, params, out);
            return;
        }
        if (count - 1 >= blockRows) {
            DeriveRuns(rows, 1, count, params, out);
            rows[1] = rows[count];
            count = 1;
        }
    }
    if (in.Failed()) return fail();
    if (count > 0) {
        // The file's last lines: no row follows them.
        rows.resize(count + 1);
        DeriveRuns(rows, 1, count + 1, params, out);
    }
}

std::optional<TTabulka> StreamOpenFile(int fd, const struct stat& st, const DerivedParams& params,
                                       const StreamLayout& layout) {
    const auto size = static_cast<std::uint64_t>(st.st_size);
    const std::size_t parts =
        layout.parts > 0 ? layout.parts : detail::PartsFor(static_cast<std::size_t>(size), kBytesPerPart);
    std::vector<std::uint64_t> bounds(parts + 1, size);
    bounds[0] = 0;
    for (std::size_t k = 1; k < parts; ++k) {
        const std::optional<std::uint64_t> b = LineStartFrom(fd, size, size / parts * k);
        if (!b) return std::nullopt;
        bounds[k] = std::max(bounds[k - 1], *b);
    }

    std::vector<PartResult> results(parts);
    std::atomic<bool> abandon{false};
    detail::FanOut(parts, [&](std::size_t k) {
        ReadPart(fd, size, bounds[k], bounds[k + 1], params, layout, abandon, results[k]);
    });
    struct stat after {};
    if (abandon.load() || fstat(fd, &after) != 0 || !detail::SameFileVersion(st, after)) return std::nullopt;

    bool anyRun = false;
    long long largest = 0;
    for (const PartResult& r : results) {
        anyRun = anyRun || !r.numbers.empty();
        for (const long long k : r.numbers)
            largest = std::max(largest, k);
    }
    if (!anyRun) return std::nullopt; // no data line: the usual way says so
    try {
        EnsureMemoryForTrajectoryTable(static_cast<double>(largest));
    } catch (const lab::PlatformError&) {
        return std::nullopt;
    }

    // As ComputeDerived fills it: one row per number 0..M, each first touched by the thread
    // that fills it, the shares from the step counts at the end.
    const auto trajRows = static_cast<std::size_t>(largest) + 1;
    TTabulka traj;
    // A number with two runs takes the sums of both in row order: the usual way does that.
    if (!detail::TrajectoryRowsFromRuns(traj, trajRows, results)) return std::nullopt;
    detail::ForEachChunk(detail::EvenBounds(trajRows, parts), [&](std::size_t, std::size_t a, std::size_t b) {
        detail::TrajectoryShareRows(traj, a, b);
    });
    return traj;
}

} // namespace

std::optional<TTabulka> StreamTrajectoryTable(const std::string& path, const DerivedParams& params,
                                              const StreamLayout& layout) {
    // A pipe is never opened here: opening and closing it would take the writer's one reader
    // away before the usual way reads it. Without blocking in case the path changed meanwhile.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    const detail::FileDescriptor closer{fd};
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) return std::nullopt;
    try {
        return StreamOpenFile(fd, st, params, layout);
    } catch (const std::bad_alloc&) {
        // The usual way says how much memory the file needs.
        return std::nullopt;
    }
}

} // namespace pathscope
