// TForm1: the correlation panel Panel2, its plot on Image3, the mouse read-out and the value
// pairs on the clipboard.

#include "pathscope/app/form1.h"

#include "pathscope/widgets/radio_group.h"
#include "pathscope/views/correlation_picture.h"
#include "pathscope/views/ui/clipboard.h"
#include "pathscope/views/ui/correlation_panel.h"

#include <QPushButton>

namespace pathscope::app {

void TForm1::ConnectCorrelationPanel() {
    connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(Panel2, &CorrelationPanel::RadioGroup3Click, this, &TForm1::RadioGroup3Click);
    connect(Panel2, &CorrelationPanel::Image3MouseMove, this, &TForm1::Image3MouseMove);
    connect(Panel2, &CorrelationPanel::Button23Click, this, &TForm1::Button23Click);
}

CorrelationPicture TForm1::PictureOfCurrentCorrelation() const {
    const int cx = RadioGroup2->ItemIndex() + col::FirstQuantity;
    const int cy = Panel2->Values().RadioGroup3 + col::FirstQuantity;
    return PictureOfCorrelation({session_.ViewTable(), cx, session_.CorrYTable(), cy}, session_.Selection(),
                                Panel2->ImageWidth(), Panel2->ImageHeight(), Button11->text().toStdString(),
                                DecimalSep());
}

void TForm1::DrawCorrelation() {
    const CorrelationPicture picture = PictureOfCurrentCorrelation();
    correlationRanges_ = picture.ranges;
    Panel2->ShowPicture(picture);
}

void TForm1::Button11Click() {
    // Only shows or hides: the plot is drawn at the next refresh or a choice on the panel.
    if (Panel2->isHidden())
        ShowPanel(Panel2);
    else
        Panel2->hide();
    Panel2->SetQuantityEnabled(RadioGroup2->isEnabled());
}

void TForm1::RadioGroup3Click(int) {
    Guarded([this] { DrawCorrelation(); });
}

void TForm1::Image3MouseMove(int x, int y) {
    Panel2->ShowReadout(ReadoutOfCorrelation(correlationRanges_, x, y, Panel2->ImageWidth(),
                                             Panel2->ImageHeight(), RadioGroup2->ChosenText().toStdString(),
                                             Panel2->Values().quantityName, DecimalSep()));
}

void TForm1::Button23Click() {
    Guarded([this] {
        const int cx = RadioGroup2->ItemIndex() + col::FirstQuantity;
        const int cy = Panel2->Values().RadioGroup3 + col::FirstQuantity;
        // Both values from the table in view: the vertical table plays no part here.
        PutLinesOnClipboard(
            CorrelationValuePairs(session_.ViewTable(), cx, cy, session_.Selection(), DecimalSep()));
    });
}

} // namespace pathscope::app
