#pragma once
// Text to number and number to text, as the laboratory programs have always done them.
//
// Conversion (StrToFloat, StrToInt, StrToBool) accepts optional blanks, an optional sign,
// digits with the given decimal separator only (at most one), and an optional exponent "E" or
// "e" with optional sign; at least one mantissa digit. Anything else, a value outside the range
// of a double, or an empty text raises PlatformError with the system's wording:
//   "'%s' is not a valid floating point value" / "'%s' is not a valid integer value" /
//   "'%s' is not a valid boolean value", the text shown as ShownText gives it (control bytes
//   escaped, a long text cut).
//
// FormatGeneral(v, p, d, sep) is the general number format: p significant digits (1..15),
// halves away from zero, trailing zeros dropped; written as 0.d1d2... x 10^e it uses fixed
// notation for -3 <= e <= p, otherwise d1 sep d2... "E" [-] exponent padded to d digits.
// Zero prints "0"; NaN prints "NAN" and infinity "INF", each with "-" when the sign bit is set.

#include "numbers/plain_number.h"

#include <string>
#include <string_view>

namespace lab {

// Throws PlatformError unless `text` is a number written with `decimalSep` as decimal mark.
double StrToFloat(std::string_view text, char decimalSep);
// The same check without throwing; `out` is left untouched on failure.
bool TryStrToFloat(std::string_view text, char decimalSep, double& out) noexcept;
// The same grammar with '.' or ',' as the decimal mark (at most one of them): what a cell of a
// text table converts to once the cell reader has made both marks the system's separator.
bool TryStrToFloatEitherMark(std::string_view text, double& out) noexcept;
// The number by that grammar (no blanks) that begins at `first`: its end, or nullptr when none
// begins there or it lies beyond the range of a double. `out` is then what
// TryStrToFloatEitherMark gives for the text [first, end). For readers that meet the end of a
// cell only by reading the number.
const char* ReadNumberEitherMark(const char* first, const char* last, double& out) noexcept;
// The same where the bytes up to `readable` (not before `last`) may be looked at, for a number
// that ends a line inside a larger text: the number still ends by `last`. Inline for bulk
// readers: the common shape is read on the spot, any other text the general way.
namespace detail {
const char* ReadGeneralNumberEitherMark(const char* first, const char* last, double& out) noexcept;
}
inline const char* ReadNumberEitherMark(const char* first, const char* last, const char* readable,
                                        double& out) noexcept {
    if (const char* end = plain::ReadPlainNumber(first, last, readable, '.', ',', out)) return end;
    return detail::ReadGeneralNumberEitherMark(first, last, out);
}

// Signed 32-bit whole number: blanks, sign, decimal digits.
int StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, int& out) noexcept;

// A number (0 is false, any other true) or the word True/False in any letter case.
bool StrToBool(std::string_view text, char decimalSep);

// General number format; the plain form is p = 15, d = 0.
std::string FormatGeneral(double value, int precision = 15, int expDigits = 0, char decimalSep = '.');
// Appends the same text to `out` without allocating a temporary (for bulk output).
void AppendGeneral(std::string& out, double value, int precision = 15, int expDigits = 0,
                   char decimalSep = '.');
// Writes the same text at `out`, which has room for kMaxGeneralChars characters, and returns
// its end (for writers that fill a buffer of their own).
inline constexpr int kMaxGeneralChars = 64;
char* WriteGeneral(char* out, double value, int precision = 15, int expDigits = 0,
                   char decimalSep = '.') noexcept;

// The decimal separator the system's conventions use: the C library's LC_NUMERIC of the
// user's environment (LC_ALL, LC_NUMERIC, LANG). Falls back to '.' when that locale is not
// available. The window uses the toolkit's view of the locale instead.
char SystemDecimalSeparator();

// Whole numbers as the programs print them (no grouping).
std::string FormatInt(long long value);

} // namespace lab
