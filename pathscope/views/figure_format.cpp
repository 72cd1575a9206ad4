/*
 * Turns the two texts that describe a saved figure, its path and its size, into typed values, with
 * an empty optional for text it can't accept. The path decides the format; the format then decides
 * the upper limit of a side and whether fractions are allowed when the size is parsed. Nothing is
 * kept between calls.
 */
#include "pathscope/views/figure_format.h"

#include "numbers/number_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace pathscope {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return std::string(s);
}

} // namespace

std::optional<FigureFormat> FigureFormatOfPath(std::string_view path) {
    // What follows the last slash is searched alone, so the dot in "run.svg/plot" names no format.
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A name whose only dot comes first, such as ".png", has no suffix.
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string suffix = Lower(name.substr(dot));
    for (FigureFormat f : {FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf})
        if (suffix == FigureSuffix(f)) return f;
    return std::nullopt;
}

std::string_view FigureSuffix(FigureFormat format) {
    switch (format) {
    case FigureFormat::Png:
        return ".png";
    case FigureFormat::Svg:
        return ".svg";
    case FigureFormat::Pdf:
        return ".pdf";
    }
    return {};
}

std::optional<FigureSize> ParseFigureSize(std::string_view text, FigureFormat format) {
    // In lower case one search finds both "x" and "X": "800 X 600" splits into "800 " and " 600",
    // trimmed before they are read.
    const std::string lower = Lower(text);
    const std::size_t x = lower.find('x');
    if (x == std::string::npos) return std::nullopt;
    double w = 0, h = 0;
    if (!lab::TryStrToFloatEitherMark(Trimmed(lower.substr(0, x)), w) ||
        !lab::TryStrToFloatEitherMark(Trimmed(lower.substr(x + 1)), h))
        return std::nullopt;
    const double most = IsVectorFormat(format) ? kMaxFigureMillimetres : kMaxFigurePixels;
    for (double v : {w, h}) {
        // The negated range also refuses NaN, for which both comparisons are false.
        if (!(v >= kMinFigureSide && v <= most)) return std::nullopt;
        if (!IsVectorFormat(format) && v != std::floor(v)) return std::nullopt;
    }
    return FigureSize{w, h};
}

} // namespace pathscope
