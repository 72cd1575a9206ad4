#include "pathscope/core/text_table.h"

#include "fileio/atomic_file.h"
#include "fileio/memory_limit.h"
#include "numbers/platform_error.h"
#include "pathscope/core/own_message.h"
#include "pathscope/core/text_parts.h"
#include "pathscope/core/text_scan.h"
#include "pathscope/core/track_table.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace pathscope {
namespace {

using detail::FanOut;
using detail::IsValidUtf8Parallel;
using detail::ScanPiece;
using detail::TextParts;

std::string SystemReason(int err) {
    return std::strerror(err);
}

[[noreturn]] void CannotOpen(const std::string& path, int err) {
    throw lab::PlatformError("Cannot open file \"" + path + "\". " + SystemReason(err));
}

[[noreturn]] void NotATextTable(const std::string& path, std::size_t offset) {
    throw OwnError(OwnMessage::NotATextTable, {path, std::to_string(offset)});
}

[[noreturn]] void ChangedWhileRead(const std::string& path) {
    throw OwnError(OwnMessage::ChangedWhileRead, {path});
}

// A block of the table's own memory, freed unless handed over.
struct LargeBlock {
    char* data = nullptr;
    std::size_t size = 0;
    ~LargeBlock() {
        if (data) FreeLarge(data, size);
    }
};

// What reading one stretch of a regular file met.
struct StretchRead {
    int err = 0;                  // the system's reason of a failed read
    bool shorter = false;         // the file ended before the stretch did
    std::size_t nulAt = SIZE_MAX; // offset of the first NUL byte
    bool ascii = true;            // every byte below 0x80: valid UTF-8 without a further look
};

// Bytes read at once, then looked at while they are still in the cache.
constexpr std::size_t kReadPiece = 256 << 10;

// Copies bytes [from, to) of the file into dest[from, to), piece by piece.
StretchRead ReadStretch(int fd, char* dest, std::size_t from, std::size_t to) {
    StretchRead r;
    std::size_t at = from;
    while (at < to) {
        const ssize_t n = ::pread(fd, dest + at, std::min(to - at, kReadPiece), static_cast<off_t>(at));
        if (n < 0) {
            if (errno == EINTR) continue;
            r.err = errno;
            return r;
        }
        if (n == 0) {
            r.shorter = true;
            return r;
        }
        const std::size_t end = at + static_cast<std::size_t>(n);
        r.nulAt = ScanPiece(dest, at, end, r.ascii);
        if (r.nulAt != SIZE_MAX) return r;
        at = end;
    }
    return r;
}

} // namespace

void TextTable::LoadFromFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) CannotOpen(path, errno);
    const detail::FileDescriptor closer{fd};
    struct stat st {};
    if (fstat(fd, &st) != 0) CannotOpen(path, errno);

    if (S_ISREG(st.st_mode) && st.st_size > 0) {
        // The file's bytes are copied into memory of our own (never mapped: a file that
        // shrinks under a mapping takes the process down), several stretches at once. Its
        // size is known, so a file too large for the memory is refused before reading.
        const auto size = static_cast<std::size_t>(st.st_size);
        lab::EnsureMemoryFor(size + size / 4, "read the file \"" + path + "\"");
        LargeBlock block{static_cast<char*>(AllocateLarge(size)), size};
        const std::size_t parts = TextParts(size);
        std::vector<StretchRead> found(parts);
        FanOut(parts, [&](std::size_t k) {
            found[k] = ReadStretch(fd, block.data, size * k / parts, size * (k + 1) / parts);
        });
        // A file that changed meanwhile may have given any bytes: that is said before what
        // the bytes look like.
        for (const StretchRead& r : found)
            if (r.err) CannotOpen(path, r.err);
        struct stat after {};
        if (fstat(fd, &after) != 0 || !detail::SameFileVersion(st, after)) ChangedWhileRead(path);
        for (const StretchRead& r : found) {
            if (r.shorter) ChangedWhileRead(path);
            if (r.nulAt != SIZE_MAX) NotATextTable(path, r.nulAt);
        }

        const std::string_view view(block.data, size);
        const bool ascii =
            std::all_of(found.begin(), found.end(), [](const StretchRead& r) { return r.ascii; });
        if (ascii || IsValidUtf8Parallel(view)) {
            Release();
            owned_.clear();
            owned_.shrink_to_fit();
            block_ = std::exchange(block.data, nullptr);
            blockSize_ = size;
            text_ = std::string_view(block_, blockSize_);
            IndexLines();
        } else {
            LoadFromText(DecodeFileText(std::string(view)));
        }
        return;
    }

    // A pipe, a device or a file of the system that tells no size: read until it ends, as
    // far as the memory goes.
    const std::uint64_t budget = lab::AvailableMemoryBytes() / 2;
    std::string bytes;
    std::vector<char> chunk(1 << 16);
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            CannotOpen(path, errno);
        }
        const auto got = static_cast<std::size_t>(n);
        if (const void* nul = std::memchr(chunk.data(), 0, got))
            NotATextTable(path, bytes.size() +
                                    static_cast<std::size_t>(static_cast<const char*>(nul) - chunk.data()));
        if (bytes.size() + got > budget)
            throw lab::PlatformError(
                lab::NotEnoughMemoryMessage("read \"" + path + "\": it holds more than the " +
                                            std::to_string(budget >> 20) + " MB at hand"));
        bytes.append(chunk.data(), got);
    }
    LoadFromText(DecodeFileText(std::move(bytes)));
}

void TextTable::SaveToFile(const std::string& path) const {
    lab::AtomicFileWriter out(path);
    for (std::size_t i = 0; i < size(); ++i) {
        out.Write(Line(i));
        out.Write("\r\n");
    }
    out.Commit();
}

} // namespace pathscope
