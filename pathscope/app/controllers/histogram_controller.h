#pragma once
// The histogram and its summary: Image1 with its labels and read-out, Memo1, the quantity shown
// (RadioGroup2), points or trajectories (CheckBox1), the number of bins (Edit3) and the
// criteria 0 and 1 whose edits redraw it at once (Edit4, Edit9).

#include "pathscope/app/window_context.h"

#include <QObject>

namespace pathscope {
class CorrelationPanel;
class FilterPanel;
} // namespace pathscope

namespace pathscope::app {
namespace panels {
class HistogramPanel;
class QuantityPanel;
class SettingsPanel;
} // namespace panels

class HistogramController : public QObject {
    Q_OBJECT
  public:
    HistogramController(WindowContext& context, panels::HistogramPanel* histogram,
                        panels::QuantityPanel* quantity, panels::SettingsPanel* settings, FilterPanel* filter,
                        CorrelationPanel* correlation);

    // Edit3 as the number of bins; a count outside 1 to 1,000,000 is refused with a message.
    bool ReadBinCount(int& bins) const;
    // The histogram of `column` over the table in view, drawn, with its summary; false when
    // Edit3 holds no usable count (the message is shown).
    bool Recompute(int column);
    void Draw();
    // The summary and the read-out in the language in force.
    void Summarize();
    void ClearReadout();
    // The column of the quantity RadioGroup2 shows, and its name there.
    int ShownColumn() const;
    std::string ShownQuantityName() const;
    // That name as the exports and the summary file give it (the same but for the quantities
    // whose files keep their first names).
    std::string FileQuantityName() const;
    // RadioGroup2 can be chosen from (there is a file).
    bool QuantityChoosable() const;

  private:
    void QuantityClick(int item);
    void TrajectoriesClick();
    void BinCountEntered();
    void PictureMouseDown(int x);
    void PictureMouseMove(int x);

    WindowContext& c_;
    panels::HistogramPanel* histogram_;
    panels::QuantityPanel* quantity_;
    FilterPanel* filter_;
    CorrelationPanel* correlation_;
    panels::SettingsPanel* settings_;
};

} // namespace pathscope::app
