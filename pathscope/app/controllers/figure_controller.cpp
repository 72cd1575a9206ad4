/*
 * Gives the pictures of the window a save action and a right-click menu, and writes what they show
 * to figure files. The saves share one course: leave if no file is loaded, let Ask() find out
 * path, format and size, then write through Written(). The histogram, the correlation and the
 * masks are drawn anew from the session as PNG, SVG or PDF, while the 3D view is rendered into an
 * image and saved as PNG alone. Ask() also remembers the folder and type for the next figure,
 * whichever picture that is of.
 */
#include "pathscope/app/controllers/figure_controller.h"

#include "pathscope/app/controllers/correlation_controller.h"
#include "pathscope/app/controllers/histogram_controller.h"
#include "pathscope/app/controllers/mask_controller.h"
#include "pathscope/app/input_guards.h"
#include "pathscope/app/panels/histogram_panel.h"
#include "pathscope/masks/ui/mask_editor_panel.h"
#include "pathscope/masks/ui/mask_figure.h"
#include "pathscope/session/session_operations.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/view3d/ui/offscreen_render.h"
#include "pathscope/view3d/ui/scene_gl.h"
#include "pathscope/view3d/ui/view3d_panel.h"
#include "pathscope/view3d/ui/view3d_widget.h"
#include "pathscope/views/ui/correlation_panel.h"
#include "pathscope/views/ui/figure_painter.h"
#include "pathscope/views/ui/figure_writer.h"
#include "pathscope/widgets/image_box.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>

namespace pathscope::app {
namespace {

const QString kFigureFolderKey = QStringLiteral("figureFolder");
const QString kFigureTypeKey = QStringLiteral("figureType"); // the suffix, ".png", ".svg", ".pdf"
const QString kLayoutFile = QStringLiteral("Pathscope.ini");

// Opens a picture's menu on a click of the right button, once the button is up again: for the
// mask editor's picture, whose right button selects shapes and whose release ends the edit.
// A menu that opened on the press would take the release away from the picture.
class MenuOnRightClick : public QObject {
  public:
    // Owned by the picture, so whoever creates one need not keep the pointer.
    MenuOnRightClick(QWidget* picture, std::function<void(const QPoint&)> open)
        : QObject(picture), open_(std::move(open)) {
        // With this policy Qt opens no menu of its own and hands the right button's events to the
        // picture, where the filter sees them first.
        picture->setContextMenuPolicy(Qt::PreventContextMenu);
        picture->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton) return false;
        const QPoint at = mouse->position().toPoint();
        // A click is a press and a release close together. With a drag distance of 10, a press at
        // (100, 50) and a release at (104, 53) are 7 apart and open the menu; a release at (108,
        // 55) is 13 away, counts as a drag and opens nothing.
        if (type == QEvent::MouseButtonPress) {
            pressedAt_ = at;
        } else if (pressedAt_ && (at - *pressedAt_).manhattanLength() <= QApplication::startDragDistance()) {
            // After the picture has had its release.
            QTimer::singleShot(0, this, [this, at] { open_(at); });
            // Forgotten after a click: the second press of a double click comes as another event
            // type, so its release finds no press and opens no second menu.
            pressedAt_.reset();
        }
        // The filter only watches: the picture still gets each event, and its own use of the right
        // button goes on as before.
        return false;
    }

  private:
    std::function<void(const QPoint&)> open_;
    // Where the right button went down, in the picture's coordinates; empty before the first press
    // and after a click.
    std::optional<QPoint> pressedAt_;
};

} // namespace

