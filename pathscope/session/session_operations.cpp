/*
 * Chains calls of the session and of the view functions to load tracks, choose the tables in view
 * and make text tables, summaries and figures. Loading builds the derived tables outside the
 * session and hands them over in one call at the end. The views read the tables the selectors name
 * and the rows the session's selection passes, so both must be set beforehand. A summary or
 * histogram figure uses the histogram the session already holds; HistogramTable computes a new one
 * itself. The bin that SummarizeView stores is the one a marked histogram figure shows afterwards.
 */
#include "pathscope/session/session_operations.h"

#include "numbers/number_text.h"
#include "numbers/platform_error.h"
#include "pathscope/core/column_labels.h"
#include "pathscope/core/track_file.h"
#include "pathscope/post/radii.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/views/exports.h"
#include "pathscope/views/statistics.h"

namespace pathscope {

DerivedTracks NewTracksApart(TTabulka table, const TTabulka* appendTo, const std::string& fileName,
                             const DerivedParams& params, const SelectionContext& selection,
                             const std::function<void()>& stepProgress, WorkWatch* watch) {
    // Joining comes first because the derived quantities have to cover old and new rows together;
    // a throw here ends the call before DeriveApart starts. Without appendTo, fileName is not
    // read.
    if (appendTo) table = AppendedTrackTable(*appendTo, table, fileName);
    return DeriveApart(std::move(table), params, selection, stepProgress, watch);
}

void LoadTracks(TrackSession& session, TTabulka table, const DerivedParams& params,
                const std::function<void()>& stepProgress) {
    // The argument is computed in full before TakeNewTracks runs, so an exception on the way
    // leaves the session as it was.
    session.TakeNewTracks(NewTracksApart(std::move(table), nullptr, {}, params, session.Selection(), stepProgress));
}

void AppendTracks(TrackSession& session, TTabulka added, const std::string& fileName, const DerivedParams& params,
                  const std::function<void()>& stepProgress) {
    // The pointer goes to the session's own track table. It stays valid because the session
    // changes only when the finished result is handed over.
    session.TakeNewTracks(NewTracksApart(std::move(added), &session.TrackTable(), fileName, params,
                                         session.Selection(), stepProgress));
}

void ClickViewBox(TrackSession& session, ViewBox box, const ViewTicks& t) {
    const TableSelectors s = session.Selectors();
    // The ticks must be the state after the click. Unticking Radial while Smoothed stays ticked
    // passes false and true, and View and View3D return to the smoothed table.
    switch (box) {
    case ViewBox::Trajectories:
        session.SetSelectors(selectors::AfterCheckBox1(s, t.trajectories, t.smoothed, t.smoothedY));
        break;
    case ViewBox::Smoothed:
        session.SetSelectors(selectors::AfterCheckBox7(s, t.smoothed, t.trajectories));
        break;
    case ViewBox::SmoothedY:
        session.SetSelectors(selectors::AfterCheckBox8(s, t.smoothedY, t.trajectories));
        break;
    case ViewBox::Radial:
        session.SetSelectors(selectors::AfterCheckBox9(s, t.radial, t.smoothed));
        break;
    case ViewBox::RadialY:
        session.SetSelectors(selectors::AfterCheckBox10(s, t.radialY, t.smoothedY));
        break;
    }
}

void TickViewBoxes(TrackSession& session, const ViewTicks& ticks) {
    // Starting from the defaults makes the result depend on the ticks alone, not on earlier
    // clicks.
    session.SetSelectors(TableSelectors{});
    // The order decides the result: Smoothed clicked after Radial would put View back on a table
    // without radial coordinates. With Trajectories and Radial ticked, View and View3D end on
    // Radial while CorrY stays on Trajectory.
    const std::pair<ViewBox, bool> order[] = {{ViewBox::Trajectories, ticks.trajectories},
                                              {ViewBox::Smoothed, ticks.smoothed},
                                              {ViewBox::SmoothedY, ticks.smoothedY},
                                              {ViewBox::Radial, ticks.radial},
                                              {ViewBox::RadialY, ticks.radialY}};
    // Unticked boxes must be skipped, not clicked with false: an unticked Radial would send View
    // back to a point table and undo a ticked Trajectories.
    for (const auto& [box, ticked] : order)
        if (ticked) ClickViewBox(session, box, ticks);
}

std::string_view RadiusLabel(const TrackSession& session, TableId id, int column) {
    if (!session.HoldsRadii(id)) return {};
    if (column == col::AbsA3D) return kRadiusLabel;
    // The error columns follow the order of the quantity columns, so the deviation of AbsA3D lies
    // as far past FirstError as AbsA3D lies past M0.
    if (column == col::FirstError + (col::AbsA3D - col::M0)) return kRadiusErrorLabel;
    return {};
}

std::string ColumnName(const TrackSession& session, TableId id, int column) {
    const std::string_view radius = RadiusLabel(session, id, column);
    return std::string(radius.empty() ? OutputColumnName(column) : radius);
}

ColumnNameList ColumnNamesOf(const TrackSession& session, TableId id) {
    ColumnNameList names;
    for (int c = 0; c < kColumnCount; ++c)
        names[static_cast<std::size_t>(c)] = ColumnName(session, id, c);
    return names;
}

std::string AxisCaption(const TrackSession& session, TableId id, int column, const std::string& name) {
    // The radii's unit follows from the constants typed: they stand alone.
    const std::string_view unit = RadiusLabel(session, id, column).empty() ? ColumnUnit(column) : std::string_view();
    return unit.empty() ? name : name + " (" + std::string(unit) + ")";
}

TTabulka SelectedRows(const TrackSession& session) {
    const TTabulka& table = session.ViewTable();
    const SelectionContext c = session.Selection();
    // Row 0 holds no data here, so the result starts with one unused row and has size 1 when
    // nothing passes. Passing rows are packed from 1: rows 2 and 5 of the view become rows 1 and
    // 2.
    TTabulka out(1);
    for (std::size_t r = 1; r < table.size(); ++r)
        if (RowPasses(c, table, static_cast<int>(r))) out.resize(out.size() + 1), out[out.size() - 1] = table[r];
    return out;
}

std::vector<std::string> HistogramTable(TrackSession& session, int column, int bins,
                                        const std::string& quantityName, char decimalSep) {
    // Must precede the read of session.Histogram() below, which would otherwise return the
    // histogram of an earlier column or bin count.
    session.ComputeHistogram(column, bins);
    const double sd = ColumnSD(session.ViewTable(), column, session.Selection());
    return HistogramTableLines(session.Histogram(), quantityName, sd, decimalSep);
}

SummaryCaptions SummaryCaptionsFrom(const std::function<std::string(int row)>& row, std::string windowCaption) {
    namespace r = texts::lang_row;
    // The fields are filled by position, so this order has to match the declaration of
    // SummaryCaptions; a swap would compile and put captions on the wrong lines.
    return {std::move(windowCaption), row(r::MinLength),  row(r::SummarySplit), row(r::SummaryMean),
            row(r::SummaryDeviation), row(r::SummaryAll), row(r::SummaryBelow), row(r::SummaryAbove)};
}

std::vector<std::string> SummarizeView(TrackSession& session, int column, int splitBin,
                                       const std::string& quantityName, const SummaryCaptions& c,
                                       char decimalSep) {
    const SummaryTexts texts{quantityName,    c.caption, c.minLength, c.splitValue, c.meanHeading,
                             c.deviationHeading, c.all,  c.below,     c.atOrAbove};
    // The values come from the table in view, but the bins come from the last ComputeHistogram.
    // Both agree only if that call used the same column, table and selection.
    const Summary summary = SummarizeQuantity(session.Gathered(session.Selectors().View, column),
                                              session.Histogram(), session.HistogramState().BinCount, splitBin,
                                              session.Filter().MinLength, texts, decimalSep);
    session.SetSelectedBin(summary.SelectedBin);
    return {summary.lines.begin(), summary.lines.end()};
}

std::string RangeBoundsText(const TrackSession& session, int column, char decimalSep) {
    SelectionContext others = session.Selection();
    // Switched off in the local copy only; the session keeps its filter. Left on, it would limit
    // the bounds to the range already set: values from 0 to 10 under a range of 2 to 5 would never
    // show more than 2 to 5.
    others.settings.FilterOn[criterion::Range] = false;
    const TTabulka& view = session.ViewTable();
    const RowFilter passes{others, view};
    return lab::FormatGeneral(ColumnMin(view, column, passes), 3, 0, decimalSep) + " - " +
           lab::FormatGeneral(ColumnMax(view, column, passes), 3, 0, decimalSep);
}

FigureContent HistogramFigureContent(const TrackSession& session, const std::string& quantityCaption,
                                     const std::string& countCaption, bool withMarker) {
    FigureContent f;
    // A pointer to the session's histogram, not a copy: the figure must not outlive the session,
    // and a later ComputeHistogram affects what it points to.
    f.histogram = &session.Histogram();
    f.results = session.HistogramState();
    if (withMarker) f.marker = session.SelectedBin();
    // The unit is looked up for the column the histogram was made of, so the caller passes only
    // the quantity's name.
    f.xCaption = AxisCaption(session, session.Selectors().View, f.results.HistogramColumn, quantityCaption);
    f.yCaption = countCaption;
    return f;
}

FigureContent CorrelationFigureContent(const TrackSession& session, int columnX, int columnY, int width,
                                       int height, const std::string& title, const std::string& xCaption,
                                       const std::string& yCaption, char decimalSep) {
    FigureContent f;
    // X and Y may come from different tables, so each caption below looks up its unit in the table
    // of its own axis.
    f.correlation = PictureOfCorrelation({session.ViewTable(), columnX, session.CorrYTable(), columnY},
                                         session.Selection(), width, height, title, decimalSep);
    f.xCaption = AxisCaption(session, session.Selectors().View, columnX, xCaption);
    f.yCaption = AxisCaption(session, session.Selectors().CorrY, columnY, yCaption);
    return f;
}

LagrangianStatistics LagrangianOfView(const TrackSession& session, int maxLag, double dt) {
    return ComputeLagrangian(session.ViewTable(), session.Selection(), maxLag, dt);
}

MsdFit MsdFitOf(const LagrangianStatistics& statistics, int maxLag, int firstLag, int lastLag) {
    // An empty text means the lags are accepted; otherwise the text becomes the exception's
    // message and no fit is tried.
    if (const std::string refusal = FitLagsRefusal(firstLag, lastLag, maxLag); !refusal.empty())
        throw lab::PlatformError(refusal);
    return FitMsdExponent(statistics.lags, firstLag, lastLag);
}

VelocityPdf VelocityPdfOfView(const TrackSession& session, int bins, double halfWidth) {
    return ComputeVelocityPdf(session.ViewTable(), session.Selection(), bins, halfWidth);
}

std::vector<std::string> LagrangianTable(const TrackSession& session, int maxLag, double dt,
                                         char decimalSep) {
    return LagTableLines(LagrangianOfView(session, maxLag, dt), decimalSep);
}

std::vector<std::string> MsdFitTable(const TrackSession& session, int maxLag, double dt, int firstLag,
                                     int lastLag, char decimalSep) {
    // The same maxLag goes to both calls, so the range check tests against the lags that were
    // really made.
    return MsdFitLines(MsdFitOf(LagrangianOfView(session, maxLag, dt), maxLag, firstLag, lastLag),
                       decimalSep);
}

std::vector<std::string> VelocityPdfTable(const TrackSession& session, int bins, double halfWidth,
                                          char decimalSep) {
    return VelocityPdfLines(VelocityPdfOfView(session, bins, halfWidth), decimalSep);
}

} // namespace pathscope
