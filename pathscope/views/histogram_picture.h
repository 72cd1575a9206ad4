#pragma once
// What the histogram image shows, in pixels of an image w x h, and the texts around it.
//
// Rectangles follow the canvas rule of the drawing: (left, top, right, bottom) with right and
// bottom exclusive, outlined one pixel wide in black and filled inside. Rounding is to the
// nearest whole pixel with ties to even; products of whole numbers are exact.
//   frame     (0, 0, w, h), white inside
//   bar i     left w x i / n, right w x (i + 1) / n, bottom h,
//             top h - (h - 5) x Count / PeakCount: the highest bar stops 5 pixels below the top
//   lime line the column w x (SelectedBin + 0.5) / n, from y 0 to h - 1
//   Label13   its left edge at w x (0 - min) / (max - min) from the image's left edge
//   Label7/8  HistogramMin / HistogramMax in the general format, 4 digits, exponent width 4
//   Label9    PeakCount / CountedRows x 100 as a whole number and "%"
// On a logarithmic count axis the bar's top is h - (h - 5) x log10(Count / kLogCountFloor) /
// log10(PeakCount / kLogCountFloor): a bin of one count still shows, an empty one draws nothing.
// Positions that have no finite value (a range of width 0, or beyond any screen) are left
// empty: the label stays where it is. With no counted row Label9 shows "0%".

#include "pathscope/views/histogram.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathscope {

// How the counts go up the picture.
enum class CountAxis { Linear, Logarithmic };
// The foot of a logarithmic count axis: half a count, so that a single count shows.
inline constexpr double kLogCountFloor = 0.5;

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive
};

struct HistogramPicture {
    int width = 0, height = 0;      // the client size; the frame is (0, 0, width, height)
    std::vector<PixelRect> bars;    // one per bin; a bar of no width or height draws nothing
    std::optional<int> limeX;       // column of the picked bin's centre
    std::optional<int> label13Left; // offset from Image1's left edge
    std::string Label7, Label8, Label9;
};

HistogramPicture PictureOfHistogram(const THistogram& histogram, const HistogramResults& results,
                                    int selectedBin, int clientWidth, int clientHeight, char decimalSep,
                                    CountAxis countAxis = CountAxis::Linear);

// The read-out beside the image for the bin under the mouse (see PickedBin).
struct HistogramReadout {
    std::string Label10; // quantity name, " ", Centre (general format, 3 digits, exponent width 3)
    std::string Label11; // LangText(25), " ", Count
    std::string Label12; // LangText(26), " ", Share x 100 (3 digits, exponent width 3), "%"
};

// Empty when the histogram has no such bin.
std::optional<HistogramReadout> ReadoutOfBin(const THistogram& histogram, int bin,
                                             std::string_view quantityName, std::string_view countCaption,
                                             std::string_view shareCaption, char decimalSep);

} // namespace pathscope
