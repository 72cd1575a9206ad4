#pragma once
// Panel7, the smoothing panel: RadioGroup5 ("Nothing" or "Kolmogorov-Zurbenko"), the window
// length in Edit23 and the number of passes in Edit24, and Button6 ("OK").
//
// The panel converts between its controls and a plain value (Values, SetValues) and says when
// OK is pressed; the window reads the values, runs the smoothing and hides the panel. Its
// captions are fixed English texts that the language table does not change, and its settings
// are not stored between runs.

#include "pathscope/post/smoothing.h"

#include <QDockWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pathscope {

class SmoothingPanel : public QDockWidget {
    Q_OBJECT
  public:
    explicit SmoothingPanel(QWidget* parent = nullptr);

    // The chosen item of RadioGroup5 (-1 for none) and the texts of Edit23 and Edit24.
    SmoothingSettings Values() const;
    void SetValues(const SmoothingSettings& values);

  signals:
    void OkClicked(); // Button6

  private:
    // RadioGroup5's items: 0 "Nothing", 1 "Kolmogorov-Zurbenko" (object names
    // RadioGroup5_item0 and RadioGroup5_item1).
    QGroupBox* RadioGroup5;
    QButtonGroup* methods_;
    QLabel* Label28;
    QLineEdit* Edit23; // window length L
    QLabel* Label29;
    QLineEdit* Edit24; // number of passes k
    QPushButton* Button6;
};

} // namespace pathscope
