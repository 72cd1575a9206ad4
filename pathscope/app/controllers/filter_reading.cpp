/*
 * Changes the session's filter for several controllers, mostly by editing a copy and storing it
 * whole with SetFilter.
 */
#include "pathscope/app/controllers/filter_reading.h"

#include "pathscope/select/ui/filter_panel.h"

namespace pathscope::app {

void ReadFilterEdits(TrackSession& session, const FilterPanel& panel, std::span<const FilterEditRead> reads,
                     char decimalSep) {
    const FilterPanelValues values = panel.Values();
    FilterSettings f = session.Filter();
    try {
        pathscope::ReadFilterEdits(reads, values, decimalSep, f);
    } catch (...) {
        // The copy holds the numbers read before the failing one; without this call they would be
        // lost with it.
        session.SetFilter(f);
        throw;
    }
    session.SetFilter(f);
}

void ChangeFilter(TrackSession& session, const std::function<void(FilterSettings&)>& change) {
    FilterSettings f = session.Filter();
    // If the change throws, the session's filter stays untouched.
    change(f);
    session.SetFilter(f);
}

void SetBinRangeFilter(TrackSession& session, const FilterPanel& panel, int bin) {
    session.SetBinRangeFilter(bin, panel.Values().ComboBox1);
}

} // namespace pathscope::app
