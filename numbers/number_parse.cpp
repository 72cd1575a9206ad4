#include "numbers/number_parse.h"

#include "numbers/decimal_powers.h"
#include "numbers/plain_number.h"
#include "numbers/platform_error.h"
#include "numbers/shown_text.h"

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace lab {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

using detail::kPow10;
using detail::kPow10Int;

// Mantissas up to 2^53 are exact doubles: with an exact power of ten, one division or
// multiplication gives the correctly rounded value.
constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
// Digits that always fit in the 64-bit mantissa.
constexpr int kMantissaDigits = 19;

// The general case: from_chars, correctly rounded, on a copy written with '.' and without a
// leading '+'. `s` is the trimmed text, already known to match the grammar.
bool ParseByFromChars(std::string_view s, bool negative, std::size_t mantissaStart, std::size_t mantissaEnd,
                      std::size_t markAt, bool negativeExponent, double& out) noexcept {
    char stack[64];
    std::string heap;
    char* buf = stack;
    if (s.size() + 1 > sizeof stack) {
        heap.resize(s.size() + 1);
        buf = heap.data();
    }
    std::size_t n = 0;
    if (negative) buf[n++] = '-';
    for (std::size_t k = mantissaStart; k < mantissaEnd; ++k)
        buf[n++] = k == markAt ? '.' : s[k];
    for (std::size_t k = mantissaEnd; k < s.size(); ++k)
        buf[n++] = s[k];
    double value = 0;
    const auto [end, ec] = std::from_chars(buf, buf + n, value, std::chars_format::general);
    if (end != buf + n) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double: it is zero. Too large: no double holds it.
        if (!negativeExponent) return false;
        value = negative ? -0.0 : 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    out = value;
    return true;
}

inline bool IsDigitChar(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c) - unsigned{'0'}) <= 9;
}

// Takes the digits at p into the mantissa, as many as it holds (kMantissaDigits in all); the
// digits beyond make the reading inexact. Returns the digits taken. Where eight bytes are at
// hand, up to eight digits are read at once.
inline int TakeDigits(const char*& p, const char* last, std::uint64_t& mantissa, int significant,
                      bool& exact) {
    const char* const start = p;
    std::uint64_t m = mantissa;
    if constexpr (std::endian::native == std::endian::little) {
        if (last - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            const std::uint64_t other = plain::NonDigitBytes(w);
            const int n = other ? std::countr_zero(other) / 8 : 8;
            if (n > 0 && n < 8 && n <= kMantissaDigits - significant) {
                // The digits moved to the top, zeros (leading zeros) below them.
                const std::uint64_t d = (w - 0x3030303030303030ULL) << (8 * (8 - n));
                mantissa = m * kPow10Int[n] + plain::EightDigits(d);
                p += n;
                return n;
            }
        }
    }
    const char* const limit =
        last - p > kMantissaDigits - significant ? p + (kMantissaDigits - significant) : last;
    for (; p < limit; ++p) {
        const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (d > 9) break;
        m = m * 10 + d;
    }
    mantissa = m;
    const int taken = static_cast<int>(p - start);
    if (p < last && IsDigitChar(*p)) {
        exact = false;
        while (p < last && IsDigitChar(*p))
            ++p;
    }
    return taken;
}

// The grammar of the system's conversion with either of two decimal marks, in one pass over
// the text, read from `first` without blanks: returns the end of the number that begins there
// (an exponent mark without digits is not part of it), or nullptr when no number begins there
// or it lies beyond the range of a double. Numbers of at most 19 significant digits whose
// mantissa is an exact double and whose power of ten is exact are computed with one correctly
// rounded operation; everything else goes through from_chars. Both give the correctly rounded
// double, so the result does not depend on the path taken.
const char* ScanGeneralNumber(const char* first, const char* last, char mark1, char mark2,
                              double& out) noexcept;

// The common shape first, on a short path of its own; everything else the general way.
inline const char* ScanNumber(const char* first, const char* last, const char* readable, char mark1,
                              char mark2, double& out) noexcept {
    if (const char* end = plain::ReadPlainNumber(first, last, readable, mark1, mark2, out)) return end;
    return ScanGeneralNumber(first, last, mark1, mark2, out);
}

