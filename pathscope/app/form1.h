#pragma once
// TForm1, the main window of Pathscope: it holds the run's one TrackSession (the tables, the
// selectors, the selection, the masks and the histogram) and has one method per operation and
// per control event. The handlers are thin: they read a panel's values, call the session and
// show the result.
//
// The methods are spread over files by subsystem:
//   form1.cpp            construction, controls and layout
//   form_startup.cpp     FormCreate, FormClose, the settings file, the error handler
//   form_language.cpp    LangText, ApplyLanguage, RadioGroup1
//   form_load.cpp        loading and appending track files, the progress bar
//   form_kinematics.cpp  Edit1, Edit2, CheckBox2
//   form_selection.cpp   the filter panel's handlers, RowPasses, RefreshViews
//   form_histogram.cpp   the histogram, its read-out, the summary, the quantity choice
//   form_correlation.cpp the correlation panel: the plot, its read-out, the value pairs
//   form_exports.cpp     the five exports to files and to the clipboard
//   form_masks.cpp       the mask file and the mask editor
//   form_post.cpp        smoothing, radial coordinates, radii of sedimenting particles
//   form_view3d.cpp      the 3D view, its panel and mouse, the colour scale under the histogram
//   form_figures.cpp     "Save figure…" on the pictures: figures with axes as PNG, SVG, PDF

#include "pathscope/core/derived.h"
#include "pathscope/core/text_table.h"
#include "pathscope/masks/mask_editor.h"
#include "pathscope/select/filter_edits.h"
#include "pathscope/session/track_session.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/view3d/camera.h"
#include "pathscope/input/mouse_button.h"
#include "pathscope/input/mouse_drag.h"
#include "pathscope/view3d/ui/view3d_panel.h"
#include "pathscope/views/color_scale.h"
#include "pathscope/views/correlation_picture.h"
#include "pathscope/views/exports.h"
#include "pathscope/views/ui/save_figure_dialog.h"

#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QTranslator>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

class QAction;
class QCheckBox;
class QDockWidget;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;

namespace pathscope {
class CorrelationPanel;
class FilterPanel;
class ImageBox;
class RadioGroup;
class MaskEditorPanel;
class SmoothingPanel;
} // namespace pathscope

