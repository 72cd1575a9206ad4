#include "numbers/number_text.h"

#include "numbers/plain_number.h"
#include "numbers/platform_error.h"
#include "numbers/shown_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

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

} // namespace

namespace {

constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::uint64_t kPow10Int[20] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL,
                                         1000000000000000000ULL,
                                         10000000000000000000ULL};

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

namespace {

// Reads "d.ddde[+-]xx" as made by to_chars into digits and the exponent of d.ddd x 10^exp.
void ReadScientific(const char* p, const char* end, char* digits, int& nd, int& exp10) {
    nd = 0;
    digits[nd++] = *p++;
    if (*p == '.') ++p;
    while (p < end && *p != 'e')
        digits[nd++] = *p++;
    ++p; // 'e'
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    int e = 0;
    while (p < end)
        e = e * 10 + (*p++ - '0');
    exp10 = negative ? -e : e;
}

// The digit values of v < 10^8 as eight bytes, the first digit in the lowest byte: the
// quotients by 10^4, 100 and 10 of every lane at once.
inline std::uint64_t EightDigitBytes(std::uint32_t v) noexcept {
    const std::uint64_t x = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
    const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007FULL;
    const std::uint64_t pairs = hundreds | ((x - hundreds * 100) << 16);
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
    return tens | ((pairs - tens * 10) << 8);
}

// The fifteen digits of 10^14 <= n < 10^15 without their trailing zeros; returns how many.
inline int WriteFifteenDigits(char* out, std::uint64_t n) noexcept {
    constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
    const std::uint64_t high = EightDigitBytes(static_cast<std::uint32_t>(n / 100000000)); // 0 + 7 digits
    const std::uint64_t low = EightDigitBytes(static_cast<std::uint32_t>(n % 100000000));
    const std::uint64_t h = (high | kZeros) >> 8, l = low | kZeros;
    std::memcpy(out, &h, 7);
    std::memcpy(out + 7, &l, 8);
    if (low != 0) return 15 - std::countl_zero(low) / 8;
    return 8 - std::countl_zero(high >> 8) / 8; // high >> 8 has a zero top byte
}

// The digits of the general format at fifteen digits, straight from the binary value.
//
// The format rounds the shortest digits that read back as `a` (halves away from zero). Those
// shortest digits lie within half a unit of the last place of the double from `a`, so they
// round to the same fifteen digits as `a` itself unless a half of the fifteenth digit lies
// within that half unit: then (and outside 1e-5 .. 1e15) the caller takes the shortest digits.
// Exact integer arithmetic: a = m / 2^s, a x 10^k = m x 10^k / 2^s with 10^14 <= it < 10^15;
// a unit of the double's last place is 10^k in the numerator.
bool FifteenDigitsDirect(double a, char* digits, int& nd, int& exp10) noexcept {
    if constexpr (std::endian::native != std::endian::little) return false;
    if (!(a >= 1e-5 && a < 1e15)) return false;
    __extension__ using Wide = unsigned __int128;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52); // 3 <= shift <= 70 in this range
    // Decimal exponent d of a (10^d <= a < 10^(d+1)) from the binary one; off by one at most.
    // 78913 / 2^18 is log10(2) to within 2e-7; the shift rounds towards minus infinity.
    int d = ((52 - shift) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 14 - d;
        if (k < 0 || k > 19) return false;
        const Wide p = static_cast<Wide>(m) * kPow10Int[k];
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        const Wide fraction = p & ((static_cast<Wide>(1) << shift) - 1);
        const Wide fromHalf = fraction > half ? fraction - half : half - fraction;
        if (fromHalf <= kPow10Int[k] / 2 + 1) return false; // a half of the last digit is too near
        std::uint64_t n = static_cast<std::uint64_t>(p >> shift) + (fraction > half ? 1 : 0);
        if (n < kPow10Int[14]) {
            --d;
        } else if (n >= kPow10Int[15]) {
            ++d;
        } else {
            nd = WriteFifteenDigits(digits, n);
            exp10 = d;
            return true;
        }
    }
    return false;
}

} // namespace

