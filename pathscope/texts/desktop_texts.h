#pragma once
// The rows of the window's desktop habits: the menus with their keys, the help and About boxes,
// the open dialog's file types, and the tooltips of the window's own controls. They stand
// together from lang_row::DesktopFirst on; rows added to the table before them move them all by
// changing that one number.

#include "pathscope/texts/language_steps.h"

#include <string_view>

namespace pathscope::texts {

namespace lang_row {
// The captions of Button1 and Button5, which their menu items repeat.
inline constexpr int LoadFile = 6;
inline constexpr int AppendFile = 27;
inline constexpr int DesktopFirst = 111;
inline constexpr int MenuFile = DesktopFirst;
inline constexpr int MenuRecentFiles = DesktopFirst + 1;
inline constexpr int MenuSaveHistogramFigure = DesktopFirst + 2;
inline constexpr int MenuQuit = DesktopFirst + 3;
inline constexpr int MenuHelp = DesktopFirst + 4;
inline constexpr int HelpTitle = DesktopFirst + 5; // the help box's title and its menu item
inline constexpr int AboutTitle = DesktopFirst + 6;
inline constexpr int TrackTablesFilter = DesktopFirst + 7; // the open dialog's file types
inline constexpr int AllFilesFilter = DesktopFirst + 8;
inline constexpr int AboutDescription = DesktopFirst + 9;
inline constexpr int AboutVersion = DesktopFirst + 10; // "%1" the suite's version
inline constexpr int AboutLicence = DesktopFirst + 11;
// The help box's paragraphs: the panels, the mouse, the 3D view, the keys.
inline constexpr int HelpPanels = DesktopFirst + 12;
inline constexpr int HelpMouse = DesktopFirst + 13;
inline constexpr int Help3DView = DesktopFirst + 14;
inline constexpr int HelpKeys = DesktopFirst + 15;
// The tooltips of kDesktopToolTips, from Button1 to CheckBox9.
inline constexpr int DesktopToolTipFirst = DesktopFirst + 16;
// CheckBoxLogCount beside the histogram: its caption and its tooltip.
inline constexpr int LogCount = DesktopFirst + 44;
inline constexpr int LogCountTip = DesktopFirst + 45;
} // namespace lang_row

// The texts of the menus and boxes, read as written, with the English text shown where the
// language table has none (a table of an earlier version).
inline constexpr FigureText kDesktopTexts[] = {
    {lang_row::MenuFile, "File"},
    {lang_row::MenuRecentFiles, "Recent files"},
    {lang_row::MenuSaveHistogramFigure, "Save histogram figure…"},
    {lang_row::MenuQuit, "Quit"},
    {lang_row::MenuHelp, "Help"},
    {lang_row::HelpTitle, "Pathscope help"},
    {lang_row::AboutTitle, "About Pathscope"},
    {lang_row::TrackTablesFilter, "Track tables"},
    {lang_row::AllFilesFilter, "All files"},
    {lang_row::AboutDescription, "Analysis of particle tracks: histograms, correlations, filters and masks, "
                                 "smoothing, radial coordinates, Lagrangian statistics and a 3D view."},
    {lang_row::AboutVersion, "Version %1"},
    {lang_row::AboutLicence, "MIT licence: see the file LICENSE shipped with the program."},
    {lang_row::HelpPanels,
     "The left column: loading and appending files, the scale (µm per pixel), the time between frames, the "
     "number of bins, the language and the buttons that open the panels (filter, 3D view, correlation, mask "
     "editor, smoothing, Lagrangian statistics); below them the radial coordinates and the sedimentation "
     "radii. "
     "In the middle the quantity of the histogram; on the right the histogram with its summary and the "
     "exports."},
    {lang_row::HelpMouse,
     "Mouse: a click on the histogram picks the bin that splits the summary; the right button over a picture "
     "offers to save it. On the colour scale, drag the markers to change the range of colours. In the mask "
     "editor, a click inside a shape selects it and a drag of a corner moves the corner."},
    {lang_row::Help3DView,
     "3D view: drag with the left button to turn it, drag with the right button or turn "
     "the wheel to bring it nearer or farther, double-click to reset the view."},
    {lang_row::HelpKeys, "Keys: Ctrl+O loads a file, Ctrl+Shift+O appends a file, Ctrl+S saves the histogram "
                         "figure, Ctrl+Q quits, F1 shows this help, Esc stops a computation running."},
    {lang_row::LogCount, "Logarithmic count"},
};

// The tooltips of the window's own controls (the left column, the quantity list's boxes, the
// histogram's count axis, the exports), read as written.
struct ControlTip {
    int row;
    std::string_view control;
};
inline constexpr ControlTip kDesktopToolTips[] = {
    {lang_row::DesktopToolTipFirst + 0, "Button1"},      {lang_row::DesktopToolTipFirst + 1, "Button5"},
    {lang_row::DesktopToolTipFirst + 2, "Edit1"},        {lang_row::DesktopToolTipFirst + 3, "Edit2"},
    {lang_row::DesktopToolTipFirst + 4, "Edit3"},        {lang_row::DesktopToolTipFirst + 5, "CheckBox2"},
    {lang_row::DesktopToolTipFirst + 6, "Edit5"},        {lang_row::DesktopToolTipFirst + 7, "Edit6"},
    {lang_row::DesktopToolTipFirst + 8, "ButtonCancel"}, {lang_row::DesktopToolTipFirst + 9, "Button13"},
    {lang_row::DesktopToolTipFirst + 10, "Button12"},    {lang_row::DesktopToolTipFirst + 11, "Button11"},
    {lang_row::DesktopToolTipFirst + 12, "Button15"},    {lang_row::DesktopToolTipFirst + 13, "Button7"},
    {lang_row::DesktopToolTipFirst + 14, "Button31"},    {lang_row::DesktopToolTipFirst + 15, "Button10"},
    {lang_row::DesktopToolTipFirst + 16, "Button2"},     {lang_row::DesktopToolTipFirst + 17, "Button3"},
    {lang_row::DesktopToolTipFirst + 18, "Edit30"},      {lang_row::DesktopToolTipFirst + 19, "Edit31"},
    {lang_row::DesktopToolTipFirst + 20, "Button30"},    {lang_row::DesktopToolTipFirst + 21, "Edit25"},
    {lang_row::DesktopToolTipFirst + 22, "Edit26"},      {lang_row::DesktopToolTipFirst + 23, "Edit27"},
    {lang_row::DesktopToolTipFirst + 24, "Button9"},     {lang_row::DesktopToolTipFirst + 25, "CheckBox1"},
    {lang_row::DesktopToolTipFirst + 26, "CheckBox7"},   {lang_row::DesktopToolTipFirst + 27, "CheckBox9"},
    {lang_row::LogCountTip, "CheckBoxLogCount"},
};

} // namespace pathscope::texts
