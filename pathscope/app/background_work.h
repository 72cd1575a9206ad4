#pragma once
// The window's long computations (a load, the derived quantities anew, a smoothing, the radial
// tables, the radii, the shape measures), run on a thread of their own.
//
// Run() starts the computation on a worker thread and waits for it with the event loop turning:
// the window repaints, can be moved and asked to close, and Panel5 of the left column shows
// the computation's steps on ProgressBar1 beside ButtonCancel. Meanwhile the window and its
// floating panels take no input but Panel5's (Escape anywhere in them cancels too), so no other
// handler runs in the middle of a computation and nothing changes the session under it.
//
// The computation reads the session and makes tables or columns of its own; the handler puts
// them into the session once Run() says the computation has run to its end. A Cancel, a close
// and a failure therefore leave every table as it was.
//
// Why a wait with the event loop turning rather than a handler that returns at once and a
// result that comes later: each handler keeps its steps (read the edits, compute, show) in one
// function in their order, a failure of the computation comes back as an exception into the
// handler's EventGuard as any other, and whoever clicks a control (the user, a test, a
// benchmark) finds its work done when the click returns.

#include "pathscope/core/work_watch.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace pathscope::app {

class WindowTexts;
namespace panels {
class SettingsPanel;
}

// The lengths of the bar: a load counts its ten steps (an append nine of them), the derived
// quantities anew their seven, the other computations show their share in per cent.
inline constexpr int kLoadSteps = 10;
inline constexpr int kDeriveSteps = 7;
inline constexpr int kPercentSteps = 100;

class BackgroundWork : public QObject {
    Q_OBJECT
  public:
    using Computation = std::function<void(WorkWatch& watch)>;

    // `window`: the window whose input waits; `texts` give ButtonCancel its caption.
    BackgroundWork(QWidget* window, const WindowTexts& texts);
    ~BackgroundWork() override;

    // Panel5 of the left column: its bar shows the steps, its ButtonCancel stops the work.
    void SetProgressPanel(panels::SettingsPanel* panel);

    // Runs `compute` with a watch of `steps` steps on a worker thread (on the window's thread when
    // the system starts none) and returns once it has ended: true when it ran to its end, false
    // when it was cancelled (ButtonCancel, Escape, a close of the window) or when another
    // computation is running. A failure of `compute` is thrown again here.
    bool Run(int steps, const Computation& compute);
    bool Busy() const noexcept { return watch_ != nullptr; }

    // The computation running, if any, stops at its next check.
    void Cancel() noexcept;
    // The same; once the computation has ended the window is closed.
    void CancelThenClose() noexcept;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Where an event for `receiver` goes: to Panel5, to another control of the window or of one
    // of its floating panels, or elsewhere (a dialog over the window, another window).
    enum class Place { Elsewhere, Window, Progress };
    Place PlaceOf(QObject* receiver) const;
    // The bar up to the steps the computation has reported, one step at a time.
    void ShowSteps();

    QWidget* window_;
    const WindowTexts& texts_;
    QPointer<panels::SettingsPanel> panel_;
    WorkWatch* watch_ = nullptr;
    int stepsShown_ = 0;
    bool closeWhenDone_ = false;
};

} // namespace pathscope::app
