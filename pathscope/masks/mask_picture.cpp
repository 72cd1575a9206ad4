#include "pathscope/masks/mask_picture.h"

#include "pathscope/core/fan_out.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace pathscope {
namespace {

// Pixel coordinates are kept within this reach: far beyond any screen, well within what the
// drawing of a line handles exactly. A line reaching further is cut at the reach, along its
// own direction, so that its visible part stays where it was.
constexpr double kReach = 100000.0;
// Below this many segments a picture is computed by the calling thread alone.
constexpr std::size_t kRowsPerThread = 65536;

int Round(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Cuts the line (x1, y1)-(x2, y2) to the square of the reach (Liang-Barsky); false when no part
// of it lies within, or a coordinate is not a number.
bool Clip(double& x1, double& y1, double& x2, double& y2) {
    const auto inside = [](double v) { return v >= -kReach && v <= kReach; };
    if (inside(x1) && inside(y1) && inside(x2) && inside(y2)) return true;
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return false;
    const double dx = x2 - x1, dy = y2 - y1;
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        // An end at infinity: no finite direction to keep.
        return false;
    }
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + kReach, kReach - x1, y1 + kReach, kReach - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy, nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
    x1 = std::clamp(nx1, -kReach, kReach);
    y1 = std::clamp(ny1, -kReach, kReach);
    x2 = std::clamp(nx2, -kReach, kReach);
    y2 = std::clamp(ny2, -kReach, kReach);
    return true;
}

bool Segment(double x1, double y1, double x2, double y2, PixelSegment& out) {
    if (!Clip(x1, y1, x2, y2)) return false;
    out = {Round(x1), Round(y1), Round(x2), Round(y2)};
    return true;
}

struct Colours {
    std::vector<PixelSegment> green, silver;
};

void DrawRows(const TTabulka& track, const TMaska& mask, double sx, double sy, std::size_t from,
              std::size_t to, Colours& out) {
    out.green.reserve((to - from) / 4);
    out.silver.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) {
        const TrackRow& a = track[i];
        const TrackRow& b = track[i + 1];
        if (a[col::Trajectory] != b[col::Trajectory]) continue;
        const double xa = a[col::X], ya = a[col::Y];
        PixelSegment s;
        if (!Segment(xa * sx, ya * sy, b[col::X] * sx, b[col::Y] * sy, s)) continue;
        // A line that ends where it starts draws nothing (the end pixel of a line is not its
        // own); a step of less than half a pixel is such a line.
        if (s.x1 == s.x2 && s.y1 == s.y2) continue;
        (PointInMask(mask, xa, ya) ? out.green : out.silver).push_back(s);
    }
}

} // namespace

bool MaskPictureFrame::HasScale() const noexcept {
    return width > 0 && height > 0 && maxX != 0 && maxY != 0 && std::isfinite(maxX) && std::isfinite(maxY);
}

PixelPoint MaskPictureFrame::PixelOf(MaskPoint p) const noexcept {
    const auto pixel = [](double v) {
        if (std::isnan(v)) return 0;
        return Round(std::clamp(v, -kReach, kReach));
    };
    return {pixel(width * p.x / maxX), pixel(height * p.y / maxY)};
}

MaskPoint MaskPictureFrame::PointAt(int x, int y) const noexcept {
    return {x * maxX / width, y * maxY / height};
}

MaskPicture DrawMasks(const TTabulka& track, const TMaska& mask, const MaskPictureFrame& frame,
                      unsigned threads) {
    MaskPicture picture;
    picture.width = frame.width;
    picture.height = frame.height;
    if (!frame.HasScale()) return picture;
    const double sx = frame.width / frame.maxX;
    const double sy = frame.height / frame.maxY;

    // Segments start at rows 1 .. last - 1; each chunk of first rows is drawn on its own thread
    // and the chunks are joined in row order.
    const std::size_t first = 1, end = track.size() >= 2 ? track.size() - 1 : 1;
    const std::size_t segments = end - first;
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t chunks =
        std::clamp<std::size_t>(segments / kRowsPerThread, 1, static_cast<std::size_t>(threads));
    std::vector<Colours> parts(chunks);
    const auto bound = [&](std::size_t c) { return first + segments * c / chunks; };
    detail::FanOut(chunks,
                   [&](std::size_t c) { DrawRows(track, mask, sx, sy, bound(c), bound(c + 1), parts[c]); });
    if (chunks == 1) {
        picture.green = std::move(parts[0].green);
        picture.silver = std::move(parts[0].silver);
    } else {
        std::size_t green = 0, silver = 0;
        for (const Colours& part : parts) {
            green += part.green.size();
            silver += part.silver.size();
        }
        picture.green.reserve(green);
        picture.silver.reserve(silver);
        for (const Colours& part : parts) {
            picture.green.insert(picture.green.end(), part.green.begin(), part.green.end());
            picture.silver.insert(picture.silver.end(), part.silver.begin(), part.silver.end());
        }
    }
    picture.outlines = DrawShapeOutlines(mask, frame);
    return picture;
}

std::vector<PixelSegment> DrawShapeOutlines(const TMaska& mask, const MaskPictureFrame& frame) {
    std::vector<PixelSegment> lines;
    if (!frame.HasScale()) return lines;
    const double w = frame.width, h = frame.height;
    const int last = std::min(mask.LastShape, kShapeSlots - 1);
    for (int slot = 0; slot <= last; ++slot) {
        const MaskShape& s = mask.shapes[static_cast<std::size_t>(slot)];
        if (!s.active) continue;
        const auto& p = s.points;
        // From point 2 round to point 0, point 1 and point 2 again.
        const std::size_t order[4] = {2, 0, 1, 2};
        for (int k = 0; k < 3; ++k) {
            const MaskPoint a = p[order[k]], b = p[order[k + 1]];
            PixelSegment seg;
            if (Segment(w * a.x / frame.maxX, h * a.y / frame.maxY, w * b.x / frame.maxX,
                        h * b.y / frame.maxY, seg))
                lines.push_back(seg);
        }
    }
    return lines;
}

PixelSquare RotationMark(const MaskPictureFrame& frame, MaskPoint centre) {
    const PixelPoint c = frame.PixelOf(centre);
    return {{c.x - 10, c.y - 10}, {c.x + 10, c.y + 10}};
}

} // namespace pathscope
