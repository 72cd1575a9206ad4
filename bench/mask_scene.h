#pragma once
// The scene of the mask editor's benchmarks: a million points of trajectories of 1 to 200
// points wandering over a field of 1218 x 946 micrometres, and a mask of seven triangles and
// three ellipses spread over it, joined by OR and XOR. The picture has its start size.
#include "pathscope/masks/mask_picture.h"

#include <algorithm>
#include <random>

namespace mask_scene {

using namespace pathscope;

inline constexpr std::size_t kPoints = 1000000;
inline constexpr double kFieldX = 1218, kFieldY = 946; // micrometres
inline constexpr MaskPictureFrame kStartFrame{609, 473, kFieldX, kFieldY};

inline const TTabulka& Track() {
    static const TTabulka table = [] {
        TTabulka t(kPoints + 1);
        std::mt19937_64 rng(2024);
        std::uniform_int_distribution<int> length(1, 200);
        std::uniform_real_distribution<double> start(0, 1), step(-3, 3);
        std::size_t row = 1;
        double trajectory = 1;
        while (row <= kPoints) {
            const std::size_t end = std::min(row + static_cast<std::size_t>(length(rng)), kPoints + 1);
            double x = start(rng) * kFieldX, y = start(rng) * kFieldY;
            for (; row < end; ++row) {
                t.at(row, col::Trajectory) = trajectory;
                t.at(row, col::X) = x = std::clamp(x + step(rng), 0.0, kFieldX);
                t.at(row, col::Y) = y = std::clamp(y + step(rng) + 1.0, 0.0, kFieldY); // sinking
            }
            trajectory += 1;
        }
        return t;
    }();
    return table;
}

inline const TMaska& TenShapes() {
    static const TMaska mask = [] {
        TMaska m{};
        for (int s = 0; s < 10; ++s) {
            InitShape(m, s);
            MaskShape& shape = m.shapes[static_cast<std::size_t>(s)];
            const double cx = 120.0 + 100.0 * s, cy = 100.0 + 75.0 * s;
            shape.ShapeKind = s % 3 == 2 ? shape_kind::Ellipse : shape_kind::Triangle;
            shape.ShapeRelation = s % 4 == 3 ? shape_relation::Xor : shape_relation::Or;
            shape.points[0] = {cx - 90, cy - 60};
            shape.points[1] = {cx + 110, cy - 40};
            shape.points[2] = {cx - 20, cy + 120};
        }
        return m;
    }();
    return mask;
}

} // namespace mask_scene
