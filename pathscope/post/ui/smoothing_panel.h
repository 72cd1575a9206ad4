#pragma once
// Panel7, the smoothing panel: RadioGroup5 ("Nothing" or "Kolmogorov-Zurbenko"), the window
// length in Edit23 and the number of passes in Edit24, and Button6 ("OK").
//
// The panel only holds the controls and says when OK is pressed; the window reads the
// settings, runs the smoothing and hides the panel. Its captions are fixed English texts that
// the language table does not change, and its settings are not stored between runs.

#include "pathscope/post/smoothing.h"

#include <QDockWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pathscope {

class SmoothingPanel : public QDockWidget {
    Q_OBJECT
  public:
    explicit SmoothingPanel(QWidget* parent = nullptr);

    // The chosen item of RadioGroup5 (-1 for none) and the texts of Edit23 and Edit24.
    SmoothingSettings Settings() const;
    void SetSettings(const SmoothingSettings& settings);

    // Item 0 "Nothing", item 1 "Kolmogorov-Zurbenko"; object names RadioGroup5_item0, _item1.
    QRadioButton* RadioGroup5Item(int index) const;

    QGroupBox* RadioGroup5;
    QLabel* Label28;
    QLineEdit* Edit23; // window length L
    QLabel* Label29;
    QLineEdit* Edit24; // number of passes k
    QPushButton* Button6;

  signals:
    // Button6 was pressed.
    void OkClicked();

  private:
    QButtonGroup* methods_;
};

} // namespace pathscope
