#pragma once
// The "Save figure" dialog: the file type (PNG, SVG, PDF, or PNG alone for a picture that is
// an image), the size - width x height in pixels for PNG, four times the picture on screen at
// first; in millimetres for SVG and PDF, 120 x 90 at first - and then the file, chosen in a
// file dialog that starts in the folder of the last figure saved.
//
// It decides nothing: Choice() gives the file, its type and size once the file was chosen.
// The texts come from the caller (the window's language table). The file chooser can be
// replaced, so that tests and scripts drive the dialog without a system file dialog.

#include "pathscope/views/figure_format.h"

#include <QDialog>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace pathscope {

struct SaveFigureTexts {
    QString title;    // window title
    QString fileType; // caption of the type choice
    QString width;    // captions of the size fields
    QString height;
    QString pixels;      // unit shown for PNG
    QString millimetres; // unit shown for SVG and PDF
    QString save;        // the button that goes on to the file choice
    QString cancel;
};

struct FigureChoice {
    QString path;
    FigureFormat format = FigureFormat::Png;
    FigureSize size; // pixels for PNG, millimetres otherwise
};

class SaveFigureDialog : public QDialog {
    Q_OBJECT
  public:
    // Given the path to propose (folder and file name) and the name filter of the type, returns
    // the chosen path or an empty text when the user cancels.
    using FileChooser = std::function<QString(const QString& proposed, const QString& filter)>;

    // `screenPixels`: the picture's size on screen; `formats`: the types offered, in order.
    SaveFigureDialog(const SaveFigureTexts& texts, QSize screenPixels, std::vector<FigureFormat> formats,
                     QWidget* parent = nullptr);

    void SetFileChooser(FileChooser chooser);
    // The folder the file choice starts in and the name it proposes (without suffix).
    void SetFolder(const QString& folder);
    QString Folder() const { return folder_; }
    void SetBaseName(const QString& name) { baseName_ = name; }
    void SetFormat(FigureFormat format);
    FigureFormat Format() const;

    // Set once a file was chosen (the dialog is then accepted); the folder follows the file.
    const std::optional<FigureChoice>& Choice() const { return choice_; }

  private:
    void TypeChanged();
    void SaveClicked();

    QComboBox* FigureType;
    QDoubleSpinBox* FigureWidth;
    QDoubleSpinBox* FigureHeight;
    QLabel* FigureUnit;
    QPushButton* FigureSave;
    QPushButton* FigureCancel;

    std::vector<FigureFormat> formats_;
    QString pixelsText_, millimetresText_;
    FigureSize pixels_, millimetres_; // the sizes last shown for each unit
    bool showingPixels_ = true;
    bool filled_ = false; // the fields show a size of the unit of showingPixels_
    FileChooser chooser_;
    QString folder_;
    QString baseName_ = QStringLiteral("figure");
    std::optional<FigureChoice> choice_;
};

} // namespace pathscope
