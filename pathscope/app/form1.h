#pragma once
// TForm1, the main window of Pathscope. It builds the panels and docks them, switches the
// language, starts and closes; it holds the run's one TrackSession and hands it, with the
// window's texts, the event guard and the refresher, to one controller per panel, which
// connects its panel to the session. The controls are private to their panels and carry the
// object names the language table and the tests find them by.
//
//   form1.cpp             construction, panels, docks and their places
//   form_language.cpp     the language table's texts on the window, the quantity lists
//   controllers/          one controller per panel or area
//   panels/               the window's own panels (the left column, the quantity, the
//                         histogram and the export buttons)

#include "pathscope/app/background_work.h"
#include "pathscope/app/event_guard.h"
#include "pathscope/app/refresher.h"
#include "pathscope/app/window_options.h"
#include "pathscope/app/window_context.h"
#include "pathscope/app/window_texts.h"
#include "pathscope/session/track_session.h"

#include <QMainWindow>
#include <QSet>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>

class QDockWidget;
class QLabel;

namespace pathscope {
class CorrelationPanel;
class FilterPanel;
class LagrangianPanel;
class MaskEditorPanel;
class SmoothingPanel;
class View3DPanel;
} // namespace pathscope

namespace pathscope::app {

struct WindowControllers;
namespace panels {
class ExportButtons;
class HistogramPanel;
class QuantityPanel;
class RadialPanel;
class RadiiBox;
class SettingsPanel;
} // namespace panels


class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(TForm1Options options = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The tables, selectors, selection, masks and histogram of the run.
    const TrackSession& Session() const noexcept { return session_; }
    // LangTable, DataText and SettingsTable with ReadCell, DecimalSep and LanguageIndex.
    const TextTables& Texts() const noexcept { return texts_.Tables(); }
    // The file of the data on screen (empty before the first load; a rejected file is not
    // remembered).
    const QString& OpenDialogFileName() const noexcept { return state_.fileName; }
    QString SettingsPath() const;

    // SIGINT or SIGTERM: the window closes as a close does, a computation running stopped
    // without a question.
    void EndOnSignal();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildPanels();
    void BuildDocks();
    void MakeControllers();
    void FormCreate();
    void FormClose();
    // Shows a dockable panel; floating at its first opening, it stands beside the window
    // rather than over the histogram and the summary.
    void ShowPanel(QDockWidget* panel);
    // The window's and the panels' places, kept beside the settings file.
    QString LayoutPath() const;
    void RestoreLayout();
    void SaveLayout() const;
    // After the first file: the controls that work on data.
    void EnableAnalysis();

    // form_language.cpp
    void ApplyLanguage(int language);
    // The panels' captions (kPanelTexts) in `language`.
    void ApplyPanelTexts(int language);
    void LanguageClick(int language);
    // The 3D view docked beside the columns, `dockWidth` wide, gives up the room they need to
    // show whole (down to its own minimum width).
    void FitColumns(int dockWidth);
    void TranslateToolkitDialogs(int language);
    // The quantity lists (RadioGroup2, RadioGroup3, ComboBox3) with the language's names,
    // columns 15 and 30 named for what the table each list reads holds.
    void ShowQuantityNames();

    TForm1Options options_;
    TrackSession session_;
    WindowTexts texts_;
    WindowState state_;
    TMys mouse_;
    std::optional<EventGuard> guard_;
    Refresher refresher_;
    BackgroundWork work_;
    std::optional<WindowContext> context_;

    panels::SettingsPanel* settingsPanel_ = nullptr;
    panels::QuantityPanel* quantityPanel_ = nullptr;
    panels::HistogramPanel* histogramPanel_ = nullptr;
    panels::ExportButtons* exportButtons_ = nullptr;
    panels::RadialPanel* radialPanel_ = nullptr;
    panels::RadiiBox* radiiBox_ = nullptr;
    CorrelationPanel* Panel2 = nullptr;
    View3DPanel* Panel3 = nullptr;
    FilterPanel* Panel4 = nullptr;
    MaskEditorPanel* Panel6 = nullptr;
    SmoothingPanel* Panel7 = nullptr;
    LagrangianPanel* lagrangianPanel_ = nullptr;
    QDockWidget* Panel8 = nullptr; // never shown
    QLabel* selectionStatus_ = nullptr; // the status bar's file and selection
    std::unique_ptr<WindowControllers> controllers_;

    QTranslator toolkitTranslator_;
    int toolkitLanguage_ = -1;
    // Panels already given a place (by the user or the stored layout): they open where they were.
    QSet<const QDockWidget*> placedPanels_;
    // The quantity names of the language in force, before columns 15 and 30 are named.
    QStringList quantityNames_;
    // A close that stops a computation without asking (a signal).
    bool closeUnasked_ = false;
};

} // namespace pathscope::app
