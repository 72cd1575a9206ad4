#pragma once
// The correlation plot: one quantity of the table in view (horizontal) against one of the
// vertical table, over the rows both selections pass, as a density-shaded scatter on an image
// w x h, with the covariance and the correlation coefficient under it.
//
// The picture, in the order it is made:
//   frame      the white area with a one-pixel black frame (the border pixels are black)
//   points     each row passing both selections goes to the pixel
//                (px, h - py), px = w (x - xmin) / (xmax - xmin), py = h (y - ymin) / (ymax - ymin)
//              rounded to the nearest pixel, ties to even. The first point on a white pixel
//              turns it black; every further point adds 25 to its colour value (red in the low
//              byte, green in the next, blue in the third), so hits shade 25, 50, 75 ... in red,
//              carrying into green after 255 (and past blue back into the 24 bits). A point on
//              the frame counts as already hit: 0 becomes 25.
//   axes       after the points, in black: the column where x is 0 and the row where y is 0,
//              each across the whole image; they cover the points under them.
// The ranges are the smallest and largest selected value of each quantity with every active
// criterion, the bin-range one included; with no row selected they are 1e9 and -1e9, so both
// axes fall in the middle. Nothing is written outside the image: a point whose pixel lies
// outside it (the largest x maps to column w, the smallest y to row h) or has no finite
// position (a range of zero width, a NaN value) leaves no mark, and neither does an axis that
// lies outside or has no finite position.
//
// Label19: "cov = " and the covariance; Label20: the caption of the correlation button, " = ",
// cov / (sx sy) x 100 and "%" (the coefficient in per cent, sx and sy the standard deviations
// of each quantity over its own table's selection); both in the general format with 3
// significant digits and exponent width 3. No common row gives 0/0, "-NAN".

#include "pathscope/select/row_passes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathscope {

// The ranges of the last drawing, which the mouse read-out refers to; 0 until the first.
struct CorrelationRanges {
    double CorrXMin = 0, CorrXMax = 0; // horizontal quantity
    double CorrYMin = 0, CorrYMax = 0; // vertical quantity

    bool operator==(const CorrelationRanges&) const = default;
};

inline constexpr std::uint32_t kCorrelationWhite = 0xFFFFFF;
inline constexpr std::uint32_t kCorrelationHitStep = 25;

struct CorrelationPicture {
    int width = 0, height = 0;
    // The colour value of every pixel, row by row from the top, frame, points and axes drawn:
    // red in the low byte, green in the next, blue in the third.
    std::vector<std::uint32_t> pixels;
    std::optional<int> axisColumn; // where the horizontal quantity is 0, when inside the image
    std::optional<int> axisRow;    // where the vertical quantity is 0, when inside the image
    CorrelationRanges ranges;
    std::string Label19, Label20;

    // Pixel (x, y), 0 <= x < width, 0 <= y < height.
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// What one drawing reads: the horizontal quantity `columnX` of `viewTable`, the vertical one
// `columnY` of `corrYTable`, each row tested against its own table with `context`.
struct CorrelationQuantities {
    const TTabulka& viewTable;
    int columnX; // RadioGroup2 item + 5
    const TTabulka& corrYTable;
    int columnY; // RadioGroup3 item + 5
};

CorrelationPicture PictureOfCorrelation(const CorrelationQuantities& q, const SelectionContext& context,
                                        int width, int height, std::string_view button11Caption,
                                        char decimalSep);

// The read-out of the mouse at pixel (x, y), from the ranges of the last drawing:
//   Label17  x name, " = ", xmin + x / w (xmax - xmin)
//   Label18  y name, " = ", ymin + (h - y) / h (ymax - ymin)
// in the general format with 3 significant digits and exponent width 3.
struct CorrelationReadout {
    std::string Label17, Label18;
};

CorrelationReadout ReadoutOfCorrelation(const CorrelationRanges& ranges, int x, int y, int width, int height,
                                        std::string_view xName, std::string_view yName, char decimalSep);

// The value pairs the "C" button copies: for every row of `viewTable` that passes `context`, the
// values of `columnX` and `columnY` of that same table (the vertical table plays no part),
// tab-separated, in the general format with 15 significant digits.
std::vector<std::string> CorrelationValuePairs(const TTabulka& viewTable, int columnX, int columnY,
                                               const SelectionContext& context, char decimalSep);

} // namespace pathscope
