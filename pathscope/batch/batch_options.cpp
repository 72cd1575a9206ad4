#include "pathscope/batch/batch_options.h"

#include "numbers/number_text.h"

#include <algorithm>

namespace pathscope::batch {

const char* const kBatchUsage =
    "Usage: pathscope-batch [OPTIONS] FILE [FILE...]\n"
    "Loads the first track file, appends the others (point indices, trajectory numbers and\n"
    "frames shifted), computes the derived quantities and writes one tab-separated table.\n"
    "\n"
    "  --scale S            micrometres per pixel (default 1)\n"
    "  --dt T               time between frames (default 1)\n"
    "  --turn OX OY         turned axes with the offsets OX and OY\n"
    "  --trajectories       write the trajectory table instead of the point table\n"
    "  -o FILE              write to FILE instead of standard output\n"
    "  --help               show this text\n";

namespace {

// Options of the full interface that this build does not offer yet, with their value counts.
struct PendingOption {
    const char* name;
    int values;
};
const PendingOption kPending[] = {
    {"--smooth", 2},     {"--radial", 2},    {"--radii", 3},    {"--shape", 2},    {"--min-length", 1},
    {"--max-m0", 1},     {"--frames", 2},    {"--range", 3},    {"--invert", 0},   {"--histogram", 2},
    {"--summary", 3},    {"--selected", 0},
};

// A real number written with a decimal point or a decimal comma.
bool ParseReal(const std::string& text, double& out) {
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', '.');
    return lab::TryStrToFloat(s, '.', out);
}

} // namespace

ParseResult ParseBatchArguments(const std::vector<std::string>& args) {
    ParseResult result;
    BatchOptions o;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto need = [&](std::size_t count) { return i + count < args.size(); };
        auto real = [&](std::size_t k, double& out) { return ParseReal(args[i + k], out); };
        if (a == "--help" || a == "-h") {
            result.help = true;
            return result;
        } else if (a == "--scale" || a == "--dt") {
            double v = 0;
            if (!need(1)) return fail(a + " needs a value");
            if (!real(1, v)) return fail("'" + args[i + 1] + "' is not a valid floating point value (" + a + ")");
            (a == "--scale" ? o.derived.scale : o.derived.dt) = v;
            i += 1;
        } else if (a == "--turn") {
            if (!need(2)) return fail("--turn needs two values");
            if (!real(1, o.derived.offsetX))
                return fail("'" + args[i + 1] + "' is not a valid floating point value (--turn)");
            if (!real(2, o.derived.offsetY))
                return fail("'" + args[i + 2] + "' is not a valid floating point value (--turn)");
            o.derived.turnAxes = true;
            i += 2;
        } else if (a == "--trajectories") {
            o.trajectories = true;
        } else if (a == "-o") {
            if (!need(1)) return fail("-o needs a file name");
            o.outputPath = args[++i];
        } else if (const auto* p = std::find_if(std::begin(kPending), std::end(kPending),
                                                 [&](const PendingOption& po) { return a == po.name; });
                   p != std::end(kPending)) {
            return fail(a + " is not available yet in this version");
        } else if (a.size() > 1 && a[0] == '-') {
            return fail("unknown option " + a);
        } else {
            o.files.push_back(a);
        }
    }
    if (o.files.empty()) return fail("no track file given");
    result.options = std::move(o);
    return result;
}

} // namespace pathscope::batch
