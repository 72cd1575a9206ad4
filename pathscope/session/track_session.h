#pragma once
// One analysis session: everything Pathscope knows about the data on screen, without a window.
//
// The session owns the six point and trajectory tables, the table selectors, the filter
// settings with the frame window and the chosen quantity, the sixteen masks, the maxima of the
// last pipeline run and the histogram of the last refresh. The window holds one session and
// shows it; pathscope-batch drives one from the command line. Both call the same operations,
// so a number shown in the window and one written by the batch come from the same code.
//
// Every change of an input of the views (a table, a mask, the filter, the frame window, the
// quantity, the selectors) bumps Revision(). The gather of the selected values is cached under
// the revision, the table and the column it was made from: a refresh reads each table once for
// its histogram, summary and trajectory count, and nothing a caller does can leave a stale
// gather behind. The histogram, its state and SelectedBin are results of a refresh, not inputs,
// and do not bump the revision.
//
// Not thread-safe: one thread (the window's, or the batch's main) drives a session. A long
// computation may read it from another thread while that thread waits and changes nothing; it
// works on tables of its own, and the session takes the result whole when it is complete
// (TakeDerived, TakeNewTracks, TakeTable, TakeMeasure), so that one stopped half way changes
// nothing.

#include "pathscope/core/derived.h"
#include "pathscope/core/track_table.h"
#include "pathscope/core/work_watch.h"
#include "pathscope/masks/mask_model.h"
#include "pathscope/select/filter_settings.h"
#include "pathscope/select/row_passes.h"
#include "pathscope/select/shape_measures.h"
#include "pathscope/session/table_selectors.h"
#include "pathscope/views/histogram.h"
#include "pathscope/views/selected_values.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace pathscope {

// The pipeline's result on a track table of its own (DeriveApart).
struct DerivedTracks {
    TTabulka track;
    TTabulka trajectories;
    DerivedMaxima maxima;
};

// The pipeline on `track` with the maxima over the rows that pass `selection`, read with `track`
// as its track table: what Derive() leaves in a session whose selection is `selection`. Reads
// nothing but its arguments (and the masks `selection` points to); `stepProgress` (may be
// empty) is called seven times, `watch` (may be null) is asked along the way.
DerivedTracks DeriveApart(TTabulka track, const DerivedParams& params, SelectionContext selection,
                          const std::function<void()>& stepProgress = {}, WorkWatch* watch = nullptr);

class TrackSession {
  public:
    TrackSession();

    std::uint64_t Revision() const noexcept { return revision_; }
    // A track file has been loaded (and not every load since has failed).
    bool FileLoaded() const noexcept { return fileLoaded_; }

    // ---- Tables ----------------------------------------------------------------------
    const TTabulka& Table(TableId id) const noexcept { return tables_[static_cast<std::size_t>(id)]; }
    const TTabulka& TrackTable() const noexcept { return Table(TableId::Track); }
    const TTabulka& TrajectoryTable() const noexcept { return Table(TableId::Trajectory); }
    // A table to change in place (smoothing, radial coordinates, radii): the revision is
    // bumped now, so the caller must finish its change before the next view reads.
    TTabulka& EditTable(TableId id) noexcept;
    // Table `id` replaced by one computed apart (a smoothing, a radial conversion), whose
    // columns 15 and 30 hold the radii or not.
    void TakeTable(TableId id, TTabulka table, bool holdsRadii) noexcept;

    // ---- Table selectors -------------------------------------------------------------
    const TableSelectors& Selectors() const noexcept { return selectors_; }
    void SetSelectors(TableSelectors s) noexcept;
    const TTabulka& ViewTable() const noexcept { return Table(selectors_.View); }
    const TTabulka& CorrYTable() const noexcept { return Table(selectors_.CorrY); }
    const TTabulka& View3DTable() const noexcept { return Table(selectors_.View3D); }

    // ---- Selection -------------------------------------------------------------------
    const FilterSettings& Filter() const noexcept { return filter_; }
    void SetFilter(const FilterSettings& f) noexcept;
    // Criterion 2's frame window: the lower and the upper frame scroll bar.
    int FrameLow() const noexcept { return frameLow_; }
    int FrameHigh() const noexcept { return frameHigh_; }
    void SetFrameWindow(int low, int high) noexcept;
    // The histogram's quantity (RadioGroup2 item + 5), tested by criterion 3.
    int QuantityColumn() const noexcept { return quantityColumn_; }
    void SetQuantityColumn(int column) noexcept;
    const MaskSet& Masks() const noexcept { return masks_; }
    void SetMasks(const MaskSet& masks);
    // Changes the masks in place through `edit(MaskSet&)`; the revision is bumped.
    template <class Edit> void EditMasks(Edit&& edit) {
        edit(masks_);
        Bump();
    }
    // Criterion 3's bounds from bin `bin` of the last histogram (see SetBinRangeFilter).
    void SetBinRangeFilter(int bin, int comboBox1Index) noexcept;
    // Everything RowPasses reads besides the table under test; valid until the next change.
    SelectionContext Selection() const noexcept;

