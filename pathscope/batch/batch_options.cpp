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
    "  --shape R SIDE       compute the trajectory-shape measures (columns 36-38) with\n"
    "                       radius R and test-square side SIDE\n"
    "  --trajectories       work on the trajectory table (one row per trajectory number)\n"
    "                       instead of the point table\n"
    "  -o FILE              write to FILE instead of standard output\n"
    "\n"
    "Selection (every criterion is off unless named):\n"
    "  --min-length N       minimum trajectory length N points\n"
    "  --max-m0 M           largest zeroth moment M\n"
    "  --frames LO HI       frames from LO to HI\n"
    "  --range COL LO HI    LO <= column COL (5-33) <= HI; with --invert the other rows\n"
    "  --selected           write only the rows that pass the selection\n"
    "  --histogram COL BINS write the histogram table (centre, count, PDF, x/SD) of column\n"
    "                       COL over the selected rows instead of the table\n"
    "  --summary COL BINS SPLITBIN  write the eight-line statistics summary of column COL,\n"
    "                       split at the centre of bin SPLITBIN of BINS bins\n"
    "  --help               show this text\n";

namespace {

// Options of the full interface that this build does not offer yet, with their value counts.
struct PendingOption {
    const char* name;
    int values;
};
const PendingOption kPending[] = {{"--smooth", 2}, {"--radial", 2}, {"--radii", 3}};

// A real number written with a decimal point or a decimal comma.
bool ParseReal(const std::string& text, double& out) {
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', '.');
    return lab::TryStrToFloat(s, '.', out);
}

std::string NotReal(const std::string& text, const std::string& option) {
    return "'" + text + "' is not a valid floating point value (" + option + ")";
}

std::string NotInteger(const std::string& text, const std::string& option) {
    return "'" + text + "' is not a valid integer value (" + option + ")";
}

bool ParseWhole(const std::string& text, int& out) {
    return lab::TryStrToInt(text, out);
}

bool IsQuantityColumn(int column) {
    return column >= col::FirstQuantity && column <= col::LastQuantity;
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
            if (!real(1, v)) return fail(NotReal(args[i + 1], a));
            (a == "--scale" ? o.derived.scale : o.derived.dt) = v;
            i += 1;
        } else if (a == "--turn") {
            if (!need(2)) return fail("--turn needs two values");
            if (!real(1, o.derived.offsetX)) return fail(NotReal(args[i + 1], a));
            if (!real(2, o.derived.offsetY)) return fail(NotReal(args[i + 2], a));
            o.derived.turnAxes = true;
            i += 2;
        } else if (a == "--min-length" || a == "--max-m0") {
            if (!need(1)) return fail(a + " needs a value");
            if (a == "--min-length") {
                int n = 0;
                if (!ParseWhole(args[i + 1], n)) return fail(NotInteger(args[i + 1], a));
                o.selection.minLength = n;
            } else {
                double m = 0;
                if (!real(1, m)) return fail(NotReal(args[i + 1], a));
                o.selection.maxM0 = m;
            }
            i += 1;
        } else if (a == "--frames") {
            if (!need(2)) return fail("--frames needs two values");
            int lo = 0, hi = 0;
            if (!ParseWhole(args[i + 1], lo)) return fail(NotInteger(args[i + 1], a));
            if (!ParseWhole(args[i + 2], hi)) return fail(NotInteger(args[i + 2], a));
            o.selection.framesLow = lo;
            o.selection.framesHigh = hi;
            i += 2;
        } else if (a == "--range") {
            if (!need(3)) return fail("--range needs three values");
            int column = 0;
            if (!ParseWhole(args[i + 1], column)) return fail(NotInteger(args[i + 1], a));
            if (!IsQuantityColumn(column))
                return fail("--range: column " + args[i + 1] + " is not one of 5 to 33");
            if (!real(2, o.selection.rangeLow)) return fail(NotReal(args[i + 2], a));
            if (!real(3, o.selection.rangeHigh)) return fail(NotReal(args[i + 3], a));
            o.selection.rangeColumn = column;
            i += 3;
        } else if (a == "--invert") {
            o.selection.invert = true;
        } else if (a == "--selected") {
            o.selectedOnly = true;
        } else if (a == "--histogram" || a == "--summary") {
            const bool summary = a == "--summary";
            if (!need(summary ? 3 : 2))
                return fail(a + (summary ? " needs three values" : " needs two values"));
            int column = 0, bins = 0, split = 0;
            if (!ParseWhole(args[i + 1], column)) return fail(NotInteger(args[i + 1], a));
            if (!IsQuantityColumn(column))
                return fail(a + ": column " + args[i + 1] + " is not one of 5 to 33");
            if (!ParseWhole(args[i + 2], bins)) return fail(NotInteger(args[i + 2], a));
            if (bins < 1) return fail(a + ": the number of bins must be at least 1");
            if (summary) {
                if (!ParseWhole(args[i + 3], split)) return fail(NotInteger(args[i + 3], a));
                if (split < 0) return fail("--summary: the split bin must be 0 or more");
                o.summary = SummaryRequest{column, bins, split};
            } else {
                o.histogram = HistogramRequest{column, bins};
            }
            i += summary ? 3 : 2;
        } else if (a == "--shape") {
            if (!need(2)) return fail("--shape needs two values");
            ShapeRequest shape;
            if (!real(1, shape.radius)) return fail(NotReal(args[i + 1], a));
            if (!real(2, shape.side)) return fail(NotReal(args[i + 2], a));
            if (!(shape.side > 0)) return fail("--shape: the side of the test square must be more than 0");
            o.shape = shape;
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
    if (o.selection.invert && !o.selection.rangeColumn) return fail("--invert goes with --range");
    if (o.histogram && o.summary) return fail("--histogram and --summary cannot be written together");
    result.options = std::move(o);
    return result;
}

} // namespace pathscope::batch
