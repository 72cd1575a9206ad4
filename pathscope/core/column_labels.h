#pragma once
// Names of the columns: the 29 quantity labels (columns 5-33) as the quantity list shows them
// by default, and the column names of the batch program's output header.

#include <array>
#include <string_view>

namespace pathscope {

// Item k names column k + 5.
extern const std::array<std::string_view, 29> kQuantityLabels;
// All 40 columns, for the header line of written tables.
extern const std::array<std::string_view, 40> kOutputColumnNames;

} // namespace pathscope