char* WriteGeneral(char* out, double value, int precision, int expDigits, char decimalSep) noexcept {
    auto put = [&](std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    };
    if (std::isnan(value)) return put(std::signbit(value) ? "-NAN" : "NAN");
    if (std::isinf(value)) return put(value < 0 ? "-INF" : "INF");
    if (value == 0) return put("0");
    if (precision < 1) precision = 1;
    if (precision > 15) precision = 15;

    const double a = std::fabs(value);
    // Room for a sixteen-byte copy from any digit on (see below).
    char digits[32] = {};
    int nd = 0, exp10 = 0;
    int n = 0;
    if (precision == 15 && FifteenDigitsDirect(a, digits, nd, exp10)) {
        n = nd;
    } else {
        // The shortest digits that read back as the same double. For precision <= 15 they give
        // the rounded result directly, unless they end exactly on a half of the last kept
        // digit: then the binary value decides, taken to 18 significant digits and rounded
        // from there, halves away from zero.
        char sci[40];
        auto res = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific);
        ReadScientific(sci, res.ptr, digits, nd, exp10);
        if (nd == precision + 1 && digits[precision] == '5') {
            res = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific, 17);
            ReadScientific(sci, res.ptr, digits, nd, exp10);
        }

        n = precision < nd ? precision : nd;
        if (n < nd && digits[n] >= '5') {
            int k = n - 1;
            while (k >= 0 && digits[k] == '9')
                digits[k--] = '0';
            if (k >= 0) {
                ++digits[k];
            } else {
                // 9.99.. became 10: one more leading digit.
                std::memmove(digits + 1, digits, static_cast<std::size_t>(n));
                digits[0] = '1';
                ++exp10;
            }
        }
        while (n > 1 && digits[n - 1] == '0')
            --n;
    }
    const int e = exp10 + 1; // value = 0.d1d2... x 10^e

    // Pieces of at most fifteen characters are copied sixteen bytes at a time (one move; the
    // bytes after a piece are written over by the next or lie beyond the text's end, within
    // the kMaxGeneralChars the caller provides).
    static constexpr char kZeros[16] = {'0', '0', '0', '0', '0', '0', '0', '0',
                                        '0', '0', '0', '0', '0', '0', '0', '0'};
    char* q = out;
    auto copy = [&q](const char* from, int count) {
        std::memcpy(q, from, 16);
        q += count;
    };
    if (std::signbit(value)) *q++ = '-';
    if (e >= -3 && e <= precision) {
        if (e <= 0) {
            *q++ = '0';
            *q++ = decimalSep;
            copy(kZeros, -e);
            copy(digits, n);
        } else if (n <= e) {
            copy(digits, n);
            copy(kZeros, e - n);
        } else {
            copy(digits, e);
            *q++ = decimalSep;
            copy(digits + e, n - e);
        }
    } else {
        *q++ = digits[0];
        if (n > 1) {
            *q++ = decimalSep;
            copy(digits + 1, n - 1);
        }
        *q++ = 'E';
        int x = e - 1;
        if (x < 0) {
            *q++ = '-';
            x = -x;
        }
        char eb[16] = {};
        const auto er = std::to_chars(eb, eb + sizeof eb, x);
        for (int z = static_cast<int>(er.ptr - eb); z < expDigits && z < 20; ++z)
            *q++ = '0';
        copy(eb, static_cast<int>(er.ptr - eb));
    }
    return q;
}

void AppendGeneral(std::string& out, double value, int precision, int expDigits, char decimalSep) {
    char buf[kMaxGeneralChars];
    out.append(buf,
               static_cast<std::size_t>(WriteGeneral(buf, value, precision, expDigits, decimalSep) - buf));
}

std::string FormatGeneral(double value, int precision, int expDigits, char decimalSep) {
    std::string s;
    AppendGeneral(s, value, precision, expDigits, decimalSep);
    return s;
}

char SystemDecimalSeparator() {
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr)) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    const char sep = (radix && radix[0] == ',') ? ',' : '.';
    freelocale(loc);
    return sep;
}

std::string FormatInt(long long value) {
    return std::to_string(value);
}

} // namespace lab
