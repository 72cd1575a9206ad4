#pragma once
// Number to text, as the laboratory programs have always written it.
//
// FormatGeneral(v, p, d, sep) is the general number format: p significant digits (1..15),
// halves away from zero, trailing zeros dropped; written as 0.d1d2... x 10^e it uses fixed
// notation for -3 <= e <= p, otherwise d1 sep d2... "E" [-] exponent padded to d digits.
// Zero prints "0"; NaN prints "NAN" and infinity "INF", each with "-" when the sign bit is set.

#include <string>

namespace lab {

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
