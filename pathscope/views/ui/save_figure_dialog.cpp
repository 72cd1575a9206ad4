/*
 * Lets the user choose a figure's type, size and file, and leaves the result in choice_. The type
 * decides the unit: TypeChanged() switches the two size fields between a pixel size and a
 * millimetre size and remembers the one being left. SaveClicked() asks the replaceable chooser for
 * a path, and only a non-empty answer fills choice_ and accepts the dialog. Folder, base name and
 * chooser are read at that click, so they can be set at any time before it.
 */
#include "pathscope/views/ui/save_figure_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pathscope {
namespace {

QString TypeName(FigureFormat f) {
    switch (f) {
    case FigureFormat::Png:
        return QStringLiteral("PNG");
    case FigureFormat::Svg:
        return QStringLiteral("SVG");
    case FigureFormat::Pdf:
        return QStringLiteral("PDF");
    }
    return {};
}

// Copies by length, because a string_view need not end in a null character.
QString Suffix(FigureFormat f) {
    const std::string_view s = FigureSuffix(f);
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// Decimals and maximum are left to TypeChanged(), since they depend on the unit shown.
QDoubleSpinBox* SizeBox(const QString& name, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setMinimum(1);
    return box;
}

} // namespace

SaveFigureDialog::SaveFigureDialog(const SaveFigureTexts& texts, QSize screenPixels,
                                   std::vector<FigureFormat> formats, QWidget* parent)
    : QDialog(parent), formats_(std::move(formats)), pixelsText_(texts.pixels),
      millimetresText_(texts.millimetres), pixels_{static_cast<double>(screenPixels.width() *
                                                                       kDefaultFigureScreenFactor),
                                                   static_cast<double>(screenPixels.height() *
                                                                       kDefaultFigureScreenFactor)},
      millimetres_(kDefaultFigureMillimetres), folder_(QDir::currentPath()) {
    setObjectName(QStringLiteral("SaveFigureDialog"));
    setWindowTitle(texts.title);
    // Keeps formats_ from being empty, which Format() relies on when it falls back on front().
    if (formats_.empty()) formats_ = {FigureFormat::Png};

    FigureType = new QComboBox(this);
    FigureType->setObjectName(QStringLiteral("FigureType"));
    // Items go in in the order of formats_, so an index in the combo box is also an index into
    // formats_.
    for (FigureFormat f : formats_)
        FigureType->addItem(TypeName(f));
    FigureWidth = SizeBox(QStringLiteral("FigureWidth"), this);
    FigureHeight = SizeBox(QStringLiteral("FigureHeight"), this);
    FigureUnit = new QLabel(this);
    FigureUnit->setObjectName(QStringLiteral("FigureUnit"));
    FigureSave = new QPushButton(texts.save, this);
    FigureSave->setObjectName(QStringLiteral("FigureSave"));
    FigureSave->setDefault(true);
    FigureCancel = new QPushButton(texts.cancel, this);
    FigureCancel->setObjectName(QStringLiteral("FigureCancel"));

    auto* form = new QFormLayout;
    form->addRow(texts.fileType, FigureType);
    form->addRow(texts.width, FigureWidth);
    form->addRow(texts.height, FigureHeight);
    form->addRow(QString(), FigureUnit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FigureSave);
    buttons->addWidget(FigureCancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addLayout(buttons);

    chooser_ = [this](const QString& proposed, const QString& filter) {
        return QFileDialog::getSaveFileName(this, windowTitle(), proposed, filter);
    };
    // Called directly for the first fill: the index was set while the items were added, before the
    // signal was connected.
    TypeChanged();
    connect(FigureType, &QComboBox::currentIndexChanged, this, [this] { TypeChanged(); });
    connect(FigureSave, &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(FigureCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SaveFigureDialog::SetFileChooser(FileChooser chooser) {
    chooser_ = std::move(chooser);
}

void SaveFigureDialog::SetFolder(const QString& folder) {
    // An empty text keeps the folder already set, at first the current directory.
    if (!folder.isEmpty()) folder_ = folder;
}

void SaveFigureDialog::SetFormat(FigureFormat format) {
    // A format that is not offered changes nothing. A new index reaches TypeChanged() through the
    // combo box's signal, so the size fields follow.
    for (std::size_t i = 0; i < formats_.size(); ++i)
        if (formats_[i] == format) FigureType->setCurrentIndex(static_cast<int>(i));
}

FigureFormat SaveFigureDialog::Format() const {
    const int i = FigureType->currentIndex();
    return i >= 0 && static_cast<std::size_t>(i) < formats_.size() ? formats_[static_cast<std::size_t>(i)]
                                                                   : formats_.front();
}

void SaveFigureDialog::TypeChanged() {
    // Each unit keeps the size last entered in it while the other is shown.
    if (filled_) (showingPixels_ ? pixels_ : millimetres_) = {FigureWidth->value(), FigureHeight->value()};
    // False only during the first call, when the fields still hold the spin boxes' own starting
    // values; storing those would overwrite the default size.
    filled_ = true;
    // Changed only after the fields were stored, as the storing needs the unit they were entered
    // in. Going from SVG to PDF stores and reloads the same millimetre pair.
    showingPixels_ = !IsVectorFormat(Format());
    const FigureSize& size = showingPixels_ ? pixels_ : millimetres_;
    const double most = showingPixels_ ? kMaxFigurePixels : kMaxFigureMillimetres;
    // Decimals and maximum come before setValue(), which rounds and clamps to them: with 0
    // decimals left over from pixels, 90.4 mm would turn into 90.
    for (QDoubleSpinBox* box : {FigureWidth, FigureHeight}) {
        box->setDecimals(showingPixels_ ? 0 : 1);
        box->setMaximum(most);
    }
    FigureWidth->setValue(size.width);
    FigureHeight->setValue(size.height);
    FigureUnit->setText(showingPixels_ ? pixelsText_ : millimetresText_);
}

void SaveFigureDialog::SaveClicked() {
    const FigureFormat format = Format();
    const QString suffix = Suffix(format);
    // With the suffix ".png" this reads "PNG (*.png)". The suffix has to bring its own dot, as
    // none is added here or in the proposed name.
    const QString filter = TypeName(format) + QStringLiteral(" (*") + suffix + QLatin1Char(')');
    QString path = chooser_(QDir(folder_).filePath(baseName_ + suffix), filter);
    // Cancelling the file choice leaves this dialog open with its type, size and folder unchanged.
    if (path.isEmpty()) return;
    // The type chosen here decides the file's type: a name without its suffix gets it.
    if (FigureFormatOfPath(path.toStdString()) != format) path += suffix;
    folder_ = QFileInfo(path).absolutePath();
    choice_ = FigureChoice{path, format, {FigureWidth->value(), FigureHeight->value()}};
    // Last, so that whoever reacts to the dialog being accepted already finds choice_ and the
    // folder filled.
    accept();
}

} // namespace pathscope
