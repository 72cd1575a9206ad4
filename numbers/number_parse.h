#pragma once
// Text to number, as the laboratory programs have always read it.
//
// Conversion (StrToFloat, StrToInt, StrToBool) accepts optional blanks, an optional sign,
// digits with the given decimal separator only (at most one), and an optional exponent "E" or
// "e" with optional sign; at least one mantissa digit. Anything else, a value outside the range
// of a double, or an empty text raises PlatformError with the system's wording:
//   "'%s' is not a valid floating point value" / "'%s' is not a valid integer value" /
//   "'%s' is not a valid boolean value", the text shown as ShownText gives it (control bytes
//   escaped, a long text cut).

#include "numbers/plain_number.h"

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

} // namespace lab
