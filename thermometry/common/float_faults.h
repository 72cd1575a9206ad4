#pragma once
// Floating-point faults as errors, not as infinities.
//
// The converters must never hand a user an infinity or a not-a-number as a temperature: a
// division by zero, an overflow or an invalid operation is an error of that reading. These
// helpers check each step explicitly and raise lab::PlatformError with the platform's own
// wording for the fault (the texts below). Underflow to zero or to a subnormal is no fault.

namespace thermometry {

inline constexpr const char* kZeroDivideText = "Floating point division by zero";
inline constexpr const char* kInvalidOpText = "Invalid floating point operation";
inline constexpr const char* kOverflowText = "Floating point overflow";

// `value` itself when finite; an infinity raises the overflow error, a not-a-number the
// invalid-operation error.
double CheckedResult(double value);

// numerator / denominator. A zero denominator raises the division-by-zero error, or the
// invalid-operation error when the numerator is zero or not a number (0/0); an infinite or
// not-a-number quotient raises as in CheckedResult.
double CheckedDivide(double numerator, double denominator);

// Natural logarithm. A negative or not-a-number argument raises the invalid-operation error,
// zero the division-by-zero error (the logarithm's pole).
double CheckedLog(double value);

} // namespace thermometry
