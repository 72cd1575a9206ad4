#pragma once
// The batch's figures, drawn with Qt on its offscreen platform: no display is needed. The Qt
// application is made at the first figure, so that a run that writes tables never starts Qt.

#include "pathscope/batch/batch_run.h"

#include <memory>

class QGuiApplication;

namespace pathscope::batch {

class OffscreenFigures {
  public:
    OffscreenFigures();
    ~OffscreenFigures();
    OffscreenFigures(const OffscreenFigures&) = delete;
    OffscreenFigures& operator=(const OffscreenFigures&) = delete;

    // Draws the figure and writes its file; throws lab::PlatformError.
    void operator()(const FigureJob& job);

  private:
    void StartQt();

    int argc_ = 1;
    char name_[16] = "pathscope-batch";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

} // namespace pathscope::batch
