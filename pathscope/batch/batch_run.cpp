#include "pathscope/batch/batch_run.h"

#include "fileio/atomic_file.h"
#include "fileio/memory_limit.h"
#include "numbers/number_text.h"
#include "numbers/platform_error.h"
#include "numbers/shown_text.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/texts/own_messages.h"
#include "pathscope/batch/batch_files.h"
#include "pathscope/batch/table_writer.h"
#include "pathscope/core/column_labels.h"
#include "pathscope/core/track_file.h"
#include "pathscope/core/trajectory_stream.h"
#include "pathscope/masks/mask_file.h"
#include "pathscope/session/post_session.h"
#include "pathscope/post/radii.h"
#include "pathscope/session/track_session.h"
#include "pathscope/views/exports.h"
#include "pathscope/views/histogram.h"
#include "pathscope/views/statistics.h"
#include "pathscope/views/summary.h"

#include <filesystem>
#include <new>

namespace pathscope::batch {
namespace {

// The language column of the summary's captions: English.
constexpr int kEnglish = 2;

// Captions of the summary when no language table is at hand (its English column).
struct FallbackText {
    int row;
    const char* text;
};
constexpr FallbackText kFallbackTexts[] = {{texts::lang_row::WindowCaption, "Pathscope – file:"},
                                           {texts::lang_row::MinLength, "Minimum length"},
                                           {texts::lang_row::SummarySplit, "Split value"},
                                           {texts::lang_row::SummaryMean, "Mean"},
                                           {texts::lang_row::SummaryDeviation, "Standard deviation"},
                                           {texts::lang_row::SummaryAll, "All"},
                                           {texts::lang_row::SummaryBelow, "Below the split"},
                                           {texts::lang_row::SummaryAbove, "At or above the split"},
                                           {texts::lang_row::BinCountPrefix, "Count"}};

class Captions {
  public:
    explicit Captions(const std::vector<std::string>& languageTables) {
        tables_.DecimalSep = '.';
        tables_.LanguageIndex = kEnglish;
        for (const std::string& path : languageTables) {
            std::error_code ec;
            if (path.empty() || !std::filesystem::is_regular_file(path, ec)) continue;
            try {
                tables_[TextTables::LangTable].LoadFromFile(path);
                loaded_ = true;
                break;
            } catch (const lab::PlatformError&) {
                // An unreadable table: try the next place, then the built-in texts.
            }
        }
    }

    std::string Text(int row) const {
        if (loaded_ && static_cast<std::size_t>(row) < tables_[TextTables::LangTable].size())
            return tables_.LangText(row);
        for (const FallbackText& f : kFallbackTexts)
            if (f.row == row) return f.text;
        return {};
    }

