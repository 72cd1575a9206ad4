// The cell rule and the number conversions on any line of bytes.
//
// The first byte picks the decimal separator, the column and the format's precision; the rest
// is one line. Checks what must hold for every input: a conversion that succeeds gives the
// same value by the throwing and the non-throwing call, a failing one names the text escaped;
// the general format of any converted value reads back; a shown text holds no control byte.
#include "numbers/number_text.h"
#include "numbers/platform_error.h"
#include "numbers/shown_text.h"
#include "pathscope/core/text_table.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckShown(std::string_view text) {
    const std::string shown = lab::ShownText(text);
    for (const char c : shown) {
        const auto u = static_cast<unsigned char>(c);
        Check(u >= 0x20 && u != 0x7F);
    }
}

void CheckNumber(const std::string& text, char sep) {
    double v = 0;
    const bool ok = lab::TryStrToFloat(text, sep, v);
    try {
        const double w = lab::StrToFloat(text, sep);
        Check(ok && (w == v || (std::isnan(w) && std::isnan(v))));
        Check(std::isfinite(w));
    } catch (const lab::PlatformError& e) {
        Check(!ok);
        Check(e.text().find('\0') == std::string::npos);
        Check(e.text().find('\x1b') == std::string::npos);
    }
    int i = 0;
    const bool intOk = lab::TryStrToInt(text, i);
    try {
        Check(lab::StrToInt(text) == i && intOk);
    } catch (const lab::PlatformError&) {
        Check(!intOk);
    }
    try {
        (void)lab::StrToBool(text, sep);
    } catch (const lab::PlatformError&) {
    }
    double either = 0;
    (void)lab::TryStrToFloatEitherMark(text, either);
}

void CheckFormat(double v, int precision, int expDigits, char sep) {
    const std::string s = lab::FormatGeneral(v, precision, expDigits, sep);
    // Rounded to p digits, the largest doubles print as a number beyond the largest double,
    // which no conversion reads back; every other finite value does.
    if (!std::isfinite(v) || std::fabs(v) >= 1e308) return;
    double back = 0;
    Check(lab::TryStrToFloat(s, sep, back));
    // p significant digits give the value back to within half a unit of the last digit.
    Check(std::fabs(back - v) <= std::fabs(v) * std::pow(10.0, 1 - precision) + 5e-324);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t control = data[0];
    const char sep = (control & 1) ? ',' : '.';
    const int column = (control >> 1) & 7;
    const int precision = 1 + ((control >> 4) % 15);
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

    CheckShown(line);
    const std::string cell = pathscope::CellOf(line, column, sep);
    Check(cell.size() <= line.size());
    Check(cell.find('\t') == std::string::npos);
    CheckNumber(cell, sep);
    CheckNumber(std::string(line), sep);

    double v = 0;
    if (lab::TryStrToFloat(cell, sep, v)) {
        CheckFormat(v, 15, 0, sep);
        CheckFormat(v, precision, control & 3, sep);
    }
    if (size >= 9) {
        double raw = 0;
        std::memcpy(&raw, data + 1, sizeof raw);
        CheckFormat(raw, 15, 0, '.');
        CheckFormat(raw, precision, 4, ',');
    }
    return 0;
}
