#pragma once
// Names of the columns: the 29 quantity labels (columns 5-33) as the quantity list shows them
// by default, and the column names of the batch program's output header.

#include <array>
#include <string_view>

namespace pathscope {

// Item k names column k + 5.
extern const std::array<std::string_view, 29> kQuantityLabels;
// Name of column 0..39 in the header line of written tables: the quantity labels for columns
// 5-33, plain names for the others; empty beyond the last column.
std::string_view OutputColumnName(int column);

// The unit of column 0..39 as a figure's axis names it: micrometres ("µm"), micrometres per
// time unit ("µm/t", t the time between frames of Edit2 / --dt), nanometres per time unit
// squared ("nm/t²"), degrees, micrometres squared, points, frames, pixels; empty for the
// columns without one (m0, the shares, the shape measures).
std::string_view ColumnUnit(int column);

} // namespace pathscope
