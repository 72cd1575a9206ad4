#pragma once
// Image4, the mask editor's picture: an image the editor draws into, as large as the widget,
// keeping what was drawn until it is drawn again. Its size follows the panel; a new size
// clears it and says so, and the owner draws it anew.

#include <QImage>
#include <QWidget>

namespace pathscope {

class MaskPictureBox : public QWidget {
    Q_OBJECT
  public:
    // The size of the picture at the start, in pixels.
    static constexpr int kStartWidth = 609, kStartHeight = 473;

    explicit MaskPictureBox(QWidget* parent = nullptr);

    int ClientWidth() const { return canvas_.width(); }
    int ClientHeight() const { return canvas_.height(); }
    QImage& Canvas() { return canvas_; }
    const QImage& Canvas() const { return canvas_; }
    // Shows what was drawn into the canvas.
    void Changed() { update(); }

    QSize sizeHint() const override { return {kStartWidth, kStartHeight}; }

  signals:
    // x and y are pixels of the picture; `shift`: the Shift key was held.
    void MouseDown(int x, int y, Qt::MouseButton button, bool shift);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y, Qt::MouseButton button);
    // The picture has a new size and is blank.
    void Resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage canvas_;
};

} // namespace pathscope
