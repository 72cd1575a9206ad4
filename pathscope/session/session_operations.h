#pragma once
// The compositions of session calls that both fronts need, each written once: the window's
// controllers and pathscope-batch call these and nothing below them, so a table, a summary or a
// figure of the window and the same one of the batch come from the same steps.
//
//   LoadTracks / AppendTracks   a track table in, the derived quantities computed
//   ClickViewBox / TickViewBoxes  the check boxes that choose the tables the views read
//   ColumnName / ColumnNamesOf  what a column of a table holds (column 15 may hold radii)
//   SelectedRows                the rows of the table in view that pass the selection
//   HistogramTable              the histogram as a table (the clipboard's, --histogram's)
//   SummarizeView               the statistics summary of the histogram shown
//   RangeBoundsText             criterion 4's quantity over the rows the other criteria keep
//   HistogramFigureContent, CorrelationFigureContent   what a figure of the pictures shows
//   LagrangianOfView, MsdFitOf, VelocityPdfOfView      the Lagrangian statistics of the selection
//   LagrangianTable, MsdFitTable, VelocityPdfTable     the same as tables (the clipboard's, the
//                                                      batch's --lagrangian, --msd-fit, --velocity-pdf)

#include "pathscope/core/derived.h"
#include "pathscope/session/track_session.h"
#include "pathscope/views/correlation_picture.h"
#include "pathscope/views/figure_content.h"
#include "pathscope/views/lagrangian.h"
#include "pathscope/views/summary.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pathscope {

// The pictures of the window, in pixels: the batch's figures take them as their screen size.
inline constexpr int kHistogramPictureWidth = 293;
inline constexpr int kHistogramPictureHeight = 289;
inline constexpr int kCorrelationPictureSize = 256; // square

// ---- Loading ---------------------------------------------------------------------------
// The tables of a new file with their derived quantities, computed apart from the session (which
// takes them whole with TakeNewTracks): `table` itself, or with `appendTo` that track table with
// the rows of `table` appended with shifted numbers (throws, before anything is computed, when
// the numbers do not fit). `selection` is the session's, read with the new table.
DerivedTracks NewTracksApart(TTabulka table, const TTabulka* appendTo, const std::string& fileName,
                             const DerivedParams& params, const SelectionContext& selection,
                             const std::function<void()>& stepProgress = {}, WorkWatch* watch = nullptr);
// The same taken into the session at once: a new track table and its derived quantities
// (`stepProgress` may be empty), or `added` appended; the session stays as it was when the
// appended numbers do not fit.
void LoadTracks(TrackSession& session, TTabulka table, const DerivedParams& params,
                const std::function<void()>& stepProgress = {});
void AppendTracks(TrackSession& session, TTabulka added, const std::string& fileName, const DerivedParams& params,
                  const std::function<void()>& stepProgress = {});

// ---- The tables the views read ---------------------------------------------------------
// The check boxes that choose them: CheckBox1 (trajectories), CheckBox7 (smoothed),
// CheckBox8 (smoothed, vertical quantity), CheckBox9 (radial), CheckBox10 (radial, vertical).
enum class ViewBox { Trajectories, Smoothed, SmoothedY, Radial, RadialY };
struct ViewTicks {
    bool trajectories = false;
    bool smoothed = false;
    bool smoothedY = false;
    bool radial = false;
    bool radialY = false;
};
// A click on `box`, the boxes showing `ticks` after it.
void ClickViewBox(TrackSession& session, ViewBox box, const ViewTicks& ticks);
// From the selectors at start, each ticked box clicked in the order of the window's controls.
void TickViewBoxes(TrackSession& session, const ViewTicks& ticks);

