/*
 * Turns computed histogram results into pixel positions and label texts, without drawing anything.
 * Positions are worked out in double and pass through one rounding step, which also catches values
 * that fit no pixel. The picture covers the whole histogram, the read-out a single bin.
 */
#include "pathscope/views/histogram_picture.h"

#include "numbers/number_text.h"

#include <cmath>

namespace pathscope {
namespace {

// Pixel positions further out than this are no positions on any screen, and stay well inside
// the range of an int.
constexpr double kFarthestPixel = 1e9;

// Rounded to the nearest pixel, ties to even; empty when there is no such pixel position.
std::optional<int> Pixel(double v) {
    const double r = std::nearbyint(v);
    // The test must come before the cast, since converting NaN or a value too large for int is
    // undefined; NaN fails it as well.
    if (!(r >= -kFarthestPixel && r <= kFarthestPixel)) return std::nullopt;
    return static_cast<int>(r);
}

int PixelOrZero(double v) {
    return Pixel(v).value_or(0);
}

} // namespace

HistogramPicture PictureOfHistogram(const THistogram& histogram, const HistogramResults& results,
                                    int selectedBin, int clientWidth, int clientHeight, char decimalSep,
                                    CountAxis countAxis) {
    HistogramPicture p;
    p.width = clientWidth;
    p.height = clientHeight;
    const double w = clientWidth, h = clientHeight;
    const int n = results.BinCount;
    // With no bins, or results that claim more bins than the histogram holds, there are no bars
    // and no lime line, but the labels are still filled.
    if (n >= 1 && static_cast<std::size_t>(n) <= histogram.size()) {
        p.bars.reserve(static_cast<std::size_t>(n));
        const double peak = results.PeakCount;
        // The share of the highest bar's height a bin of `count` reaches.
        const auto reach = [&](double count) {
            if (countAxis == CountAxis::Linear) return count / peak;
            return count >= 1 ? std::log10(count / kLogCountFloor) / std::log10(peak / kLogCountFloor) : 0.0;
        };
        for (int i = 0; i < n; ++i) {
            const double count = histogram[static_cast<std::size_t>(i)].Count;
            // A bar's right edge is computed as the next one's left, so rounding opens no gaps: w
            // = 100 and n = 3 give 0..33, 33..67, 67..100.
            p.bars.push_back({PixelOrZero(w * i / n), PixelOrZero(h - (h - 5) * reach(count)),
                              PixelOrZero(w * (i + 1) / n), clientHeight});
        }
        p.limeX = Pixel(w * (selectedBin + 0.5) / n);
    }
    const double min = results.HistogramMin, max = results.HistogramMax;
    // Where the value 0 lies in the range: -2 .. 6 on 400 pixels gives 100. A range wholly above 0
    // gives a negative offset.
    p.label13Left = Pixel(w * (0 - min) / (max - min));
    p.Label7 = lab::FormatGeneral(min, 4, 4, decimalSep);
    p.Label8 = lab::FormatGeneral(max, 4, 4, decimalSep);
    // Dividing as double lets zero counted rows give infinity, which Pixel turns into empty.
    const std::optional<int> share =
        Pixel(static_cast<double>(results.PeakCount) / results.CountedRows * 100);
    p.Label9 = lab::FormatInt(share.value_or(0)) + "%";
    return p;
}

std::optional<HistogramReadout> ReadoutOfBin(const THistogram& histogram, int bin,
                                             std::string_view quantityName, std::string_view countCaption,
                                             std::string_view shareCaption, char decimalSep) {
    // PickedBin can return -1, or the bin count itself at x = clientWidth; both end here.
    if (bin < 0 || static_cast<std::size_t>(bin) >= histogram.size()) return std::nullopt;
    const HistogramBin& b = histogram[static_cast<std::size_t>(bin)];
    HistogramReadout r;
    r.Label10 = std::string(quantityName) + " " + lab::FormatGeneral(b.Centre, 3, 3, decimalSep);
    r.Label11 = std::string(countCaption) + " " + lab::FormatInt(b.Count);
    r.Label12 = std::string(shareCaption) + " " + lab::FormatGeneral(b.Share * 100, 3, 3, decimalSep) + "%";
    return r;
}

} // namespace pathscope
