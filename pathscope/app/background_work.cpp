/*
 * Runs one computation at a time on a worker thread while a nested event loop keeps the window
 * alive. Run sets watch_ for the length of the computation, and the event filter, the timer and
 * the cancel calls do nothing while it is null. The worker reports through the watch and the
 * window's thread polls it, so the panel is touched from that thread alone.
 */
#include "pathscope/app/background_work.h"

#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/app/window_texts.h"
#include "pathscope/texts/language_steps.h"

#include <QApplication>
#include <QDockWidget>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace pathscope::app {
namespace {

// How often the bar looks at the steps the computation has reported.
constexpr int kStepLookMs = 40;

// Paint, timer and close events are not listed, so they still reach the window during a
// computation.
bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

BackgroundWork::BackgroundWork(QWidget* window, const WindowTexts& texts) : window_(window), texts_(texts) {}

BackgroundWork::~BackgroundWork() = default;

void BackgroundWork::SetProgressPanel(panels::SettingsPanel* panel) {
    panel_ = panel;
    connect(panel, &panels::SettingsPanel::CancelClicked, this, &BackgroundWork::Cancel);
}

bool BackgroundWork::Run(int steps, const Computation& compute) {
    // The event loop below can deliver an event that calls Run again; that inner call is refused.
    if (watch_) return false;
    WorkWatch watch(steps);
    std::exception_ptr failure;
    {
        // From here until the computation has ended: the bar, the busy cursor, the input held.
        watch_ = &watch;
        stepsShown_ = 0;
        if (panel_) {
            panel_->SetCancelCaption(texts_.CaptionOrEnglish(texts::lang_row::FigureCancel));
            panel_->ShowProgress(watch.Steps());
        }
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        // Undoes the setup however the block is left. It is declared before the loop and the
        // worker, so it is destroyed after them, and watch_ is null again before the local watch
        // goes.
        struct Shown {
            BackgroundWork& work;
            ~Shown() {
                QApplication::restoreOverrideCursor();
                qApp->removeEventFilter(&work);
                if (work.panel_) work.panel_->HideProgress();
                work.watch_ = nullptr;
            }
        } shown{*this};

        QEventLoop loop;
        std::atomic<bool> finished{false};
        // An exception leaving a thread's function would end the program, so it is kept here and
        // thrown again on the caller's thread.
        const auto work = [&] {
            try {
                compute(watch);
            } catch (...) {
                failure = std::current_exception();
            }
        };
        std::optional<std::thread> worker;
        try {
            worker.emplace([&] {
                work();
                finished = true;
                // Queued, so the quit runs on the loop's thread. If the worker ends before exec()
                // starts, the call waits in the queue; a direct quit() at that point would have no
                // effect.
                QMetaObject::invokeMethod(
                    &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
            });
        } catch (const std::system_error&) {
            // No thread could be started: the work runs here, and the window does not respond
            // until it ends.
            work();
        }
        if (worker) {
            QTimer look;
            connect(&look, &QTimer::timeout, this, &BackgroundWork::ShowSteps);
            look.start(kStepLookMs);
            loop.exec();
            // The loop also ends when the program is asked to quit: the computation is stopped.
            if (!finished) watch.RequestStop();
            // Waits for the computation to notice a stop request. The worker uses locals of this
            // function, so it must have ended before they go.
            worker->join();
        }
        // Shows the steps reported since the timer's last look, or all of them when there was no
        // worker.
        ShowSteps();
    }
    // The close is posted to run from the event loop later, not inside this call. The exchange
    // clears the wish, so the next run does not close the window too.
    if (std::exchange(closeWhenDone_, false)) QTimer::singleShot(0, window_, [w = window_] { w->close(); });
    // A stop request outranks the outcome: a failure after it is dropped, and work that still
    // reached its end counts as cancelled.
    if (watch.StopRequested()) return false;
    if (failure) std::rethrow_exception(failure);
    return true;
}

void BackgroundWork::Cancel() noexcept {
    if (watch_) watch_->RequestStop();
}

void BackgroundWork::CancelThenClose() noexcept {
    // With nothing running this does not close the window; the caller has to do so.
    if (!watch_) return;
    closeWhenDone_ = true;
    Cancel();
}

void BackgroundWork::ShowSteps() {
    if (!watch_ || !panel_) return;
    // With 3 steps shown and 5 reported, StepProgress is called twice.
    for (const int done = watch_->StepsDone(); stepsShown_ < done; ++stepsShown_)
        panel_->StepProgress();
}

// Climbs from the receiver to the nearest widget, then judges by that widget's top-level window. A
// floating dock is a window of its own, so it counts only if it descends from window_.
BackgroundWork::Place BackgroundWork::PlaceOf(QObject* receiver) const {
    QWidget* w = nullptr;
    for (QObject* o = receiver; o && !w; o = o->parent())
        w = qobject_cast<QWidget*>(o);
    if (!w) return Place::Elsewhere;
    QWidget* top = w->window();
    if (top != window_ && !(qobject_cast<QDockWidget*>(top) && window_->isAncestorOf(top)))
        return Place::Elsewhere;
    const QWidget* progress = panel_ ? panel_->ProgressPanel() : nullptr;
    return progress && (w == progress || progress->isAncestorOf(w)) ? Place::Progress : Place::Window;
}

bool BackgroundWork::eventFilter(QObject* watched, QEvent* event) {
    if (!watch_ || !IsInput(event->type())) return false;
    const Place place = PlaceOf(watched);
    if (place == Place::Elsewhere) return false;
    // Tested before the place is used, so Escape cancels from the progress panel as well.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Cancel();
        return true;
    }
    // True swallows the event; input for the progress panel goes on, which keeps its cancel button
    // working.
    return place == Place::Window;
}

} // namespace pathscope::app
