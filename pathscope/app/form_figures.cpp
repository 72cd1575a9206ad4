// TForm1: figures of the pictures for reports and papers. Each picture's context menu offers
// "Save figure…"; the figure is the picture as the window shows it, drawn with axes, as a PNG
// image or an SVG or PDF drawing.

#include "pathscope/app/form1.h"

#include "pathscope/app/image_box.h"
#include "pathscope/app/model/language_steps.h"
#include "pathscope/app/radio_group.h"
#include "pathscope/views/ui/correlation_panel.h"
#include "pathscope/views/ui/figure_writer.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace pathscope::app {
namespace {

const QString kFigureFolderKey = QStringLiteral("figureFolder");

} // namespace

QString TForm1::FigureCaption(int row, int language) const {
    // A language table of an earlier version lacks these rows: its texts stay English, without
    // the message of a missing row.
    const TextTable& table = Tables[TextTables::LangTable];
    if (row >= 0 && static_cast<std::size_t>(row) < table.size()) {
        const std::string text = Tables.LangTextIn(language, row);
        if (!text.empty()) return QString::fromStdString(text);
    }
    for (const FigureText& t : kFigureTexts)
        if (t.row == row)
            return QString::fromUtf8(t.english.data(), static_cast<qsizetype>(t.english.size()));
    return {};
}

void TForm1::ConnectFigures() {
    // Each picture's menu: the right button still does what every button does on it (on Image1
    // it picks a bin); the menu follows.
    const auto menuOn = [this](QWidget* picture, const char* name, void (TForm1::*save)()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this,
                [this, save] { Guarded([this, save] { (this->*save)(); }); });
        picture->addAction(action);
        picture->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(picture, &QWidget::customContextMenuRequested, this,
                [this, picture, action](const QPoint& at) { ShowFigureMenu(picture, action, at); });
        return action;
    };
    image1Figure_ = menuOn(Image1, "Image1SaveFigure", &TForm1::SaveImage1Figure);
    if (auto* image3 = Panel2->findChild<ImageBox*>(QStringLiteral("Image3")))
        image3Figure_ = menuOn(image3, "Image3SaveFigure", &TForm1::SaveImage3Figure);
    ShowFigureTexts(Tables.LanguageIndex);
}

void TForm1::ShowFigureTexts(int language) {
    for (QAction* a : {image1Figure_, image3Figure_})
        if (a) a->setText(FigureCaption(lang_row::SaveFigure, language));
}

void TForm1::ShowFigureMenu(QWidget* picture, QAction* saveFigure, const QPoint& at) {
    // Before the first file the pictures are blank: nothing to save.
    saveFigure->setEnabled(FileLoaded());
    QMenu::exec({saveFigure}, picture->mapToGlobal(at), nullptr, picture);
}

std::optional<FigureChoice> TForm1::AskForFigure(QSize screenPixels, std::vector<FigureFormat> formats,
                                                 const QString& baseName) {
    const SaveFigureTexts texts{FigureCaption(lang_row::FigureDialogTitle, Tables.LanguageIndex),
                                FigureCaption(lang_row::FigureFileType, Tables.LanguageIndex),
                                FigureCaption(lang_row::FigureWidth, Tables.LanguageIndex),
                                FigureCaption(lang_row::FigureHeight, Tables.LanguageIndex),
                                FigureCaption(lang_row::FigurePixels, Tables.LanguageIndex),
                                FigureCaption(lang_row::FigureMillimetres, Tables.LanguageIndex),
                                FigureCaption(lang_row::FigureSave, Tables.LanguageIndex),
                                FigureCaption(lang_row::FigureCancel, Tables.LanguageIndex)};
    SaveFigureDialog dialog(texts, screenPixels, std::move(formats), this);
    dialog.SetBaseName(baseName);
    // The folder of the last figure, kept with the window's layout; at first that of the track
    // file.
    QSettings stored(LayoutPath(), QSettings::IniFormat);
    QString folder = stored.value(kFigureFolderKey).toString();
    if (folder.isEmpty() && !openDialogFileName_.isEmpty())
        folder = QFileInfo(openDialogFileName_).absolutePath();
    dialog.SetFolder(folder);
    const bool accepted =
        options_.runFigureDialog ? options_.runFigureDialog(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted || !dialog.Choice()) return std::nullopt;
    stored.setValue(kFigureFolderKey, dialog.Folder());
    return dialog.Choice();
}

void TForm1::SaveImage1Figure() {
    if (!FileLoaded()) return;
    const std::optional<FigureChoice> choice =
        AskForFigure(QSize(Image1->ClientWidth(), Image1->ClientHeight()),
                     {FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf}, QStringLiteral("histogram"));
    if (!choice) return;
    const FigureSpec spec = HistogramFigure(
        session_.Histogram(), session_.HistogramState(), session_.SelectedBin(), RadioGroup2->ChosenText(),
        FigureCaption(lang_row::BinCountPrefix, Tables.LanguageIndex), DecimalSep());
    SaveFigure(choice->path, spec, choice->format, choice->size);
}

void TForm1::SaveImage3Figure() {
    if (!FileLoaded()) return;
    const std::optional<FigureChoice> choice = AskForFigure(
        QSize(Panel2->ImageWidth(), Panel2->ImageHeight()),
        {FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf}, QStringLiteral("correlation"));
    if (!choice) return;
    const FigureSpec spec =
        CorrelationFigure(PictureOfCurrentCorrelation(), RadioGroup2->ChosenText(),
                          QString::fromStdString(Panel2->Values().quantityName), DecimalSep());
    SaveFigure(choice->path, spec, choice->format, choice->size);
}

} // namespace pathscope::app
