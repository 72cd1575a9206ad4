/*
 * Keeps a picture in memory, paints it from the widget's top left corner and passes mouse events
 * on as signals with pixel positions. The owner draws into the image or hands over another, and a
 * repaint shows what it then holds. Both kinds of box share one private constructor and differ by
 * followsSize_; with that flag set, a resize swaps in a blank image and then asks the owner to
 * draw.
 */
#include "pathscope/widgets/image_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace pathscope {

ImageBox::ImageBox(const QString& objectName, QSize size, QWidget* parent)
    : ImageBox(objectName, size, QColor(), false, parent) {}

ImageBox::ImageBox(const QString& objectName, QSize size, QColor blank, bool followsSize, QWidget* parent)
    : QWidget(parent), canvas_(size, QImage::Format_RGB32), startSize_(size), followsSize_(followsSize) {
    setObjectName(objectName);
    // Blank until the first drawing: the face of the window unless another colour is asked for.
    blank_ = blank.isValid() ? blank : palette().color(QPalette::Window);
    canvas_.fill(blank_);
    if (followsSize_) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(16, 16);
        resize(size);
    } else {
        setFixedSize(size);
        setMouseTracking(true);
    }
}

ImageBox* ImageBox::FollowingItsSize(const QString& objectName, QSize startSize, QColor blank, QWidget* parent) {
    return new ImageBox(objectName, startSize, blank, true, parent);
}

QSize ImageBox::sizeHint() const {
    return followsSize_ ? startSize_ : QWidget::sizeHint();
}

void ImageBox::SetCanvas(QImage image) {
    canvas_ = std::move(image);
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas_);
}

void ImageBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize to the size the canvas already has, such as the starting one, is ignored, so a
    // picture drawn before the box is first shown survives.
    if (!followsSize_ || event->size() == canvas_.size()) return;
    canvas_ = QImage(event->size(), QImage::Format_RGB32);
    canvas_.fill(blank_);
    // Emitted last, so that a directly connected receiver already draws on the new canvas.
    emit Resized();
}

void ImageBox::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit MouseDown(pos.x(), pos.y(), event->button(), event->modifiers().testFlag(Qt::ShiftModifier));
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
    // Qt sends the second press as a double click instead of a press; passing it on gives the
    // following MouseUp its MouseDown.
    mousePressEvent(event);
}

} // namespace pathscope
