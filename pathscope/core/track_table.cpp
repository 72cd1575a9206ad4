#include "pathscope/core/track_table.h"

#include <cmath>

namespace pathscope {

long long TrajectoryIndex(double trajectoryNumber) noexcept {
    // nearbyint rounds in the current mode: to nearest, ties to even.
    const double r = std::nearbyint(trajectoryNumber);
    if (!(r >= -9.0e15 && r <= 9.0e15)) return -1; // NaN or beyond any table
    return static_cast<long long>(r);
}

} // namespace pathscope
