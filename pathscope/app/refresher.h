#pragma once
// The one refresher of the window: every controller that changed an input of the views asks
// it to redraw the views that depend on it, and it redraws them in one order, in one place:
//
//   quantity names  the quantity lists name what the tables in view hold (radii or abs(a)@3D)
//   histogram       Image1 with its labels and the summary; when it cannot be drawn (Edit3
//                   holds no usable bin count, the message shown) nothing after it is drawn
//   correlation     the correlation plot, while its panel is shown
//   3D view         the scene of the selection
//   selected count  Label22
//   Lagrangian      the Lagrangian statistics, while their panel is shown
//
// The controllers of those views hand their drawing to the refresher when they are made.

#include <functional>
#include <initializer_list>

namespace pathscope::app {

enum class ViewPart { QuantityNames, Histogram, Correlation, View3D, SelectedCount, Lagrangian };

class Refresher {
  public:
    // Draws `part`; returns false when the views after it must wait (only the histogram does).
    using Draw = std::function<bool()>;
    void Provide(ViewPart part, Draw draw);

    // Redraws `parts` in the refresh order.
    void Redraw(std::initializer_list<ViewPart> parts) const;
    // Every view after a change of the selection or the tables.
    void RedrawAll() const;

  private:
    static constexpr int kParts = 6;
    Draw draws_[kParts];
};

} // namespace pathscope::app
