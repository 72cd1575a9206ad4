#pragma once
// Figures of the pictures for reports and papers. Each picture's context menu offers "Save
// figure…"; the figure is the picture as the window shows it, drawn with axes, as a PNG image
// or an SVG or PDF drawing; the 3D view's is the view rendered anew at the size asked for, as a
// PNG image.

#include "pathscope/app/window_context.h"
#include "pathscope/views/figure_format.h"
#include "pathscope/views/ui/save_figure_dialog.h"

#include <QObject>
#include <QSize>

#include <functional>
#include <optional>
#include <vector>

class QAction;

namespace pathscope {
class CorrelationPanel;
class MaskEditorPanel;
class View3DPanel;
} // namespace pathscope

namespace pathscope::app {
class CorrelationController;
class HistogramController;
class MaskController;
namespace panels {
class HistogramPanel;
}

class FigureController : public QObject {
    Q_OBJECT
  public:
    struct Sources {
        panels::HistogramPanel* histogramPanel;
        CorrelationPanel* correlationPanel;
        MaskEditorPanel* maskPanel;
        View3DPanel* view3dPanel;
        const HistogramController* histogram;
        const CorrelationController* correlation;
        const MaskController* masks;
    };
    // `runDialog` shows the Save figure dialog and says whether it was accepted (empty: the
    // dialog over the window).
    FigureController(WindowContext& context, const Sources& sources,
                     std::function<bool(SaveFigureDialog&)> runDialog);

    // The menus' texts in the language in force (the English ones without a language table).
    void ShowTexts(int language);
    // Asks for a figure's file, type and size (the dialog starts in the folder of the last
    // figure); empty when the user cancels. Also for the pictures of other controllers.
    std::optional<FigureChoice> Ask(QSize screenPixels, std::vector<FigureFormat> formats,
                                    const QString& baseName);

  private:
    QAction* AddSaveAction(QWidget* picture, const char* name, void (FigureController::*save)());
    void ShowMenu(QWidget* picture, QAction* saveFigure, const QPoint& at);
    // Runs `write`, which writes the figure at `path` (refused over a track file on screen), and
    // reports it in the status bar.
    void Written(const QString& path, const std::function<void()>& write);
    void SaveHistogram();
    void SaveCorrelation();
    void SaveMasks();
    void SaveView3D();

    WindowContext& c_;
    Sources s_;
    std::function<bool(SaveFigureDialog&)> runDialog_;
    QAction* histogramAction_ = nullptr;   // "Save figure…" on Image1
    QAction* correlationAction_ = nullptr; // on Image3 of the correlation panel
    QAction* maskAction_ = nullptr;        // on Image4 of the mask editor
    QAction* view3dAction_ = nullptr;      // on Panel1, the 3D view
};

} // namespace pathscope::app
