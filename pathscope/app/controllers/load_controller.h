#pragma once
// Loading and appending track files (Button1, Button5), the parameters of the kinematics (Edit1,
// Edit2, CheckBox2 with Edit5, Edit6: each change recomputes the derived quantities of a loaded
// file and redraws the views, so that no view shows values of the parameters before) and the
// trajectory counts (Label21, Label22). The loads and the derived quantities run off the
// window's thread with their progress in Panel5; a cancelled one changes no table.

#include "pathscope/app/window_context.h"
#include "pathscope/core/derived.h"

#include <QObject>

#include <optional>

namespace pathscope {
class FilterPanel;
class View3DPanel;
} // namespace pathscope

namespace pathscope::app {
namespace panels {
class SettingsPanel;
}

class LoadController : public QObject {
    Q_OBJECT
  public:
    // `chooseFile` answers the open-file dialog (the folder to start in; empty: cancelled);
    // `openDialogDir` is the folder it starts in before the first choice (empty: the sample data
    // beside the program, else the working folder).
    LoadController(WindowContext& context, panels::SettingsPanel* settings, FilterPanel* filter,
                   View3DPanel* view3d, std::function<QString(const QString&)> chooseFile,
                   QString openDialogDir);

    void Load();
    void Append();
    // Loads `path` as Button1 does, without the dialog (a recent file).
    void LoadFile(const QString& path);
    // The parameters of the kinematics as the edits show them, all converted.
    DerivedParams ReadDerivedParams() const;
    // Label21 and Label22 in the language in force.
    void ShowTrajectoryCount();
    int ShowSelectedCount();

  signals:
    // A new file replaced the tables: the smoothed and radial tables are gone.
    void TablesReplaced();
    // The derived quantities were computed anew.
    void Derived();
    // A file is on screen, before the views are drawn: the caption names it.
    void FileShown();
    // `path` was read in, loaded or appended (its absolute path).
    void FileRead(const QString& path);

  private:
    QString OpenDialogStartDir() const;
    QString ChooseTrackFile();
    // `file` (empty: the dialog was cancelled) read, converted (appended) and derived off the
    // window's thread, then put into the session; gives Edit9 as a load reads it (0 for an append).
    // None when the dialog or the computation was cancelled (the tables as they were); a
    // failure is thrown.
    std::optional<double> ReadIn(bool append, const QString& file);
    // False when cancelled (the tables as they were).
    bool RunDerived(const DerivedParams& params);
    void ShowFrameRange();
    void KinematicsChanged();
    void TurnAxesClick();

    WindowContext& c_;
    panels::SettingsPanel* settings_;
    FilterPanel* filter_;
    View3DPanel* view3d_;
    std::function<QString(const QString&)> chooseFile_;
    QString openDialogDir_;
    QString lastDialogDir_;
};

} // namespace pathscope::app
