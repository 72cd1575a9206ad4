#pragma once
// Panel2, the correlation panel: the plot Image3 (256 x 256) with Button23 ("C", 17 x 17) at its
// lower right corner, the results Label19 and Label20 and the mouse read-out Label17 and
// Label18 under it, the choice of the vertical quantity RadioGroup3 beside it, and the two
// switches of the vertical table, CheckBox8 ("Smoothed (Y)") and CheckBox10 ("Radial coord.").
//
// The panel only holds the controls and shows what it is given; every control event is a
// signal, and the window (with its table selectors) decides what follows.

#include "pathscope/views/correlation_picture.h"

#include <QDockWidget>
#include <QStringList>

#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace pathscope {

class ImageBox;
class RadioGroup;

// What the correlation panel shows: RadioGroup3's chosen item (-1 for none, item k naming column
// k + 5) and its text, the ticks of CheckBox8 and CheckBox10.
struct CorrelationPanelValues {
    int RadioGroup3 = 0;
    std::string quantityName;
    bool CheckBox8 = false;
    bool CheckBox10 = false;
};

class CorrelationPanel : public QDockWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = 417, kHeight = 337; // the panel when it floats
    static constexpr int kImageSize = 256;            // Image3, square
    static constexpr int kCopyButtonSize = 17;        // Button23, square

    // `quantityNames`: the 29 quantity labels, item k naming column k + 5 (RadioGroup3's items).
    explicit CorrelationPanel(const QStringList& quantityNames, QWidget* parent = nullptr);

    CorrelationPanelValues Values() const;

    // Replaces RadioGroup3's items, keeping the chosen index.
    void SetQuantityNames(const QStringList& names);
    void SetQuantityEnabled(bool enabled); // RadioGroup3
    // Renames item `item` of RadioGroup3 in place; the chosen item stays chosen.
    void SetQuantityName(int item, const QString& name);
    void SetSmoothedYEnabled(bool enabled); // CheckBox8
    void SetRadialYEnabled(bool enabled);   // CheckBox10
    // Ticks or unticks CheckBox8 / CheckBox10 without a click signal.
    void SetSmoothedYChecked(bool checked);
    void SetRadialYChecked(bool checked);

    // Image3's drawing area.
    int ImageWidth() const;
    int ImageHeight() const;

    // Image3 with the picture, Label19 and Label20 with its results.
    void ShowPicture(const CorrelationPicture& picture);
    // The text before the covariance in Label19, in the window's language ("cov = ").
    void SetCovariancePrefix(const QString& prefix);
    // Label17 and Label18.
    void ShowReadout(const CorrelationReadout& readout);

  signals:
    void RadioGroup3Click(int index);
    // x, y in pixels of Image3.
    void Image3MouseMove(int x, int y);
    void Button23Click();
    void CheckBox8Click();
    void CheckBox10Click();

  private:
    ImageBox* Image3;
    QPushButton* Button23;
    QLabel* Label19; // covariance
    QString covariancePrefix_ = QStringLiteral("cov = ");
    QString covariance_; // Label19 after its prefix
    QLabel* Label20; // correlation coefficient
    QLabel* Label17; // horizontal quantity under the mouse
    QLabel* Label18; // vertical quantity under the mouse
    RadioGroup* RadioGroup3;
    QCheckBox* CheckBox8;  // vertical quantity from the smoothed tables
    QCheckBox* CheckBox10; // vertical quantity from the radial tables
};

} // namespace pathscope