// ---- What the columns hold -------------------------------------------------------------
using ColumnNameList = std::array<std::string, kColumnCount>;
// The name of `column` of table `id` in written headers: the quantity labels, except columns 15
// and 30 while they hold the sedimentation radii ("R", "error of R").
std::string ColumnName(const TrackSession& session, TableId id, int column);
// "R" or "error of R" when `column` of table `id` holds the radii or their deviations; empty
// while it holds what the pipeline put there.
std::string_view RadiusLabel(const TrackSession& session, TableId id, int column);
ColumnNameList ColumnNamesOf(const TrackSession& session, TableId id);
// A figure axis' caption: `name` (the quantity as the front calls it) and the unit of `column`
// of table `id` in brackets, as "abs(v) (µm/t)"; the radii, whose unit follows from the
// constants typed, and the columns without a unit stand alone.
std::string AxisCaption(const TrackSession& session, TableId id, int column, const std::string& name);

// ---- Views -----------------------------------------------------------------------------
TTabulka SelectedRows(const TrackSession& session);
// The histogram of `column` of the table in view with `bins` bins, computed anew (it becomes
// the session's), as a table: centre, count, share in per cent, centre in standard deviations.
std::vector<std::string> HistogramTable(TrackSession& session, int column, int bins,
                                        const std::string& quantityName, char decimalSep);

// The captions of the summary, from the language rows.
struct SummaryCaptions {
    std::string caption; // the window caption: its row, a space and the file's name
    std::string minLength, splitValue, meanHeading, deviationHeading, all, below, atOrAbove;
};
// The captions from the rows of the language table (`row` reads one in the language in force).
SummaryCaptions SummaryCaptionsFrom(const std::function<std::string(int row)>& row, std::string windowCaption);
// The summary of the session's histogram of `column` split at `splitBin`; the session's selected
// bin becomes the summary's (lowered to the last bin when it lay beyond).
std::vector<std::string> SummarizeView(TrackSession& session, int column, int splitBin,
                                       const std::string& quantityName, const SummaryCaptions& captions,
                                       char decimalSep);

// "low - high" of `column` over the rows of the table in view that pass every criterion but
// the range criterion itself, with three significant digits.
std::string RangeBoundsText(const TrackSession& session, int column, char decimalSep);

// ---- Figures ---------------------------------------------------------------------------
// The session's histogram under the quantity's caption (with its unit) and the count's, with the
// picked bin marked or not.
FigureContent HistogramFigureContent(const TrackSession& session, const std::string& quantityCaption,
                                     const std::string& countCaption, bool withMarker);
// The correlation of `columnX` of the table in view against `columnY` of the vertical table,
// as the picture of `width` x `height` pixels shows it, the captions with their units.
FigureContent CorrelationFigureContent(const TrackSession& session, int columnX, int columnY, int width,
                                       int height, const std::string& title, const std::string& xCaption,
                                       const std::string& yCaption, char decimalSep);

// ---- Lagrangian statistics ------------------------------------------------------------
// Of the rows of the table in view that pass the selection (views/lagrangian.h), lags 1 to
// `maxLag` (refused outside 1 to 100,000) with tau = lag x dt.
LagrangianStatistics LagrangianOfView(const TrackSession& session, int maxLag, double dt);
// The exponent fit of the lags from `firstLag` to `lastLag` of statistics made up to
// `maxLag`; refused unless 1 <= firstLag < lastLag <= maxLag, or with fewer than two lags.
MsdFit MsdFitOf(const LagrangianStatistics& statistics, int maxLag, int firstLag, int lastLag);
// The velocity PDFs of the rows of the table in view that pass the selection.
VelocityPdf VelocityPdfOfView(const TrackSession& session, int bins, double halfWidth);

// The same as tables: "lag tau pairs msd vacf flatness", "alpha stderr intercept lags" and
// "z pdf vx pdf vy gauss", each with its lines.
std::vector<std::string> LagrangianTable(const TrackSession& session, int maxLag, double dt, char decimalSep);
std::vector<std::string> MsdFitTable(const TrackSession& session, int maxLag, double dt, int firstLag,
                                     int lastLag, char decimalSep);
std::vector<std::string> VelocityPdfTable(const TrackSession& session, int bins, double halfWidth,
                                          char decimalSep);

} // namespace pathscope
