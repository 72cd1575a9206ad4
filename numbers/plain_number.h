#pragma once
// The common shape of a number in a table, read a word at a time: for bulk readers, inline, with
// the general reading of number_text.h behind it for every other text.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lab::plain {

inline constexpr std::uint64_t kPow10Int[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
inline constexpr double kPow10[8] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

// The bytes of a word that are not the digits 0-9: the high bit of each such byte set.
inline std::uint64_t NonDigitBytes(std::uint64_t w) noexcept {
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL, kLow = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t low = w & kLow;
    const std::uint64_t above = low + 0x4646464646464646ULL;           // high bit: low >= ':'
    const std::uint64_t below = (0x2F2F2F2F2F2F2F2FULL | kHigh) - low; // high bit: low <= '/'
    return (w | above | below) & kHigh;
}

// The value of eight digit bytes (0-9 each, the first in the lowest byte).
inline std::uint64_t EightDigits(std::uint64_t d) noexcept {
    d = d * 10 + (d >> 8);
    return (((d & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
            (((d >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
           32;
}

// The common shape, [-]digits[mark digits] with at most seven digits in each part and no
// exponent, read a word at a time where eight bytes can be loaded (up to `readable`, which is
// not before `last`; the number ends by `last`); nullptr otherwise (the caller then takes the
// general way). The mantissa is exact and below 2^53, the power of ten exact: one rounding.
inline const char* ReadPlainNumber(const char* p, const char* last, const char* readable, char mark1,
                                   char mark2, double& out) noexcept {
    if constexpr (std::endian::native != std::endian::little) return nullptr;
    const bool negative = p < last && *p == '-';
    if (negative) ++p;
    if (readable - p < 8) return nullptr;
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    std::uint64_t other = NonDigitBytes(w);
    const int whole =
        static_cast<int>(std::min<std::ptrdiff_t>(other ? std::countr_zero(other) / 8 : 8, last - p));
    if (whole <= 0 || whole == 8) return nullptr;
    std::uint64_t m = EightDigits((w - 0x3030303030303030ULL) << (8 * (8 - whole)));
    p += whole;
    int fraction = 0;
    if (p < last && (*p == mark1 || *p == mark2)) {
        ++p;
        if (readable - p < 8) return nullptr;
        std::memcpy(&w, p, 8);
        other = NonDigitBytes(w);
        fraction =
            static_cast<int>(std::min<std::ptrdiff_t>(other ? std::countr_zero(other) / 8 : 8, last - p));
        if (fraction == 8) return nullptr;
        if (fraction > 0)
            m = m * kPow10Int[fraction] + EightDigits((w - 0x3030303030303030ULL) << (8 * (8 - fraction)));
        p += fraction;
    }
    if (p < last && (*p == 'E' || *p == 'e')) return nullptr;
    const double v = fraction ? static_cast<double>(m) / kPow10[fraction] : static_cast<double>(m);
    out = negative ? -v : v;
    return p;
}

} // namespace lab::plain
