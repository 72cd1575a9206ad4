/*
 * Turns pasted readings into output lines. RunConversion parses each input line, scales it to
 * kilo-ohm and passes it to ConvertReading, which computes the temperature and its error and notes
 * refusals and range violations in the shared TConversionRun. Messages are built from those notes
 * only after the last line, so each kind appears at most once.
 */
#include "thermometry/ohmtherm/conversion_run.h"

#include "numbers/number_text.h"
#include "numbers/platform_error.h"
#include "thermometry/common/float_faults.h"

namespace ohmtherm {

using thermometry::CheckedDivide;
using thermometry::CheckedResult;

std::string ResistorIndexMessage(int index) {
    return "chyba, i je " + std::to_string(index) + " ve funkci TForm1.fX";
}

std::string RefusedReadingsMessage(int index, int count) {
    const std::string why =
        index == kUncalibratedResistor ? std::string(kUncalibratedMessage) : ResistorIndexMessage(index);
    return why + ". Počet nepřevedených hodnot: " + std::to_string(count);
}

std::string ConvertReading(const TCalibration& cal, int index, double xKiloOhm, char decimalSep,
                           TConversionRun& run) {
    if (index == kUncalibratedResistor || index < 0 || index >= kResistorCount) {
        ++run.RefusedReadings;
        return kPlaceholderLine;
    }
    const double z = CheckedResult(NormalisedResistance(index, xKiloOhm));
    const double s = CheckedResult(ChebyshevSum(cal, index, z));
    double e = CheckedResult(ChebyshevErrorSum(cal, index, z));
    // Both ends count as inside. For z = -0.2 the factor is (-1.2) * (-0.2) + 1.2 = 1.44.
    if (!(z >= 0 && z <= 1)) {
        run.OutOfRangeSeen = true;
        e = CheckedResult(((z - 1) * z + 1.2) * e);
    }
    const double t = CheckedDivide(CalibrationScale, s);
    // This is K * E / S^2, the error of S carried through T = K / S. The square is checked by
    // itself because an infinite divisor would otherwise yield a plausible error of 0.
    const double dt = CheckedDivide(CheckedResult(CalibrationScale * e), CheckedResult(s * s));

    std::string line;
    lab::AppendGeneral(line, t, 15, 0, decimalSep);
    line += '\t';
    lab::AppendGeneral(line, dt, 15, 0, decimalSep);
    return line;
}

TConversionRun RunConversion(const TCalibration& cal, const std::vector<std::string>& inputLines,
                             ReadingUnit unit, int index, thermometry::DecimalMark mark) {
    TConversionRun run;
    run.lines.reserve(inputLines.size());
    for (const std::string& input : inputLines) {
        double x = 0;
        // A line that fails to parse never reaches ConvertReading, so it is not counted as
        // refused.
        if (!lab::TryStrToFloat(thermometry::ReadColumn(input, 0, mark.commaIsDecimal), mark.separator, x)) {
            run.lines.emplace_back(kPlaceholderLine);
            continue;
        }
        if (unit == ReadingUnit::Ohm) x /= 1000;
        try {
            // If ConvertReading raises, nothing has been appended yet, so the handler's
            // placeholder keeps one output line per input line.
            run.lines.push_back(ConvertReading(cal, index, x, mark.separator, run));
        } catch (const lab::PlatformError&) {
            run.lines.emplace_back(kPlaceholderLine);
        }
    }
    if (run.RefusedReadings > 0) run.messages.push_back(RefusedReadingsMessage(index, run.RefusedReadings));
    if (run.OutOfRangeSeen) run.messages.emplace_back(kOutOfRangeMessage);
    return run;
}

} // namespace ohmtherm
