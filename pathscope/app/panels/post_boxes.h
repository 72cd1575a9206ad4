#pragma once
// The two post-processing boxes of the window's left column: Panel9, the centre of the radial
// coordinates (Edit30, Edit31, micrometres) with Button30, and GroupBox1, the constants of the
// sedimentation radii (Edit25 viscosity of the helium, Edit26 its density, Edit27 the particles'
// density) with Button9.

#include <QFrame>
#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace pathscope::app::panels {

class RadialPanel : public QFrame {
    Q_OBJECT
  public:
    explicit RadialPanel(QWidget* parent = nullptr);
    QString CentreXText() const; // Edit30
    QString CentreYText() const; // Edit31

  signals:
    void ConvertClicked(); // Button30

  private:
    QLineEdit* Edit30;
    QLineEdit* Edit31;
    QPushButton* Button30;
};

struct RadiiTexts {
    QString viscosity;       // Edit25
    QString heliumDensity;   // Edit26
    QString particleDensity; // Edit27
};

class RadiiBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit RadiiBox(QWidget* parent = nullptr);
    RadiiTexts Values() const;
    void ShowValues(const RadiiTexts& texts);

  signals:
    void ReplaceClicked(); // Button9

  private:
    QLineEdit* Edit25;
    QLineEdit* Edit26;
    QLineEdit* Edit27;
    QPushButton* Button9;
};

} // namespace pathscope::app::panels
