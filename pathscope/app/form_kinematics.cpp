// TForm1: the parameters of the point kinematics (scale, frame interval, turned axes).
// Each change recomputes the derived quantities of a loaded file and redraws the views, so that
// no view shows values of the parameters before.

#include "pathscope/app/form1.h"

#include <QCheckBox>
#include <QLineEdit>

namespace pathscope::app {

void TForm1::Edit1KeyDown() {
    if (FileLoaded()) Guarded([this] { ComputeDerivedAndRefresh(); });
}

void TForm1::Edit2KeyDown() {
    if (FileLoaded()) Guarded([this] { ComputeDerivedAndRefresh(); });
}

void TForm1::ComputeDerivedAndRefresh() {
    ComputeDerived();
    RefreshViews();
}

void TForm1::CheckBox2Click() {
    Guarded([this] {
        if (FileLoaded()) ComputeDerivedAndRefresh();
        Edit5->setEnabled(CheckBox2->isChecked());
        Edit6->setEnabled(CheckBox2->isChecked());
    });
}

} // namespace pathscope::app
