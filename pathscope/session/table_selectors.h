#pragma once
// Which table each view reads: the table selectors, as one plain value.
//
// ViewTable feeds the histogram, the summary, the exports and the horizontal quantity of the
// correlation plot; CorrYTable the vertical quantity of the correlation plot; View3DTable the
// 3D view. Each check box that repoints them has one transition below, taking the ticks it
// looks at and nothing else: whichever box was clicked last decides. The radial boxes never
// choose a trajectory table, whatever CheckBox1 shows (the window warns about that).

#include <cstdint>

namespace pathscope {

enum class TableId : std::uint8_t {
    Track,
    Trajectory,
    Smoothed,
    SmoothedTrajectory,
    Radial,
    RadialSmoothed,
};
inline constexpr int kTableCount = 6;

struct TableSelectors {
    TableId View = TableId::Track;
    TableId CorrY = TableId::Track;
    TableId View3D = TableId::Track;

    bool operator==(const TableSelectors&) const = default;
};

namespace selectors {

// CheckBox1, views over trajectories: ViewTable and CorrYTable (smoothed when CheckBox7 /
// CheckBox8 is ticked); the 3D view keeps its table.
TableSelectors AfterCheckBox1(TableSelectors s, bool checkBox1, bool checkBox7, bool checkBox8) noexcept;
// CheckBox7 "Smoothed": ViewTable (trajectory table with CheckBox1) and View3DTable.
TableSelectors AfterCheckBox7(TableSelectors s, bool checkBox7, bool checkBox1) noexcept;
// CheckBox8 "Smoothed (Y)": CorrYTable (trajectory table with CheckBox1).
TableSelectors AfterCheckBox8(TableSelectors s, bool checkBox8, bool checkBox1) noexcept;
// CheckBox9 "Radial coord.": ViewTable and View3DTable, radial or back to a point table.
TableSelectors AfterCheckBox9(TableSelectors s, bool checkBox9, bool checkBox7) noexcept;
// CheckBox10 "Radial coord." on the correlation panel: CorrYTable.
TableSelectors AfterCheckBox10(TableSelectors s, bool checkBox10, bool checkBox8) noexcept;

// The selectors once the smoothed and radial tables are gone (a new file was loaded): each
// smoothed or radial choice falls back to the track table, a smoothed trajectory table to the
// trajectory table.
TableSelectors WithoutDerivedTables(TableSelectors s) noexcept;

} // namespace selectors
} // namespace pathscope
