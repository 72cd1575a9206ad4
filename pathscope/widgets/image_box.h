#pragma once
// A picture the program draws into, with the mouse positions of its pixels: the stand-in for a
// drawing canvas that keeps what was drawn until it is drawn again.
//
// A fixed box (the histogram, the colour scale, the correlation plot) keeps the size it was
// made with and follows the mouse with or without a button held. A box that follows its
// widget (the mask editor's picture) takes the size the layout gives it: a new size blanks the
// picture and says so, and its owner draws it anew; it follows the mouse only while a button
// is held.

#include <QImage>
#include <QWidget>

namespace pathscope {

class ImageBox : public QWidget {
    Q_OBJECT
  public:
    // A fixed box of `size` pixels, blank in the face of the window.
    ImageBox(const QString& objectName, QSize size, QWidget* parent = nullptr);
    // A box that follows its widget's size, starting at `startSize`, blank in `blank`.
    static ImageBox* FollowingItsSize(const QString& objectName, QSize startSize, QColor blank,
                                      QWidget* parent = nullptr);

    // The drawing area (client width and height), in pixels.
    int ClientWidth() const { return canvas_.width(); }
    int ClientHeight() const { return canvas_.height(); }

    const QImage& Canvas() const { return canvas_; }
    // Drawn into in place; Changed() shows it.
    QImage& Canvas() { return canvas_; }
    void Changed() { update(); }
    // Replaces the picture; an image of another size is shown from the top left corner.
    void SetCanvas(QImage image);

    QSize sizeHint() const override;

  signals:
    // Any button; x and y are pixels of the picture; `shift`: the Shift key was held.
    void MouseDown(int x, int y, Qt::MouseButton button, bool shift);
    // A fixed box: with or without a button held; one that follows its size: with one held.
    void MouseMove(int x, int y);
    void MouseUp(int x, int y, Qt::MouseButton button);
    // The second press of a double click; MouseDown follows it, as for any press.
    void DoubleClick(int x, int y);
    // A box that follows its size has a new size and is blank.
    void Resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    ImageBox(const QString& objectName, QSize size, QColor blank, bool followsSize, QWidget* parent);

    QImage canvas_;
    QSize startSize_;
    QColor blank_;
    bool followsSize_ = false;
};

} // namespace pathscope
