#pragma once
// A fixed-size picture the program draws into, with the mouse positions of its pixels: the
// stand-in for a drawing canvas that keeps what was drawn until it is drawn again.

#include <QImage>
#include <QWidget>

namespace pathscope {

class ImageBox : public QWidget {
    Q_OBJECT
  public:
    ImageBox(const QString& objectName, QSize size, QWidget* parent = nullptr);

    // The drawing area (client width and height), in pixels.
    int ClientWidth() const { return canvas_.width(); }
    int ClientHeight() const { return canvas_.height(); }

    const QImage& Canvas() const { return canvas_; }
    // Replaces the picture; an image of another size is shown from the top left corner.
    void SetCanvas(QImage image);

  signals:
    // Any button; x and y are pixels of the picture.
    void MouseDown(int x, int y, Qt::MouseButton button);
    // With or without a button held.
    void MouseMove(int x, int y);
    void MouseUp(int x, int y, Qt::MouseButton button);
    // The second press of a double click; MouseDown follows it, as for any press.
    void DoubleClick(int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QImage canvas_;
};

} // namespace pathscope
