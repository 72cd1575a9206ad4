/*
 * Turns the words of the command line into a BatchOptions, or into one error message.
 * ParseBatchArguments goes over the words twice: AskedFor first looks for help and version, then
 * the main loop looks up each word with FindBatchOption and lets the table's apply function store
 * the values. Rules that join several options are checked after the loop, when the order of the
 * words no longer matters. The options reach the result only if no step left an error.
 */
#include "pathscope/batch/batch_options.h"

#include "numbers/shown_text.h"
#include "pathscope/batch/batch_option_table.h"
#include "pathscope/views/lagrangian.h"

#include <algorithm>
#include <string_view>

namespace pathscope::batch {
namespace {

// Ends the options: every word after it is a track file, even one that begins with '-'.
constexpr std::string_view kEndOfOptions = "--";

// Both flags can be set by one command line; the caller looks at help first, so help wins over
// version.
struct Asked {
    bool help = false;
    bool version = false;
};

// --help (or -h) and --version where an option may stand: not as the value of another option,
// not after "--".
Asked AskedFor(const std::vector<std::string>& args) {
    Asked asked;
    // The words must be stepped over just as the main loop does it. In "-o --help" the second word
    // is the file name of -o: i moves past it and help stays false. A value count that runs beyond
    // the last word merely ends the loop.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == kEndOfOptions) break;
        if (a == "--help" || a == "-h")
            asked.help = true;
        else if (a == "--version")
            asked.version = true;
        else if (const OptionSpec* option = FindBatchOption(a))
            i += static_cast<std::size_t>(option->values);
    }
    return asked;
}

// How many of the tables written instead of the point table are asked for.
int TablesAskedFor(const BatchOptions& o) {
    // Each has_value counts as 0 or 1, so --histogram with --lagrangian gives 2 and is refused by
    // the caller.
    return int(o.histogram.has_value()) + int(o.summary.has_value()) + int(o.lagrangian.has_value()) +
           int(o.velocityPdf.has_value());
}

} // namespace

ParseResult ParseBatchArguments(const std::vector<std::string>& args) {
    ParseResult result;
    // Asking for help or for the version is answered whatever else the command line holds.
    const Asked asked = AskedFor(args);
    if (asked.help) {
        result.help = true;
        return result;
    }
    if (asked.version) {
        result.version = true;
        return result;
    }
    BatchOptions o;
    // An option given twice would silently take its last values: the options with values seen.
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == kEndOfOptions) {
            // Copied without a look at the table, so even a known option name after "--" becomes a
            // file.
            o.files.insert(o.files.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            break;
        }
        const OptionSpec* option = FindBatchOption(a);
        if (!option) {
            // A lone "-" has size 1 and is therefore taken as a file name, not as an unknown
            // option.
            if (a.size() > 1 && a[0] == '-') {
                result.error = "unknown option " + lab::ShownText(a);
                return result;
            }
            o.files.push_back(a);
            continue;
        }
        if (!option->apply) {
            result.error = a + " is not available yet in this version";
            return result;
        }
        const std::size_t count = static_cast<std::size_t>(option->values);
        // Only options with values are refused the second time; repeating a plain switch changes
        // nothing. The table's name is compared, and its view stays valid in the list.
        if (count > 0 && std::find(given.begin(), given.end(), option->name) != given.end()) {
            result.error = a + " may be given only once";
            return result;
        }
        given.push_back(option->name);
        // An empty file name would mean standard output or the working folder without a word.
        if (i + count >= args.size() || (option->emptyIsMissing && args[i + 1].empty())) {
            result.error = NeedsValues(*option);
            return result;
        }
        // The span looks into args without copying, and for a switch it is empty. An empty string
        // back from apply means success.
        result.error = option->apply(OptionValues(args).subspan(i + 1, count), option->name, o);
        if (!result.error.empty()) {
            result.usageHint = option->name != "--figure";
            return result;
        }
        // Steps over the values; the loop's own ++i then leaves the option. With two values at i =
        // 3, the next word read is 6.
        i += count;
    }
    // The fit's lags are held against --lagrangian's K, whichever came first.
    const std::string fitRefusal =
        o.msdFit && o.lagrangian ? FitLagsRefusal(o.msdFit->firstLag, o.msdFit->lastLag, *o.lagrangian) : "";
    // The first rule broken gives the message, so the order matters: --histogram with --summary
    // gets its own sentence before the general test on the number of tables. The figure rules
    // leave exactly one of --histogram and --correlation beside --figure, which RunBatch relies
    // on.
    if (o.files.empty())
        result.error = "no track file given";
    else if (o.selection.invert && !o.selection.rangeColumn)
        result.error = "--invert goes with --range";
    else if (o.selection.maskOutside && !o.selection.mask)
        result.error = "--mask-out goes with --mask";
    else if (o.histogram && o.summary)
        result.error = "--histogram and --summary cannot be written together";
    else if (o.msdFit && !o.lagrangian)
        result.error = "--msd-fit goes with --lagrangian";
    else if (!fitRefusal.empty())
        result.error = OptionRule("--msd-fit", fitRefusal);
    else if (TablesAskedFor(o) > 1)
        result.error = "only one of --histogram, --summary, --lagrangian and --velocity-pdf can be written";
    else if ((o.exportSelection || o.bigParticles) && (o.lagrangian || o.velocityPdf))
        result.error = "--export-selection and --big-particles write files of their own; they cannot go with "
                       "--lagrangian or --velocity-pdf";
    else if (o.radial && o.trajectories)
        result.error = "--radial gives point tables only; it cannot go with --trajectories";
    else if ((o.exportSelection || o.bigParticles) &&
             (o.histogram || o.summary || o.selectedOnly || !o.outputPath.empty()))
        result.error =
            "--export-selection and --big-particles write files of their own; they cannot go with -o, "
            "--selected, --histogram or --summary";
    else if (!o.outDir.empty() && !o.exportSelection && !o.bigParticles)
        result.error = "--outdir goes with --export-selection or --big-particles";
    else if (!o.figureSizeText.empty() && !o.figure)
        result.error = "--figure-size goes with --figure";
    else if (o.figure && (o.exportSelection || o.bigParticles))
        result.error = "--figure cannot go with --export-selection or --big-particles";
    else if (o.correlation && !o.figure)
        result.error = "--correlation goes with --figure";
    else if (o.figure && !o.histogram && !o.correlation)
        result.error = "--figure goes with --histogram or --correlation";
    else if (o.figure && o.histogram && o.correlation)
        result.error = "--figure draws --histogram or --correlation, not both";
    else if (o.figure && !o.outputPath.empty())
        result.error = "--figure names the file it writes; -o goes with the tables";
    else if (o.figure && !o.figureSizeText.empty()) {
        // Waits until here because the unit depends on the format, and --figure-size may stand
        // before --figure. An unreadable size comes back empty and becomes the error below.
        o.figure->size = ParseFigureSize(o.figureSizeText, o.figure->format);
        if (!o.figure->size)
            result.error = "--figure-size: '" + lab::ShownText(o.figureSizeText) + "' is not WxH in " +
                           (IsVectorFormat(o.figure->format) ? "millimetres from 1 to 2000"
                                                             : "whole pixels from 1 to 20000");
    }
    if (result.error.empty()) result.options = std::move(o);
    return result;
}

} // namespace pathscope::batch