FigureController::FigureController(WindowContext& context, const Sources& sources,
                                   std::function<bool(SaveFigureDialog&)> runDialog)
    : QObject(context.window), c_(context), s_(sources), runDialog_(std::move(runDialog)) {
    // The menu as the system opens it (on the press of the right button, here): Image1 picks its
    // bin with that press, as with every button, and the menu follows.
    const auto menuOnPress = [this](QWidget* picture, QAction* action) {
        picture->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(picture, &QWidget::customContextMenuRequested, this,
                [this, picture, action](const QPoint& at) { ShowMenu(picture, action, at); });
    };
    QWidget* image1 = s_.histogramPanel->Picture();
    // The File menu's figure item finds this action by its name, so the two must change together.
    histogramAction_ = AddSaveAction(image1, "Image1SaveFigure", &FigureController::SaveHistogram);
    menuOnPress(image1, histogramAction_);
    // A picture that is not found is skipped and goes without action and menu.
    if (auto* image3 = s_.correlationPanel->findChild<ImageBox*>(QStringLiteral("Image3"))) {
        correlationAction_ = AddSaveAction(image3, "Image3SaveFigure", &FigureController::SaveCorrelation);
        menuOnPress(image3, correlationAction_);
    }
    if (auto* image4 = s_.maskPanel->findChild<QWidget*>(QStringLiteral("Image4"))) {
        maskAction_ = AddSaveAction(image4, "Image4SaveFigure", &FigureController::SaveMasks);
        new MenuOnRightClick(image4, [this, image4](const QPoint& at) { ShowMenu(image4, maskAction_, at); });
    }
    // The 3D view turns and moves with the right button held: its menu opens on a click.
    if (View3DWidget* view = s_.view3dPanel->View()) {
        view3dAction_ = AddSaveAction(view, "Panel1SaveFigure", &FigureController::SaveView3D);
        new MenuOnRightClick(view, [this, view](const QPoint& at) { ShowMenu(view, view3dAction_, at); });
    }
    ShowTexts(c_.texts.Language());
}

QAction* FigureController::AddSaveAction(QWidget* picture, const char* name, void (FigureController::*save)()) {
    // Owned by the controller; adding it to the picture below does not pass on ownership. With the
    // menu policies used here that adding opens no menu either, which is left to ShowMenu().
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, c_.guard.Slot([this, save] { (this->*save)(); }));
    picture->addAction(action);
    return action;
}

void FigureController::ShowTexts(int language) {
    // Actions of pictures that were not found are null and passed over.
    for (QAction* a : {histogramAction_, correlationAction_, maskAction_, view3dAction_})
        if (a) a->setText(c_.texts.CaptionOrEnglish(texts::lang_row::SaveFigure, language));
}

void FigureController::ShowMenu(QWidget* picture, QAction* saveFigure, const QPoint& at) {
    // Before the first file the pictures are blank: nothing to save.
    saveFigure->setEnabled(c_.session.FileLoaded());
    // The menu waits here until it is closed. A chosen action fires its own triggered signal, so
    // the result of exec() is not needed.
    QMenu::exec({saveFigure}, picture->mapToGlobal(at), nullptr, picture);
}

// Returns nothing when the dialog is cancelled or holds no choice, and the remembered folder and
// type then stay as they were.
std::optional<FigureChoice> FigureController::Ask(QSize screenPixels, std::vector<FigureFormat> formats,
                                                  const QString& baseName) {
    namespace row = texts::lang_row;
    const WindowTexts& t = c_.texts;
    const SaveFigureTexts texts{t.CaptionOrEnglish(row::FigureDialogTitle), t.CaptionOrEnglish(row::FigureFileType),
                                t.CaptionOrEnglish(row::FigureWidth),       t.CaptionOrEnglish(row::FigureHeight),
                                t.CaptionOrEnglish(row::FigurePixels),      t.CaptionOrEnglish(row::FigureMillimetres),
                                t.CaptionOrEnglish(row::FigureSave),        t.CaptionOrEnglish(row::FigureCancel)};
    SaveFigureDialog dialog(texts, screenPixels, std::move(formats), c_.window);
    dialog.SetBaseName(baseName);
    // The folder and the type of the last figure, kept with the window's layout; at first the
    // folder of the track file.
    QSettings stored(c_.ConfigPath(kLayoutFile), QSettings::IniFormat);
    QString folder = stored.value(kFigureFolderKey).toString();
    // Without a remembered folder and without a track file the folder stays empty.
    if (folder.isEmpty() && !c_.state.fileName.isEmpty()) folder = QFileInfo(c_.state.fileName).absolutePath();
    dialog.SetFolder(folder);
    // FigureFormatOfPath() wants a path, so the stored suffix is put behind a made-up name: ".svg"
    // becomes "figure.svg". If no format comes of it, the dialog keeps the type it started with.
    if (const std::optional<FigureFormat> type = FigureFormatOfPath(
            QStringLiteral("figure").append(stored.value(kFigureTypeKey).toString()).toStdString()))
        dialog.SetFormat(*type);
    // When runDialog_ is set it takes the place of exec(), and its result counts as the user's
    // answer.
    const bool accepted = runDialog_ ? runDialog_(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted || !dialog.Choice()) return std::nullopt;
    // Stored before the figure is written, so the choice is remembered even if the writing fails.
    stored.setValue(kFigureFolderKey, dialog.Folder());
    const std::string_view suffix = FigureSuffix(dialog.Choice()->format);
    stored.setValue(kFigureTypeKey, QString::fromLatin1(suffix.data(), static_cast<qsizetype>(suffix.size())));
    return dialog.Choice();
}

