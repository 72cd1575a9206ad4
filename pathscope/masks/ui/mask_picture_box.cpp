/*
 * Keeps an image as large as the widget and copies it to the screen on each paint event, so
 * painting never redraws the content. A resize swaps in a white image. Mouse events go out as
 * signals in whole widget pixels, which are image pixels too, as the image is painted at (0, 0).
 */
#include "pathscope/masks/ui/mask_picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace pathscope {

MaskPictureBox::MaskPictureBox(QWidget* parent)
    : QWidget(parent), canvas_(kStartWidth, kStartHeight, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("Image4"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(16, 16);
    resize(kStartWidth, kStartHeight);
    canvas_.fill(Qt::white);
}

void MaskPictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas_);
}

void MaskPictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // An event that brings the size the canvas already has must not wipe the drawing.
    if (event->size() == canvas_.size()) return;
    canvas_ = QImage(event->size(), QImage::Format_RGB32);
    canvas_.fill(Qt::white);
    // Sent last, so that a slot can draw into the new canvas at once.
    emit Resized();
}

void MaskPictureBox::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit MouseDown(pos.x(), pos.y(), event->button(), event->modifiers().testFlag(Qt::ShiftModifier));
}

void MaskPictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit MouseMove(pos.x(), pos.y());
}

void MaskPictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit MouseUp(pos.x(), pos.y(), event->button());
}

} // namespace pathscope
