/*
 * Holds the calibration as text, parses it into coefficient arrays and evaluates the two series on
 * them. ReadCalibration takes lines in the layout CalibrationLines returns and fills a
 * TCalibration. NormalisedResistance turns a reading into z, which ChebyshevSum and
 * ChebyshevErrorSum then take with the same index. These three answer an unknown index with NaN
 * instead of raising.
 */
#include "thermometry/ohmtherm/calibration.h"

#include "numbers/number_text.h"

#include <cmath>
#include <limits>

namespace ohmtherm {

// The order is tied to CalibrationLines by position alone: the names there are written without the
// dot and ReadCalibration skips their column, so reordering one list without the other would pair
// a name with another resistor's coefficients.
const std::array<const char*, kResistorCount> kResistorNames = {
    "I.A", "I.B", "I.C", "I.D", "II.A", "II.B", "II.C", "II.D", "III.A", "III.B", "III.C", "III.D"};

const std::vector<std::string>& CalibrationLines() {
    static const std::vector<std::string> lines = {
        "IA\t4801,04562\t475,08523\t2751,19849\t813,96892\t2850,85997\t518,79229\t-957,82937\t219,62283\t"
        "245,08243\t56,41918",
        "IB\t2957,61733\t867,16940\t6186,20151\t1485,52673\t660,67795\t953,95300\t20,003310\t406,05244\t"
        "-44,59808\t106,29357",
        "IC\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
        "ID\t13306,16141\t879,57883\t-11975,99524\t1507,21537\t12415,67296\t956,10775\t-5153,72331\t"
        "403,77471\t1395,08326\t103,27589",
        "IIA\t1045,30844\t73,024460\t9473,99478\t125,08879\t-1281,38796\t80,327090\t768,27051\t34,293240\t"
        "-173,53047\t9,0435",
        "IIB\t604,27450\t65,086620\t9800,27894\t111,66215\t-1706,37608\t70,783500\t900,08124\t29,985120\t"
        "-196,05675\t7,49879",
        "IIC\t1761,96626\t45,214660\t7838,20909\t77,559170\t-465,94993\t48,810070\t416,99951\t20,547520\t"
        "-102,36026\t4,98279",
        "IID\t1320,76969\t51,647560\t8834,69555\t88,579720\t-973,56489\t56,151370\t644,43649\t23,786450\t"
        "-154,74211\t5,9484",
        "IIIA\t2278,99396\t23,652250\t6264,88988\t40,715280\t-145,6297\t25,550230\t208,19985\t10,808520\t"
        "-17,67637\t2,53575",
        "IIIB\t2307,23646\t21,536330\t6140,94991\t37,058340\t-102,12208\t23,190860\t192,76860\t9,7737900\t"
        "-18,83326\t2,2646",
        "IIIC\t2924,37158\t25,246080\t5185,50151\t43,521340\t523,88955\t27,400940\t-76,70927\t11,675570\t"
        "42,983290\t2,75529",
        "IIID\t2840,32929\t21,329470\t5232,12482\t36,747300\t449,13726\t23,047830\t-36,89849\t9,7684400\t"
        "25,231260\t2,26603",
    };
    return lines;
}

TCalibration ReadCalibration(const std::vector<std::string>& lines, thermometry::DecimalMark mark) {
    TCalibration cal;
    for (int i = 0; i < kResistorCount; ++i) {
        const std::string line = i < static_cast<int>(lines.size()) ? lines[i] : std::string();
        for (int j = 0; j < kChebyshevTerms; ++j) {
            // Column 0 is the name, so the pairs start at 1: for i = 0 and j = 2, column 5 gives
            // the value 2850,85997 and column 6 its error 518,79229.
            cal.CalValue[i][j] = lab::StrToFloat(
                thermometry::ReadColumn(line, 2 * j + 1, mark.commaIsDecimal), mark.separator);
            cal.CalError[i][j] = lab::StrToFloat(
                thermometry::ReadColumn(line, 2 * j + 2, mark.commaIsDecimal), mark.separator);
        }
    }
    return cal;
}

namespace {

bool IsResistor(int index) {
    return index >= 0 && index < kResistorCount;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

double NormalisedResistance(int index, double xKiloOhm) {
    // The result is not clamped, so 1.45 gives 0.5 while 1.1 gives -0.2, and the caller can tell
    // from z that a reading lies outside the range.
    if (index >= 0 && index <= 7) return (xKiloOhm - 1.2) / 0.5;
    if (index >= 8 && index <= 11) return (xKiloOhm - 1.9) / 0.6;
    return kNaN;
}

double ChebyshevSum(const TCalibration& cal, int index, double z) {
    // Without this check an index such as -1 would read outside the array.
    if (!IsResistor(index)) return kNaN;
    const double* c = cal.CalValue[index];
    // The brackets are the Chebyshev polynomials T2, T3 and T4 written out. At z = 0 they are -1,
    // 0 and 1, so "I.A" gives 4801.04562 - 2850.85997 + 245.08243 = 2195.26808.
    return c[0] + c[1] * z + c[2] * (2 * z * z - 1) + c[3] * (4 * z * z * z - 3 * z) +
           c[4] * (8 * z * z * z * z - 8 * z * z + 1);
}

double ChebyshevErrorSum(const TCalibration& cal, int index, double z) {
    if (!IsResistor(index)) return kNaN;
    const double* e = cal.CalError[index];
    // Absolute values are taken term by term so that errors add up and never cancel: at z = 0
    // "I.A" gives 475.08523 + 518.79229 + 56.41918 = 1050.2967.
    return e[0] + e[1] * std::fabs(z) + e[2] * std::fabs(2 * z * z - 1) +
           e[3] * std::fabs(4 * z * z * z - 3 * z) + e[4] * std::fabs(8 * z * z * z * z - 8 * z * z + 1);
}

} // namespace ohmtherm
