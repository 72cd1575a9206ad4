/*
 * Turns a figure drawing into the bytes of a PNG, SVG or PDF and hands them to an atomic file
 * write. RenderFigure checks the size first, then picks the function for the format; each of these
 * sets up its device and paints through PaintOnto, which maps figure units to device units. The
 * bytes are complete in memory before WriteWhole runs, so a rejected size or a failed encoding
 * leaves the target path untouched.
 */
#include "pathscope/views/ui/figure_writer.h"

#include "fileio/atomic_file.h"
#include "numbers/number_text.h"
#include "numbers/platform_error.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace pathscope {
namespace {

// The vector devices draw at 254 dots per inch: ten device units to the millimetre.
constexpr int kVectorDpi = 254;
// Must stay kVectorDpi / 25.4, or the figure would no longer fill its page at the right scale.
constexpr double kVectorUnitsPerMillimetre = 10;

// The pixel size of a PNG whose layout equals the default vector figure's.
constexpr double kPngLayoutWidth = 120 * kFigureUnitsPerMillimetre;
constexpr double kPngLayoutHeight = 90 * kFigureUnitsPerMillimetre;

std::string SizeText(FigureSize size) {
    return lab::FormatGeneral(size.width) + " x " + lab::FormatGeneral(size.height);
}

void CheckSize(FigureFormat format, FigureSize size) {
    const double most = IsVectorFormat(format) ? kMaxFigureMillimetres : kMaxFigurePixels;
    const bool whole = IsVectorFormat(format) ||
                       (size.width == std::floor(size.width) && size.height == std::floor(size.height));
    // Both comparisons are false for NaN, so a NaN side is refused before it can reach the integer
    // conversions in Png and Svg.
    const auto fits = [most](double side) { return side >= kMinFigureSide && side <= most; };
    if (!(fits(size.width) && fits(size.height) && whole))
        throw lab::PlatformError("'" + SizeText(size) + "' is not a valid figure size");
}

// Paints the figure over the whole device, `deviceUnitsPerFigureUnit` device units to a figure unit.
void PaintOnto(QPaintDevice& device, double deviceUnitsPerFigureUnit, const FigureDrawing& drawing) {
    QPainter painter(&device);
    if (!painter.isActive()) throw lab::PlatformError("The figure cannot be drawn.");
    painter.scale(deviceUnitsPerFigureUnit, deviceUnitsPerFigureUnit);
    // The canvas is the device size in figure units: an SVG 120 mm wide is 1200 device units, and
    // 1200 / 2.5 gives 480.
    PaintFigure(painter,
                QSizeF(device.width() / deviceUnitsPerFigureUnit, device.height() / deviceUnitsPerFigureUnit),
                drawing);
}

QByteArray Png(const FigureDrawing& drawing, FigureSize size) {
    QImage image(static_cast<int>(size.width), static_cast<int>(size.height), QImage::Format_RGB32);
    // QImage reports a failed allocation as a null image, not as an exception.
    if (image.isNull())
        throw lab::PlatformError("Not enough memory for a figure of " + SizeText(size) + " pixels.");
    image.fill(Qt::white);
    // The smaller ratio keeps texts undistorted and the default layout within both sides: 960 x
    // 360 pixels give min(2, 1) = 1, so the canvas is 960 x 360 units and the extra width goes to
    // the plot.
    PaintOnto(image, std::min(size.width / kPngLayoutWidth, size.height / kPngLayoutHeight), drawing);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw lab::PlatformError("The figure cannot be made into a PNG image.");
    return bytes;
}

QByteArray Svg(const FigureDrawing& drawing, FigureSize millimetres) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Whole device units, so sides are rounded to a tenth of a millimetre: 85.26 mm becomes 853.
    const QSize deviceSize(static_cast<int>(std::lround(millimetres.width * kVectorUnitsPerMillimetre)),
                           static_cast<int>(std::lround(millimetres.height * kVectorUnitsPerMillimetre)));
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(kVectorDpi);
    svg.setSize(deviceSize);
    // A view box equal to the device size keeps one user unit to one device unit.
    svg.setViewBox(QRect(QPoint(0, 0), deviceSize));
    // The generator writes its document when the painter ends, which happens as PaintOnto returns,
    // so the buffer is filled by the next line.
    PaintOnto(svg, kVectorUnitsPerMillimetre / kFigureUnitsPerMillimetre, drawing);
    return bytes;
}

QByteArray Pdf(const FigureDrawing& drawing, FigureSize millimetres) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the bytes are returned, so it has nothing
        // left to add to them.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kVectorDpi);
        pdf.setPageSize(QPageSize(QSizeF(millimetres.width, millimetres.height), QPageSize::Millimeter));
        // The device's width and height exclude the margins; with any left, PaintOnto would lay
        // out a canvas smaller than the page.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        PaintOnto(pdf, kVectorUnitsPerMillimetre / kFigureUnitsPerMillimetre, drawing);
    }
    return bytes;
}

void WriteWhole(const QString& path, const QByteArray& bytes) {
    // The length is passed explicitly because the encoded bytes may contain zeros.
    lab::WriteFileAtomically(path.toStdString(),
                             std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

QByteArray RenderFigure(const FigureDrawing& drawing, FigureFormat format, FigureSize size) {
    CheckSize(format, size);
    switch (format) {
    case FigureFormat::Png:
        return Png(drawing, size);
    case FigureFormat::Svg:
        return Svg(drawing, size);
    case FigureFormat::Pdf:
        return Pdf(drawing, size);
    }
    return {};
}

void SaveFigure(const QString& path, const FigureDrawing& drawing, FigureFormat format, FigureSize size) {
    WriteWhole(path, RenderFigure(drawing, format, size));
}

void SaveFigureImage(const QString& path, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image keeps its own pixel size; CheckSize is not applied here.
    if (image.isNull() || !image.save(&buffer, "PNG"))
        throw lab::PlatformError("The figure cannot be made into a PNG image.");
    WriteWhole(path, bytes);
}

} // namespace pathscope
