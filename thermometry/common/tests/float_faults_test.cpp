/*
 * Runs the checked operations on ordinary, extreme and invalid operands and compares the error
 * text of each fault. A table pairs a deferred call with its expected text, and one loop handles
 * both outcomes: a finite result or a thrown error. A second test compares good results with the
 * plain arithmetic.
 */
#include "thermometry/common/float_faults.h"

#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace thermometry;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Dividing this by 0.5 would double the largest finite double, so the quotient overflows although
// both operands are finite.
constexpr double kMax = std::numeric_limits<double>::max();

struct FaultCase {
    const char* name;
    // Kept as a function so that the throw happens inside the loop's checks and not while the
    // table is being built.
    std::function<double()> step;
    const char* error; // nullptr: no fault
};

// Each fault as the platform names it; underflow and finite results pass.
const FaultCase kFaultCases[] = {
    {"finite", [] { return CheckedResult(1.5); }, nullptr},
    {"infinity", [] { return CheckedResult(kInf); }, kOverflowText},
    {"minus_infinity", [] { return CheckedResult(-kInf); }, kOverflowText},
    {"nan", [] { return CheckedResult(kNaN); }, kInvalidOpText},
    {"divide", [] { return CheckedDivide(1, 4); }, nullptr},
    {"divide_by_zero", [] { return CheckedDivide(1, 0); }, kZeroDivideText},
    {"divide_by_minus_zero", [] { return CheckedDivide(-1, -0.0); }, kZeroDivideText},
    {"zero_by_zero", [] { return CheckedDivide(0, 0); }, kInvalidOpText},
    {"quotient_overflows", [] { return CheckedDivide(kMax, 0.5); }, kOverflowText},
    {"quotient_underflows", [] { return CheckedDivide(1e-300, 1e300); }, nullptr},
    {"log", [] { return CheckedLog(1); }, nullptr},
    {"log_subnormal", [] { return CheckedLog(5e-324); }, nullptr},
    {"log_zero", [] { return CheckedLog(0); }, kZeroDivideText},
    {"log_negative", [] { return CheckedLog(-5); }, kInvalidOpText},
    {"log_nan", [] { return CheckedLog(kNaN); }, kInvalidOpText},
    {"log_infinity", [] { return CheckedLog(kInf); }, kOverflowText},
};

TEST(FloatFaultsTest, RaisesThePlatformErrorForEachFault) {
    for (const FaultCase& c : kFaultCases) {
        // All rows share one test, so the trace is what names the row in a failure message.
        SCOPED_TRACE(c.name);
        if (!c.error) {
            double v = 0;
            EXPECT_NO_THROW(v = c.step());
            // Finite is enough here: 1e-300 / 1e300 underflows to 0 and passes.
            EXPECT_TRUE(std::isfinite(v));
            continue;
        }
        try {
            c.step();
            // Reached only if the step returned normally; it records the failure and the loop goes
            // on to the next row.
            ADD_FAILURE() << "no error raised";
        } catch (const lab::PlatformError& e) {
            EXPECT_EQ(e.text(), c.error);
        }
    }
}

TEST(FloatFaultsTest, ValuesPassUnchanged) {
    // EXPECT_DOUBLE_EQ allows a difference of 4 units in the last place, so the match need not be
    // bit for bit.
    EXPECT_DOUBLE_EQ(CheckedDivide(11604.499870352049, 5586.503035), 11604.499870352049 / 5586.503035);
    EXPECT_DOUBLE_EQ(CheckedLog(101325), std::log(101325.0));
}

} // namespace
