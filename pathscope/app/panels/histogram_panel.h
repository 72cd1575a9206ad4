#pragma once
// The histogram area: Image1 (293 x 289 pixels) with its labels (Label9 the share of the
// highest bin above it, Label13 the mark of the value 0 and Label7, Label8 the ends of the range
// under it), the read-out of the bin under the mouse (Label10-12), the colour scale Image2
// under it (293 x 9, while the 3D view is coloured by the quantity), the count axis's choice
// CheckBoxLogCount above its right end and the statistics summary Memo1.

#include "pathscope/views/histogram_picture.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace pathscope {
class ImageBox;
}

namespace pathscope::app::panels {

class HistogramPanel : public QWidget {
    Q_OBJECT
  public:
    explicit HistogramPanel(QWidget* parent = nullptr);

    int PictureWidth() const;
    int PictureHeight() const;
    void ShowPicture(const HistogramPicture& picture);
    // CheckBoxLogCount: the counts on a logarithmic axis, in the picture and its figure.
    CountAxis CountAxisShown() const;
    void ShowReadout(const QString& label10, const QString& label11, const QString& label12);
    void ClearReadout();
    void ShowSummary(const QStringList& lines);
    QStringList SummaryLines() const;

    int ScaleWidth() const;
    int ScaleHeight() const;
    void ShowScale(QImage image);
    void SetScaleShown(bool shown);

    // The pictures themselves, for their context menus.
    QWidget* Picture() const;
    // After the first file: the summary and the read-out appear.
    void EnableAnalysis();

  signals:
    void PictureMouseDown(int x, int y, Qt::MouseButton button); // Image1
    void PictureMouseMove(int x, int y);
    void CountAxisClicked(); // CheckBoxLogCount
    void ScaleMouseDown(int x, int y, Qt::MouseButton button); // Image2
    void ScaleMouseMove(int x, int y);
    void ScaleMouseUp(int x, int y, Qt::MouseButton button);
    void ScaleDoubleClick();

  private:
    void SetSummaryTabStops(const QStringList& lines);

    ImageBox* Image1;
    ImageBox* Image2;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QCheckBox* CheckBoxLogCount;
    QPlainTextEdit* Memo1;
};

} // namespace pathscope::app::panels
