#include "numbers/number_text.h"

#include "numbers/platform_error.h"
#include "numbers/shown_text.h"

#include <array>
#include <charconv>
#include <cmath>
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

// The grammar of the system's conversion with either of two decimal marks. Short plain numbers
// (at most 15 significant digits, a small power of ten) are computed exactly with one correctly
// rounded operation; everything else goes through from_chars.
bool ParseNumber(std::string_view text, char mark1, char mark2, double& out) noexcept {
    const std::string_view s = Trim(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t mantissaStart = i;
    std::uint64_t mantissa = 0;
    int significant = 0;    // digits taken into the mantissa after leading zeros
    int fractionDigits = 0; // digits after the decimal mark taken into the mantissa
    std::size_t digits = 0;
    bool exact = true;
    std::size_t markAt = std::string_view::npos;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            ++digits;
            if (mantissa == 0 && c == '0') {
                if (markAt != std::string_view::npos) ++fractionDigits;
                continue;
            }
            if (significant < 15) {
                mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
                ++significant;
                if (markAt != std::string_view::npos) ++fractionDigits;
            } else {
                exact = false;
            }
        } else if ((c == mark1 || c == mark2) && markAt == std::string_view::npos) {
            markAt = i;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    const std::size_t mantissaEnd = i;
    int exponent = 0;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        std::size_t expDigits = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i, ++expDigits)
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;

    const int power = (negativeExponent ? -exponent : exponent) - fractionDigits;
    if (exact && power >= -22 && power <= 22) {
        const double m = static_cast<double>(mantissa);
        const double v = power < 0 ? m / kPow10[-power] : m * kPow10[power];
        out = negative ? -v : v;
        return true;
    }

    // General case: from_chars on a copy written with '.' and without a leading '+'.
    std::string buf;
    buf.reserve(s.size() + 1);
    if (negative) buf += '-';
    for (std::size_t k = mantissaStart; k < mantissaEnd; ++k)
        buf += k == markAt ? '.' : s[k];
    buf.append(s.substr(mantissaEnd));
    double value = 0;
    const auto [end, ec] =
        std::from_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general);
    if (end != buf.data() + buf.size()) return false;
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

} // namespace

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

} // namespace

void AppendGeneral(std::string& out, double value, int precision, int expDigits, char decimalSep) {
    if (std::isnan(value)) {
        out += std::signbit(value) ? "-NAN" : "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    if (value == 0) {
        out += '0';
        return;
    }
    if (precision < 1) precision = 1;
    if (precision > 15) precision = 15;

    // The shortest digits that read back as the same double. For precision <= 15 they give the
    // rounded result directly, unless they end exactly on a half of the last kept digit: then
    // the binary value decides, taken to 18 significant digits and rounded from there, halves
    // away from zero.
    const double a = std::fabs(value);
    char sci[40];
    char digits[24];
    int nd = 0, exp10 = 0;
    auto res = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific);
    ReadScientific(sci, res.ptr, digits, nd, exp10);
    if (nd == precision + 1 && digits[precision] == '5') {
        res = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific, 17);
        ReadScientific(sci, res.ptr, digits, nd, exp10);
    }

    int n = precision < nd ? precision : nd;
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
    const int e = exp10 + 1; // value = 0.d1d2... x 10^e

    char buf[48];
    char* q = buf;
    if (std::signbit(value)) *q++ = '-';
    if (e >= -3 && e <= precision) {
        if (e <= 0) {
            *q++ = '0';
            *q++ = decimalSep;
            for (int z = 0; z < -e; ++z)
                *q++ = '0';
            for (int k = 0; k < n; ++k)
                *q++ = digits[k];
        } else if (n <= e) {
            for (int k = 0; k < n; ++k)
                *q++ = digits[k];
            for (int z = n; z < e; ++z)
                *q++ = '0';
        } else {
            for (int k = 0; k < e; ++k)
                *q++ = digits[k];
            *q++ = decimalSep;
            for (int k = e; k < n; ++k)
                *q++ = digits[k];
        }
    } else {
        *q++ = digits[0];
        if (n > 1) {
            *q++ = decimalSep;
            for (int k = 1; k < n; ++k)
                *q++ = digits[k];
        }
        *q++ = 'E';
        int x = e - 1;
        if (x < 0) {
            *q++ = '-';
            x = -x;
        }
        char eb[8];
        const auto er = std::to_chars(eb, eb + sizeof eb, x);
        for (int z = static_cast<int>(er.ptr - eb); z < expDigits && z < 20; ++z)
            *q++ = '0';
        for (const char* c = eb; c < er.ptr; ++c)
            *q++ = *c;
    }
    const std::size_t len = static_cast<std::size_t>(q - buf);
    const std::size_t at = out.size();
    out.resize(at + len);
    for (std::size_t k = 0; k < len; ++k)
        out[at + k] = buf[k];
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
