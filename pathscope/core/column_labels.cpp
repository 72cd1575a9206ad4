/*
 * Maps a column number to its name and its unit through constant tables, one per contiguous range
 * of columns. A table is indexed by the distance from the first column of its range, so its
 * entries must stay in column order. The returned views refer to string literals and stay valid
 * for the whole run.
 */
#include "pathscope/core/column_labels.h"

#include "pathscope/core/track_table.h"

namespace pathscope {

// clang-format off
const std::array<std::string_view, 29> kQuantityLabels = {
    "x", "y", "m0", "vx", "vy",                                                    // columns 5-9
    "abs(v)", "uhel(v)", "ax", "ay", "abs(a)",                                     // 10-14
    "abs(a)@3D", "uhel(a)", "dst", "krivost", "NN / delka",                        // 15-19
    "NS / delka", "délka trajektorie", "chyba m0", "chyba vx", "chyba vy",         // 20-24
    "chyba abs(v)", "chyba uhel(v)", "chyba ax", "chyba ay", "chyba abs(a)",       // 25-29
    "chyba abs(a)@3D", "chyba uhel(a)", "chyba dst", "chyba krivosti"};           // 30-33
// clang-format on

std::string_view OutputColumnName(int column) {
    static constexpr std::string_view kPixelColumns[] = {"index", "trajectory", "frame", "x_px", "y_px"};
    static constexpr std::string_view kTailColumns[] = {"centre_x", "centre_y",    "straight_line",
                                                        "density",  "axis_repeat", "unused"};
    if (column >= 0 && column < col::FirstQuantity) return kPixelColumns[column];
    if (column <= col::LastQuantity)
        return kQuantityLabels[static_cast<std::size_t>(column - col::FirstQuantity)];
    // The tail starts right after the last quantity: column 34 gives 34 - 33 - 1 = 0, "centre_x",
    // and column 39 gives 5, "unused".
    if (column < kColumnCount) return kTailColumns[column - col::LastQuantity - 1];
    return {};
}

// The curvature column holds the squared distance from a point to its circle's centre, hence an
// area unit.
std::string_view ColumnUnit(int column) {
    // The units of columns 7-18; the deviations 22-33 share those of 7-18.
    static constexpr std::string_view kQuantityUnits[] = {
        "",     "µm/t",  "µm/t",  "µm/t", "°",  "nm/t²", // 7 m0, 8-10 velocities, 11 direction, 12 ax
        "nm/t²", "nm/t²", "nm/t²", "°",   "µm", "µm²"};  // 13-15, 16 direction, 17 dst, 18 curvature
    if (column == col::Frame) return "frames";
    if (column == col::XPixel || column == col::YPixel) return "px";
    if (column == col::X || column == col::Y || column == col::CentreX || column == col::CentreY) return "µm";
    if (column >= col::M0 && column <= col::Curvature) return kQuantityUnits[column - col::M0];
    if (column == col::Length) return "points";
    // A deviation has its quantity's unit: column 25 gives index 25 - 22 = 3, the entry of column
    // 10, "µm/t".
    if (column >= col::FirstError && column <= col::LastError)
        return kQuantityUnits[column - col::FirstError];
    // Reached by columns without a unit, such as 19 and 20, and by numbers outside the table.
    return {};
}

} // namespace pathscope
