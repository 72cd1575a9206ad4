#pragma once
// Readings to temperatures: one reading, and a whole pasted column.
//
// The output has exactly one line per input line, in the same order, so that it can be pasted
// back beside the readings: "T<tab>dT" in the general number format, or the placeholder
// "--<tab>--" where a line gives no temperature. Outside the calibrated range (z < 0 or z > 1)
// the reading is still converted, with its error enlarged by ((z - 1) z + 1.2) > 1.2, and the
// run ends with one warning.

#include "thermometry/common/column_reader.h"
#include "thermometry/ohmtherm/calibration.h"

#include <string>
#include <vector>

namespace ohmtherm {

inline constexpr const char* kPlaceholderLine = "--\t--";
inline constexpr const char* kUncalibratedMessage = "Chyba, rezistor I.C je nekalibrovaný";
inline constexpr const char* kOutOfRangeMessage =
    "Jelikož je jedna nebo více hodnot mimo kalibrovaný rozsah, nemůže být zaručena správnost výočtu "
    "teploty. Děkuji za pochopení.";

// "chyba, i je <index> ve funkci TForm1.fX": no resistor is selected (index -1) or the typed
// name matches none.
std::string ResistorIndexMessage(int index);

// The one message of a run whose resistor converts nothing ("I.C", or none): the resistor's
// message and how many readings were refused, "... Počet nepřevedených hodnot: <count>".
std::string RefusedReadingsMessage(int index, int count);

enum class ReadingUnit { Ohm, KiloOhm };

// One press of the compute button: the output lines, the messages to show in order, whether
// a reading lay outside the calibrated range (its warning is the last message), and how many
// readings the resistor refused (one message for them all, however many were pasted).
struct TConversionRun {
    std::vector<std::string> lines;
    std::vector<std::string> messages;
    bool OutOfRangeSeen = false;
    int RefusedReadings = 0;
};

// The output line for one reading x in kilo-ohm with the resistor `index` (-1 for none).
// "I.C" or an index outside 0..11 gives the placeholder line and counts the reading in
// run.RefusedReadings; a reading outside the calibrated range sets run.OutOfRangeSeen. A floating-point fault
// (S = 0, an overflowing power, a temperature or error that is not a finite double) raises
// lab::PlatformError; OutOfRangeSeen may already be set by then.
std::string ConvertReading(const TCalibration& cal, int index, double xKiloOhm, char decimalSep,
                           TConversionRun& run);

// Converts every line (column 0, read with ReadColumn). A line that is no number, or whose
// conversion raises, gives the placeholder line without a message; the run always goes on. The
// refused readings' message, when there are any, comes first.
TConversionRun RunConversion(const TCalibration& cal, const std::vector<std::string>& inputLines,
                             ReadingUnit unit, int index, thermometry::DecimalMark mark);

} // namespace ohmtherm
