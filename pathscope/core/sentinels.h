#pragma once
// The round numbers that stand for "no value yet" and "no bound".
//
// The smallest value over a selection starts at one billion and the largest at minus one
// billion, so a selection without rows shows these start values (and a column whose every
// value exceeds a billion shows a billion as its minimum, as it always has). The bin-range
// criterion uses the same numbers as its open bounds.

namespace pathscope {

inline constexpr double kNoValueMagnitude = 1000000000.0;
// Start of a running minimum (ColumnMin, the histogram's range) and of a running maximum.
inline constexpr double kMinimumStart = kNoValueMagnitude;
inline constexpr double kMaximumStart = -kNoValueMagnitude;

} // namespace pathscope
