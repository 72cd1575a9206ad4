/*
 * Extracts one column in a single pass over the line, rewriting its decimal marks on the way;
 * which mark to write is settled beforehand by a trial conversion.
 */
#include "thermometry/common/column_reader.h"

#include "numbers/number_text.h"

namespace thermometry {

bool CommaIsDecimal(char systemDecimalSep) {
    double ignored = 0;
    return lab::TryStrToFloat("3,14", systemDecimalSep, ignored);
}

std::string ReadColumn(std::string_view line, int column, bool commaIsDecimal) {
    std::string out;
    int tabs = 0;
    for (const char c : line) {
        if (c == '\t') {
            ++tabs;
            continue;
        }
        // Tabs are counted from 0, so a column past the last one never matches and the result
        // stays empty.
        if (tabs != column || c == ' ') continue;
        if (c == '.' && commaIsDecimal)
            out += ',';
        else if (c == ',' && !commaIsDecimal)
            out += '.';
        else
            out += c;
    }
    return out;
}

} // namespace thermometry
