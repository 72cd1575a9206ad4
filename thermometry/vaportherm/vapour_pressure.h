#pragma once
// Saturated vapour pressure of helium-4 to temperature (ITS-90).
//
// The scale gives T as a polynomial in x = (ln(p / Pa) - B) / C,
//     T / K = A0 + A1 x + A2 x^2 + ... + A9 x^9,
// with one coefficient set from 1.25 K up to the lambda point, 2.1768 K (set 0), and another
// from the lambda point up to 5.0 K (set 1). The converter evaluates set 0 first and takes set 1
// when that result lies above the lambda point. Pressures outside the scale's range, 114.7 Pa
// to 196.0 kPa, are converted with the same formulas, and the run ends with one warning; far
// outside, the polynomials fall below absolute zero (1e6 Torr gives -163 K), and such a line
// shows no temperature.

#include "thermometry/common/column_reader.h"

#include <string>
#include <vector>

namespace vaportherm {

inline constexpr int kCoefficientSets = 2;
inline constexpr int kPowers = 10;

// Temperature of the lambda transition, kelvin: where the two coefficient sets meet.
inline constexpr double LambdaSwitch = 2.1768;

// The scale's range, 1.25 K to 5.0 K, as the pressures at which the equations give its ends
// (solved for them from the coefficients below; the scale's tables give 114.7 Pa and 196.0 kPa).
inline constexpr double kScaleLowestPa = 114.734339634282;
inline constexpr double kScaleHighestPa = 196016.532874851;

// The output line of a pressure that gives no temperature: zero, or so far above the scale
// that the equations give none above absolute zero.
inline constexpr const char* kNoTemperatureLine = "--";
inline constexpr const char* kOutOfRangeMessage =
    "Jelikož je jedna nebo více hodnot tlaku mimo rozsah stupnice ITS-90 (1,25 K až 5,0 K), nemůže být "
    "zaručena správnost výpočtu teploty. Děkuji za pochopení.";

// The coefficients as the window shows them: twelve lines of name, set 0 and set 1,
// tab-separated, decimal comma; lines 0..9 are A0..A9, line 10 is B, line 11 is C.
const std::vector<std::string>& CoefficientLines();

struct TVapourCoefficients {
    double VapourCoeff[kCoefficientSets][kPowers] = {};
    double VapourB[kCoefficientSets] = {};
    double VapourC[kCoefficientSets] = {};
};

// Column 1 of each line is set 0, column 2 set 1. Raises lab::PlatformError when a cell is no
// number in `mark`'s notation (missing lines read as empty cells).
TVapourCoefficients ReadCoefficients(const std::vector<std::string>& lines, thermometry::DecimalMark mark);

// T in kelvin for a vapour pressure p in pascal. A negative pressure (no logarithm) raises the
// invalid-operation error, zero the division-by-zero error, as lab::PlatformError.
double VapourTemperature(const TVapourCoefficients& coeff, double pPa);

enum class PressureUnit { Torr, Pa };

// Pascal from the given unit: p * 101325 / 760 for Torr (multiplied first). Raises the overflow
// error when the product is no finite double.
double PressureInPa(double p, PressureUnit unit);

// Label2's text: the switch temperature in the general number format and " K".
std::string LambdaText(char decimalSep);

// Whether the pressure lies within the scale's range (both ends included).
bool InScaleRange(double pPa);

// One press of the compute button. `error` is empty when every line was converted; otherwise it
// is the message that ended the run at the first line that is no number (the conversion error,
// which quotes the text) or whose temperature cannot be computed (the floating-point error,
// followed by the pressure's text in brackets), and `lines` holds the output of the lines before.
// OutOfRangeSeen tells that a converted pressure lay outside the scale's range: the window then
// shows kOutOfRangeMessage once, after the run.
struct TVapourRun {
    std::vector<std::string> lines;
    std::string error;
    bool OutOfRangeSeen = false;
};

// Column 0 of each line; a pressure of exactly 0, or one whose temperature is not above
// absolute zero, gives "--".
TVapourRun RunConversion(const TVapourCoefficients& coeff, const std::vector<std::string>& inputLines,
                         PressureUnit unit, thermometry::DecimalMark mark);

} // namespace vaportherm
