#include "pathscope/batch/batch_run.h"

#include "numbers/number_text.h"
#include "numbers/platform_error.h"
#include "pathscope/batch/table_writer.h"
#include "pathscope/core/column_labels.h"
#include "pathscope/core/track_file.h"
#include "pathscope/masks/mask_model.h"
#include "pathscope/select/shape_measures.h"
#include "pathscope/views/histogram.h"
#include "pathscope/views/statistics.h"
#include "pathscope/views/summary.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace pathscope::batch {
namespace {

// The language column of the summary's captions: English.
constexpr int kEnglish = 2;

// Captions of the summary when no language table is at hand (its English column).
struct FallbackText {
    int row;
    const char* text;
};
constexpr FallbackText kFallbackTexts[] = {{0, "Pathscope – file:"},   {10, "Minimum length"},
                                           {31, "Split value"},        {32, "Mean"},
                                           {33, "Standard deviation"}, {34, "All"},
                                           {35, "Below the split"},    {36, "At or above the split"}};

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

SelectionContext MakeContext(const SelectionOptions& s, const MaskSet& masks, const TTabulka& track) {
    SelectionContext c;
    FilterSettings& f = c.settings;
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
        c.ScrollBar2Position = *s.framesLow;
        c.ScrollBar1Position = *s.framesHigh;
    }
    if (s.rangeColumn) {
        f.FilterOn[criterion::Range] = true;
        f.RangeColumn = *s.rangeColumn;
        f.RangeLow = s.rangeLow;
        f.RangeHigh = s.rangeHigh;
        f.RangeInvert = s.invert;
    }
    c.masks = &masks;
    c.trackTable = &track;
    return c;
}

void PutLines(const std::vector<std::string>& lines, std::FILE* out, const std::string& outputPath) {
    TextTable text;
    for (const std::string& l : lines)
        text.Add(l);
    if (!outputPath.empty()) {
        text.SaveToFile(outputPath);
        return;
    }
    for (const std::string& l : lines) {
        if (std::fputs(l.c_str(), out) < 0 || std::fputs("\r\n", out) < 0)
            throw lab::PlatformError(std::string("Cannot write file \"standard output\". ") +
                                     std::strerror(errno));
    }
    std::fflush(out);
}

// The histogram table as the Copy-histogram button gives it: centre, count, share in per cent,
// centre in standard deviations of the selected values.
std::vector<std::string> HistogramLines(const TTabulka& table, const HistogramRequest& h,
                                        const SelectionContext& c) {
    THistogram histogram;
    HistogramResults results;
    ComputeHistogram(table, h.column, h.bins, c, histogram, results);
    const double sd = ColumnSD(table, h.column, c);
    std::vector<std::string> lines;
    lines.push_back(std::string(kQuantityLabels[static_cast<std::size_t>(h.column - col::FirstQuantity)]) +
                    "\tpocet\tPDF\tx/SD");
    for (const HistogramBin& b : histogram) {
        std::string l;
        lab::AppendGeneral(l, b.Centre);
        l += '\t';
        l += lab::FormatInt(b.Count);
        l += '\t';
        lab::AppendGeneral(l, b.Share * 100);
        l += '\t';
        lab::AppendGeneral(l, b.Centre / sd);
        lines.push_back(std::move(l));
    }
    return lines;
}

std::vector<std::string> SummaryLines(const TTabulka& table, const SummaryRequest& s,
                                      const SelectionContext& c, const Captions& captions,
                                      const std::string& fileName) {
    THistogram histogram;
    HistogramResults results;
    ComputeHistogram(table, s.column, s.bins, c, histogram, results);
    const std::string quantity(kQuantityLabels[static_cast<std::size_t>(s.column - col::FirstQuantity)]);
    const std::string caption = captions.Text(0) + " " + fileName;
    std::string t[7];
    const int rows[7] = {10, 31, 32, 33, 34, 35, 36};
    for (int i = 0; i < 7; ++i)
        t[i] = captions.Text(rows[i]);
    const SummaryTexts texts{quantity, caption, t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
    const Summary summary =
        SummarizeQuantity(table, s.column, histogram, results.BinCount, s.splitBin, c, texts, '.');
    return {summary.lines.begin(), summary.lines.end()};
}

TTabulka SelectedRows(const TTabulka& table, const SelectionContext& c) {
    TTabulka out(1);
    for (std::size_t r = 1; r < table.size(); ++r)
        if (RowPasses(c, table, static_cast<int>(r)))
            out.resize(out.size() + 1), out[out.size() - 1] = table[r];
    return out;
}

} // namespace

std::string DescribeFailure(const std::string& text, const std::string& file, long line) {
    std::string s;
    if (!file.empty()) {
        s += file;
        if (line > 0) s += ", line " + std::to_string(line);
        s += ": ";
    }
    s += text;
    return s;
}

int RunBatch(const BatchOptions& options, std::FILE* out, std::string& error) {
    try {
        TTabulka track = LoadTrackFile(options.files.front(), '.');
        for (std::size_t i = 1; i < options.files.size(); ++i)
            AppendTrackTable(track, LoadTrackFile(options.files[i], '.'), options.files[i]);

        TTabulka traj;
        ComputeDerived(track, traj, options.derived, nullptr, nullptr);

        if (options.shape) {
            ComputeStraightLine(track, traj, options.shape->radius);
            if (ComputePixelDensity(track, options.shape->side) != DensityStatus::Done) {
                error = "--shape: the test squares of side " + lab::FormatGeneral(options.shape->side) +
                        " would be too many to count";
                return kExitFailure;
            }
            ComputeAxisRepeat(track, traj);
        }

        const MaskSet masks = CreateMasks();
        const SelectionContext context = MakeContext(options.selection, masks, track);
        const TTabulka& view = options.trajectories ? traj : track;

        if (options.histogram) {
            PutLines(HistogramLines(view, *options.histogram, context), out, options.outputPath);
        } else if (options.summary) {
            PutLines(SummaryLines(view, *options.summary, context, Captions(options.languageTables),
                                  options.files.front()),
                     out, options.outputPath);
        } else {
            const TTabulka selected = options.selectedOnly ? SelectedRows(view, context) : TTabulka();
            const TTabulka& result = options.selectedOnly ? selected : view;
            if (options.outputPath.empty())
                WriteTable(result, out, "standard output");
            else
                WriteTableFile(result, options.outputPath);
        }
        return kExitOk;
    } catch (const lab::PlatformError& e) {
        error = DescribeFailure(e.text(), e.file(), e.line());
        return kExitFailure;
    }
}

} // namespace pathscope::batch