[[gnu::noinline]] const char* ScanGeneralNumber(const char* first, const char* last, char mark1, char mark2,
                                                double& out) noexcept {
    const char* p = first;
    bool negative = false;
    if (p < last && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const char* const mantissaStart = p;
    std::uint64_t mantissa = 0;
    int significant = 0;    // digits taken into the mantissa after leading zeros
    int fractionDigits = 0; // digits after the decimal mark (taken, or leading zeros)
    bool exact = true;
    // Whole part, leading zeros skipped.
    while (p < last && *p == '0')
        ++p;
    significant = TakeDigits(p, last, mantissa, 0, exact);
    bool digits = p > mantissaStart;
    const char* markAt = nullptr;
    if (p < last && (*p == mark1 || *p == mark2)) {
        markAt = p++;
        const char* const fractionStart = p;
        if (significant == 0) {
            while (p < last && *p == '0')
                ++p;
            fractionDigits = static_cast<int>(p - fractionStart);
        }
        const int taken = TakeDigits(p, last, mantissa, significant, exact);
        significant += taken;
        fractionDigits += taken;
        digits = digits || p > fractionStart;
    }
    if (!digits) return nullptr;
    const char* const mantissaEnd = p;
    int exponent = 0;
    bool negativeExponent = false;
    if (p < last && (*p == 'E' || *p == 'e')) {
        const char* q = p + 1;
        bool minus = false;
        if (q < last && (*q == '+' || *q == '-')) minus = *q++ == '-';
        const char* const expStart = q;
        for (; q < last; ++q) {
            const unsigned d = static_cast<unsigned char>(*q) - unsigned{'0'};
            if (d > 9) break;
            if (exponent < 100000) exponent = exponent * 10 + static_cast<int>(d);
        }
        if (q > expStart) {
            p = q;
            negativeExponent = minus;
        } else {
            exponent = 0;
        }
    }

    const int power = (negativeExponent ? -exponent : exponent) - fractionDigits;
    if (exact && mantissa <= kExactMantissa && power >= -22 && power <= 22) {
        const double m = static_cast<double>(mantissa);
        const double v = power < 0 ? m / kPow10[-power] : m * kPow10[power];
        out = negative ? -v : v;
        return p;
    }
    const std::string_view s(first, static_cast<std::size_t>(p - first));
    const bool ok = ParseByFromChars(
        s, negative, static_cast<std::size_t>(mantissaStart - first),
        static_cast<std::size_t>(mantissaEnd - first),
        markAt ? static_cast<std::size_t>(markAt - first) : std::string_view::npos, negativeExponent, out);
    return ok ? p : nullptr;
}

// The whole text, blanks around it allowed; `out` is set only when the text is a number.
bool ParseNumber(std::string_view text, char mark1, char mark2, double& out) noexcept {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && IsBlank(*first))
        ++first;
    while (last > first && IsBlank(last[-1]))
        --last;
    double v = 0;
    if (ScanNumber(first, last, last, mark1, mark2, v) != last || first == last) return false;
    out = v;
    return true;
}

} // namespace

const char* ReadNumberEitherMark(const char* first, const char* last, double& out) noexcept {
    return ScanNumber(first, last, last, '.', ',', out);
}

namespace detail {
const char* ReadGeneralNumberEitherMark(const char* first, const char* last, double& out) noexcept {
    return ScanGeneralNumber(first, last, '.', ',', out);
}
} // namespace detail

bool TryStrToFloat(std::string_view text, char decimalSep, double& out) noexcept {
    return ParseNumber(text, decimalSep, decimalSep, out);
}

bool TryStrToFloatEitherMark(std::string_view text, double& out) noexcept {
    return ParseNumber(text, '.', ',', out);
}

double StrToFloat(std::string_view text, char decimalSep) {
    double v = 0;
    if (!TryStrToFloat(text, decimalSep, v))
        throw PlatformError("'" + ShownText(text) + "' is not a valid floating point value");
    return v;
}

bool TryStrToInt(std::string_view text, int& out) noexcept {
    const std::string_view s = Trim(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i])) return false;
        v = v * 10 + (s[i] - '0');
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v > 2147483647LL || v < -2147483648LL) return false;
    out = static_cast<int>(v);
    return true;
}

int StrToInt(std::string_view text) {
    int v = 0;
    if (!TryStrToInt(text, v)) throw PlatformError("'" + ShownText(text) + "' is not a valid integer value");
    return v;
}

bool StrToBool(std::string_view text, char decimalSep) {
    double v = 0;
    if (TryStrToFloat(text, decimalSep, v)) return v != 0;
    const std::string_view s = Trim(text);
    auto equalsNoCase = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = (s[i] >= 'A' && s[i] <= 'Z') ? char(s[i] - 'A' + 'a') : s[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsNoCase("true")) return true;
    if (equalsNoCase("false")) return false;
    throw PlatformError("'" + ShownText(text) + "' is not a valid boolean value");
}

} // namespace lab
