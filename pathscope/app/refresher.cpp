/*
 * Keeps one drawing callback per view and runs the requested ones in enum order, whatever order
 * the caller lists them in.
 */
#include "pathscope/app/refresher.h"

#include <algorithm>

namespace pathscope::app {

void Refresher::Provide(ViewPart part, Draw draw) {
    draws_[static_cast<int>(part)] = std::move(draw);
}

void Refresher::Redraw(std::initializer_list<ViewPart> parts) const {
    for (int p = 0; p < kParts; ++p) {
        if (std::find(parts.begin(), parts.end(), static_cast<ViewPart>(p)) == parts.end()) continue;
        // A part without a callback is skipped; a callback returning false ends the whole pass.
        if (draws_[p] && !draws_[p]()) return;
    }
}

void Refresher::RedrawAll() const {
    Redraw({ViewPart::QuantityNames, ViewPart::Histogram, ViewPart::Correlation, ViewPart::View3D,
            ViewPart::SelectedCount, ViewPart::Lagrangian});
}

} // namespace pathscope::app
