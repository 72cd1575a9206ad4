#include "pathscope/app/controllers/post_controller.h"

#include "pathscope/app/panels/post_boxes.h"
#include "pathscope/app/panels/quantity_panel.h"
#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/post/ui/smoothing_panel.h"
#include "pathscope/session/post_session.h"
#include "pathscope/session/session_operations.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/views/ui/correlation_panel.h"

#include <cmath>
#include <optional>

namespace pathscope::app {

PostController::PostController(WindowContext& context, const Panels& panels)
    : QObject(panels.smoothing), c_(context), p_(panels) {
    const EventGuard& g = c_.guard;
    connect(p_.settings, &panels::SettingsPanel::SmoothingPanelClicked, this, g.Slot([this] {
                if (p_.smoothing->isHidden())
                    c_.showPanel(p_.smoothing);
                else
                    p_.smoothing->hide();
            }));
    connect(p_.smoothing, &SmoothingPanel::OkClicked, this, g.Slot([this] { SmoothClick(); }));
    connect(p_.quantity, &panels::QuantityPanel::SmoothedClicked, this,
            g.Slot([this] { ViewBoxClick(static_cast<int>(ViewBox::Smoothed)); }));
    connect(p_.quantity, &panels::QuantityPanel::RadialClicked, this,
            g.Slot([this] { ViewBoxClick(static_cast<int>(ViewBox::Radial)); }));
    connect(p_.correlation, &CorrelationPanel::CheckBox8Click, this,
            g.Slot([this] { ViewBoxClick(static_cast<int>(ViewBox::SmoothedY)); }));
    connect(p_.correlation, &CorrelationPanel::CheckBox10Click, this,
            g.Slot([this] { ViewBoxClick(static_cast<int>(ViewBox::RadialY)); }));
    connect(p_.radial, &panels::RadialPanel::ConvertClicked, this, g.Slot([this] { RadialClick(); }));
    connect(p_.radii, &panels::RadiiBox::ReplaceClicked, this, g.Slot([this] { RadiiClick(); }));
}

bool PostController::Kinematics::operator==(const Kinematics& other) const {
    // An edit that held no number gives NaN: the same text again is the same scale.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    return same(scale, other.scale) && same(frameInterval, other.frameInterval);
}

ViewTicks PostController::Ticks() const {
    const panels::QuantityTicks q = p_.quantity->Ticks();
    const CorrelationPanelValues c = p_.correlation->Values();
    return {.trajectories = q.trajectories,
            .smoothed = q.smoothed,
            .smoothedY = c.CheckBox8,
            .radial = q.radial,
            .radialY = c.CheckBox10};
}

void PostController::ResetBoxes() {
    // The session has dropped the smoothed and radial tables and pointed the selectors back at
    // the tables of the file: no box may claim to show a table that is gone.
    p_.quantity->SetSmoothedBox(false, false);
    p_.quantity->SetRadialBox(false, false);
    p_.correlation->SetSmoothedYChecked(false);
    p_.correlation->SetSmoothedYEnabled(false);
    p_.correlation->SetRadialYChecked(false);
    p_.correlation->SetRadialYEnabled(false);
    smoothed_.reset();
    radial_.reset();
    ShowEarlier();
}

void PostController::TracksDerived(double scale, double frameInterval) {
    tracks_ = Kinematics{scale, frameInterval};
    ShowEarlier();
}

void PostController::ShowEarlier() {
    const bool smoothedEarlier = smoothed_ && tracks_ && !(*smoothed_ == *tracks_);
    const bool radialEarlier = radial_ && tracks_ && !(*radial_ == *tracks_);
    p_.quantity->ShowEarlier(smoothedEarlier, radialEarlier);
    const panels::QuantityTicks ticks = p_.quantity->Ticks();
    if ((ticks.smoothed && smoothedEarlier) || (ticks.radial && radialEarlier))
        c_.showStatus(c_.texts.WrittenOrEnglish(texts::lang_row::EarlierScaleStatus));
}

void PostController::SmoothClick() {
    const SmoothingSettings values = p_.smoothing->Values();
    // The panel stays open when an edit holds no usable number.
    SmoothingRequest request;
    double dt = 0;
    if (values.Method == kSmoothingKolmogorovZurbenko) {
        request = ReadSmoothingRequest(values);
        dt = c_.texts.Number(p_.settings->Kinematics().frameInterval);
    }
    std::optional<SmoothedPair> pair;
    // Cancelled, the panel stays open and the tables as they were.
    if (!c_.work.Run(kPercentSteps, [&](WorkWatch& w) {
            pair = SmoothApart(c_.session, values.Method, request, dt, 0, &w);
        }))
        return;
    if (pair) {
        TakeSmoothed(c_.session, std::move(*pair));
        smoothed_ = tracks_;
        ShowEarlier();
    }
    // The views keep what they show until their next refresh.
    p_.smoothing->hide();
    p_.quantity->EnableSmoothed();
    p_.correlation->SetSmoothedYEnabled(true);
}

void PostController::ViewBoxClick(int which) {
    const ViewBox box = static_cast<ViewBox>(which);
    const ViewTicks ticks = Ticks();
    // There are no radial trajectory tables: the views get the radial point table all the
    // same, with CheckBox1 left ticked.
    if (((box == ViewBox::Radial && ticks.radial) || (box == ViewBox::RadialY && ticks.radialY)) &&
        ticks.trajectories)
        c_.guard.ShowError(OwnMessage::RadialOverTrajectories);
    ClickViewBox(c_.session, box, ticks);
    if (box == ViewBox::Smoothed || box == ViewBox::Radial) ShowEarlier();
    if (box == ViewBox::SmoothedY)
        c_.refresher.Redraw({ViewPart::Correlation});
    else
        c_.refresher.RedrawAll();
}

void PostController::RadialClick() {
    // The boxes and the 3D view's centre line come before the centre is read: a bad edit
    // leaves them on, with the radial tables as they were.
    c_.session.SetRadialDone();
    p_.quantity->EnableRadial();
    p_.correlation->SetRadialYEnabled(true);
    const double x0 = c_.texts.Number(p_.radial->CentreXText());
    const double y0 = c_.texts.Number(p_.radial->CentreYText());
    std::optional<RadialPair> pair;
    if (!c_.work.Run(kPercentSteps, [&](WorkWatch& w) { pair = RadialApart(c_.session, x0, y0, 0, &w); }))
        return;
    TakeRadial(c_.session, std::move(*pair));
    radial_ = tracks_;
    ShowEarlier();
}

void PostController::RadiiClick() {
    const panels::RadiiTexts t = p_.radii->Values();
    const double viscosity = c_.texts.Number(t.viscosity);
    const double heliumDensity = c_.texts.Number(t.heliumDensity);
    const double particleDensity = c_.texts.Number(t.particleDensity);
    std::optional<RadiiColumns> radii;
    if (!c_.work.Run(kPercentSteps, [&](WorkWatch& w) {
            radii = RadiiApart(c_.session, viscosity, heliumDensity, particleDensity, &w);
        }))
        return;
    TakeRadii(c_.session, *radii);
    c_.refresher.RedrawAll();
}

} // namespace pathscope::app
