// TForm1: the parameters of the point kinematics (scale, frame interval, turned axes).
// Each change recomputes the derived quantities of a loaded file; the views wait for the
// next refresh.

#include "pathscope/app/form1.h"

#include <QCheckBox>
#include <QLineEdit>

namespace pathscope::app {

void TForm1::Edit1KeyDown() {
    if (FileLoaded()) Guarded([this] { ComputeDerived(); });
}

void TForm1::Edit2KeyDown() {
    if (FileLoaded()) Guarded([this] { ComputeDerived(); });
}

void TForm1::CheckBox2Click() {
    Guarded([this] {
        if (FileLoaded()) ComputeDerived();
        Edit5->setEnabled(CheckBox2->isChecked());
        Edit6->setEnabled(CheckBox2->isChecked());
    });
}

} // namespace pathscope::app
