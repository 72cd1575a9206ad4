#pragma once
// The file types a figure is saved in, chosen by the file's suffix, and the size of a figure:
// pixels for a PNG image, millimetres for the vector types SVG and PDF.

#include <optional>
#include <string>
#include <string_view>

namespace pathscope {

enum class FigureFormat { Png, Svg, Pdf };

// The type named by the path's suffix (".png", ".svg", ".pdf", any letter case); empty for
// any other suffix or none.
std::optional<FigureFormat> FigureFormatOfPath(std::string_view path);
// ".png", ".svg", ".pdf".
std::string_view FigureSuffix(FigureFormat format);

constexpr bool IsVectorFormat(FigureFormat f) noexcept {
    return f != FigureFormat::Png;
}

// Width and height in the format's unit: whole pixels for PNG, millimetres otherwise.
struct FigureSize {
    double width = 0, height = 0;
    bool operator==(const FigureSize&) const = default;
};

// A vector figure's default: the width of a column of a two-column page, at 4 : 3.
inline constexpr FigureSize kDefaultFigureMillimetres{120, 90};
// A PNG figure's default: four times the picture on screen in each direction, for print.
inline constexpr int kDefaultFigureScreenFactor = 4;

// The figures accepted: from 1 to 20000 pixels, or from 1 mm to 2 metres, a side.
inline constexpr double kMinFigureSide = 1;
inline constexpr double kMaxFigurePixels = 20000;
inline constexpr double kMaxFigureMillimetres = 2000;

// "WxH" (also "W x H", "WXH"; a decimal point or comma in millimetres). Empty when the text is
// not two numbers from 1 to the largest size, or a pixel size is not whole.
std::optional<FigureSize> ParseFigureSize(std::string_view text, FigureFormat format);

} // namespace pathscope
