// TForm1: post-processing. The smoothing panel (Button7, Panel7), the radial coordinates
// (Panel9), the radii of sedimenting particles (GroupBox1) and the check boxes that put the
// smoothed and radial tables into the views (CheckBox7 and CheckBox9 here, CheckBox8 and
// CheckBox10 on the correlation panel).

#include "pathscope/app/form1.h"

#include "pathscope/widgets/radio_group.h"
#include "pathscope/session/post_session.h"
#include "pathscope/post/radii.h"
#include "pathscope/post/ui/smoothing_panel.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/views/ui/correlation_panel.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace pathscope::app {
namespace {

// The quantity items that name column 15 and its error column 30.
constexpr int kRadiusItem = col::AbsA3D - col::FirstQuantity;
constexpr int kRadiusErrorItem = col::FirstError + (col::AbsA3D - col::M0) - col::FirstQuantity;

constexpr const char* kRadialOverTrajectories = "Error, try uncheck the trajectories";

} // namespace

void TForm1::ConnectPostProcessing() {
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Panel7, &SmoothingPanel::OkClicked, this, &TForm1::Button6Click);
    connect(CheckBox7, &QCheckBox::clicked, this, &TForm1::CheckBox7Click);
    connect(CheckBox9, &QCheckBox::clicked, this, &TForm1::CheckBox9Click);
    connect(Panel2, &CorrelationPanel::CheckBox8Click, this, &TForm1::CheckBox8Click);
    connect(Panel2, &CorrelationPanel::CheckBox10Click, this, &TForm1::CheckBox10Click);
    connect(Button30, &QPushButton::clicked, this, &TForm1::Button30Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
}

void TForm1::ResetPostProcessingBoxes() {
    // The session has dropped the smoothed and radial tables and pointed the selectors back at
    // the tables of the file: no box may claim to show a table that is gone.
    for (QCheckBox* box : {CheckBox7, CheckBox9}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    Panel2->SetSmoothedYChecked(false);
    Panel2->SetSmoothedYEnabled(false);
    Panel2->SetRadialYChecked(false);
    Panel2->SetRadialYEnabled(false);
    // The pipeline has computed column 15 and its error column anew: they hold "abs(a)@3D" again,
    // and the quantity lists name them so.
    RestoreRadiusItemNames();
}

bool TForm1::RestoreRadiusItemNames() {
    if (!namesBeforeRadii_) return false;
    SetQuantityItems(kRadiusItem, namesBeforeRadii_->first, kRadiusErrorItem, namesBeforeRadii_->second);
    namesBeforeRadii_.reset();
    return true;
}

void TForm1::SetQuantityItems(int item1, const QString& name1, int item2, const QString& name2) {
    RadioGroup2->SetItemText(item1, name1);
    RadioGroup2->SetItemText(item2, name2);
    Panel2->SetQuantityName(item1, name1);
    Panel2->SetQuantityName(item2, name2);
    Panel4->SetQuantityName(item1, name1);
    Panel4->SetQuantityName(item2, name2);
}

void TForm1::ShowRadiusItems() {
    if (!namesBeforeRadii_)
        namesBeforeRadii_.emplace(RadioGroup2->ItemText(kRadiusItem),
                                  RadioGroup2->ItemText(kRadiusErrorItem));
    SetQuantityItems(kRadiusItem, QString::fromLatin1(kRadiusLabel), kRadiusErrorItem,
                     QString::fromLatin1(kRadiusErrorLabel));
}

void TForm1::Button7Click() {
    if (Panel7->isHidden())
        ShowPanel(Panel7);
    else
        Panel7->hide();
}

void TForm1::Button6Click() {
    Guarded([this] {
        const SmoothingSettings values = Panel7->Values();
        // The panel stays open when an edit holds no usable number.
        if (values.Method == kSmoothingKolmogorovZurbenko) {
            const SmoothingRequest request = ReadSmoothingRequest(values);
            ApplySmoothing(session_, values.Method, request, EditValue(Edit2));
        } else {
            ApplySmoothing(session_, values.Method, {}, 0);
        }
        // The views keep what they show until their next refresh.
        Panel7->hide();
        CheckBox7->setEnabled(true);
        Panel2->SetSmoothedYEnabled(true);
    });
}

void TForm1::CheckBox7Click() {
    Guarded([this] {
        session_.SetSelectors(
            selectors::AfterCheckBox7(session_.Selectors(), CheckBox7->isChecked(), CheckBox1->isChecked()));
        RefreshViews();
    });
}

void TForm1::CheckBox8Click() {
    Guarded([this] {
        session_.SetSelectors(selectors::AfterCheckBox8(session_.Selectors(), Panel2->Values().CheckBox8,
                                                        CheckBox1->isChecked()));
        DrawCorrelation();
    });
}

void TForm1::CheckBox9Click() {
    Guarded([this] {
        const bool ticked = CheckBox9->isChecked();
        // There are no radial trajectory tables: the views get the radial point table all the
        // same, with CheckBox1 left ticked.
        if (ticked && CheckBox1->isChecked()) ShowError(kRadialOverTrajectories);
        session_.SetSelectors(
            selectors::AfterCheckBox9(session_.Selectors(), ticked, CheckBox7->isChecked()));
        RefreshViews();
    });
}

void TForm1::CheckBox10Click() {
    Guarded([this] {
        const CorrelationPanelValues panel = Panel2->Values();
        if (panel.CheckBox10 && CheckBox1->isChecked()) ShowError(kRadialOverTrajectories);
        session_.SetSelectors(
            selectors::AfterCheckBox10(session_.Selectors(), panel.CheckBox10, panel.CheckBox8));
        RefreshViews();
    });
}

void TForm1::Button30Click() {
    Guarded([this] {
        // The boxes and the 3D view's centre line come before the centre is read: a bad edit
        // leaves them on, with the radial tables as they were.
        session_.SetRadialDone();
        CheckBox9->setEnabled(true);
        Panel2->SetRadialYEnabled(true);
        const double x0 = EditValue(Edit30);
        const double y0 = EditValue(Edit31);
        MakeRadialTables(session_, x0, y0);
    });
}

void TForm1::Button9Click() {
    Guarded([this] {
        ShowRadiusItems();
        const double viscosity = EditValue(Edit25);
        const double heliumDensity = EditValue(Edit26);
        const double particleDensity = EditValue(Edit27);
        ReplaceA3DByRadius(session_, viscosity, heliumDensity, particleDensity);
        RefreshViews();
    });
}

} // namespace pathscope::app