// Hands WriteFiles() the one path in the system's file name encoding. The callers' lambdas refer
// to their local variables, so `write` must run before this returns and may not be kept for later.
void FigureController::Written(const QString& path, const std::function<void()>& write) {
    WriteFiles(c_, {QFile::encodeName(path).toStdString()}, write);
}

void FigureController::SaveHistogram() {
    // Tested here as well as in ShowMenu(), since the action can be triggered without its menu, as
    // the File menu does.
    if (!c_.session.FileLoaded()) return;
    // The size on the screen is what the dialog is given to start from.
    const std::optional<FigureChoice> choice =
        Ask(QSize(s_.histogramPanel->PictureWidth(), s_.histogramPanel->PictureHeight()),
            {FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf}, QStringLiteral("histogram"));
    if (!choice) return;
    // Built after the dialog has closed, so a cancelled save costs no computation.
    FigureContent content = HistogramFigureContent(
        c_.session, s_.histogram->ShownQuantityName(),
        c_.texts.CaptionOrEnglish(texts::lang_row::BinCountPrefix).toStdString(), true);
    // The figure has the count axis just when the panel shows it.
    content.countAxis = s_.histogramPanel->CountAxisShown();
    Written(choice->path, [&] { SaveFigure(choice->path, DrawingOf(content, c_.DecimalSep()), choice->format, choice->size); });
}

void FigureController::SaveCorrelation() {
    if (!c_.session.FileLoaded()) return;
    const std::optional<FigureChoice> choice =
        Ask(QSize(s_.correlationPanel->ImageWidth(), s_.correlationPanel->ImageHeight()),
            {FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf}, QStringLiteral("correlation"));
    if (!choice) return;
    Written(choice->path, [&] {
        // Figure() works the plot out from the controls and the session, so no earlier Draw() is
        // needed.
        SaveFigure(choice->path, DrawingOf(s_.correlation->Figure(), c_.DecimalSep()), choice->format, choice->size);
    });
}

void FigureController::SaveMasks() {
    if (!c_.session.FileLoaded()) return;
    const std::optional<FigureChoice> choice =
        Ask(QSize(s_.maskPanel->PictureWidth(), s_.maskPanel->PictureHeight()),
            {FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf}, QStringLiteral("masks"));
    if (!choice) return;
    const DerivedMaxima& m = c_.session.Maxima();
    // Drawn ahead of Written(), so only the saving itself runs inside the write step. The mask is
    // the one in the editor.
    const FigureDrawing drawing = MaskFigure(c_.session.TrackTable(), s_.masks->EditedMask(), m.maxX, m.maxY,
                                             QStringLiteral("x (µm)"), QStringLiteral("y (µm)"), c_.DecimalSep());
    Written(choice->path, [&] { SaveFigure(choice->path, drawing, choice->format, choice->size); });
}

void FigureController::SaveView3D() {
    View3DWidget* view = s_.view3dPanel->View();
    // The panel may have no 3D view, so the pointer is tested first.
    if (!view || !c_.session.FileLoaded()) return;
    // An image of the scene as the view shows it, at the asked size: PNG alone.
    const std::optional<FigureChoice> choice = Ask(view->size(), {FigureFormat::Png}, QStringLiteral("view3d"));
    if (!choice) return;
    // The cast drops a fraction: 1200.7 becomes 1200.
    const QSize pixels(static_cast<int>(choice->size.width), static_cast<int>(choice->size.height));
    // Scene and camera are those on the screen, but the aspect ratio follows the size asked for:
    // 1600 by 800 gives 2.0, whatever the shape of the widget, so the picture is not stretched.
    // The cast keeps the division from being done in whole numbers.
    const QImage image = RenderOffscreen(*view, pixels, [view](QSize s) {
        SendScene(view->scene(), view->camera(), static_cast<double>(s.width()) / s.height(), s.width(), s.height());
    });
    // The image is complete by now, so the write step only has to save it.
    Written(choice->path, [&] { SaveFigureImage(choice->path, image); });
}

} // namespace pathscope::app
