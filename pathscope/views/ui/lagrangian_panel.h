#pragma once
// The Lagrangian statistics panel: the largest lag K (LagrangianK), the lags of the exponent
// fit K1 and K2 (LagrangianK1, LagrangianK2), the bins B and the half-width W of the velocity
// PDFs (LagrangianB, LagrangianW), each edit with its caption; the fit's read-out
// (LagrangianFit); four pictures of 300 x 240 pixels, the mean squared displacement
// (MsdPlot), the velocity autocorrelation (VacfPlot), the flatness (FlatnessPlot) and the
// velocity PDFs (VelocityPdfPlot); and the two buttons that copy the lag table (LagTableCopy)
// and the PDF table (PdfTableCopy).
//
// The panel only holds the controls and shows what it is given: an Enter in any of the edits
// is one signal, and the window reads all five edits and decides what follows.

#include "pathscope/views/ui/figure_painter.h"

#include <QDockWidget>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pathscope {

class ImageBox;

// The texts of the five edits as typed.
struct LagrangianPanelValues {
    QString maxLag, firstLag, lastLag, bins, halfWidth;
};

enum class LagrangianPlot { Msd, Vacf, Flatness, VelocityPdf };
inline constexpr std::array<LagrangianPlot, 4> kLagrangianPlots{
    LagrangianPlot::Msd, LagrangianPlot::Vacf, LagrangianPlot::Flatness, LagrangianPlot::VelocityPdf};

class LagrangianPanel : public QDockWidget {
    Q_OBJECT
  public:
    static constexpr int kPictureWidth = 300, kPictureHeight = 240;

    explicit LagrangianPanel(QWidget* parent = nullptr);

    LagrangianPanelValues Values() const;
    // The picture of `plot`, for its context menu.
    ImageBox* Picture(LagrangianPlot plot) const;
    // Paints `drawing` over the picture of `plot`.
    void ShowPicture(LagrangianPlot plot, const FigureDrawing& drawing);
    void ShowReadout(const QString& text);

  signals:
    void ParametersEntered(); // Enter in any of the five edits
    void LagTableCopyClicked();
    void PdfTableCopyClicked();

  private:
    QLineEdit* LagrangianK;
    QLineEdit* LagrangianK1;
    QLineEdit* LagrangianK2;
    QLineEdit* LagrangianB;
    QLineEdit* LagrangianW;
    QLabel* LagrangianFit;
    std::array<ImageBox*, 4> pictures_{};
    QPushButton* LagTableCopy;
    QPushButton* PdfTableCopy;
};

} // namespace pathscope
