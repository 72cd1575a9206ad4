#pragma once
// Reading one column of a pasted line, and the decimal mark the converters work with.
//
// The readings come from a data-analysis program, a spreadsheet or a hand-typed list, written
// with a decimal point or a decimal comma and sometimes with spaces between digit groups. The
// column reader turns both marks into the one the system's conversion accepts, so that either
// form converts on every system; it never fails.

#include <string>
#include <string_view>

namespace thermometry {

// True when the system's text-to-number conversion, using `systemDecimalSep`, accepts "3,14".
bool CommaIsDecimal(char systemDecimalSep);

// The system's decimal mark as both converters use it: the separator of conversions and of
// printed numbers, and whether that separator is the comma.
struct DecimalMark {
    char separator = '.';
    bool commaIsDecimal = false;

    static DecimalMark FromSystemSeparator(char systemDecimalSep) {
        return {systemDecimalSep, CommaIsDecimal(systemDecimalSep)};
    }
};

// The text of the 0-based tab-separated `column` of `line`: spaces dropped, '.' written as ','
// when `commaIsDecimal`, ',' written as '.' otherwise, every other character unchanged. Empty
// when the line has fewer columns. "1 450.5" and "1450,5" both read as 1450.5 in the system's
// notation; "1.234,5" becomes "1,234,5" (or "1.234.5"), which is no number: there are no
// thousands separators.
std::string ReadColumn(std::string_view line, int column, bool commaIsDecimal);

} // namespace thermometry
