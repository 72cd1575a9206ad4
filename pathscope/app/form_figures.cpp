// TForm1: figures of the pictures for reports and papers. Each picture's context menu offers
// "Save figure…"; the figure is the picture as the window shows it, drawn with axes, as a PNG
// image or an SVG or PDF drawing; the 3D view's is the view rendered anew at the size asked
// for, as a PNG image.

#include "pathscope/app/form1.h"

#include "pathscope/widgets/image_box.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/widgets/radio_group.h"
#include "pathscope/masks/ui/mask_editor_panel.h"
#include "pathscope/masks/ui/mask_figure.h"
#include "pathscope/view3d/ui/offscreen_render.h"
#include "pathscope/view3d/ui/scene_gl.h"
#include "pathscope/view3d/ui/view3d_panel.h"
#include "pathscope/view3d/ui/view3d_widget.h"
#include "pathscope/views/ui/correlation_panel.h"
#include "pathscope/views/ui/figure_writer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>

#include <functional>
#include <optional>

namespace pathscope::app {
namespace {

const QString kFigureFolderKey = QStringLiteral("figureFolder");
const QString kFigureTypeKey = QStringLiteral("figureType"); // the suffix, ".png", ".svg", ".pdf"

// Opens a picture's menu on a click of the right button, once the button is up again: for the
// mask editor's picture, whose right button selects shapes and whose release ends the edit.
// A menu that opened on the press would take the release away from the picture.
class MenuOnRightClick : public QObject {
  public:
    MenuOnRightClick(QWidget* picture, std::function<void(const QPoint&)> open)
        : QObject(picture), open_(std::move(open)) {
        picture->setContextMenuPolicy(Qt::PreventContextMenu);
        picture->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton) return false;
        const QPoint at = mouse->position().toPoint();
        if (type == QEvent::MouseButtonPress) {
            pressedAt_ = at;
        } else if (pressedAt_ && (at - *pressedAt_).manhattanLength() <= QApplication::startDragDistance()) {
            // After the picture has had its release.
            QTimer::singleShot(0, this, [this, at] { open_(at); });
            pressedAt_.reset();
        }
        return false;
    }

  private:
    std::function<void(const QPoint&)> open_;
    std::optional<QPoint> pressedAt_;
};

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
    const auto saveFigure = [this](QWidget* picture, const char* name, void (TForm1::*save)()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this,
                [this, save] { Guarded([this, save] { (this->*save)(); }); });
        picture->addAction(action);
        return action;
    };
    // The menu as the system opens it (on the press of the right button, here): Image1 picks its
    // bin with that press, as with every button, and the menu follows.
    const auto menuOnPress = [this](QWidget* picture, QAction* action) {
        picture->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(picture, &QWidget::customContextMenuRequested, this,
                [this, picture, action](const QPoint& at) { ShowFigureMenu(picture, action, at); });
    };
    image1Figure_ = saveFigure(Image1, "Image1SaveFigure", &TForm1::SaveImage1Figure);
    menuOnPress(Image1, image1Figure_);
    if (auto* image3 = Panel2->findChild<ImageBox*>(QStringLiteral("Image3"))) {
        image3Figure_ = saveFigure(image3, "Image3SaveFigure", &TForm1::SaveImage3Figure);
        menuOnPress(image3, image3Figure_);
    }
    if (auto* image4 = Panel6->findChild<QWidget*>(QStringLiteral("Image4"))) {
        image4Figure_ = saveFigure(image4, "Image4SaveFigure", &TForm1::SaveImage4Figure);
        new MenuOnRightClick(image4,
                             [this, image4](const QPoint& at) { ShowFigureMenu(image4, image4Figure_, at); });
    }
    // The 3D view turns and moves with the right button held: its menu opens on a click.
    if (View3DWidget* view = Panel3->View()) {
        view3dFigure_ = saveFigure(view, "Panel1SaveFigure", &TForm1::SaveView3DFigure);
        new MenuOnRightClick(view,
                             [this, view](const QPoint& at) { ShowFigureMenu(view, view3dFigure_, at); });
    }
    ShowFigureTexts(Tables.LanguageIndex);
}

