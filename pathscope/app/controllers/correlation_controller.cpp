/*
 * Draws the plot of one quantity against another and answers the mouse over it. The horizontal
 * column and its name come from the histogram controller, the vertical ones from the panel's radio
 * group. Draw() stores the ranges of the picture it shows, and the mouse read-out works from those
 * stored ranges. A refresh passes over a hidden panel, so opening it with a file loaded has to
 * draw afresh.
 */
#include "pathscope/app/controllers/correlation_controller.h"

#include "pathscope/app/controllers/histogram_controller.h"
#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/session/session_operations.h"
#include "pathscope/views/ui/clipboard.h"
#include "pathscope/views/ui/correlation_panel.h"

namespace pathscope::app {

CorrelationController::CorrelationController(WindowContext& context, CorrelationPanel* panel,
                                             panels::SettingsPanel* settings, const HistogramController& histogram)
    : QObject(panel), c_(context), panel_(panel), settings_(settings), histogram_(histogram) {
    const EventGuard& g = c_.guard;
    connect(settings_, &panels::SettingsPanel::CorrelationPanelClicked, this, g.Slot([this] { PanelClick(); }));
    connect(panel_, &CorrelationPanel::RadioGroup3Click, this, g.Slot([this](int) { Draw(); }));
    connect(panel_, &CorrelationPanel::Image3MouseMove, this, g.Slot([this](int x, int y) { MouseMove(x, y); }));
    connect(panel_, &CorrelationPanel::Button23Click, this, g.Slot([this] { ValuePairsClick(); }));
    // The callback holds a bare this, so the refresher may not call it once the panel, and with it
    // this controller, is destroyed.
    c_.refresher.Provide(ViewPart::Correlation, [this] {
        if (!panel_->isHidden()) Draw();
        return true;
    });
}

int CorrelationController::VerticalColumn() const {
    // Button k of the group stands for column FirstQuantity + k (button 2 gives FirstQuantity +
    // 2), so the buttons must keep the order of the quantity columns.
    return panel_->Values().RadioGroup3 + col::FirstQuantity;
}

CorrelationPicture CorrelationController::CurrentPicture() const {
    // The two empty arguments are the quantity names, which Figure() passes and the panel's
    // picture does without. The correlation part must be filled, as it is dereferenced untested.
    return *CorrelationFigureContent(c_.session, histogram_.ShownColumn(), VerticalColumn(), panel_->ImageWidth(),
                                     panel_->ImageHeight(), settings_->CaptionOf("Button11").toStdString(), {}, {},
                                     c_.DecimalSep())
                .correlation;
}

void CorrelationController::Draw() {
    const CorrelationPicture picture = CurrentPicture();
    // Taken from the very picture shown next, so that the read-out agrees with what is on the
    // screen.
    ranges_ = picture.ranges;
    panel_->ShowPicture(picture);
}

FigureContent CorrelationController::Figure() const {
    return CorrelationFigureContent(c_.session, histogram_.ShownColumn(), VerticalColumn(), panel_->ImageWidth(),
                                    panel_->ImageHeight(), settings_->CaptionOf("Button11").toStdString(),
                                    histogram_.ShownQuantityName(), panel_->Values().quantityName,
                                    c_.DecimalSep());
}

void CorrelationController::PanelClick() {
    panel_->SetQuantityEnabled(histogram_.QuantityChoosable());
    if (!panel_->isHidden()) {
        panel_->hide();
        return;
    }
    c_.showPanel(panel_);
    // The panel opens with its plot, of the vertical quantity chosen (the first at the start):
    // while hidden it was not kept up to date.
    if (c_.session.FileLoaded()) Draw();
}

void CorrelationController::MouseMove(int x, int y) {
    panel_->ShowReadout(ReadoutOfCorrelation(ranges_, x, y, panel_->ImageWidth(), panel_->ImageHeight(),
                                             histogram_.ShownQuantityName(), panel_->Values().quantityName,
                                             c_.DecimalSep()));
}

void CorrelationController::ValuePairsClick() {
    // Both values from the table in view: the vertical table plays no part here.
    PutLinesOnClipboard(CorrelationValuePairs(c_.session.ViewTable(), histogram_.ShownColumn(), VerticalColumn(),
                                              c_.session.Selection(), c_.DecimalSep()));
}

} // namespace pathscope::app
