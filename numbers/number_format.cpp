#include "numbers/number_format.h"

#include "numbers/decimal_powers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace lab {
namespace {

using detail::kPow10Int;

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
