/*
 * Holds the tables of one analysis together with the filter, masks and selectors that decide which
 * rows count, and hands out the selected values. Changes to these inputs raise one revision
 * number, which Gathered compares with the key of its single cached gather to decide whether to
 * read a table again. The histogram draws on that gather, and the trajectory count does so when it
 * fits. A track table has to come first, then the pipeline that fills the trajectory table, then
 * measures and views.
 */
#include "pathscope/session/track_session.h"

#include "pathscope/core/track_file.h"

namespace pathscope {
namespace {

// The pipeline on (track, traj), its maxima over the rows `selection` passes.
DerivedMaxima DeriveInto(TTabulka& track, TTabulka& traj, const DerivedParams& params,
                         const SelectionContext& selection, const std::function<void()>& stepProgress,
                         WorkWatch* watch) {
    return ComputeDerived(
        track, traj, params, stepProgress, [&](int row) { return RowPasses(selection, track, row); }, watch);
}

} // namespace

DerivedTracks DeriveApart(TTabulka track, const DerivedParams& params, SelectionContext selection,
                          const std::function<void()>& stepProgress, WorkWatch* watch) {
    DerivedTracks out;
    out.track = std::move(track);
    // The context arrives pointing at the caller's track table. It must point at the copy being
    // derived, and only after the move above has put the rows there.
    selection.trackTable = &out.track;
    out.maxima = DeriveInto(out.track, out.trajectories, params, selection, stepProgress, watch);
    return out;
}

TrackSession::TrackSession() : masks_(CreateMasks()) {}

// The revision moves before the caller writes. A gather made between this call and the end of the
// write would be cached as current with half-changed values.
TTabulka& TrackSession::EditTable(TableId id) noexcept {
    Bump();
    return tables_[static_cast<std::size_t>(id)];
}

void TrackSession::TakeTable(TableId id, TTabulka table, bool holdsRadii) noexcept {
    EditTable(id) = std::move(table);
    SetHoldsRadii(id, holdsRadii);
}

void TrackSession::SetSelectors(TableSelectors s) noexcept {
    // An unchanged value keeps the revision, so the cached gather stays usable; the filter, frame
    // window and quantity setters do the same.
    if (s == selectors_) return;
    selectors_ = s;
    Bump();
}

void TrackSession::SetFilter(const FilterSettings& f) noexcept {
    if (f == filter_) return;
    filter_ = f;
    Bump();
}

void TrackSession::SetFrameWindow(int low, int high) noexcept {
    if (low == frameLow_ && high == frameHigh_) return;
    frameLow_ = low;
    frameHigh_ = high;
    Bump();
}

void TrackSession::SetQuantityColumn(int column) noexcept {
    if (column == quantityColumn_) return;
    quantityColumn_ = column;
    Bump();
}

// Masks are not compared with the old ones, so even an equal set causes a new gather.
void TrackSession::SetMasks(const MaskSet& masks) {
    masks_ = masks;
    Bump();
}

void TrackSession::SetBinRangeFilter(int bin, int comboBox1Index) noexcept {
    // The bounds go into a copy, because SetFilter compares with filter_ and would see no change
    // if that had been edited directly.
    FilterSettings f = filter_;
    pathscope::SetBinRangeFilter(f, histogram_, bin, comboBox1Index);
    SetFilter(f);
}

// The settings are copied, but the masks and the track table are only pointed to, so the context
// must not outlive the session.
SelectionContext TrackSession::Selection() const noexcept {
    SelectionContext c;
    c.settings = filter_;
    c.ScrollBar2Position = frameLow_;
    c.ScrollBar1Position = frameHigh_;
    c.QuantityColumn = quantityColumn_;
    c.masks = &masks_;
    c.trackTable = &TrackTable();
    return c;
}

// Does not raise the revision itself; its callers do.
void TrackSession::DropDerivedTables() noexcept {
    for (TableId id :
         {TableId::Smoothed, TableId::SmoothedTrajectory, TableId::Radial, TableId::RadialSmoothed})
    {
        tables_[static_cast<std::size_t>(id)] = TTabulka();
        SetHoldsRadii(id, false);
    }
    selectors_ = selectors::WithoutDerivedTables(selectors_);
}

// The trajectory table still belongs to the earlier tracks until Derive rebuilds it.
void TrackSession::ReplaceTrackTable(TTabulka table) noexcept {
    tables_[static_cast<std::size_t>(TableId::Track)] = std::move(table);
    DropDerivedTables();
    fileLoaded_ = true;
    Bump();
}

void TrackSession::AppendTrackTable(const TTabulka& added, const std::string& fileName) {
    // This comes first because it may throw: the derived tables, selectors and revision are then
    // still untouched.
    pathscope::AppendTrackTable(tables_[static_cast<std::size_t>(TableId::Track)], added, fileName);
    DropDerivedTables();
    Bump();
}

void TrackSession::Derive(const DerivedParams& params, const std::function<void()>& stepProgress) {
    // Raised before the work, since the pipeline writes into the session's own tables and an
    // exception could leave them partly changed.
    Bump();
    // Columns 15 and 30 are computed anew: abs(a)@3D again.
    SetHoldsRadii(TableId::Track, false);
    SetHoldsRadii(TableId::Trajectory, false);
    maxima_ = DeriveInto(tables_[static_cast<std::size_t>(TableId::Track)],
                         tables_[static_cast<std::size_t>(TableId::Trajectory)], params, Selection(),
                         stepProgress, nullptr);
}

// Unlike TakeNewTracks, this keeps the smoothed and radial tables and the selectors.
void TrackSession::TakeDerived(DerivedTracks tracks) noexcept {
    Bump();
    SetHoldsRadii(TableId::Track, false);
    SetHoldsRadii(TableId::Trajectory, false);
    tables_[static_cast<std::size_t>(TableId::Track)] = std::move(tracks.track);
    tables_[static_cast<std::size_t>(TableId::Trajectory)] = std::move(tracks.trajectories);
    maxima_ = tracks.maxima;
}

void TrackSession::TakeNewTracks(DerivedTracks tracks) noexcept {
    ReplaceTrackTable(std::move(tracks.track));
    tables_[static_cast<std::size_t>(TableId::Trajectory)] = std::move(tracks.trajectories);
    SetHoldsRadii(TableId::Track, false);
    SetHoldsRadii(TableId::Trajectory, false);
    maxima_ = tracks.maxima;
}

long long TrackSession::LargestTrajectoryNumber() const noexcept {
    // Row 0 is not a trajectory, so 3 rows give 2. The cast precedes the subtraction, so an empty
    // table gives -1 and does not wrap round.
    return static_cast<long long>(TrajectoryTable().size()) - 1;
}

double TrackSession::LargestSelectedFrame() const noexcept {
    const SelectionContext selection = Selection();
    return ColumnMax(TrackTable(), col::Frame, RowFilter{selection, TrackTable()});
}

void TrackSession::ComputeStraightLine(double radiusMicrometres) {
    TakeMeasure(StraightLineOf(TrackTable(), TrajectoryTable(), radiusMicrometres));
}

DensityStatus TrackSession::ComputePixelDensity(double sideMicrometres) {
    Bump();
    MeasureColumns density;
    const DensityStatus status = PixelDensityOf(TrackTable(), sideMicrometres, density);
    // Any other status leaves the measure columns as they were.
    if (status == DensityStatus::Done) TakeMeasure(density);
    return status;
}

void TrackSession::ComputeAxisRepeat() {
    TakeMeasure(AxisRepeatOf(TrackTable(), TrajectoryTable()));
}

void TrackSession::TakeMeasure(const MeasureColumns& measure) {
    Bump();
    WriteMeasure(measure, tables_[static_cast<std::size_t>(TableId::Track)],
                 tables_[static_cast<std::size_t>(TableId::Trajectory)]);
}

// There is one cache slot, so a call for another table or column overwrites what an earlier
// returned reference shows.
const SelectedValues& TrackSession::Gathered(TableId id, int column) const {
    const GatherKey key{revision_, id, column};
    if (!(gatheredKey_ == key)) {
        // The empty key has revision 0 while the session starts at 1, so after an exception the
        // next call gathers again.
        gatheredKey_ = GatherKey{}; // a failed gather leaves nothing cached
        gathered_.Gather(Table(id), column, Selection());
        gatheredKey_ = key;
    }
    return gathered_;
}

int TrackSession::ComputeHistogram(int column, int bins) {
    // A refused bin count leaves the last histogram and its state in place.
    if (!IsValidBinCount(bins)) return 0;
    return pathscope::ComputeHistogram(Gathered(selectors_.View, column), bins, histogram_, histogramState_);
}

int TrackSession::CountSelectedTrajectories() const {
    // Any column's gather of the track table counted the same rows.
    if (gatheredKey_.revision == revision_ && gatheredKey_.table == TableId::Track)
        return gathered_.trajectories();
    const SelectionContext selection = Selection();
    return pathscope::CountSelectedTrajectories(TrackTable(), RowFilter{selection, TrackTable()});
}

} // namespace pathscope
