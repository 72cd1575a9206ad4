/*
 * Carries out a parsed command line: loads the track files into a TrackSession, works on them and
 * writes the kind of output asked for. RunBatch drives the helpers, and the session is the state
 * they share, so their order counts: masks, tracks, shape measures, post-processing, selection,
 * then output. A plain trajectory table from one file can skip the session and be streamed.
 * Failures caught here become a message in the caller's error string and the exit status
 * kExitFailure.
 */
#include "pathscope/batch/batch_run.h"

#include "fileio/atomic_file.h"
#include "numbers/platform_error.h"
#include "numbers/shown_text.h"
#include "pathscope/batch/batch_files.h"
#include "pathscope/batch/table_writer.h"
#include "pathscope/core/track_file.h"
#include "pathscope/core/trajectory_stream.h"
#include "pathscope/masks/mask_file.h"
#include "pathscope/select/shape_measures.h"
#include "pathscope/session/post_session.h"
#include "pathscope/session/session_operations.h"
#include "pathscope/session/track_session.h"
#include "pathscope/texts/language_rows.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/texts/own_messages.h"
#include "pathscope/views/exports.h"

#include <filesystem>
#include <new>

namespace pathscope::batch {
namespace {

// The criteria of the command line on the session's filter; every other criterion stays off.
void ApplySelection(const SelectionOptions& s, TrackSession& session) {
    // Works on a copy of the filter; the switches and limits put into it take effect only through
    // SetFilter at the end.
    FilterSettings f = session.Filter();
    // Switches off whatever the session starts with, so that a criterion is on only if an option
    // below sets it.
    f.FilterOn = {};
    if (s.minLength) {
        f.FilterOn[criterion::MinLength] = true;
        f.MinLength = *s.minLength;
    }
    if (s.maxM0) {
        f.FilterOn[criterion::MaxMoment] = true;
        f.MaxM0 = *s.maxM0;
    }
    // Only framesLow is tested, so framesHigh must be set whenever framesLow is. The window itself
    // goes straight to the session, while the switch travels in f.
    if (s.framesLow) {
        f.FilterOn[criterion::Frames] = true;
        session.SetFrameWindow(*s.framesLow, *s.framesHigh);
    }
    if (s.rangeColumn) {
        f.FilterOn[criterion::Range] = true;
        f.RangeColumn = *s.rangeColumn;
        f.RangeLow = s.rangeLow;
        f.RangeHigh = s.rangeHigh;
        f.RangeInvert = s.invert;
    }
    if (s.mask) {
        f.FilterOn[criterion::Mask] = true;
        f.MaskForFilter = *s.mask;
        f.MaskOutside = s.maskOutside;
    }
    session.SetFilter(f);
}

// Writes each line with a CR LF ending: "a" and "b" come out as "a\r\nb\r\n". An empty outputPath
// means the stream out. The lambda holds the steps that both kinds of writer share.
void PutLines(const std::vector<std::string>& lines, std::FILE* out, const std::string& outputPath) {
    auto put = [&](lab::AtomicFileWriter& writer) {
        for (const std::string& l : lines) {
            writer.Write(l);
            writer.Write("\r\n");
        }
        // Comes after the last line, so an exception while writing leaves the output uncommitted.
        writer.Commit();
    };
    if (outputPath.empty()) {
        lab::AtomicFileWriter writer(out, "standard output");
        put(writer);
    } else {
        lab::AtomicFileWriter writer(outputPath);
        put(writer);
    }
}

// The name of `column` of the table in view in the written header.
std::string QuantityName(const TrackSession& session, int column) {
    // The name depends on the table in view, so this must be called after ApplyPostProcessing has
    // ticked the view boxes.
    return ColumnName(session, session.Selectors().View, column);
}

// The post-processing of the command line, then the tables the views read, as the window's
// check boxes would set them: CheckBox1 for --trajectories, CheckBox7 and CheckBox8 for
// --smooth, CheckBox9 and CheckBox10 for --radial.
void ApplyPostProcessing(const BatchOptions& options, TrackSession& session) {
    // The steps build on each other: smoothing first, then the radii, then the radial tables,
    // which would lack the radii if they were made earlier.
    const bool smoothed = options.smooth.has_value();
    if (smoothed) ApplySmoothing(session, kSmoothingKolmogorovZurbenko, *options.smooth, options.derived.dt);
    if (options.radii)
        ReplaceA3DByRadius(session, options.radii->viscosity, options.radii->heliumDensity,
                           options.radii->particleDensity);
    if (options.radial) MakeRadialTables(session, options.radial->x0, options.radial->y0);
    const bool radial = options.radial.has_value();
    // Comes last, when the tables that the boxes choose have been made. The boxes for the Y side
    // get the same flags as their partners, so both columns of a correlation are read with the
    // same processing.
    TickViewBoxes(session, {.trajectories = options.trajectories,
                            .smoothed = smoothed,
                            .smoothedY = smoothed,
                            .radial = radial,
                            .radialY = radial});
}

// The header texts the Save button takes from the window's controls, from the command line as
// typed: only the criteria the options can switch on have texts.
SelectionHeaderTexts HeaderTexts(const TrackSession& session, const BatchOptions& o) {
    SelectionHeaderTexts t;
    // With several files the last one is named as the source. back() needs at least one file,
    // which the parser makes sure of.
    t.Source = o.files.back();
    t.Scale = o.typed.scale;
    t.FrameInterval = o.typed.dt;
    t.MinLength = o.typed.minLength;
    t.MaxMoment = o.typed.maxM0;
    if (o.selection.rangeColumn) t.RangeQuantity = QuantityName(session, *o.selection.rangeColumn);
    t.RangeLow = o.typed.rangeLow;
    // Filled in even without --range, unlike the quantity's name; the two bounds are then empty
    // texts.
    t.RangeMode = o.selection.invert ? "not(<=x<=)" : "<=x<=";
    t.RangeHigh = o.typed.rangeHigh;
    if (o.selection.mask) {
        t.Mask = MaskName(*o.selection.mask);
        t.MaskSide = o.selection.maskOutside ? "OUT" : "IN";
    }
    if (o.smooth) {
        t.SmoothingMethod = kSmoothingMethodNames[kSmoothingKolmogorovZurbenko];
        t.SmoothingLength = o.typed.smoothLength;
        t.SmoothingPasses = o.typed.smoothPasses;
    }
    return t;
}

void WriteExports(const TrackSession& session, const BatchOptions& o) {
    // A folder that cannot be made fails before any file is begun, with the folder's name.
    ExportFolder folder(o.outDir);
    if (o.exportSelection) {
        // The members are filled by position, so this order must follow the declaration of
        // SelectionExportInput. The '.' is the decimal separator.
        const SelectionExportInput in{session.ViewTable(),
                                      session.TrackTable(),
                                      session.TrajectoryTable().size(),
                                      session.Selection(),
                                      *o.exportSelection,
                                      o.trajectories,
                                      o.smooth.has_value(),
                                      HeaderTexts(session, o),
                                      '.',
                                      {}};
        ExportSelection(in, o.outDir);
    }
    // Not an else: both exports may be asked for in one run. This one gets the track table and its
    // own two limits, and nothing of the selection or the table in view.
    if (o.bigParticles)
        ExportBigParticles(session.TrackTable(), o.bigParticles->minLength, o.bigParticles->maxM0, '.',
                           o.outDir);
    // Reached only when the exports above have returned; an exception from one of them leaves the
    // function without it.
    folder.Keep();
}

// Loads a track file, telling of a trajectory number that comes back after another.
TTabulka LoadTrackFileWarned(const std::string& path, const Warn& warn) {
    // A returning trajectory number is only reported, with the first row where it happens; the
    // table is returned all the same. Without a warn function the search is left out.
    TTabulka table = LoadTrackFile(path, '.');
    if (warn)
        if (const std::optional<std::size_t> row = FirstReturningTrajectoryRow(table))
            warn(ReturningTrajectoryWarning(path, table, *row));
    return table;
}

void WriteResult(const TTabulka& result, const ColumnNames& names, const BatchOptions& options, std::FILE* out) {
    if (options.outputPath.empty())
        WriteTable(result, out, "standard output", names);
    else
        WriteTableFile(result, options.outputPath, names);
}

} // namespace

bool OnlyTrajectoryTable(const BatchOptions& o) {
    // Every option but these at its default: an option added later never slips through.
    BatchOptions plain;
    // Copies over the options that the streamed way can honour, then compares the whole structure.
    // With --min-length 5 the selection differs from its default and the answer is no. Without
    // --trajectories it is no as well, since plain has it set. A new option needs a line here only
    // if StreamTrajectoryTable takes account of it.
    plain.files = o.files;
    plain.derived = o.derived;
    plain.trajectories = true;
    plain.outputPath = o.outputPath;
    plain.typed = o.typed;
    plain.languageTables = o.languageTables;
    return o.files.size() == 1 && o == plain;
}

std::string DescribeFailure(const std::string& text, const std::string& file, long line) {
    std::string s;
    if (!file.empty()) {
        s += lab::ShownPath(file);
        if (line > 0) s += ", line " + std::to_string(line);
        s += ": ";
    }
    s += text;
    return s;
}

FigureSize DefaultBatchFigureSize(FigureFormat format, bool correlation) {
    // Vector formats are measured in millimetres and share one default for both kinds of picture;
    // the others are in pixels, scaled up from the size of the picture on the screen.
    if (IsVectorFormat(format)) return kDefaultFigureMillimetres;
    const double w = correlation ? kCorrelationPictureSize : kHistogramPictureWidth;
    const double h = correlation ? kCorrelationPictureSize : kHistogramPictureHeight;
    return {w * kDefaultFigureScreenFactor, h * kDefaultFigureScreenFactor};
}

// Returns kExitOk, or kExitFailure with the reason in error. Only PlatformError and bad_alloc are
// caught, so any other exception reaches the caller. The options must have passed the parser's
// checks, since some optionals are read below without a test.
int RunBatch(const BatchOptions& options, std::FILE* out, std::string& error, const FigureWriter& writeFigure,
             const Warn& warn) {
    try {
        // Checked before anything is read or written, since the output could otherwise replace one
        // of the track files.
        if (std::string clash = OutputReplacingInput(options); !clash.empty()) {
            error = std::move(clash);
            return kExitFailure;
        }
        if (OnlyTrajectoryTable(options)) {
            // Any file this way cannot read exactly goes the usual way below, which has the message.
            if (const std::optional<TTabulka> traj =
                    StreamTrajectoryTable(options.files.front(), options.derived)) {
                // Nothing has been written before this point, so an empty result from the
                // streaming can fall through to the full load without leaving half an output.
                WriteResult(*traj, OutputColumnNames(), options, out);
                return kExitOk;
            }
        }
        TrackSession session;
        // The masks first: a missing or damaged mask file ends the run before a long load.
        if (!options.masksPath.empty()) {
            MaskLoadResult r;
            session.EditMasks([&](MaskSet& masks) { r = LoadMasks(masks, options.masksPath); });
            if (!r.ok()) throw lab::PlatformError(r.message, options.masksPath, 0);
        }
        if (options.files.size() == 1) {
            LoadTracks(session, LoadTrackFileWarned(options.files.front(), warn), options.derived);
        } else {
            // The derived quantities once, after the last file.
            session.ReplaceTrackTable(LoadTrackFileWarned(options.files.front(), warn));
            // Takes the files between the first and the last: with three files only index 1, with
            // two none. The last file goes through AppendTracks, which is given the parameters of
            // the derived quantities.
            for (std::size_t i = 1; i + 1 < options.files.size(); ++i)
                session.AppendTrackTable(LoadTrackFileWarned(options.files[i], warn), options.files[i]);
            AppendTracks(session, LoadTrackFileWarned(options.files.back(), warn), options.files.back(),
                         options.derived);
        }

        if (options.shape) {
            session.ComputeStraightLine(options.shape->radius);
            // Any status but Done ends the run here, before an output has been begun.
            if (session.ComputePixelDensity(options.shape->side) != DensityStatus::Done) {
                error = "--shape: " + std::string(kTooManySquaresMessage);
                return kExitFailure;
            }
            session.ComputeAxisRepeat();
        }

        ApplyPostProcessing(options, session);
        ApplySelection(options.selection, session);
        // Asked after both steps above, because the answer depends on the table in view and on the
        // selection. It is only a warning: the run goes on and writes its output.
        if (warn && WritesSelectedRows(options) &&
            NoRowPasses(session.ViewTable(), session.Selection(), options.exportSelection))
            warn(kEmptySelectionWarning);

        // The exports and the figure are tested before the tables. A histogram figure has
        // options.histogram set as well, so testing that first would write the table instead of
        // the drawing.
        if (options.exportSelection || options.bigParticles) {
            WriteExports(session, options);
        } else if (options.figure) {
            if (!writeFigure) {
                error = "--figure: this build of the program draws no figures";
                return kExitFailure;
            }
            FigureJob job;
            job.path = options.figure->path;
            job.format = options.figure->format;
            // A size from --figure-size wins; otherwise the default for the format and the kind of
            // picture is used.
            job.size = options.figure->size.value_or(
                DefaultBatchFigureSize(job.format, options.correlation.has_value()));
            if (options.correlation) {
                const CorrelationRequest& c = *options.correlation;
                job.content = CorrelationFigureContent(
                    session, c.columnX, c.columnY, kCorrelationPictureSize, kCorrelationPictureSize, "",
                    QuantityName(session, c.columnX), ColumnName(session, session.Selectors().CorrY, c.columnY),
                    '.');
            } else {
                const HistogramRequest& h = *options.histogram;
                // HistogramFigureContent is given neither the column nor the number of bins, so
                // the histogram must be computed in the session first.
                session.ComputeHistogram(h.column, h.bins);
                job.content = HistogramFigureContent(
                    session, QuantityName(session, h.column),
                    texts::EnglishRows(options.languageTables).Text(texts::lang_row::BinCountPrefix), false);
            }
            writeFigure(job);
        } else if (options.histogram) {
            const HistogramRequest& h = *options.histogram;
            PutLines(HistogramTable(session, h.column, h.bins, QuantityName(session, h.column), '.'), out,
                     options.outputPath);
        } else if (options.summary) {
            const SummaryRequest& r = *options.summary;
            const texts::EnglishRows rows(options.languageTables);
            // The window caption is completed with the first file's name, also when several files
            // were loaded.
            const SummaryCaptions captions = SummaryCaptionsFrom(
                [&](int row) { return rows.Text(row); },
                rows.Text(texts::lang_row::WindowCaption) + " " + options.files.front());
            // SummarizeView gets the split bin but not the number of bins; that comes from the
            // histogram computed here.
            session.ComputeHistogram(r.column, r.bins);
            PutLines(SummarizeView(session, r.column, r.splitBin, QuantityName(session, r.column), captions, '.'),
                     out, options.outputPath);
        } else if (options.lagrangian) {
            const int lags = *options.lagrangian;
            const double dt = options.derived.dt;
            // --msd-fit replaces the lag table with the fit over its lags. Both get the full
            // number of lags and the frame interval from --dt.
            PutLines(options.msdFit ? MsdFitTable(session, lags, dt, options.msdFit->firstLag,
                                                  options.msdFit->lastLag, '.')
                                    : LagrangianTable(session, lags, dt, '.'),
                     out, options.outputPath);
        } else if (options.velocityPdf) {
            PutLines(
                VelocityPdfTable(session, options.velocityPdf->bins, options.velocityPdf->halfWidth, '.'),
                out, options.outputPath);
        } else {
            // The table of selected rows is built only for --selected; otherwise this stays an
            // empty table and the view is written as it is. The column names come from the table
            // in view in both cases.
            const TTabulka selected = options.selectedOnly ? SelectedRows(session) : TTabulka();
            WriteResult(options.selectedOnly ? selected : session.ViewTable(),
                        ColumnNamesOf(session, session.Selectors().View), options, out);
        }
        return kExitOk;
    } catch (const lab::PlatformError& e) {
        error = ShownMessage(DescribeFailure(e.text(), e.file(), e.line()), options);
        return kExitFailure;
    } catch (const std::bad_alloc&) {
        // Every file is written whole or not at all: a run that runs out of memory leaves none.
        error = std::string(texts::kOutOfMemory);
        return kExitFailure;
    }
}

} // namespace pathscope::batch
