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
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace pathscope::app {
namespace {

// The minimum-length criterion off for the time of a load, so that the maxima of the derived
// quantities take every trajectory; a load that does not reach its end puts it back as it was.
class MinLengthOffForLoad {
  public:
    explicit MinLengthOffForLoad(TrackSession& session)
        : session_(session), before_(session.Filter().FilterOn[criterion::MinLength]) {
        SetMinLengthOn(false);
    }
    MinLengthOffForLoad(const MinLengthOffForLoad&) = delete;
    MinLengthOffForLoad& operator=(const MinLengthOffForLoad&) = delete;
    ~MinLengthOffForLoad() {
        if (!finished_) SetMinLengthOn(before_);
    }
    void Finished() { finished_ = true; }

  private:
    void SetMinLengthOn(bool on) {
        ChangeFilter(session_, [on](FilterSettings& f) { f.FilterOn[criterion::MinLength] = on; });
    }

    TrackSession& session_;
    bool before_;
    bool finished_ = false;
};

// The parameters of the kinematics from the texts of their edits.
DerivedParams ParamsOf(const panels::KinematicsTexts& t, char decimalSep) {
    const auto number = [decimalSep](const QString& text) {
        return lab::StrToFloat(text.toStdString(), decimalSep);
    };
    DerivedParams p;
    p.scale = number(t.scale);
    p.offsetX = number(t.offsetX);
    p.offsetY = number(t.offsetY);
    p.dt = number(t.frameInterval);
    p.turnAxes = t.turnAxes;
    return p;
}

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
    return ParamsOf(settings_->Kinematics(), c_.DecimalSep());
}

bool LoadController::RunDerived(const DerivedParams& params) {
    const TTabulka& track = c_.session.TrackTable();
    const SelectionContext selection = c_.session.Selection();
    std::optional<DerivedTracks> tracks;
    if (!c_.work.Run(kDeriveSteps, [&](WorkWatch& w) {
            tracks = DeriveApart(
                track, params, selection, [&w] { w.Step(); }, &w);
        }))
        return false;
    c_.session.TakeDerived(std::move(*tracks));
    emit Derived();
    return true;
}

std::optional<double> LoadController::ReadIn(bool append, const QString& file) {
    if (file.isEmpty()) return std::nullopt;

    MinLengthOffForLoad minLengthOff(c_.session);
    // The texts of the edits are converted once the file has been, so that a bad file is
    // reported before a bad edit, and before the tables change, so that a bad edit leaves the
    // previous data whole.
    const std::string path = LocalPath(file);
    const QString name = QDir::toNativeSeparators(file);
    const std::string fileName = name.toStdString();
    const panels::KinematicsTexts kinematics = settings_->Kinematics();
    const std::string maxM0Text = filter_->Values().Edit9;
    const char sep = c_.DecimalSep();
    const TTabulka& before = c_.session.TrackTable();
    const SelectionContext selection = c_.session.Selection();
    std::optional<DerivedTracks> tracks;
    double maxM0 = 0;
    // The bar's steps: the file read, converted (a load), seven in the pipeline, the end.
    if (!c_.work.Run(kLoadSteps, [&](WorkWatch& w) {
            TextTable text;
            text.LoadFromFile(path);
            w.Step();
            w.Check();
            TTabulka table = ReadTrackTable(std::move(text), sep, fileName, &w);
            if (!append) w.Step();
            const DerivedParams params = ParamsOf(kinematics, sep);
            if (!append) maxM0 = lab::StrToFloat(maxM0Text, sep);
            // Leaves the track table as it was when the shifted trajectory numbers do not fit.
            tracks = NewTracksApart(std::move(table), append ? &before : nullptr, fileName, params, selection,
                                    [&w] { w.Step(); }, &w);
            w.Step();
        }))
        return std::nullopt;
    minLengthOff.Finished();
    c_.session.TakeNewTracks(std::move(*tracks));
    // The caption and the summary name the file of the data on screen: a rejected file is not
    // remembered.
    c_.state.fileName = name;
    if (append)
        c_.state.trackFiles << name;
    else
        c_.state.trackFiles = QStringList{name};
    emit TablesReplaced();
    emit Derived();
    emit FileRead(QFileInfo(file).absoluteFilePath());
    return maxM0;
}

void LoadController::ShowTrajectoryCount() {
    settings_->ShowTrajectoryCount(QString::fromStdString(c_.texts.LangText(texts::lang_row::TrajectoryCount) +
                                                          " = " + lab::FormatInt(c_.session.LargestTrajectoryNumber())));
}

int LoadController::ShowSelectedCount() {
    const TrackSession& s = c_.session;
    const int count = s.CountSelectedTrajectories();
    const QString trajectories =
        QString::fromStdString(c_.texts.LangText(texts::lang_row::SelectedCount) + " = " + lab::FormatInt(count));
    settings_->ShowSelectedCount(trajectories);
    if (c_.showSelection && s.FileLoaded()) {
        // The points that pass every criterion, as the histogram of the quantity shown counts them.
        const long long points =
            static_cast<long long>(s.Gathered(s.Selectors().View, s.QuantityColumn()).values().size());
        c_.showSelection(QFileInfo(c_.state.fileName).fileName() + QStringLiteral("  ·  ") + trajectories +
                         QStringLiteral("  ·  ") + c_.texts.CaptionOrEnglish(texts::lang_row::SelectedPoints) +
                         QStringLiteral(" = ") + QString::number(points));
    }
    return count;
}

void LoadController::ShowFrameRange() {
    view3d_->ShowFrameRange(FramePosition(c_.session.LargestSelectedFrame()));
    c_.session.SetFrameWindow(view3d_->FrameLow(), view3d_->FrameHigh());
}

void LoadController::Load() {
    LoadFile(ChooseTrackFile());
}

void LoadController::LoadFile(const QString& path) {
    const std::optional<double> maxM0 = ReadIn(false, path);
    if (!maxM0) return;
    ShowTrajectoryCount();
    ChangeFilter(c_.session, [&](FilterSettings& f) { f.MaxM0 = *maxM0; });
    ShowFrameRange();
    emit FileShown();
    ChangeFilter(c_.session, [](FilterSettings& f) { f.FilterOn[criterion::MinLength] = true; });
    c_.refresher.RedrawAll();
}

void LoadController::Append() {
    if (!ReadIn(true, ChooseTrackFile())) return;
    ShowFrameRange();
    ShowTrajectoryCount();
    ChangeFilter(c_.session, [](FilterSettings& f) { f.FilterOn[criterion::MinLength] = true; });
    c_.refresher.RedrawAll();
}

void LoadController::KinematicsChanged() {
    if (!c_.session.FileLoaded()) return;
    if (RunDerived(ReadDerivedParams())) c_.refresher.RedrawAll();
}

void LoadController::TurnAxesClick() {
    const bool turned = settings_->Kinematics().turnAxes;
    if (c_.session.FileLoaded()) {
        if (!RunDerived(ReadDerivedParams())) {
            // Cancelled: the box shows again what the tables hold.
            settings_->ShowTurnAxes(!turned);
            return;
        }
        c_.refresher.RedrawAll();
    }
    settings_->SetOffsetsEnabled(turned);
}

} // namespace pathscope::app
