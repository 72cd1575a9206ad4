#pragma once
// The filter panel (Panel4, opened by Button13): the ten criteria, their edits and choices, and
// the shape measures the criteria 7-9 need, computed off the window's thread: a cancelled one
// changes no table, and the filter stays as it was before the click or the edit that asked for it.

#include "pathscope/app/window_context.h"

#include <QObject>

#include <span>

namespace pathscope {
class FilterPanel;
struct FilterEditRead;
} // namespace pathscope

namespace pathscope::app {
namespace panels {
class SettingsPanel;
}

class FilterController : public QObject {
    Q_OBJECT
  public:
    FilterController(WindowContext& context, FilterPanel* panel, panels::SettingsPanel* settings);

  private:
    void Read(std::span<const FilterEditRead> reads);
    // The shape measures asked for, in their order, computed off the window's thread and put
    // into the tables. A density that cannot be computed shows its message; the measures
    // after it are not computed.
    struct Measures {
        bool straightLine = false, density = false, axisRepeat = false;
    };
    enum class Measured { Done, DensityRefused, Cancelled };
    Measured RunMeasures(Measures which);
    void CriterionClick();
    void OkClick();
    void BinDirectionChange();
    void RangeQuantityChange();
    void RangeEntered();
    void InvertClick();
    void UpDownChange();
    void UpDownEntered();
    void MaskChange();
    void StraightLineRadiusEntered();
    // An edit of `reads` whose criterion redraws the views when it is on.
    void CriterionEditEntered(std::span<const FilterEditRead> reads, int criterion);
    void DensitySquareEntered();
    void SeeClick();
    void RedrawWhenTicked(int criterion);

    WindowContext& c_;
    FilterPanel* panel_;
};

} // namespace pathscope::app
