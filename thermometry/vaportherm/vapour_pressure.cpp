/*
 * Turns lines of pressure text into lines of temperature text. ReadCoefficients parses the table
 * once into numbers, and RunConversion then takes each line through parsing, conversion to pascal,
 * the polynomials and formatting. Faults travel as lab::PlatformError up to RunConversion, which
 * turns the first one into the run's error text.
 */
#include "thermometry/vaportherm/vapour_pressure.h"

#include "numbers/number_text.h"
#include "numbers/platform_error.h"
#include "thermometry/common/float_faults.h"

namespace vaportherm {

const std::vector<std::string>& CoefficientLines() {
    // A5 of set 1 is 0,001826 as the scale publishes it.
    static const std::vector<std::string> lines = {
        "A0\t1,392408\t3,146631",   "A1\t0,527153\t1,357655",
        "A2\t0,166756\t0,413923",   "A3\t0,050988\t0,091159",
        "A4\t0,026514\t0,016349",   "A5\t0,001975\t0,001826",
        "A6\t-0,017976\t-0,004325", "A7\t0,005409\t-0,004973",
        "A8\t0,013259\t0",          "A9\t0\t0",
        "B\t5,600000\t10,300000",   "C\t2,900000\t1,900000",
    };
    return lines;
}

TVapourCoefficients ReadCoefficients(const std::vector<std::string>& lines, thermometry::DecimalMark mark) {
    auto cell = [&](int line, int set) {
        // A missing line becomes an empty cell, so a short table ends in StrToFloat's error
        // instead of a read past the vector's end.
        const std::string text = line < static_cast<int>(lines.size()) ? lines[line] : std::string();
        return lab::StrToFloat(thermometry::ReadColumn(text, set + 1, mark.commaIsDecimal), mark.separator);
    };
    TVapourCoefficients coeff;
    for (int k = 0; k < kCoefficientSets; ++k) {
        for (int i = 0; i < kPowers; ++i)
            coeff.VapourCoeff[k][i] = cell(i, k);
        coeff.VapourB[k] = cell(10, k);
        coeff.VapourC[k] = cell(11, k);
    }
    return coeff;
}

namespace {

// Sums the polynomial with a running power of x. For 101325 Pa, ln p is about 11.526, so set 1 has
// x = (11.526 - 10.3) / 1.9, about 0.645, and the sum is about 4.2221 K.
double SetTemperature(const TVapourCoefficients& coeff, int set, double lnP) {
    const double x = (lnP - coeff.VapourB[set]) / coeff.VapourC[set];
    double t = 0;
    double power = 1;
    for (int i = 0; i < kPowers; ++i) {
        t += coeff.VapourCoeff[set][i] * power;
        power *= x;
    }
    return thermometry::CheckedResult(t);
}

} // namespace

double VapourTemperature(const TVapourCoefficients& coeff, double pPa) {
    const double lnP = thermometry::CheckedLog(pPa);
    // Set 0's own result decides which set applies. At 5041 Pa it gives 2.17673 K, which is
    // returned; at 5042 Pa it gives 2.1768149 K, just above the switch, so set 1 is evaluated and
    // gives 2.1768152 K.
    const double t = SetTemperature(coeff, 0, lnP);
    if (t <= LambdaSwitch) return t;
    return SetTemperature(coeff, 1, lnP);
}

double PressureInPa(double p, PressureUnit unit) {
    if (unit == PressureUnit::Pa) return p;
    return thermometry::CheckedResult(p * 101325) / 760;
}

bool InScaleRange(double pPa) {
    return pPa >= kScaleLowestPa && pPa <= kScaleHighestPa;
}

std::string LambdaText(char decimalSep) {
    return lab::FormatGeneral(LambdaSwitch, 15, 0, decimalSep) + " K";
}

TVapourRun RunConversion(const TVapourCoefficients& coeff, const std::vector<std::string>& inputLines,
                         PressureUnit unit, thermometry::DecimalMark mark) {
    TVapourRun run;
    run.lines.reserve(inputLines.size());
    for (const std::string& input : inputLines) {
        // Error texts quote this column as ReadColumn returns it, which can differ from the input:
        // with a decimal comma, "-0.5" is reported as '-0,5'.
        const std::string text = thermometry::ReadColumn(input, 0, mark.commaIsDecimal);
        double p = 0;
        try {
            p = lab::StrToFloat(text, mark.separator);
        } catch (const lab::PlatformError& e) {
            run.error = e.text(); // quotes the text
            break;
        }
        try {
            p = PressureInPa(p, unit);
            // Zero has to be caught before the logarithm, which would raise an error and end the
            // run. It still yields a line, so output and input lines stay paired.
            if (p == 0) {
                run.lines.emplace_back(kNoTemperatureLine);
                continue;
            }
            const double t = VapourTemperature(coeff, p);
            // Set after VapourTemperature, so a pressure that raises an error does not count as
            // out of range.
            if (!InScaleRange(p)) run.OutOfRangeSeen = true;
            run.lines.push_back(t > 0 ? lab::FormatGeneral(t, 15, 0, mark.separator)
                                      : std::string(kNoTemperatureLine));
        } catch (const lab::PlatformError& e) {
            // The floating-point messages do not name the input, so the text is added, as in
            // "Invalid floating point operation ('-5')".
            run.error = e.text() + " ('" + text + "')";
            break;
        }
    }
    return run;
}

} // namespace vaportherm
