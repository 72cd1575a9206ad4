#pragma once
// The twelve calibrated resistance thermometers and their Chebyshev calibration.
//
// A resistor's reading x (kilo-ohm) is first mapped onto z, which runs from 0 to 1 over the
// calibrated range: 1.2 to 1.7 kilo-ohm for the resistors of sets I and II, 1.9 to 2.5 kilo-ohm
// for set III. The calibration gives the reciprocal temperature as a five-term Chebyshev series
// in z, T = K / S(z), and an error series E(z) that adds every coefficient's error with the
// absolute value of its polynomial. Resistor "I.C" (index 2) was never calibrated: its line is
// all zeros and the converter refuses it.

#include "thermometry/common/column_reader.h"

#include <array>
#include <string>
#include <vector>

namespace ohmtherm {

inline constexpr int kResistorCount = 12;
inline constexpr int kChebyshevTerms = 5;
inline constexpr int kUncalibratedResistor = 2; // "I.C"

// K: the temperature of a reading is K divided by its Chebyshev sum.
inline constexpr double CalibrationScale = 11604.499870352049;

// The selector's items, index 0..11: "I.A" ... "III.D".
extern const std::array<const char*, kResistorCount> kResistorNames;

// The calibration as the window shows it: twelve lines, line i for resistor index i, with
// eleven tab-separated columns (name, then value and error of each coefficient in turn),
// numbers written with a decimal comma.
const std::vector<std::string>& CalibrationLines();

struct TCalibration {
    double CalValue[kResistorCount][kChebyshevTerms] = {};
    double CalError[kResistorCount][kChebyshevTerms] = {};
};

// Column 2j+1 of line i is CalValue[i][j], column 2j+2 is CalError[i][j]. Raises
// lab::PlatformError when a cell is no number in `mark`'s notation (missing lines read as
// empty cells).
TCalibration ReadCalibration(const std::vector<std::string>& lines, thermometry::DecimalMark mark);

// z for a reading x in kilo-ohm: (x - 1.2) / 0.5 for indices 0..7, (x - 1.9) / 0.6 for 8..11.
// Not a number for any other index (no resistor: the calibration defines no value).
double NormalisedResistance(int index, double xKiloOhm);

// S = c0 + c1 z + c2 (2z^2 - 1) + c3 (4z^3 - 3z) + c4 (8z^4 - 8z^2 + 1) with c = CalValue[index],
// evaluated in this form, orders added upwards. Not a number for an index outside 0..11.
double ChebyshevSum(const TCalibration& cal, int index, double z);

// E = e0 + e1 |z| + e2 |2z^2 - 1| + e3 |4z^3 - 3z| + e4 |8z^4 - 8z^2 + 1| with e = CalError[index].
double ChebyshevErrorSum(const TCalibration& cal, int index, double z);

} // namespace ohmtherm
