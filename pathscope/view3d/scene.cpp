#include "pathscope/view3d/scene.h"

#include "numbers/number_text.h"

#include <cmath>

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

    // Consecutive rows mostly share a trajectory, and with it a colour: it is computed again
    // only when the trajectory number or the length changes.
    double lastN = std::nan(""), lastM = std::nan("");
    Colour3 trajectoryColour;
    for (std::size_t i = t.size() - 2; i >= 1; --i) {
        // The rows are walked downwards, 320 bytes apart: ask early for the cache lines of a row
        // some way ahead that the tests read (trajectory, frame, x, y; the length; the quantity).
        if (i > kPrefetchRows) {
            const TrackRow& ahead = t[i - kPrefetchRows];
            __builtin_prefetch(&ahead[col::Trajectory]);
            __builtin_prefetch(&ahead[col::Length]);
            if (in.ColourByQuantity) __builtin_prefetch(&ahead[quantity]);
        }
        const TrackRow& a = t[i];
        const TrackRow& b = t[i + 1];
        const double frame = a[col::Frame];
        if (a[col::Trajectory] == b[col::Trajectory] && lower <= frame && frame <= upper &&
            RowPasses(in.selection, t, static_cast<int>(i))) {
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
            scene.vertices.push_back(At(a[col::X], a[col::Y], maxFrame - a[col::Frame]));
            scene.vertices.push_back(At(b[col::X], b[col::Y], maxFrame - b[col::Frame]));
            scene.colours.push_back(c);
            scene.colours.push_back(c);
        }
    }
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
