#include "pathscope/app/controllers/load_controller.h"

#include "numbers/number_text.h"
#include "pathscope/app/controllers/filter_reading.h"
#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/core/track_file.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/session/session_operations.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/view3d/ui/view3d_panel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>

namespace pathscope::app {
namespace {

// Shows the progress panel for the time of a load with the minimum-length criterion off.
// A load that does not reach its end leaves the window as it was: the panel hidden, the
// criterion as before, the file's text dropped.
class LoadInProgress {
  public:
    LoadInProgress(panels::SettingsPanel* settings, TrackSession& session, TextTable& dataText)
        : settings_(settings), session_(session), before_(session.Filter().FilterOn[criterion::MinLength]),
          dataText_(dataText) {
        settings_->ShowProgress(true);
        SetMinLengthOn(false);
        // Draw the panel now; the user's clicks wait for the end of the load, so that no
        // handler runs in the middle of it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    LoadInProgress(const LoadInProgress&) = delete;
    LoadInProgress& operator=(const LoadInProgress&) = delete;
    ~LoadInProgress() {
        if (finished_) return;
        dataText_.Clear();
        settings_->ShowProgress(false);
        SetMinLengthOn(before_);
    }
    void Finished() { finished_ = true; }

  private:
    void SetMinLengthOn(bool on) {
        ChangeFilter(session_, [on](FilterSettings& f) { f.FilterOn[criterion::MinLength] = on; });
    }

    panels::SettingsPanel* settings_;
    TrackSession& session_;
    bool before_;
    TextTable& dataText_;
    bool finished_ = false;
};

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A frame number as a scroll-bar position: rounded, ties to even, within the range of int.
int FramePosition(double frame) {
    const double r = std::nearbyint(frame);
    if (!(r == r)) return 0;
    return static_cast<int>(std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

} // namespace

LoadController::LoadController(WindowContext& context, panels::SettingsPanel* settings, FilterPanel* filter,
                               View3DPanel* view3d, std::function<QString(const QString&)> chooseFile,
                               QString openDialogDir)
    : QObject(settings), c_(context), settings_(settings), filter_(filter), view3d_(view3d),
      chooseFile_(std::move(chooseFile)), openDialogDir_(std::move(openDialogDir)) {
    const EventGuard& g = c_.guard;
    connect(settings_, &panels::SettingsPanel::LoadClicked, this, g.Slot([this] { Load(); }));
    connect(settings_, &panels::SettingsPanel::AppendClicked, this, g.Slot([this] { Append(); }));
    connect(settings_, &panels::SettingsPanel::ScaleEntered, this, g.Slot([this] { KinematicsChanged(); }));
    connect(settings_, &panels::SettingsPanel::FrameIntervalEntered, this,
            g.Slot([this] { KinematicsChanged(); }));
    connect(settings_, &panels::SettingsPanel::TurnAxesClicked, this, g.Slot([this] { TurnAxesClick(); }));
    c_.refresher.Provide(ViewPart::SelectedCount, [this] {
        ShowSelectedCount();
        return true;
    });
}

QString LoadController::OpenDialogStartDir() const {
    if (!lastDialogDir_.isEmpty()) return lastDialogDir_;
    if (!openDialogDir_.isEmpty()) return openDialogDir_;
    // The sample tracks: "data" beside the program in the build folder, share/pathscope of an
    // installed one.
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {program.filePath(QStringLiteral("data")), program.filePath(QStringLiteral("../share/pathscope"))})
        if (QFileInfo(folder).isDir()) return QDir::cleanPath(folder);
    return QDir::currentPath();
}

QString LoadController::ChooseTrackFile() {
    const QString file = chooseFile_(OpenDialogStartDir());
    if (file.isEmpty()) return file;
    lastDialogDir_ = QFileInfo(file).absolutePath();
    return file;
}

DerivedParams LoadController::ReadDerivedParams() const {
    const panels::KinematicsTexts t = settings_->Kinematics();
    DerivedParams p;
    p.scale = c_.texts.Number(t.scale);
    p.offsetX = c_.texts.Number(t.offsetX);
    p.offsetY = c_.texts.Number(t.offsetY);
    p.dt = c_.texts.Number(t.frameInterval);
    p.turnAxes = t.turnAxes;
    return p;
}

void LoadController::RunDerived(const DerivedParams& params) {
    c_.session.Derive(params, [this] { settings_->StepProgress(); });
    emit Derived();
}

void LoadController::ShowTrajectoryCount() {
    settings_->ShowTrajectoryCount(QString::fromStdString(c_.texts.LangText(texts::lang_row::TrajectoryCount) +
                                                          " = " + lab::FormatInt(c_.session.LargestTrajectoryNumber())));
}

int LoadController::ShowSelectedCount() {
    const int count = c_.session.CountSelectedTrajectories();
    settings_->ShowSelectedCount(
        QString::fromStdString(c_.texts.LangText(texts::lang_row::SelectedCount) + " = " + lab::FormatInt(count)));
    return count;
}

void LoadController::ShowFrameRange() {
    view3d_->ShowFrameRange(FramePosition(c_.session.LargestSelectedFrame()));
    c_.session.SetFrameWindow(view3d_->FrameLow(), view3d_->FrameHigh());
}

void LoadController::Load() {
    const QString file = ChooseTrackFile();
    if (file.isEmpty()) return;

    TextTable& data = c_.texts.Tables()[TextTables::DataText];
    LoadInProgress progress(settings_, c_.session, data);
    data.LoadFromFile(LocalPath(file));
    settings_->StepProgress();
    // The caption and the summary name the file of the data on screen: a rejected file is not
    // remembered.
    const QString name = QDir::toNativeSeparators(file);
    // The file's text is given back as its lines are converted.
    TTabulka table = ReadTrackTable(std::move(data), c_.DecimalSep(), name.toStdString());
    // Every parameter is converted before the track table is replaced, so that a bad edit
    // leaves the previous data whole.
    const DerivedParams params = ReadDerivedParams();
    const double maxM0 = lab::StrToFloat(filter_->Values().Edit9, c_.DecimalSep());
    LoadTracks(c_.session, std::move(table), params, [this] { settings_->StepProgress(); });
    c_.state.fileName = name;
    c_.state.trackFiles = QStringList{name};
    emit TablesReplaced();
    emit Derived();
    settings_->StepProgress();
    settings_->StepProgress();
    progress.Finished();

    ShowTrajectoryCount();
    ChangeFilter(c_.session, [&](FilterSettings& f) { f.MaxM0 = maxM0; });
    ShowFrameRange();
    emit FileShown();
    data.Clear();
    settings_->ShowProgress(false);
    ChangeFilter(c_.session, [](FilterSettings& f) { f.FilterOn[criterion::MinLength] = true; });
    c_.refresher.RedrawAll();
}

void LoadController::Append() {
    const QString file = ChooseTrackFile();
    if (file.isEmpty()) return;

    TextTable& data = c_.texts.Tables()[TextTables::DataText];
    LoadInProgress progress(settings_, c_.session, data);
    data.Clear();
    data.LoadFromFile(LocalPath(file));
    settings_->StepProgress();
    const QString name = QDir::toNativeSeparators(file);
    const TTabulka added = ReadTrackTable(std::move(data), c_.DecimalSep(), name.toStdString());
    const DerivedParams params = ReadDerivedParams();
    // Leaves the track table as it was when the shifted trajectory numbers do not fit.
    AppendTracks(c_.session, added, name.toStdString(), params, [this] { settings_->StepProgress(); });
    c_.state.fileName = name;
    c_.state.trackFiles << name;
    emit TablesReplaced();
    emit Derived();
    settings_->StepProgress();
    progress.Finished();

    ShowFrameRange();
    ShowTrajectoryCount();
    data.Clear();
    ChangeFilter(c_.session, [](FilterSettings& f) { f.FilterOn[criterion::MinLength] = true; });
    settings_->ShowProgress(false);
    c_.refresher.RedrawAll();
}

void LoadController::KinematicsChanged() {
    if (!c_.session.FileLoaded()) return;
    RunDerived(ReadDerivedParams());
    c_.refresher.RedrawAll();
}

void LoadController::TurnAxesClick() {
    if (c_.session.FileLoaded()) {
        RunDerived(ReadDerivedParams());
        c_.refresher.RedrawAll();
    }
    settings_->SetOffsetsEnabled(settings_->Kinematics().turnAxes);
}

} // namespace pathscope::app