    // ---- Loading and the derived quantities ------------------------------------------
    // A new track table (as read from a file): the smoothed and radial tables are dropped and
    // the selectors that pointed at them fall back to the track and trajectory tables, so that
    // no view reads rows that belong to an earlier file. Derive() must follow.
    void ReplaceTrackTable(TTabulka table) noexcept;
    // Appends the data rows of `added` with shifted numbers (see AppendTrackTable); leaves the
    // session as it was when they do not fit. Drops the smoothed and radial tables as above.
    void AppendTrackTable(const TTabulka& added, const std::string& fileName);
    // The pipeline on the track table; `stepProgress` (may be empty) is called seven times.
    void Derive(const DerivedParams& params, const std::function<void()>& stepProgress = {});
    // The same computed apart (DeriveApart from this session's track table and selection): the
    // pair and the maxima replace the session's as Derive() would have left them.
    void TakeDerived(DerivedTracks tracks) noexcept;
    // A new file computed apart (its table, or the track table with it appended, derived):
    // ReplaceTrackTable and Derive() in one.
    void TakeNewTracks(DerivedTracks tracks) noexcept;
    const DerivedMaxima& Maxima() const noexcept { return maxima_; }
    // The trajectory count shown after a load: the largest trajectory number.
    long long LargestTrajectoryNumber() const noexcept;
    // The largest frame over the selection: the range of the frame scroll bars.
    double LargestSelectedFrame() const noexcept;

    // ---- Shape measures (columns 36-38 of the track table) ---------------------------
    void ComputeStraightLine(double radiusMicrometres);
    DensityStatus ComputePixelDensity(double sideMicrometres);
    void ComputeAxisRepeat();
    // A measure computed apart from the session's tables (StraightLineOf, PixelDensityOf,
    // AxisRepeatOf on TrackTable() and TrajectoryTable()).
    void TakeMeasure(const MeasureColumns& measure);

    // ---- Post-processing -------------------------------------------------------------
    // The radial tables have been asked for at least once (the 3D view then marks the
    // centre); never cleared, not even by a new file.
    bool RadialDone() const noexcept { return radialDone_; }
    void SetRadialDone() noexcept { radialDone_ = true; }
    // Columns 15 and 30 of table `id` hold the sedimentation radii and their deviations instead
    // of abs(a)@3D: set by the radii, carried by a copy or a radial conversion of the table,
    // cleared when the table is computed anew or dropped.
    bool HoldsRadii(TableId id) const noexcept { return holdsRadii_[static_cast<std::size_t>(id)]; }
    void SetHoldsRadii(TableId id, bool radii) noexcept { holdsRadii_[static_cast<std::size_t>(id)] = radii; }

    // ---- Views -----------------------------------------------------------------------
    // The selected values of `column` of table `id` under the selection in force, gathered
    // once per revision.
    const SelectedValues& Gathered(TableId id, int column) const;
    // The histogram of `column` of ViewTable with `bins` bins (at least 1, see
    // IsValidBinCount); returns PeakCount.
    int ComputeHistogram(int column, int bins);
    const THistogram& Histogram() const noexcept { return histogram_; }
    const HistogramResults& HistogramState() const noexcept { return histogramState_; }
    int SelectedBin() const noexcept { return selectedBin_; }
    void SetSelectedBin(int bin) noexcept { selectedBin_ = bin; }
    // Selected trajectories, always counted along the track table whatever the views show.
    int CountSelectedTrajectories() const;

  private:
    void Bump() noexcept { ++revision_; }
    void DropDerivedTables() noexcept;

    std::array<TTabulka, kTableCount> tables_;
    TableSelectors selectors_;
    FilterSettings filter_;
    int frameLow_ = 0;
    int frameHigh_ = 0;
    int quantityColumn_ = col::FirstQuantity;
    MaskSet masks_{};
    DerivedMaxima maxima_;
    THistogram histogram_;
    HistogramResults histogramState_;
    int selectedBin_ = 0;
    bool fileLoaded_ = false;
    bool radialDone_ = false;
    std::array<bool, kTableCount> holdsRadii_{};
    std::uint64_t revision_ = 1;

    struct GatherKey {
        std::uint64_t revision = 0; // 0: nothing gathered
        TableId table = TableId::Track;
        int column = 0;
        bool operator==(const GatherKey&) const = default;
    };
    mutable SelectedValues gathered_;
    mutable GatherKey gatheredKey_;
};

} // namespace pathscope
