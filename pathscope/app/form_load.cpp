// TForm1: loading and appending track files, with the progress bar.

#include "pathscope/app/form1.h"

#include "numbers/number_text.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/widgets/radio_group.h"
#include "pathscope/core/track_file.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/view3d/ui/view3d_panel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>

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
    LoadInProgress(QFrame* panel, QProgressBar* bar, TrackSession& session, TextTable& dataText)
        : panel_(panel), session_(session), before_(session.Filter().FilterOn[criterion::MinLength]),
          dataText_(dataText) {
        panel_->show();
        SetMinLengthOn(false);
        // Draw the panel now; the user's clicks wait for the end of the load, so that no
        // handler runs in the middle of it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        bar->setValue(0);
    }
    LoadInProgress(const LoadInProgress&) = delete;
    LoadInProgress& operator=(const LoadInProgress&) = delete;
    ~LoadInProgress() {
        if (finished_) return;
        dataText_.Clear();
        panel_->hide();
        SetMinLengthOn(before_);
    }
    void Finished() { finished_ = true; }

  private:
    void SetMinLengthOn(bool on) {
        FilterSettings f = session_.Filter();
        f.FilterOn[criterion::MinLength] = on;
        session_.SetFilter(f);
    }

    QFrame* panel_;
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

QString TForm1::OpenDialogStartDir() const {
    if (!lastDialogDir_.isEmpty()) return lastDialogDir_;
    if (!options_.openDialogDir.isEmpty()) return options_.openDialogDir;
    // The sample tracks: "data" beside the program in the build folder, share/pathscope of an
    // installed one.
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {program.filePath(QStringLiteral("data")), program.filePath(QStringLiteral("../share/pathscope"))})
        if (QFileInfo(folder).isDir()) return QDir::cleanPath(folder);
    return QDir::currentPath();
}

void TForm1::StepProgress() {
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    // The window handles no events during a load: draw it now.
    repaint();
}

DerivedParams TForm1::ReadDerivedParams() const {
    DerivedParams p;
    p.scale = EditValue(Edit1);
    p.offsetX = EditValue(Edit5);
    p.offsetY = EditValue(Edit6);
    p.dt = EditValue(Edit2);
    p.turnAxes = CheckBox2->isChecked();
    return p;
}

void TForm1::RunDerived(const DerivedParams& params) {
    session_.Derive(params, [this] { StepProgress(); });
    RedrawMaskEditor();
}

void TForm1::ComputeDerived() {
    RunDerived(ReadDerivedParams());
}

void TForm1::ShowTrajectoryCount() {
    const long long largest = session_.LargestTrajectoryNumber();
    Label21->setText(
        QString::fromStdString(LangText(lang_row::TrajectoryCount) + " = " + lab::FormatInt(largest)));
}

void TForm1::SetFrameScrollBars() {
    const int m = FramePosition(session_.LargestSelectedFrame());
    const QSignalBlocker block1(ScrollBar1);
    const QSignalBlocker block2(ScrollBar2);
    ScrollBar1->setMaximum(m);
    ScrollBar1->setValue(m);
    ScrollBar2->setMaximum(m);
    session_.SetFrameWindow(ScrollBar2->value(), ScrollBar1->value());
    Panel3->ShowFrameBounds();
}

QString TForm1::ChooseTrackFile() {
    const QString file = options_.chooseFile(OpenDialogStartDir());
    if (file.isEmpty()) return file;
    lastDialogDir_ = QFileInfo(file).absolutePath();
    return file;
}

void TForm1::LoadTrackFile() {
    const QString file = ChooseTrackFile();
    if (file.isEmpty()) return;

    TextTable& data = Tables[TextTables::DataText];
    LoadInProgress progress(Panel5, ProgressBar1, session_, data);
    data.LoadFromFile(LocalPath(file));
    StepProgress();
    // The caption and the summary name the file of the data on screen: a rejected file is not
    // remembered.
    const QString name = QDir::toNativeSeparators(file);
    // The file's text is given back as its lines are converted.
    TTabulka table = ReadTrackTable(std::move(data), DecimalSep(), name.toStdString());
    // Every parameter is converted before the track table is replaced, so that a bad edit
    // leaves the previous data whole.
    const DerivedParams params = ReadDerivedParams();
    const double maxM0 = lab::StrToFloat(Panel4->Values().Edit9, DecimalSep());
    session_.ReplaceTrackTable(std::move(table));
    openDialogFileName_ = name;
    ResetPostProcessingBoxes();
    StepProgress();
    RunDerived(params);
    StepProgress();
    progress.Finished();

    EnableAnalysisControls();
    ShowTrajectoryCount();
    ChangeFilter([&](FilterSettings& f) { f.MaxM0 = maxM0; });
    SetFrameScrollBars();
    ApplyLanguage(RadioGroup1->ItemIndex());
    data.Clear();
    Panel5->hide();
    ChangeFilter([](FilterSettings& f) { f.FilterOn[criterion::MinLength] = true; });
    RefreshViews();
}

void TForm1::AppendTrackFile() {
    const QString file = ChooseTrackFile();
    if (file.isEmpty()) return;

    TextTable& data = Tables[TextTables::DataText];
    LoadInProgress progress(Panel5, ProgressBar1, session_, data);
    data.Clear();
    data.LoadFromFile(LocalPath(file));
    StepProgress();
    const QString name = QDir::toNativeSeparators(file);
    const TTabulka added = ReadTrackTable(std::move(data), DecimalSep(), name.toStdString());
    const DerivedParams params = ReadDerivedParams();
    // Leaves the track table as it was when the shifted trajectory numbers do not fit.
    session_.AppendTrackTable(added, name.toStdString());
    openDialogFileName_ = name;
    ResetPostProcessingBoxes();
    StepProgress();
    RunDerived(params);
    progress.Finished();

    SetFrameScrollBars();
    ShowTrajectoryCount();
    data.Clear();
    ChangeFilter([](FilterSettings& f) { f.FilterOn[criterion::MinLength] = true; });
    Panel5->hide();
    RefreshViews();
}

} // namespace pathscope::app
