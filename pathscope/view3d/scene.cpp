#include "pathscope/view3d/scene.h"

#include "numbers/number_text.h"
#include "pathscope/core/fan_out.h"

#include <cmath>
#include <vector>

namespace pathscope {
namespace {

Point3 At(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

Colour3 Colour(const RampEntry& e) {
    return {static_cast<float>(e.red), static_cast<float>(e.green), static_cast<float>(e.blue)};
}

Rect3 FrameRect(const DerivedMaxima& m, double depth, Colour3 colour) {
    return {{At(0, 0, depth), At(0, m.maxY, depth), At(m.maxX, m.maxY, depth), At(m.maxX, 0, depth)}, colour};
}

constexpr std::size_t kPrefetchRows = 16;
// Rows a thread must at least have before a build is split.
constexpr std::size_t kRowsPerStretch = 65536;

// The rows are walked downwards, 320 bytes apart: ask early for the cache lines of a row some
// way ahead that the tests read (trajectory, frame, x, y; the length; the quantity).
inline void PrefetchAhead(const TTabulka& t, std::size_t i, std::size_t lowest, std::size_t quantity,
                          bool byQuantity) {
    if (i < lowest + kPrefetchRows) return;
    const TrackRow& ahead = t[i - kPrefetchRows];
    __builtin_prefetch(&ahead[col::Trajectory]);
    __builtin_prefetch(&ahead[col::Length]);
    if (byQuantity) __builtin_prefetch(&ahead[quantity]);
}

void AddSegments(const SceneInput& in, Scene3D& scene) {
    if (in.table == nullptr || in.table->size() < 3) return;
    const TTabulka& t = *in.table;
    const double lower = in.selection.ScrollBar2Position, upper = in.selection.ScrollBar1Position;
    const double maxFrame = in.maxima.maxFrame;
    const double quantityMin = in.HistogramMin, quantityRange = in.HistogramMax - in.HistogramMin;
    const auto quantity = static_cast<std::size_t>(in.HistogramColumn);
    // Room for every row starting a segment, once: later builds of the same table reuse it.
    scene.vertices.reserve(2 * (t.size() - 2));
    scene.colours.reserve(2 * (t.size() - 2));

    // Rows t.size() - 2 down to 1, in stretches, the highest first: each thread first marks the
    // rows of its stretch that start a segment, then, once every stretch's place in the arrays
    // is known, writes its segments there in the same downward order.
    const std::size_t rows = t.size() - 2;
    const std::size_t parts = detail::PartsFor(rows, kRowsPerStretch);
    auto top = [&](std::size_t j) {
        return t.size() - 1 - rows * j / parts;
    }; // one past the stretch's first row
    std::vector<unsigned char> starts(t.size());
    std::vector<std::size_t> count(parts + 1, 0);
    detail::FanOut(parts, [&](std::size_t j) {
        std::size_t n = 0;
        for (std::size_t i = top(j) - 1, lowest = top(j + 1); i >= lowest && i >= 1; --i) {
            PrefetchAhead(t, i, lowest, quantity, in.ColourByQuantity);
            const TrackRow& a = t[i];
            const double frame = a[col::Frame];
            const bool s = a[col::Trajectory] == t[i + 1][col::Trajectory] && lower <= frame &&
                           frame <= upper && RowPasses(in.selection, t, static_cast<int>(i));
            starts[i] = s;
            n += s;
            if (i == lowest) break;
        }
        count[j + 1] = n;
    });
    for (std::size_t j = 1; j <= parts; ++j)
        count[j] += count[j - 1]; // count[j]: the segments of the stretches before stretch j
    scene.vertices.resize(2 * count[parts]);
    scene.colours.resize(2 * count[parts]);

    detail::FanOut(parts, [&](std::size_t j) {
        Point3* v = scene.vertices.data() + 2 * count[j];
        Colour3* col = scene.colours.data() + 2 * count[j];
        // Consecutive rows mostly share a trajectory, and with it a colour: it is computed again
        // only when the trajectory number or the length changes.
        double lastN = std::nan(""), lastM = std::nan("");
        Colour3 trajectoryColour;
        for (std::size_t i = top(j) - 1, lowest = top(j + 1); i >= lowest && i >= 1; --i) {
            if (starts[i]) {
                const TrackRow& a = t[i];
                const TrackRow& b = t[i + 1];
                Colour3 c;
                if (in.ColourByQuantity) {
                    c = Colour(RampColor(in.scale, (a[quantity] - quantityMin) / quantityRange));
                } else {
                    const double n = a[col::Trajectory], m = a[col::Length];
                    if (!(n == lastN && m == lastM)) {
                        trajectoryColour = TrajectoryColour(n, m);
                        lastN = n;
                        lastM = m;
                    }
                    c = trajectoryColour;
                }
                *v++ = At(a[col::X], a[col::Y], maxFrame - a[col::Frame]);
                *v++ = At(b[col::X], b[col::Y], maxFrame - b[col::Frame]);
                *col++ = c;
                *col++ = c;
            }
            if (i == lowest) break;
        }
    });
}

} // namespace

Colour3 TrajectoryColour(double n, double m) noexcept {
    const double s = std::sin(n), c = std::cos(m);
    return {static_cast<float>(s * s), static_cast<float>(c * c),
            static_cast<float>(1 - std::exp(-8 * m / 100))};
}

void BuildScene(const SceneInput& in, Scene3D& scene) {
    scene.vertices.clear();
    scene.colours.clear();
    scene.maxima = in.maxima;
    AddSegments(in, scene);

    const DerivedMaxima& m = in.maxima;
    const double lowerDepth = m.maxFrame - in.selection.ScrollBar2Position;
    const double upperDepth = m.maxFrame - in.selection.ScrollBar1Position;
    scene.lowerFrame = FrameRect(m, lowerDepth, kLowerFrameColour);
    scene.upperFrame = FrameRect(m, upperDepth, kUpperFrameColour);
    scene.timeAxis = {At(0, 0, lowerDepth), At(0, 0, upperDepth), kTimeAxisColour};

    scene.centreLine.reset();
    double x0 = 0, y0 = 0;
    if (in.RadialDone && lab::TryStrToFloat(in.centreX, in.decimalSep, x0) &&
        lab::TryStrToFloat(in.centreY, in.decimalSep, y0))
        scene.centreLine = Line3{At(x0, y0, lowerDepth), At(x0, y0, upperDepth), kCentreLineColour};
}

Scene3D BuildScene(const SceneInput& input) {
    Scene3D scene;
    BuildScene(input, scene);
    return scene;
}

} // namespace pathscope
