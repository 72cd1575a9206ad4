#include "numbers/number_text.h"

#include "numbers/platform_error.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace lab {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool TryStrToFloat(std::string_view text, char decimalSep, double& out) noexcept {
    const std::string_view s = Trim(text);
    // Validate the system's grammar and copy into a buffer that from_chars understands:
    // no leading '+', '.' as decimal mark.
    std::string local;
    char small[96];
    char* buf = small;
    if (s.size() + 1 > sizeof small) {
        local.resize(s.size() + 1);
        buf = local.data();
    }
    std::size_t n = 0, i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        if (negative) buf[n++] = '-';
        ++i;
    }
    std::size_t mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) buf[n++] = s[i++], ++mantissaDigits;
    if (i < s.size() && s[i] == decimalSep) {
        buf[n++] = '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) buf[n++] = s[i++], ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        buf[n++] = 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            buf[n++] = s[i++];
        }
        std::size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) buf[n++] = s[i++], ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;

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

double StrToFloat(std::string_view text, char decimalSep) {
    double v = 0;
    if (!TryStrToFloat(text, decimalSep, v))
        throw PlatformError("'" + std::string(text) + "' is not a valid floating point value");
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
    if (!TryStrToInt(text, v)) throw PlatformError("'" + std::string(text) + "' is not a valid integer value");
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
    throw PlatformError("'" + std::string(text) + "' is not a valid boolean value");
}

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
    if (precision > 18) precision = 18;

    // 18 significant digits, correctly rounded from the binary value, then rounded to the
    // requested precision with halves away from zero.
    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, 17);
    char digits[20];
    int nd = 0;
    const char* p = sci;
    digits[nd++] = *p++;
    if (*p == '.') ++p;
    while (p < res.ptr && *p != 'e') digits[nd++] = *p++;
    int exp10 = 0; // value = d.ddd x 10^exp10
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exp10);

    int n = precision < nd ? precision : nd;
    if (n < nd && digits[n] >= '5') {
        int k = n - 1;
        while (k >= 0 && digits[k] == '9') digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            // 9.99.. became 10: one more leading digit.
            std::memmove(digits + 1, digits, static_cast<std::size_t>(n));
            digits[0] = '1';
            ++exp10;
        }
    }
    while (n > 1 && digits[n - 1] == '0') --n;
    const int e = exp10 + 1; // value = 0.d1d2... x 10^e

    if (std::signbit(value)) out += '-';
    if (e >= -3 && e <= precision) {
        if (e <= 0) {
            out += '0';
            out += decimalSep;
            out.append(static_cast<std::size_t>(-e), '0');
            out.append(digits, static_cast<std::size_t>(n));
        } else if (n <= e) {
            out.append(digits, static_cast<std::size_t>(n));
            out.append(static_cast<std::size_t>(e - n), '0');
        } else {
            out.append(digits, static_cast<std::size_t>(e));
            out += decimalSep;
            out.append(digits + e, static_cast<std::size_t>(n - e));
        }
        return;
    }
    out += digits[0];
    if (n > 1) {
        out += decimalSep;
        out.append(digits + 1, static_cast<std::size_t>(n - 1));
    }
    out += 'E';
    int x = e - 1;
    if (x < 0) {
        out += '-';
        x = -x;
    }
    char eb[8];
    const auto er = std::to_chars(eb, eb + sizeof eb, x);
    const int len = static_cast<int>(er.ptr - eb);
    if (len < expDigits) out.append(static_cast<std::size_t>(expDigits - len), '0');
    out.append(eb, er.ptr);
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

std::string FormatInt(long long value) { return std::to_string(value); }

} // namespace lab