namespace pathscope::app {

using namespace pathscope::texts;

struct TForm1Options {
    // Decimal separator of number conversion, ',' or '.'; 0 takes the system's.
    char decimalSep = 0;
    // Folder of the settings file; empty: the user's configuration folder of the program
    // (QStandardPaths::AppConfigLocation), created when missing.
    QString configDir;
    // Folder the open-file dialog starts in; empty: the "data" folder beside the program when
    // there is one, else the current working directory.
    QString openDialogDir;
    // The open-file dialog: given the folder to start in, returns the chosen file or an empty
    // text when the user cancels. Empty: the toolkit's dialog.
    std::function<QString(const QString& startDir)> chooseFile;
    // Shows a message to the user and waits for it to be read. Empty: a message box.
    std::function<void(const QString& text)> showMessage;
    // Shows the Save figure dialog and waits for its answer: whether it was accepted (its
    // Choice() then holds the file). Empty: the dialog shown over the window.
    std::function<bool(SaveFigureDialog& dialog)> runFigureDialog;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(TForm1Options options = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- State, for reading ------------------------------------------------------------
    // The tables, selectors, selection, masks and histogram of the run.
    const TrackSession& Session() const noexcept { return session_; }
    // LangTable, DataText and SettingsTable with ReadCell, DecimalSep and LanguageIndex.
    const TextTables& Texts() const noexcept { return Tables; }
    // The file of the data on screen (empty before the first load; a rejected file is not
    // remembered).
    const QString& OpenDialogFileName() const noexcept { return openDialogFileName_; }
    char DecimalSep() const { return Tables.DecimalSep; }
    QString SettingsPath() const;
    // A text of the language table in the current language; empty when there is no table.
    std::string LangText(int row) const;
    bool FileLoaded() const noexcept { return session_.FileLoaded(); }

    // ---- Operations --------------------------------------------------------------------
    void ApplyLanguage(int language);
    void LoadTrackFile();
    void AppendTrackFile();
    // The derived-quantity pipeline on the track table with the parameters of Edit1, Edit5,
    // Edit6 and Edit2, all converted before anything is computed.
    void ComputeDerived();
    void StepProgress();
    void RefreshViews();
    int CountSelectedTrajectories();

    // ---- Controls (object names as the window's names) ---------------------------------
    QPushButton* Button1; // load a track file
    QPushButton* Button5; // append a track file
    QLabel* Label1;
    QLineEdit* Edit1; // scale, micrometres per pixel
    QLabel* Label2;
    QLineEdit* Edit2; // time between frames
    QLabel* Label3;
    QLineEdit* Edit3; // number of histogram bins
    QLabel* Label5;
    QCheckBox* CheckBox2; // turned axes
    QLabel* Label6;
    QLineEdit* Edit5; // offsets of the turned axes, pixels
    QLineEdit* Edit6;
    RadioGroup* RadioGroup1; // language
    QFrame* Panel5;          // holds the progress bar during a load
    QProgressBar* ProgressBar1;
    QLabel* Label21; // number of trajectories
    QLabel* Label22; // number of selected trajectories

    RadioGroup* RadioGroup2; // quantity shown: item k is column k + 5
    QCheckBox* CheckBox1;    // views over trajectories instead of points
    QCheckBox* CheckBox7;    // views on the smoothed tables
    QCheckBox* CheckBox9;    // views on the radial tables

    ImageBox* Image1; // the histogram, 293 x 289
    ImageBox* Image2; // the colour scale under it, 293 x 9
    QLabel* Label7;   // lower end of the histogram's range
    QLabel* Label8;   // upper end
    QLabel* Label9;   // share of the highest bin
    QLabel* Label10;  // read-out of the bin under the mouse
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;       // marks the value 0 under the histogram
    QPlainTextEdit* Memo1; // statistics summary

    QPushButton* Button2;  // histogram to the clipboard
    QPushButton* Button3;  // five histograms to the clipboard
    QPushButton* Button4;  // selected rows to a file
    QPushButton* Button8;  // the summary to a file
    QPushButton* Button10; // large particles to a file
    QPushButton* Button11; // correlation panel
    QPushButton* Button12; // 3D panel
    QPushButton* Button13; // filter panel
    QPushButton* Button15; // mask editor
    QPushButton* Button7;  // smoothing panel

    QFrame* Panel9; // centre of the radial coordinates
    QLabel* Label36;
    QLineEdit* Edit30;
    QLineEdit* Edit31;
    QPushButton* Button30;

    QGroupBox* GroupBox1; // radii of sedimenting particles
    QLabel* Label30;
    QLineEdit* Edit25; // viscosity of the helium
    QLabel* Label31;
    QLineEdit* Edit26; // density of the helium
    QLabel* Label32;
    QLineEdit* Edit27; // density of the particles
    QPushButton* Button9;

    CorrelationPanel* Panel2; // correlation
    View3DPanel* Panel3;      // 3D view and the frame window
    QWidget* Panel1;          // the 3D view's drawing surface (a plain frame without OpenGL)
    QScrollBar* ScrollBar1;   // upper frame bound
    QScrollBar* ScrollBar2;   // lower frame bound
    QCheckBox* CheckBox3;     // colour the 3D view by the quantity
    FilterPanel* Panel4;      // the filter panel
    MaskEditorPanel* Panel6;  // mask editor
    SmoothingPanel* Panel7;   // smoothing
    QDockWidget* Panel8;      // never shown
    QLineEdit* Edit28;
    QLineEdit* Edit29;
    QPushButton* Button29;
    QScrollBar* ScrollBar3;
    QLabel* Label33;
    QLabel* Label34;
    QLabel* Label35;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // form1.cpp
    void BuildControls();
    QWidget* BuildSettingsColumn();
    QWidget* BuildQuantityColumn();
    QWidget* BuildHistogramColumn();
    void BuildDocks();
    void ConnectHandlers();
    void EnableAnalysisControls();
    // Shows a dockable panel; floating at its first opening, it stands beside the window
    // rather than over the histogram and the summary.
    void ShowPanel(QDockWidget* panel);
    // The window's and the panels' places, kept beside the settings file.
    QString LayoutPath() const;
    void RestoreLayout();
    void SaveLayout() const;

    // form_startup.cpp
    void FormCreate();
    void FormClose();
    void LoadLanguageTable();
    void LoadSettings();
    // Runs `action`; a failed conversion or file operation is shown with the platform's text
    // and ends the action there, as does a lack of memory. Returns whether it ran to its end.
    bool Guarded(const std::function<void()>& action);
    // A slot that runs the handler `handler` inside Guarded, with the signal's arguments.
    template <class... Args> auto GuardedSlot(void (TForm1::*handler)(Args...)) {
        return [this, handler](Args... args) { Guarded([&] { (this->*handler)(args...); }); };
    }
    // Shows a message; one of the program's own appears in the language in force.
    void ShowError(const std::string& text) const;
    // Row `row` of the language table in the language in force, as written (for messages).
    std::string MessageText(int row) const;
    double EditValue(const QLineEdit* edit) const;
    int EditInteger(const QLineEdit* edit) const;

    // form_language.cpp
    void RadioGroup1Click(int index);
    void SetCaption(const QString& control, const QString& text);
    void TranslateToolkitDialogs(int language);

    // form_load.cpp
    QString OpenDialogStartDir() const;
    // The open-file dialog; a chosen file becomes the dialog's file name (empty: cancelled).
    QString ChooseTrackFile();
    DerivedParams ReadDerivedParams() const;
    void RunDerived(const DerivedParams& params);
    void SetFrameScrollBars();
    void ShowTrajectoryCount();

    // form_kinematics.cpp
    void Edit1KeyDown();
    void ComputeDerivedAndRefresh();
    void Edit2KeyDown();
    void CheckBox2Click();

    // form_selection.cpp
    void ConnectFilterPanel();
    // Reads the filter panel's edits of `reads` into the session's filter, in order; the
    // settings read before a bad edit keep their new values (the failure propagates).
    void ReadFilterEdits(std::span<const FilterEditRead> reads);
    // Changes the session's filter through `change(FilterSettings&)`.
    void ChangeFilter(const std::function<void(FilterSettings&)>& change);
    void FCB0Click();
    void Button13Click();
    void Button14Click();
    void HistogramEditKeyDown(); // Edit3, Edit4, Edit9
    void ComboBox1Change();
    void ComboBox3Change();
    void RangeEditKeyDown(); // Edit10, Edit19
    void Button28Click();
    void ComboBox4Change();
    void Edit11KeyDown();
    void MaskChooserChange(); // ComboBox5, ComboBox8
    void Edit7KeyDown();
    void Edit8KeyDown();
    void Edit20KeyDown();
    void Edit21KeyDown();
    void Edit22KeyDown();
    void SeeBoxClick(); // CheckBox4, CheckBox5, CheckBox6
    bool RunPixelDensity();
    void SetBinRangeFilter(int bin);

    // form_histogram.cpp
    // Edit3 as the number of bins; a count below 1 is refused with a message (false).
    bool ReadBinCount(int& bins) const;
    // Edit3's number of bins, then the histogram of `column` over ViewTable, drawn, and its
    // summary; false when Edit3 holds no usable count (the message is shown).
    bool RecomputeHistogram(int column);
    void DrawHistogram();
    // Empties the read-out of the bin under the mouse (Label10-12): after every recomputation
    // it would name a bin of a histogram no longer shown.
    void ClearReadout();
    // Label21, Label22 and Memo1 in the language in force.
    void RewriteRunTimeTexts();
    // Tab stops of Memo1 that leave every cell of the summary room before the next.
    void SetSummaryTabStops(const QStringList& lines);
    void SummarizeQuantity();
    void RadioGroup2Click(int index);
    void CheckBox1Click();
    void Image1MouseDown(int x, int y);
    void Image1MouseMove(int x, int y);
    void FrameScrollBarChange();

    // form_correlation.cpp
    void ConnectCorrelationPanel();
    // Image3 with the vertical quantity of CorrYTable against the horizontal one of ViewTable.
    void DrawCorrelation();
    // That picture as the panel's controls and the session stand, at Image3's size.
    CorrelationPicture PictureOfCurrentCorrelation() const;
    void Button11Click();
    void RadioGroup3Click(int index);
    void Image3MouseMove(int x, int y);
    void Button23Click();

    // form_exports.cpp
    void ConnectExports();
    // The selected rows of ViewTable with criterion 0 at length `n`, and their header file.
    void ExportSelection(int n);
    // The texts the header file quotes, from the controls as they stand.
    SelectionHeaderTexts SelectionHeader() const;
    void Button4Click();
    void Button10Click();
    void Button2Click();
    void Button3Click();
    void Button8Click();

    // form_masks.cpp
    QString MaskFilePath() const; // "Masky.bit" beside the settings file
    void ConnectMaskEditor();
    // The sixteen masks as start-up makes them, then the mask file over them.
    void CreateAndLoadMasks();
    void SaveMaskFile();
    MaskPictureFrame MaskFrame() const;
    void DrawMasks();
    // DrawMasks while the editor is shown: after the derived quantities, whose largest x and
    // y the picture spans.
    void RedrawMaskEditor();
    void ShowShape();
    // Changes the masks through the session; `edit` says whether a shape changed.
    bool EditMasks(const std::function<bool(MaskSet&)>& edit);
    // After a finished edit: the views follow when criterion 6 uses the edited mask.
    void MasksEdited(bool changed);
    void Button15Click();
    void ComboBox6Change(int item);
    void Button16Click();
    void Button17Click();
    void Button18Click();
    void Button24Click();
    void ComboBox7Change(int item);
    void RadioGroup4Click(int item);
    void ShapeEditKeyDown();            // Edit13..Edit18
    void MaskStepClick(MaskStep step);  // Button19..Button22
    void MaskTurnClick(double degrees); // Button25, Button26
    void Button27Click();               // and Enter in Edit12
    void Image4MouseDown(int x, int y, Qt::MouseButton button, bool shift);
    void Image4MouseMove(int x, int y);
    void Image4MouseUp(int x, int y, Qt::MouseButton button);

    // form_post.cpp
    void ConnectPostProcessing();
    // After a new file: the smoothed and radial tables are gone, so their boxes are unticked
    // and disabled until the next smoothing or radial conversion.
    void ResetPostProcessingBoxes();
    void Button7Click();
    void Button6Click();
    void CheckBox7Click();
    void CheckBox8Click(); // on the correlation panel
    void CheckBox9Click();
    void CheckBox10Click(); // on the correlation panel
    void Button30Click();
    void Button9Click();
    // Renames two items of each quantity list (RadioGroup2, RadioGroup3, ComboBox3).
    void SetQuantityItems(int item1, const QString& name1, int item2, const QString& name2);
    // Column 15 and its error column hold the radii: the quantity lists name them "R", and the
    // names they had (in the language in force) are kept for the next file.
    void ShowRadiusItems();
    // Puts the kept names back on column 15 and its error column; false when they hold no radii.
    bool RestoreRadiusItemNames();

    // form_view3d.cpp
    void Connect3DView();
    // Start-up: reports a display without OpenGL, then the colour ramp and the colour scale.
    void Start3DView();
    void StartColorScale();
    void Draw3DView();
    void DrawColorScale();
    void Panel1MouseDown(int x, int y, MouseButton button);
    void Panel1MouseMove(int x, int y);
    void Panel1MouseUp(int x, int y, MouseButton button);
    void CheckBox3Click();
    void Image2MouseDown(int x, int y, Qt::MouseButton button);
    void Image2MouseMove(int x, int y);
    void Image2MouseUp(int x, int y, Qt::MouseButton button);
    void Image2DblClick();

    // form_figures.cpp
    // The pictures' context menus with "Save figure…".
    void ConnectFigures();
    // The menus' texts in the language in force (the English ones without a language table).
    void ShowFigureTexts(int language);
    QString FigureCaption(int row, int language) const;
    void ShowFigureMenu(QWidget* picture, QAction* saveFigure, const QPoint& at);
    // Asks for a figure's file, type and size (the dialog starts in the folder of the last
    // figure); empty when the user cancels.
    std::optional<FigureChoice> AskForFigure(QSize screenPixels, std::vector<FigureFormat> formats,
                                             const QString& baseName);
    void SaveImage1Figure();
    void SaveImage3Figure();
    void SaveImage4Figure();
    void SaveView3DFigure();

    TrackSession session_;
    CorrelationRanges correlationRanges_; // of the last drawing; the mouse read-out uses them
    TextTables Tables;
    QString openDialogFileName_;
    TForm1Options options_;
    QTranslator toolkitTranslator_;
    int toolkitLanguage_ = -1;
    // Panels already given a place (by the user or the stored layout): they open where they were.
    QSet<const QDockWidget*> placedPanels_;
    QString configDir_;
    QString lastDialogDir_;
    // Neither the settings file nor the mask file existed at start-up: nothing to report.
    bool firstStart_ = false;
    // The mask editor's choices of mask and shape, and the one mouse-drag state of the window.
    MaskEditor maskEditor_;
    TMys mouse_;
    bool maskDragMoved_ = false;
    // The names of items 10 and 25 before the radii replaced them, while they hold the radii.
    std::optional<std::pair<QString, QString>> namesBeforeRadii_;
    View3DCamera camera_;
    bool ColourByQuantity = false; // CheckBox3
    ColorScale colorScale_;
    QAction* image1Figure_ = nullptr; // "Save figure…" on Image1
    QAction* image3Figure_ = nullptr; // on Image3 of the correlation panel
    QAction* image4Figure_ = nullptr; // on Image4 of the mask editor
    QAction* view3dFigure_ = nullptr; // on Panel1, the 3D view
};

} // namespace pathscope::app
