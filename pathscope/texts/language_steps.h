#pragma once
// Which row of the language table ("Jazyk.xls") goes where on the window.
//
// The table has one row per text and one column per language (0 Czech, 1 Italian, 2 English).
// ApplyLanguage walks kLanguageSteps in order; the other rows are read where their texts are
// shown (Label21, Label22, the histogram read-out, the statistics summary, the missing-row
// message).

#include <string>
#include <string_view>
#include <vector>

namespace pathscope::texts {

// Rows read outside ApplyLanguage.
namespace lang_row {
inline constexpr int WindowCaption = 0;
inline constexpr int MissingRow = 5;      // message for a row beyond the end of a text table
inline constexpr int MinLength = 10;      // FCB0; also line 3 of the statistics summary
inline constexpr int BinCountPrefix = 25; // Label11
inline constexpr int BinSharePrefix = 26; // Label12
inline constexpr int SummarySplit = 31;   // statistics summary: the split value
inline constexpr int SummaryMean = 32;    // its column headings
inline constexpr int SummaryDeviation = 33;
inline constexpr int SummaryAll = 34; // its lines for all, lower and upper values
inline constexpr int SummaryBelow = 35;
inline constexpr int SummaryAbove = 36;
inline constexpr int ErrorPrefix = 47;     // "chyba " before the error quantities
inline constexpr int TrajectoryCount = 52; // Label21
inline constexpr int SelectedCount = 53;   // Label22
inline constexpr int Dst = 58;             // RadioGroup2 item 12 and, after the prefix, item 27
// The program's own messages (own_messages.h).
inline constexpr int BinCount = 59;
inline constexpr int SquareSide = 60;
inline constexpr int TooManySquares = 61;
inline constexpr int NoDataLine = 62;
inline constexpr int TrajectoryNumber = 63;
inline constexpr int AppendOverflow = 64;
inline constexpr int AtFileLine = 65; // " (file "%1", line %2)" after a message
inline constexpr int AtFile = 66;     // " (file "%1")"
inline constexpr int OutOfMemory = 67;
inline constexpr int FullMask = 68;       // "New" in the mask editor on a mask of 256 shapes
inline constexpr int WindowLength = 69;   // the smoothing's window length refused
inline constexpr int Passes = 70;         // the smoothing's number of passes refused
inline constexpr int EqualDensities = 71; // no radius: the densities are equal
inline constexpr int NoRadiusConstant = 72;
// Figures of the pictures: the context menu's item and the Save figure dialog.
inline constexpr int SaveFigure = 73; // "Save figure…" on Image1's context menu
inline constexpr int FigureDialogTitle = 74;
inline constexpr int FigureFileType = 75;
inline constexpr int FigureWidth = 76;
inline constexpr int FigureHeight = 77;
inline constexpr int FigurePixels = 78; // the unit of a PNG's size
inline constexpr int FigureMillimetres = 79;
inline constexpr int FigureSave = 80; // goes on to the choice of the file
inline constexpr int FigureCancel = 81;
inline constexpr int NotATextTable = 82;
inline constexpr int ChangedWhileRead = 83;
// The files start-up could not read: one of the program's own renamed beside itself, the
// language table completed from the one built into the program.
inline constexpr int KeptAside = 84;
inline constexpr int BuiltInTexts = 85;
inline constexpr int LanguageTableShort = 86;
inline constexpr int LanguageTableEmpty = 87;
// An export or figure refused: its file is a track file whose data is on screen.
inline constexpr int WouldReplaceTrackFile = 88;
inline constexpr int PassesBound = 89;            // the smoothing's number of passes above its bound
inline constexpr int RadialOverTrajectories = 90; // CheckBox9 or CheckBox10 ticked over trajectories
// The status bar after a file was written: the folder and the files, each replaced one marked.
inline constexpr int WrittenTo = 91;
inline constexpr int Replaced = 92;
// Tooltips of the buttons that write files: what each writes, and where.
inline constexpr int Button4Tip = 93;
inline constexpr int Button8Tip = 94;
inline constexpr int MaskUndo = 95;               // ButtonUndo of the mask editor
// A long computation running off the window's thread.
inline constexpr int StopWorkToClose = 96; // the question of a close while one runs
// The status bar's count of the points the selection keeps.
inline constexpr int SelectedPoints = 198;
// The Lagrangian statistics panel: rows LagrangianFirst onwards, in the order of
// kLagrangianTexts. Rows added to the table before them move them all by changing this one.
inline constexpr int LagrangianFirst = 97;
inline constexpr int LagrangianTitle = LagrangianFirst; // Button31 and the panel's title
inline constexpr int LagTimeAxis = LagrangianFirst + 8; // the plots' horizontal axis: tau
inline constexpr int MsdAxis = LagrangianFirst + 9;     // their vertical axes
inline constexpr int VacfAxis = LagrangianFirst + 10;
inline constexpr int FlatnessAxis = LagrangianFirst + 11;
inline constexpr int StandardisedAxis = LagrangianFirst + 12; // the velocity PDFs' horizontal axis: z
inline constexpr int PdfAxis = LagrangianFirst + 13;
// The panels' captions and the quantity names the table gives in every language: rows
// LanguageFitFirst onwards, in the order of kPanelTexts. Rows added to the table before them move
// them all by changing this one.
inline constexpr int LanguageFitFirst = 157;
inline constexpr int CovariancePrefix = LanguageFitFirst + 2; // Label19: before the covariance
inline constexpr int CurvatureItem = LanguageFitFirst + 14;   // RadioGroup2 item 13 (column 18)
inline constexpr int NnShareItem = LanguageFitFirst + 15;     // item 14, ComboBox4 item 0
inline constexpr int NsShareItem = LanguageFitFirst + 16;     // item 15, ComboBox4 item 1
inline constexpr int CurvatureErrorItem = LanguageFitFirst + 17; // item 28 (column 33)
inline constexpr int ShapePrefix = LanguageFitFirst + 27;    // GroupBox2: before the shape's number
inline constexpr int SelectedPrefix = LanguageFitFirst + 33; // GroupBox3: before the count
inline constexpr int SmoothedBox = LanguageFitFirst + 36;    // CheckBox7
inline constexpr int RadialBox = LanguageFitFirst + 37;      // CheckBox9 and CheckBox10
inline constexpr int EarlierScale = LanguageFitFirst + 39;   // after CheckBox7 and CheckBox9
inline constexpr int EarlierScaleStatus = LanguageFitFirst + 40; // the status line of those tables
} // namespace lang_row

enum class LanguageAction {
    WindowCaption,     // the row, a space and the name of the file last chosen to open
    Text,              // the control's caption
    Item,              // one item of a radio group
    ErrorItems,        // RadioGroup2 items 17-26 := prefix row + the current items 2-11
    DstItems,          // RadioGroup2 item 12 := row; item 27 := prefix row + row
    CopyQuantityLists, // RadioGroup3 and ComboBox3 get copies of RadioGroup2's items
    ToolTip,           // the control's tooltip, read as written (its full stops stay)
};

struct LanguageStep {
    LanguageAction action;
    int row;                  // -1 where the step reads no row of its own
    std::string_view control; // object name of the control
    int item = -1;            // item index for LanguageAction::Item
};

// The steps of ApplyLanguage in their order.
inline constexpr LanguageStep kLanguageSteps[] = {
    {LanguageAction::WindowCaption, lang_row::WindowCaption, "TForm1"},
    {LanguageAction::Text, 1, "RadioGroup1"},
    {LanguageAction::Item, 2, "RadioGroup1", 0},
    {LanguageAction::Item, 3, "RadioGroup1", 1},
    {LanguageAction::Item, 4, "RadioGroup1", 2},
    {LanguageAction::Text, 6, "Button1"},
    {LanguageAction::Text, 7, "Label1"},
    {LanguageAction::Text, 8, "Label2"},
    {LanguageAction::Text, 9, "Label3"},
    {LanguageAction::Text, lang_row::MinLength, "FCB0"},
    {LanguageAction::Text, 11, "RadioGroup2"},
    {LanguageAction::Item, 12, "RadioGroup2", 2},
    {LanguageAction::Item, 13, "RadioGroup2", 3},
    {LanguageAction::Item, 14, "RadioGroup2", 4},
    {LanguageAction::Item, 15, "RadioGroup2", 5},
    {LanguageAction::Item, 16, "RadioGroup2", 7},
    {LanguageAction::Item, 17, "RadioGroup2", 8},
    {LanguageAction::Item, 18, "RadioGroup2", 16},
    {LanguageAction::Text, 19, "CheckBox1"},
    {LanguageAction::Text, 20, "Button2"},
    {LanguageAction::Text, 21, "Button3"},
    {LanguageAction::Text, 22, "Label5"},
    {LanguageAction::Text, 23, "Label6"},
    {LanguageAction::Text, 24, "Button4"},
    {LanguageAction::Text, 24, "Button8"},
    {LanguageAction::Text, 27, "Button5"},
    {LanguageAction::Item, 37, "RadioGroup2", 6},
    {LanguageAction::Item, 38, "RadioGroup2", 9},
    {LanguageAction::Item, 39, "RadioGroup2", 11},
    {LanguageAction::Text, 41, "Label14"},
    {LanguageAction::Text, 42, "Label15"},
    {LanguageAction::Text, 43, "FCB1"},
    {LanguageAction::Text, 44, "CheckBox3"},
    {LanguageAction::Text, 45, "Button10"},
    {LanguageAction::Text, 46, "Button11"},
    {LanguageAction::ErrorItems, lang_row::ErrorPrefix, "RadioGroup2"},
    {LanguageAction::Text, 54, "Button13"},
    {LanguageAction::Text, 55, "FCB2"},
    {LanguageAction::Text, 56, "FCB3"},
    {LanguageAction::Text, 57, "FCB4"},
    {LanguageAction::DstItems, lang_row::Dst, "RadioGroup2"},
    {LanguageAction::CopyQuantityLists, -1, "RadioGroup2"},
    {LanguageAction::ToolTip, lang_row::Button4Tip, "Button4"},
    {LanguageAction::ToolTip, lang_row::Button8Tip, "Button8"},
    {LanguageAction::Text, lang_row::MaskUndo, "ButtonUndo"},
};

// The rows of the figures' texts, with the English text shown where the language table has none.
struct FigureText {
    int row;
    std::string_view english;
};
inline constexpr FigureText kFigureTexts[] = {
    {lang_row::SaveFigure, "Save figure…"},  {lang_row::FigureDialogTitle, "Save figure"},
    {lang_row::FigureFileType, "File type"}, {lang_row::FigureWidth, "Width"},
    {lang_row::FigureHeight, "Height"},      {lang_row::FigurePixels, "pixels"},
    {lang_row::FigureMillimetres, "mm"},     {lang_row::FigureSave, "Save…"},
    {lang_row::FigureCancel, "Cancel"},
};

// The rows of the texts of a long computation, with the English text shown where the language
// table has none (ButtonCancel reads lang_row::FigureCancel).
inline constexpr FigureText kWorkTexts[] = {
    {lang_row::StopWorkToClose, "A computation is still running: stop it and close the window?"},
};

// The texts of the Lagrangian statistics panel, one row each from lang_row::LagrangianFirst on:
// the captions of the controls named (a control of no name: the text is read where it is
// shown), with the English text shown where the language table has none (a table of an
// earlier version).
struct ControlText {
    int row;
    std::string_view control;
    std::string_view english;
};
inline constexpr ControlText kLagrangianTexts[] = {
    {lang_row::LagrangianTitle, "Button31", "Lagrangian statistics"},
    {lang_row::LagrangianFirst + 1, "LagrangianKLabel", "Largest lag K"},
    {lang_row::LagrangianFirst + 2, "LagrangianK1Label", "Fit from lag K1"},
    {lang_row::LagrangianFirst + 3, "LagrangianK2Label", "to lag K2"},
    {lang_row::LagrangianFirst + 4, "LagrangianBLabel", "PDF bins B"},
    {lang_row::LagrangianFirst + 5, "LagrangianWLabel", "Half-width W (SD)"},
    {lang_row::LagrangianFirst + 6, "LagTableCopy", "Lags to clipboard"},
    {lang_row::LagrangianFirst + 7, "PdfTableCopy", "PDFs to clipboard"},
    {lang_row::LagTimeAxis, "", "lag time τ"},
    {lang_row::MsdAxis, "", "mean <Δr²> (µm²)"},
    {lang_row::VacfAxis, "", "velocity autocorrelation"},
    {lang_row::FlatnessAxis, "", "flatness"},
    {lang_row::StandardisedAxis, "", "(v − mean) / SD"},
    {lang_row::PdfAxis, "", "probability density"},
};

// The captions of the panels, read as written (their full stops and commas stay), with the
// English text shown where the language table has none (a table of an earlier version): on the
// control named (its caption, its dock's title, an item of its list or radio group, or with
// kPlaceholder the text of a list with no choice), or read where shown (no control). Without a
// language table the form's own texts stay.
inline constexpr int kPlaceholder = -2;
struct PanelText {
    int row;
    std::string_view control;
    std::string_view english;
    int item = -1;
};
inline constexpr PanelText kPanelTexts[] = {
    {lang_row::LanguageFitFirst, "RadioGroup3", "Quantity Y"},
    {lang_row::LanguageFitFirst + 1, "Button12", "3D view"},
    {lang_row::LanguageFitFirst + 1, "Panel3", "3D view"},
    {lang_row::CovariancePrefix, "", "cov = "},
    {lang_row::LanguageFitFirst + 3, "Button7", "Smoothing"},
    {lang_row::LanguageFitFirst + 3, "Panel7", "Smoothing"},
    {lang_row::LanguageFitFirst + 3, "RadioGroup5", "Smoothing"},
    {lang_row::LanguageFitFirst + 4, "RadioGroup5_item0", "Nothing"},
    {lang_row::LanguageFitFirst + 5, "Label28", "Length(form 2n+1)"},
    {lang_row::LanguageFitFirst + 6, "Label29", "number of iterations"},
    {lang_row::LanguageFitFirst + 7, "Label36", "centre"},
    {lang_row::LanguageFitFirst + 8, "Button30", "Radial coord.: (x,y) - >(r,fi)"},
    {lang_row::LanguageFitFirst + 9, "GroupBox1", "Radii of sedimented p."},
    {lang_row::LanguageFitFirst + 10, "Label30", "mi"},
    {lang_row::LanguageFitFirst + 11, "Label31", "ro of helium"},
    {lang_row::LanguageFitFirst + 12, "Label32", "ro of particles"},
    {lang_row::LanguageFitFirst + 13, "Button9", "Replace a3D by R"},
    {lang_row::CurvatureItem, "RadioGroup2", "curvature", 13},
    {lang_row::NnShareItem, "RadioGroup2", "NN / length", 14},
    {lang_row::NsShareItem, "RadioGroup2", "NS / length", 15},
    {lang_row::NnShareItem, "ComboBox4", "NN / length", 0},
    {lang_row::NsShareItem, "ComboBox4", "NS / length", 1},
    {lang_row::CurvatureErrorItem, "RadioGroup2", "error curvature", 28},
    {lang_row::LanguageFitFirst + 18, "FCB6", "Mask"},
    {lang_row::LanguageFitFirst + 19, "FCB7", "Straight line"},
    {lang_row::LanguageFitFirst + 20, "CheckBox4", "see"},
    {lang_row::LanguageFitFirst + 20, "CheckBox5", "see"},
    {lang_row::LanguageFitFirst + 20, "CheckBox6", "see"},
    {lang_row::LanguageFitFirst + 21, "FCB8", "Density of pixels"},
    {lang_row::LanguageFitFirst + 22, "Label25", "Size of testsquare"},
    {lang_row::LanguageFitFirst + 23, "Label26", "Points per square"},
    {lang_row::LanguageFitFirst + 24, "FCB9", "x=x or y=y"},
    {lang_row::LanguageFitFirst + 25, "Label27", "Percentage of length of trajectory, where y=y OR x=x"},
    {lang_row::LanguageFitFirst + 26, "ComboBox3", "Select", kPlaceholder},
    {lang_row::LanguageFitFirst + 26, "ComboBox5", "Select", kPlaceholder},
    {lang_row::ShapePrefix, "", "Shape "},
    {lang_row::LanguageFitFirst + 28, "ComboBox7", "Triangle", 0},
    {lang_row::LanguageFitFirst + 28, "ComboBox7", "Triangle", kPlaceholder},
    {lang_row::LanguageFitFirst + 29, "ComboBox7", "Ellipse", 1},
    {lang_row::LanguageFitFirst + 30, "RadioGroup4", "Relation"},
    {lang_row::LanguageFitFirst + 31, "Button18", "Delete"},
    {lang_row::LanguageFitFirst + 32, "Button24", "New"},
    {lang_row::SelectedPrefix, "", "Selected: "},
    {lang_row::LanguageFitFirst + 34, "Button27", "° Rotate!"},
    {lang_row::LanguageFitFirst + 35, "Button15", "Mask editor"},
    {lang_row::LanguageFitFirst + 35, "Panel6", "Mask editor"},
    {lang_row::SmoothedBox, "", "Smoothed"},
    {lang_row::RadialBox, "", "Radial coord."},
    {lang_row::RadialBox, "CheckBox10", "Radial coord."},
    {lang_row::LanguageFitFirst + 38, "CheckBox8", "Smoothed (Y)"},
    {lang_row::EarlierScale, "", " (earlier)"},
    {lang_row::EarlierScaleStatus, "",
     "The table shown was smoothed or converted at an earlier scale or time step; smooth again for the new values."},
};

// The quantity items whose names the table gives in every language while the files keep the
// names of kQuantityLabels: the summary's file name and the headers of the exports.
constexpr bool KeepsFileLabel(int item) {
    return item == 13 || item == 14 || item == 15 || item == 28;
}
// The name the files give quantity item `item`, shown on the window as `shown`.
std::string FileLabel(int item, std::string shown);

// Every row of a caption the program reads with the decimal separator put in, ascending, each
// once (the rows of messages are listed in own_messages.h, those of the figures in
// kFigureTexts, those of the Lagrangian statistics in kLagrangianTexts; tooltips are read as
// written).
std::vector<int> LanguageRowsRead();

} // namespace pathscope::texts
