#pragma once
// Reading the filter panel's edits into the session's filter, shared by the controllers whose
// handlers read them (the filter, the histogram, the exports). A handler reads its edits in a
// fixed order (select/filter_edits.h) and stops at the first one that is not a number: the
// settings read before it keep their new values (the failure propagates to the guard).

#include "pathscope/select/filter_edits.h"
#include "pathscope/session/track_session.h"

#include <functional>
#include <span>

namespace pathscope {
class FilterPanel;
}

namespace pathscope::app {

void ReadFilterEdits(TrackSession& session, const FilterPanel& panel, std::span<const FilterEditRead> reads,
                     char decimalSep);
void ChangeFilter(TrackSession& session, const std::function<void(FilterSettings&)>& change);
// Criterion 3's bounds from bin `bin` of the last histogram, in the direction ComboBox1 shows.
void SetBinRangeFilter(TrackSession& session, const FilterPanel& panel, int bin);

} // namespace pathscope::app