  private:
    TextTables tables_;
    bool loaded_ = false;
};

// The criteria of the command line on the session's filter; every other criterion stays off.
void ApplySelection(const SelectionOptions& s, TrackSession& session) {
    FilterSettings f = session.Filter();
    f.FilterOn = {};
    if (s.minLength) {
        f.FilterOn[criterion::MinLength] = true;
        f.MinLength = *s.minLength;
    }
    if (s.maxM0) {
        f.FilterOn[criterion::MaxMoment] = true;
        f.MaxM0 = *s.maxM0;
    }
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

void PutLines(const std::vector<std::string>& lines, std::FILE* out, const std::string& outputPath) {
    auto put = [&](lab::AtomicFileWriter& writer) {
        for (const std::string& l : lines) {
            writer.Write(l);
            writer.Write("\r\n");
        }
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

// The header names of the written tables: with --radii, columns 15 and 30 hold the radius and
// its deviation from the trajectory mean, and are named so, as the window's quantity lists are.
ColumnNames WrittenColumnNames(const BatchOptions& options) {
    ColumnNames names = OutputColumnNames();
    if (options.radii) {
        names[col::AbsA3D] = std::string(kRadiusLabel);
        names[col::FirstError + (col::AbsA3D - col::M0)] = std::string(kRadiusErrorLabel);
    }
    return names;
}

// The quantity name of `column` (5-33) in the written header.
std::string QuantityName(const BatchOptions& options, int column) {
    return WrittenColumnNames(options)[static_cast<std::size_t>(column)];
}

// The post-processing of the command line, then the tables the views read, as the window's
// check boxes would set them: CheckBox1 for --trajectories, CheckBox7 and CheckBox8 for
// --smooth, CheckBox9 and CheckBox10 for --radial.
void ApplyPostProcessing(const BatchOptions& options, TrackSession& session) {
    const bool smoothed = options.smooth.has_value();
    if (smoothed) ApplySmoothing(session, kSmoothingKolmogorovZurbenko, *options.smooth, options.derived.dt);
    if (options.radii)
        ReplaceA3DByRadius(session, options.radii->viscosity, options.radii->heliumDensity,
                           options.radii->particleDensity);
    if (options.radial) MakeRadialTables(session, options.radial->x0, options.radial->y0);

    TableSelectors s;
    if (options.trajectories) s = selectors::AfterCheckBox1(s, true, smoothed, smoothed);
    if (smoothed) {
        s = selectors::AfterCheckBox7(s, true, options.trajectories);
        s = selectors::AfterCheckBox8(s, true, options.trajectories);
    }
    if (options.radial) {
        s = selectors::AfterCheckBox9(s, true, smoothed);
        s = selectors::AfterCheckBox10(s, true, smoothed);
    }
    session.SetSelectors(s);
}

// The histogram table as the Copy-histogram button gives it: centre, count, share in per cent,
// centre in standard deviations of the selected values.
std::vector<std::string> HistogramLines(TrackSession& session, const HistogramRequest& h,
                                        const std::string& quantity) {
    session.ComputeHistogram(h.column, h.bins);
    const double sd = ColumnSD(session.ViewTable(), h.column, session.Selection());
    return HistogramTableLines(session.Histogram(), quantity, sd, '.');
}

// The header texts the Save button takes from the window's controls, from the command line as
// typed: only the criteria the options can switch on have texts.
SelectionHeaderTexts HeaderTexts(const BatchOptions& o) {
    SelectionHeaderTexts t;
    t.Source = o.files.back();
    t.Scale = o.typed.scale;
    t.FrameInterval = o.typed.dt;
    t.MinLength = o.typed.minLength;
    t.MaxMoment = o.typed.maxM0;
    if (o.selection.rangeColumn) t.RangeQuantity = QuantityName(o, *o.selection.rangeColumn);
    t.RangeLow = o.typed.rangeLow;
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
        const SelectionExportInput in{session.ViewTable(),
                                      session.TrackTable(),
                                      session.TrajectoryTable().size(),
                                      session.Selection(),
                                      *o.exportSelection,
                                      o.trajectories,
                                      o.smooth.has_value(),
                                      HeaderTexts(o),
                                      '.',
                                      {}};
        ExportSelection(in, o.outDir);
    }
    if (o.bigParticles)
        ExportBigParticles(session.TrackTable(), o.bigParticles->minLength, o.bigParticles->maxM0, '.',
                           o.outDir);
    folder.Keep();
}

// Loads a track file, telling of a trajectory number that comes back after another.
TTabulka LoadTrackFileWarned(const std::string& path, const Warn& warn) {
    TTabulka table = LoadTrackFile(path, '.');
    if (warn)
        if (const std::optional<std::size_t> row = FirstReturningTrajectoryRow(table))
            warn(ReturningTrajectoryWarning(path, table, *row));
    return table;
}

std::vector<std::string> SummaryLines(TrackSession& session, const SummaryRequest& s,
                                      const Captions& captions, const std::string& fileName,
                                      const std::string& quantity) {
    session.ComputeHistogram(s.column, s.bins);
    const std::string caption = captions.Text(texts::lang_row::WindowCaption) + " " + fileName;
    namespace row = texts::lang_row;
    const std::string t[7] = {captions.Text(row::MinLength),   captions.Text(row::SummarySplit),
                              captions.Text(row::SummaryMean), captions.Text(row::SummaryDeviation),
                              captions.Text(row::SummaryAll),  captions.Text(row::SummaryBelow),
                              captions.Text(row::SummaryAbove)};
    const SummaryTexts texts{quantity, caption, t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
    const Summary summary = SummarizeQuantity(session.Gathered(session.Selectors().View, s.column),
                                              session.Histogram(), session.HistogramState().BinCount,
                                              s.splitBin, session.Filter().MinLength, texts, '.');
    return {summary.lines.begin(), summary.lines.end()};
}

// Image3, the correlation plot on the window, is this many pixels square.
constexpr int kCorrelationImageSize = 256;

void WriteResult(const TTabulka& result, const BatchOptions& options, std::FILE* out) {
    if (options.outputPath.empty())
        WriteTable(result, out, "standard output", WrittenColumnNames(options));
    else
        WriteTableFile(result, options.outputPath, WrittenColumnNames(options));
}

TTabulka SelectedRows(const TrackSession& session) {
    const TTabulka& table = session.ViewTable();
    const SelectionContext c = session.Selection();
    TTabulka out(1);
    for (std::size_t r = 1; r < table.size(); ++r)
        if (RowPasses(c, table, static_cast<int>(r)))
            out.resize(out.size() + 1), out[out.size() - 1] = table[r];
    return out;
}

} // namespace

bool OnlyTrajectoryTable(const BatchOptions& o) {
    // Every option but these at its default: an option added later never slips through.
    BatchOptions plain;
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
    if (IsVectorFormat(format)) return kDefaultFigureMillimetres;
    const double w = correlation ? kCorrelationImageSize : 293, h = correlation ? kCorrelationImageSize : 289;
    return {w * kDefaultFigureScreenFactor, h * kDefaultFigureScreenFactor};
}

int RunBatch(const BatchOptions& options, std::FILE* out, std::string& error, const FigureWriter& writeFigure,
             const Warn& warn) {
    try {
        if (std::string clash = OutputReplacingInput(options); !clash.empty()) {
            error = std::move(clash);
            return kExitFailure;
        }
        if (OnlyTrajectoryTable(options)) {
            // Any file this way cannot read exactly goes the usual way below, which has the message.
            if (const std::optional<TTabulka> traj =
                    StreamTrajectoryTable(options.files.front(), options.derived)) {
                WriteResult(*traj, options, out);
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
        session.ReplaceTrackTable(LoadTrackFileWarned(options.files.front(), warn));
        for (std::size_t i = 1; i < options.files.size(); ++i)
            session.AppendTrackTable(LoadTrackFileWarned(options.files[i], warn), options.files[i]);
        session.Derive(options.derived);

        if (options.shape) {
            session.ComputeStraightLine(options.shape->radius);
            if (session.ComputePixelDensity(options.shape->side) != DensityStatus::Done) {
                error = "--shape: the test squares of side " + lab::FormatGeneral(options.shape->side) +
                        " would be too many to count";
                return kExitFailure;
            }
            session.ComputeAxisRepeat();
        }

        ApplyPostProcessing(options, session);
        ApplySelection(options.selection, session);
        if (warn && WritesSelectedRows(options) &&
            NoRowPasses(session.ViewTable(), session.Selection(), options.exportSelection))
            warn(kEmptySelectionWarning);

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
            job.size = options.figure->size.value_or(
                DefaultBatchFigureSize(job.format, options.correlation.has_value()));
            CorrelationPicture correlation;
            if (options.correlation) {
                const CorrelationRequest& c = *options.correlation;
                correlation = PictureOfCorrelation(
                    {session.ViewTable(), c.columnX, session.CorrYTable(), c.columnY}, session.Selection(),
                    kCorrelationImageSize, kCorrelationImageSize, "", '.');
                job.correlation = &correlation;
                job.xCaption = QuantityName(options, c.columnX);
                job.yCaption = QuantityName(options, c.columnY);
            } else {
                const HistogramRequest& h = *options.histogram;
                session.ComputeHistogram(h.column, h.bins);
                job.histogram = &session.Histogram();
                job.results = session.HistogramState();
                job.xCaption = QuantityName(options, h.column);
                job.yCaption = Captions(options.languageTables).Text(texts::lang_row::BinCountPrefix);
            }
            writeFigure(job);
        } else if (options.histogram) {
            PutLines(
                HistogramLines(session, *options.histogram, QuantityName(options, options.histogram->column)),
                out, options.outputPath);
        } else if (options.summary) {
            PutLines(SummaryLines(session, *options.summary, Captions(options.languageTables),
                                  options.files.front(), QuantityName(options, options.summary->column)),
                     out, options.outputPath);
        } else {
            const TTabulka selected = options.selectedOnly ? SelectedRows(session) : TTabulka();
            WriteResult(options.selectedOnly ? selected : session.ViewTable(), options, out);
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
