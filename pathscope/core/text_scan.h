#pragma once
// Looking at text bytes many at a time: the breaks and separators of lines, NUL bytes and
// bytes outside ASCII; and the open file they come from. Shared by the readers of whole files
// and of files piece by piece.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pathscope::detail {

// Bytes of a word equal to `c`: the high bit of each such byte set, of no other. Exact (no
// borrow runs from one byte into the next).
inline std::uint64_t BytesEqual(std::uint64_t word, unsigned char c) noexcept {
    const std::uint64_t x = word ^ (0x0101010101010101ULL * c);
    const std::uint64_t t = ((x & 0x7F7F7F7F7F7F7F7FULL) + 0x7F7F7F7F7F7F7F7FULL) | x;
    return ~t & 0x8080808080808080ULL;
}

// The first byte in [p, end) equal to `a` or `b`, or `end`: sixteen or eight bytes at a time.
inline const char* FindEither(const char* p, const char* end, char a, char b) noexcept {
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b);
    for (; end - p >= 16; p += 16) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto m = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(w, va), _mm_cmpeq_epi8(w, vb))));
        if (m) return p + std::countr_zero(m);
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        const auto ua = static_cast<unsigned char>(a), ub = static_cast<unsigned char>(b);
        for (; end - p >= 8; p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            const std::uint64_t m = BytesEqual(w, ua) | BytesEqual(w, ub);
            if (m) return p + std::countr_zero(m) / 8;
        }
    }
    for (; p < end; ++p)
        if (*p == a || *p == b) return p;
    return end;
}

// Looks at bytes [from, to) of `s` for a NUL byte (its offset, or SIZE_MAX) and for a byte of
// 0x80 or more (clears `ascii`), eight bytes at a time.
inline std::size_t ScanPiece(const char* s, std::size_t from, std::size_t to, bool& ascii) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
    std::uint64_t high = 0;
    std::size_t p = from;
    for (; p + 8 <= to; p += 8) {
        std::uint64_t w;
        std::memcpy(&w, s + p, 8);
        high |= w;
        if ((w - kOnes) & ~w & kHighs) break; // some byte of w is zero
    }
    for (; p < to; ++p) {
        high |= static_cast<unsigned char>(s[p]);
        if (s[p] == '\0') {
            if (high & kHighs) ascii = false;
            return p;
        }
    }
    if (high & kHighs) ascii = false;
    return SIZE_MAX;
}

// An open file, closed when the reader is done with it.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() { ::close(fd); }
};

// A file read in several reads is the one it was at the start when its size and modification
// time are unchanged at the end.
inline bool SameFileVersion(const struct stat& a, const struct stat& b) noexcept {
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace pathscope::detail