void TForm1::ShowFigureTexts(int language) {
    for (QAction* a : {image1Figure_, image3Figure_, image4Figure_, view3dFigure_})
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
    // The folder and the type of the last figure, kept with the window's layout; at first the
    // folder of the track file.
    QSettings stored(LayoutPath(), QSettings::IniFormat);
    QString folder = stored.value(kFigureFolderKey).toString();
    if (folder.isEmpty() && !openDialogFileName_.isEmpty())
        folder = QFileInfo(openDialogFileName_).absolutePath();
    dialog.SetFolder(folder);
    if (const std::optional<FigureFormat> type = FigureFormatOfPath(
            QStringLiteral("figure").append(stored.value(kFigureTypeKey).toString()).toStdString()))
        dialog.SetFormat(*type);
    const bool accepted =
        options_.runFigureDialog ? options_.runFigureDialog(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted || !dialog.Choice()) return std::nullopt;
    stored.setValue(kFigureFolderKey, dialog.Folder());
    const std::string_view suffix = FigureSuffix(dialog.Choice()->format);
    stored.setValue(kFigureTypeKey,
                    QString::fromLatin1(suffix.data(), static_cast<qsizetype>(suffix.size())));
    return dialog.Choice();
}

void TForm1::SaveImage1Figure() {
    if (!FileLoaded()) return;
    const std::optional<FigureChoice> choice =
        AskForFigure(QSize(Image1->ClientWidth(), Image1->ClientHeight()),
                     {FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf}, QStringLiteral("histogram"));
    if (!choice) return;
    const FigureDrawing drawing = HistogramFigure(
        session_.Histogram(), session_.HistogramState(), session_.SelectedBin(), RadioGroup2->ChosenText(),
        FigureCaption(lang_row::BinCountPrefix, Tables.LanguageIndex), DecimalSep());
    SaveFigure(choice->path, drawing, choice->format, choice->size);
}

void TForm1::SaveImage3Figure() {
    if (!FileLoaded()) return;
    const std::optional<FigureChoice> choice = AskForFigure(
        QSize(Panel2->ImageWidth(), Panel2->ImageHeight()),
        {FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf}, QStringLiteral("correlation"));
    if (!choice) return;
    const FigureDrawing drawing =
        CorrelationFigure(PictureOfCurrentCorrelation(), RadioGroup2->ChosenText(),
                          QString::fromStdString(Panel2->Values().quantityName), DecimalSep());
    SaveFigure(choice->path, drawing, choice->format, choice->size);
}

void TForm1::SaveImage4Figure() {
    if (!FileLoaded()) return;
    const std::optional<FigureChoice> choice =
        AskForFigure(QSize(Panel6->PictureWidth(), Panel6->PictureHeight()),
                     {FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf}, QStringLiteral("masks"));
    if (!choice) return;
    const DerivedMaxima& m = session_.Maxima();
    const FigureDrawing drawing =
        MaskFigure(session_.TrackTable(), maskEditor_.Edited(session_.Masks()), m.maxX, m.maxY,
                   QStringLiteral("x (µm)"), QStringLiteral("y (µm)"), DecimalSep());
    SaveFigure(choice->path, drawing, choice->format, choice->size);
}

void TForm1::SaveView3DFigure() {
    View3DWidget* view = Panel3->View();
    if (!view || !FileLoaded()) return;
    // An image of the scene as the view shows it, at the asked size: PNG alone.
    const std::optional<FigureChoice> choice =
        AskForFigure(view->size(), {FigureFormat::Png}, QStringLiteral("view3d"));
    if (!choice) return;
    const QSize pixels(static_cast<int>(choice->size.width), static_cast<int>(choice->size.height));
    const QImage image = RenderOffscreen(*view, pixels, [view](QSize s) {
        SendScene(view->scene(), view->camera(), static_cast<double>(s.width()) / s.height(), s.width(),
                  s.height());
    });
    SaveFigureImage(choice->path, image);
}

} // namespace pathscope::app
