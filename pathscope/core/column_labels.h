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

} // namespace pathscope
