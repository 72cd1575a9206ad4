#pragma once
// The exports under the summary: to files on the left (Button8 the summary, Button4 the
// selected rows with their header file, Button10 the big particles), to the clipboard on the
// right (Button2 the histogram, Button3 five histograms by minimum length).

#include <QWidget>

class QPushButton;

namespace pathscope::app::panels {

class ExportButtons : public QWidget {
    Q_OBJECT
  public:
    explicit ExportButtons(QWidget* parent = nullptr);
    // After the first file.
    void EnableAnalysis();

  signals:
    void SummaryClicked();       // Button8
    void SelectionClicked();     // Button4
    void BigParticlesClicked();  // Button10
    void HistogramClicked();     // Button2
    void FiveHistogramsClicked(); // Button3

  private:
    QPushButton* Button8;
    QPushButton* Button4;
    QPushButton* Button10;
    QPushButton* Button2;
    QPushButton* Button3;
};

} // namespace pathscope::app::panels
