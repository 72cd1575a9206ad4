#pragma once
// The selected rows of the table in view, with a header file naming the selection:
// Tracks<n>[T][S].TXT and Tracks<n>[T][S]_HEAD.TXT (export_names.h), lines as export_lines.h
// writes them.

#include "pathscope/select/row_passes.h"

#include <optional>
#include <string>
#include <vector>

namespace pathscope {

// The texts of the controls that the header file quotes, as they stand in the controls.
struct SelectionHeaderTexts {
    std::string Source;        // the file last chosen in the open-file dialog, with its path
    std::string Scale;         // Edit1
    std::string FrameInterval; // Edit2
    // RadioGroup5's chosen item (smoothing method), none when no item is chosen; Edit23 (window
    // length) and Edit24 (passes). Written only when the smoothed table is in view.
    std::optional<std::string> SmoothingMethod;
    std::string SmoothingLength;
    std::string SmoothingPasses;
    std::string MinLength;          // Edit4
    std::string MaxMoment;          // Edit9
    std::string Quantity;           // RadioGroup2's chosen item
    std::string BinDirection;       // ComboBox1's chosen item, "<" or ">="
    std::string RangeQuantity;      // ComboBox3's chosen item, empty when none
    std::string RangeLow;           // Edit10
    std::string RangeMode;          // Button28's caption, "<=x<=" or "not(<=x<=)"
    std::string RangeHigh;          // Edit19
    std::string UpDown;             // ComboBox4's chosen item
    std::string UpDownFactor;       // Edit11
    std::string Mask;               // ComboBox5's chosen item
    std::string MaskSide;           // ComboBox8's chosen item, "IN" or "OUT"
    std::string StraightLineRadius; // Edit7
    std::string StraightLineMin;    // Edit8
    std::string DensitySquare;      // Edit20
    std::string DensityMin;         // Edit21
    std::string AxisRepeatMin;      // Edit22
};

struct SelectionExportInput {
    const TTabulka& viewTable;           // the table in view: its selected rows are written
    const TTabulka& trackTable;          // the selected trajectories are counted here
    std::size_t trajectoryTableRows = 0; // rows of the trajectory table (the largest number + 1)
    SelectionContext context;            // the selection in force
    int minLength = 0;                   // n: criterion 0's length while the rows are written
    bool trajectories = false;           // the trajectory table is in view (CheckBox1)
    bool smoothed = false;               // the smoothed table is in view (CheckBox7)
    SelectionHeaderTexts texts;
    char decimalSep = '.';
    // The count of selected trajectories when the caller has just made it (the window shows it
    // too); otherwise it is counted along the track table with the selection in force.
    std::optional<int> selectedTrajectories;
};

struct SelectionExportResult {
    std::string headerPath, dataPath;
    int selectedTrajectories = 0; // line 5 of the header, for the window's count label
};

// The header file's lines. Lines 1-5 always (source, scale, frame interval, all trajectories,
// selected trajectories counted with the selection in force); then "Smoothing" when the
// smoothed table is in view and one line per active criterion. Throws lab::PlatformError
// "List index out of bounds (-1)" when smoothing is in view but no method is chosen.
std::vector<std::string> SelectionHeaderLines(const SelectionExportInput& in, int selectedTrajectories);

// The data file's lines: the column header, then for every row of the table in view that passes
// the selection with criterion 0's length n: trajectory number, the point's index counted from
// the trajectory's first exported row, frame, x, y, vx, vy, abs(v), ax, ay, abs(a), abs(a)@3D,
// dst. The first row of a trajectory is where the trajectory number differs from that of the
// previous exported row; both start at row 1, so a trajectory containing row 1 counts from row 1
// even when row 1 is not exported.
std::vector<std::string> SelectionDataLines(const TTabulka& viewTable, const SelectionContext& context,
                                            int minLength, char decimalSep);

// Writes both files: each is written aside in full before either replaces its old file, so a
// failed write leaves neither changed; then the header file and the data file last replace
// theirs under a lock on the folder (lab::CommitTogether), so that exports into one folder at
// the same time never leave the header of one beside the data of another. Throws
// lab::PlatformError before anything is written when the header cannot be made (see
// SelectionHeaderLines).
SelectionExportResult ExportSelection(const SelectionExportInput& in, const std::string& folder);

} // namespace pathscope
