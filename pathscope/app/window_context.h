#pragma once
// What every controller of the window shares: the session it works on, the window's texts, the
// one guard of the event handlers, the one refresher, the one mouse-drag state (a drag belongs
// to one picture at a time), the few facts of the run that are no part of the session and the
// one runner of long computations.

#include "pathscope/app/background_work.h"
#include "pathscope/app/event_guard.h"
#include "pathscope/app/refresher.h"
#include "pathscope/app/window_texts.h"
#include "pathscope/input/mouse_drag.h"
#include "pathscope/session/track_session.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QDockWidget;
class QWidget;

namespace pathscope::app {

struct WindowState {
    // The file of the data on screen (empty before the first load; a rejected file is not
    // remembered).
    QString fileName;
    // The track files of the data on screen: the one loaded and each appended to it. No export
    // or figure is written over one of them.
    QStringList trackFiles;
    // The folder of the settings, the masks and the window's layout.
    QString configDir;
    // Neither the settings file nor the mask file existed at start-up: nothing to report.
    bool firstStart = false;
};

struct WindowContext {
    TrackSession& session;
    WindowTexts& texts;
    const EventGuard& guard;
    Refresher& refresher;
    TMys& mouse;
    WindowState& state;
    // The window, the parent of dialogs.
    QWidget* window;
    // Shows a dockable panel where it was last, beside the window at its first opening.
    std::function<void(QDockWidget*)> showPanel;
    // A line in the window's status bar: what was last done (files written, where).
    std::function<void(const QString&)> showStatus;
    // Runs the long computations off the window's thread.
    BackgroundWork& work;
    // The status bar's lasting part: the file on screen and what the selection holds.
    std::function<void(const QString&)> showSelection;

    char DecimalSep() const { return texts.DecimalSep(); }
    // The window caption: the language table's row 0, a space and the file's name.
    QString WindowCaption() const;
    // The status bar's report of files just written: the folder, each name, the replaced ones
    // marked. `existedBefore` says of each of `paths` whether a file stood there before.
    void ReportWritten(const std::vector<std::string>& paths, const std::vector<bool>& existedBefore) const;
    // The settings file's folder joined with `name`.
    QString ConfigPath(const QString& name) const;
};

} // namespace pathscope::app
