/*
 * Tests operands first where a fault needs its own text, then sends the computed value through
 * CheckedResult() for what remains.
 */
#include "thermometry/common/float_faults.h"

#include "numbers/platform_error.h"

#include <cmath>

namespace thermometry {

double CheckedResult(double value) {
    if (std::isnan(value)) throw lab::PlatformError(kInvalidOpText);
    if (std::isinf(value)) throw lab::PlatformError(kOverflowText);
    return value;
}

double CheckedDivide(double numerator, double denominator) {
    // Also true for -0.0. Without this test, 1 / 0 would become an infinity and be reported as an
    // overflow.
    if (denominator == 0) {
        if (numerator == 0 || std::isnan(numerator)) throw lab::PlatformError(kInvalidOpText);
        throw lab::PlatformError(kZeroDivideText);
    }
    return CheckedResult(numerator / denominator);
}

double CheckedLog(double value) {
    if (std::isnan(value) || value < 0) throw lab::PlatformError(kInvalidOpText);
    if (value == 0) throw lab::PlatformError(kZeroDivideText);
    return CheckedResult(std::log(value));
}

} // namespace thermometry
