#pragma once
// Ticks of a figure's axis at "nice" values: a step of 1, 2 or 5 times a power of ten, and
// four to eight ticks along the axis.
//
// The axis spans the data range [low, high] when four to eight multiples of some such step lie
// within it; the coarsest such step is taken. Where no step fits the range alone (a span just
// under 2 x 10^k whose ends fall badly, e.g. 0.1 .. 19.9, holds three multiples of 5 but nine
// of 2), the axis is widened to the next multiple of the coarser step on the side that needs
// the smaller widening, so that the ticks still mark the ends of the drawn axis.
//
// A range that is not a range - an end that is NaN or infinite, zero width, low above high,
// or a width beyond the largest double - gives no ticks; the axis then spans [low, high] as
// given, and drawing it shows no tick marks.
//
// An axis of whole things (counts) takes no step below `smallestStep`: a range of fewer than
// four of them gets a tick at each (0 .. 1 counts: ticks 0 and 1).
//
// Tick values are i x m x 10^k with whole i and m, formed so that each is the double nearest
// its decimal value: labels print as "0.6", never "0.6000000000000001".

#include <string>
#include <vector>

namespace pathscope {

struct AxisTicks {
    double low = 0, high = 0; // the span the axis is drawn over: the data range or wider
    double step = 0;          // 0 when there are no ticks
    std::vector<double> values;
};

AxisTicks NiceTicks(double low, double high, double smallestStep = 0);

// The label of a tick in the general number format with the decimal separator in force;
// a value that is zero within a millionth of the step prints as "0".
std::string TickLabel(double value, double step, char decimalSep);

} // namespace pathscope
