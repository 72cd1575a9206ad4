#pragma once
// The window's desktop habits: the menu bar with its keys (Ctrl+O load, Ctrl+Shift+O append,
// Ctrl+S the histogram's figure, Ctrl+Q quit, F1 help), the recent files, the help and About
// boxes, the open dialog's file types and the tooltips of the window's own controls, all in the
// language in force.

#include "pathscope/app/window_context.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace pathscope::app {
class LoadController;

// The open dialog's file types in `language`: the track tables first, then every file.
QString OpenFileFilter(const WindowTexts& texts, int language);

class DesktopController : public QObject {
    Q_OBJECT
  public:
    // How many files the "Recent files" menu keeps, the last read first.
    static constexpr int kRecentFiles = 5;

    // `showInformation` shows a box of `text` titled `title` and waits for it to be read.
    DesktopController(WindowContext& context, QMainWindow* window, LoadController& load,
                      std::function<void(const QString& title, const QString& text)> showInformation);

    // The menus, the boxes' texts and the tooltips in `language`.
    void ShowTexts(int language);
    // After the first file: the actions that work on data.
    void EnableAnalysis();
    // The recent files, the last read first, as kept beside the settings.
    QStringList RecentFiles() const;
    // The "Recent files" menu as kept (once the settings' folder is known).
    void ShowRecentFiles();

    // The help box: the panels, the mouse gestures and the keys.
    QString HelpText() const;
    // The About box: the version and the licence.
    QString AboutText() const;

  private:
    QAction* AddAction(QMenu* menu, const char* name, const QKeySequence& keys,
                       const std::function<void()>& act);
    void Remember(const QString& path);
    QString Text(int row) const;

    WindowContext& c_;
    QMainWindow* window_;
    LoadController& load_;
    std::function<void(const QString&, const QString&)> showInformation_;
    QMenu* fileMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* loadAction_ = nullptr;
    QAction* appendAction_ = nullptr;
    QAction* saveFigureAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
};

} // namespace pathscope::app
