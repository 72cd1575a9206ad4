/*
 * Shows a stored image in a fixed-size widget and passes mouse events on as signals. The image is
 * drawn unscaled from the origin, so widget positions serve directly as picture pixels; SetCanvas
 * swaps it and schedules the repaint.
 */
#include "pathscope/views/ui/image_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace pathscope {

ImageBox::ImageBox(const QString& objectName, QSize size, QWidget* parent)
    : QWidget(parent), canvas_(size, QImage::Format_RGB32) {
    setObjectName(objectName);
    setFixedSize(size);
    // Without tracking, Qt delivers moves only while a button is held.
    setMouseTracking(true);
    // Blank until the first drawing: the face of the window.
    canvas_.fill(palette().color(QPalette::Window));
}

void ImageBox::SetCanvas(QImage image) {
    canvas_ = std::move(image);
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas_);
}

void ImageBox::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit MouseDown(pos.x(), pos.y(), event->button());
}

void ImageBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit MouseMove(pos.x(), pos.y());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit MouseUp(pos.x(), pos.y(), event->button());
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit DoubleClick(pos.x(), pos.y());
    // Qt sends this event in place of the second press, so the press is forwarded by hand to keep
    // each MouseUp paired with a MouseDown.
    mousePressEvent(event);
}

} // namespace pathscope
