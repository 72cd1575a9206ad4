// TForm1: the panels, their docks and places, the controllers, start-up and close.

#include "pathscope/app/form1.h"

#include "pathscope/app/controllers/filter_reading.h"
#include "pathscope/app/window_controllers.h"

#include "pathscope/app/panels/control_makers.h"
#include "pathscope/app/panels/export_buttons.h"
#include "pathscope/app/panels/histogram_panel.h"
#include "pathscope/app/panels/post_boxes.h"
#include "pathscope/app/panels/quantity_panel.h"
#include "pathscope/app/panels/settings_panel.h"
#include "pathscope/core/column_labels.h"
#include "pathscope/masks/ui/mask_editor_panel.h"
#include "pathscope/post/ui/smoothing_panel.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/texts/stored_settings.h"
#include "pathscope/texts/language_steps.h"
#include "pathscope/view3d/ui/view3d_panel.h"
#include "pathscope/views/ui/correlation_panel.h"
#include "pathscope/views/ui/lagrangian_panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QVBoxLayout>

namespace pathscope::app {


namespace {

// The separator the user's number conversion accepts.
char SystemDecimalSep() {
    // Anything other than a comma, including a multi-character decimal point, falls back to the
    // full stop, so the result is one of two characters. A German system gives ',' and an English
    // one '.'.
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

QStringList QuantityNames() {
    QStringList names;
    for (std::string_view label : kQuantityLabels)
        names << QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    // The length is passed along because a string_view need not end in a null character.
    return names;
}

// Limits the dock to the left and right sides, so it can't be dropped above or below the columns.
QDockWidget* Dock(QWidget* parent, const char* name, const QString& title) {
    auto* d = panels::Named(new QDockWidget(title, parent), name);
    d->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    return d;
}

} // namespace

// The order of the body matters: the message callbacks come before the guard, the guard before the
// context, the panels and docks before the controllers that take pointers to them, and FormCreate
// last because it works through the controllers. work_ may take texts_ in the initializer list
// because texts_ is declared before it.
TForm1::TForm1(TForm1Options options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)), work_(this, texts_) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Pathscope"));
    QFont face = font();
    // A size in pixels doesn't follow the system's point size or scaling of points. ShowPanel
    // hands this same font to the docks.
    face.setPixelSize(11);
    setFont(face);
    // Each of the four callbacks gets its dialog only if the caller left it empty. A caller that
    // supplies its own can run the window without these modal boxes.
    if (!options_.showMessage) {
        options_.showMessage = [this](const QString& text) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Pathscope"), text, QMessageBox::Ok, this);
            box.exec();
        };
    }
    if (!options_.ask) {
        options_.ask = [this](const QString& question) {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Pathscope"), question,
                            QMessageBox::Yes | QMessageBox::No, this);
            // Only Yes counts as consent: No, Escape or closing the box all give false.
            return box.exec() == QMessageBox::Yes;
        };
    }
    if (!options_.showInformation) {
        options_.showInformation = [this](const QString& title, const QString& text) {
            QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
            box.exec();
        };
    }
    if (!options_.chooseFile) {
        options_.chooseFile = [this](const QString& startDir) {
            // The filter is built at each call, so it follows the language in force when the
            // dialog opens. A cancelled dialog returns an empty string.
            return QFileDialog::getOpenFileName(this, QString(), startDir,
                                                OpenFileFilter(texts_, texts_.Language()));
        };
    }
    // Must be filled before BuildPanels and BuildDocks, which pass the names to the quantity,
    // correlation and filter panels.
    quantityNames_ = QuantityNames();
    // Held in an optional so that it can be made here, once showMessage is certain to be set.
    guard_.emplace(texts_, options_.showMessage);
    // Dereferences guard_, so it can't move above the line before. The lambdas capture the window
    // and look up their widgets when called; selectionStatus_ is still null here and must not be
    // written to until BuildPanels has made it.
    context_.emplace(WindowContext{session_, texts_, *guard_, refresher_, mouse_, state_, this,
                                   [this](QDockWidget* d) { ShowPanel(d); },
                                   [this](const QString& text) { statusBar()->showMessage(text); }, work_,
                                   [this](const QString& text) { selectionStatus_->setText(text); }});
    BuildPanels();
    work_.SetProgressPanel(settingsPanel_);
    BuildDocks();
    // The place and size of a first start. RestoreLayout, at the end of FormCreate, replaces both
    // if a geometry was stored.
    move(187, 24);
    resize(1027, 676);
    MakeControllers();
    FormCreate();
}

// Defined here because the header only declares WindowControllers, and the unique_ptr needs the
// full type to delete it. The controllers go before the context, session and texts declared above
// them, and the panels go last, as children of the window.
TForm1::~TForm1() = default;

void TForm1::closeEvent(QCloseEvent* event) {
    // A computation running is stopped first; once it has ended, with the tables as they were,
    // the window closes the usual way.
    if (work_.Busy()) {
        // The close is refused for now in either case. If the answer is no, nothing else happens
        // and the computation runs on; if yes, CancelThenClose takes over the closing.
        event->ignore();
        // After a signal the flag is tested first, so the question isn't put at all.
        if (closeUnasked_ || options_.ask(texts_.CaptionOrEnglish(texts::lang_row::StopWorkToClose)))
            work_.CancelThenClose();
        return;
    }
    // Reached only with no computation running, so settings, masks and layout are written from a
    // window at rest.
    FormClose();
    event->accept();
}

void TForm1::EndOnSignal() {
    // Set before anything is closed, because closeEvent reads it to decide whether to ask.
    closeUnasked_ = true;
    // A dialog still open over the window (a question, a message, the open-file dialog) is
    // answered no or cancelled: nobody may be there to answer it.
    while (QWidget* dialog = QApplication::activeModalWidget())
        if (!dialog->close()) break;
    // Goes through closeEvent like a click on the close button. With a computation running, this
    // call leaves the window open and only starts the cancelling.
    close();
}

QString TForm1::SettingsPath() const {
    // Valid only once MakeControllers has run, since it goes through the settings controller.
    return controllers_->settings->SettingsPath();
}

void TForm1::BuildPanels() {
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacing(6);
    // The radial panel and the radii box come first because the settings panel's constructor takes
    // both. The window keeps its own pointers to them for the controllers.
    radialPanel_ = new panels::RadialPanel(central);
    radiiBox_ = new panels::RadiiBox(central);
    settingsPanel_ = new panels::SettingsPanel(radialPanel_, radiiBox_, central);
    quantityPanel_ = new panels::QuantityPanel(quantityNames_, central);
    auto* histogramColumn = new QWidget(central);
    auto* histogramBox = new QVBoxLayout(histogramColumn);
    histogramBox->setContentsMargins(0, 0, 0, 0);
    histogramBox->setSpacing(6);
    histogramPanel_ = new panels::HistogramPanel(histogramColumn);
    exportButtons_ = new panels::ExportButtons(histogramColumn);
    histogramBox->addWidget(histogramPanel_);
    histogramBox->addWidget(exportButtons_);
    // These boxes belong to the quantity panel's code but stand in the histogram column; adding
    // them to this layout makes that column their parent widget.
    histogramBox->addWidget(quantityPanel_->TableBoxes());
    histogramBox->addStretch(1);
    columns->addWidget(settingsPanel_, 0, Qt::AlignTop);
    columns->addWidget(quantityPanel_, 0, Qt::AlignTop);
    columns->addWidget(histogramColumn, 0, Qt::AlignTop);
    // Takes up the spare width, so the three columns stay at the left instead of spreading apart.
    columns->addStretch(1);
    // The window keeps the size it has whatever the texts and panels need: below the room its
    // controls take, it scrolls instead of growing or letting them overlap.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("MainScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the contents grow with the window, but not shrink below their minimum size; from there
    // on the scroll bars appear.
    scroll->setWidgetResizable(true);
    scroll->setWidget(central);
    setCentralWidget(scroll);
    // What was last written, and where, stands at the foot of the window.
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    // Starts empty; its text comes through the last callback of the context.
    selectionStatus_ = panels::Label(this, "StatusSelection", QString());
    statusBar()->addPermanentWidget(selectionStatus_);
    setMinimumSize(480, 360);
}

void TForm1::BuildDocks() {
    Panel2 = new CorrelationPanel(quantityNames_, this);
    Panel2->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Panel3 = new View3DPanel(this);
    Panel4 = new FilterPanel(quantityNames_, this);
    Panel4->setWindowTitle(QStringLiteral("filtr"));
    Panel4->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Panel6 = new MaskEditorPanel(this);
    Panel6->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Panel7 = new SmoothingPanel(this);
    lagrangianPanel_ = new LagrangianPanel(this);

    Panel8 = Dock(this, "Panel8", QStringLiteral("Panel8"));
    auto* unused = new QWidget(Panel8);
    auto* unusedBox = new QGridLayout(unused);
    unusedBox->addWidget(panels::Edit(unused, "Edit28", QStringLiteral("Edit28")), 0, 0);
    unusedBox->addWidget(panels::Edit(unused, "Edit29", QStringLiteral("Edit29")), 0, 1);
    unusedBox->addWidget(panels::Button(unused, "Button29", QStringLiteral("Button29")), 0, 2);
    unusedBox->addWidget(panels::Named(new QScrollBar(Qt::Horizontal, unused), "ScrollBar3"), 1, 0, 1, 3);
    unusedBox->addWidget(panels::Label(unused, "Label33", QStringLiteral("Label33")), 2, 0);
    unusedBox->addWidget(panels::Label(unused, "Label34", QStringLiteral("Label34")), 2, 1);
    unusedBox->addWidget(panels::Label(unused, "Label35", QStringLiteral("Label35")), 2, 2);
    Panel8->setWidget(unused);

    // The 3D panel docks beside the views; the others open as floating panels over the
    // window and can be docked at either side.
    addDockWidget(Qt::RightDockWidgetArea, Panel3);
    for (QDockWidget* d :
         std::initializer_list<QDockWidget*>{Panel4, Panel2, Panel6, Panel7, Panel8, lagrangianPanel_}) {
        // Each panel is added to the window before it is floated, which gives it an area to return
        // to and makes it part of the saved state.
        addDockWidget(Qt::RightDockWidgetArea, d);
        d->setFloating(true);
    }
    for (QDockWidget* d : std::initializer_list<QDockWidget*>{Panel4, Panel2, Panel3, Panel6, Panel7, Panel8,
                                                              lagrangianPanel_})
        d->hide();
}

// The order follows the references between controllers: correlation, exports and view3d take the
// histogram controller, exports and desktop take load, figures takes histogram, correlation and
// masks, and lagrangian takes figures. Moving one above another it uses would dereference an empty
// pointer or pass a null one.
void TForm1::MakeControllers() {
    WindowContext& c = *context_;
    auto& k = *(controllers_ = std::make_unique<WindowControllers>());
    k.settings = std::make_unique<SettingsController>(c, settingsPanel_, Panel4, radiiBox_);
    k.histogram = std::make_unique<HistogramController>(c, histogramPanel_, quantityPanel_, settingsPanel_, Panel4,
                                                        Panel2);
    k.load = std::make_unique<LoadController>(c, settingsPanel_, Panel4, Panel3, options_.chooseFile,
                                              options_.openDialogDir);
    k.filter = std::make_unique<FilterController>(c, Panel4, settingsPanel_);
    k.correlation = std::make_unique<CorrelationController>(c, Panel2, settingsPanel_, *k.histogram);
    k.exports = std::make_unique<ExportController>(
        c, ExportController::Panels{exportButtons_, settingsPanel_, quantityPanel_, histogramPanel_, Panel4, Panel7},
        *k.histogram, *k.load);
    k.post = std::make_unique<PostController>(
        c, PostController::Panels{Panel7, settingsPanel_, quantityPanel_, Panel2, radialPanel_, radiiBox_});
    k.view3d = std::make_unique<View3DController>(c, Panel3, histogramPanel_, settingsPanel_, radialPanel_,
                                                  *k.histogram);
    k.masks = std::make_unique<MaskController>(c, Panel6, Panel4, settingsPanel_);
    k.figures = std::make_unique<FigureController>(
        c,
        FigureController::Sources{histogramPanel_, Panel2, Panel6, Panel3, k.histogram.get(), k.correlation.get(),
                                  k.masks.get()},
        options_.runFigureDialog);
    k.lagrangian = std::make_unique<LagrangianController>(c, lagrangianPanel_, settingsPanel_, *k.figures);
    k.desktop = std::make_unique<DesktopController>(c, this, *k.load, options_.showInformation);
    refresher_.Provide(ViewPart::QuantityNames, [this] {
        ShowQuantityNames();
        return true;
    });
    connect(settingsPanel_, &panels::SettingsPanel::LanguageClicked, this, &TForm1::LanguageClick);
    connect(k.load.get(), &LoadController::TablesReplaced, this, [this] { controllers_->post->ResetBoxes(); });
    // Post is told the scale and time step as the load controller reads them at this moment, not
    // as they were when the connection was made.
    connect(k.load.get(), &LoadController::Derived, this, [this] {
        controllers_->masks->RedrawShown();
        const DerivedParams p = controllers_->load->ReadDerivedParams();
        controllers_->post->TracksDerived(p.scale, p.dt);
    });
    connect(k.load.get(), &LoadController::FileShown, this, [this] {
        EnableAnalysis();
        // Takes the language from the settings panel, whereas FormCreate takes it from the loaded
        // texts.
        ApplyLanguage(settingsPanel_->Language());
    });
}

void TForm1::FormCreate() {
    // A separator of zero in the options means none was given, and the system's is used.
    texts_.Tables().DecimalSep = options_.decimalSep ? options_.decimalSep : SystemDecimalSep();
    // Set before the language table is loaded, so that messages from the text tables go through
    // the guard from the start.
    texts_.Tables().ShowMessage = [this](const std::string& text) {
        guard_->Show(QString::fromStdString(text));
    };
    WindowControllers& k = *controllers_;
    k.settings->LoadLanguageTable();
    // A first-start language of 0 or more wins, so 0 is a real choice; a negative one means the
    // system's language decides, by its two-letter code, such as "de" for German.
    k.settings->LoadSettings(options_.configDir,
                             options_.firstStartLanguage >= 0
                                 ? options_.firstStartLanguage
                                 : texts::LanguageOfLocale(QLocale::languageToCode(QLocale::system().language(),
                                                                                  QLocale::ISO639Part1)
                                                               .toStdString()));
    k.settings->ReportLanguageTable();
    ApplyLanguage(texts_.Language());
    Panel4->SetBinDirection(bin_direction::AtOrAbove);
    session_.SetSelectors(TableSelectors{});
    ChangeFilter(session_, [](FilterSettings& f) {
        // The parameters the shape measures were last computed with; the edits may show others.
        f.StraightLineRadius = 1.0;
        f.DensitySquare = 1.0;
        f.BinLow = kBinRangeLowest;
        f.BinHigh = kBinRangeHighest;
        f.MaskForFilter = 0;
        f.RangeInvert = false;
    });
    k.view3d->Start();
    k.desktop->ShowRecentFiles();
    k.masks->CreateAndLoadMasks();
    // Keeps the panel in step with RangeInvert, set to false in the session just above; the two
    // are set separately and must agree.
    Panel4->ShowRangeInverted(false);
    // Comes last, when the docks exist and the start-up texts are in place, so nothing after it
    // disturbs the restored places.
    RestoreLayout();
}

void TForm1::FormClose() {
    controllers_->settings->SaveSettings();
    // The masks are saved whether or not the settings could be.
    controllers_->masks->SaveMaskFile();
    SaveLayout();
}

void TForm1::EnableAnalysis() {
    settingsPanel_->EnableAnalysis();
    quantityPanel_->EnableAnalysis();
    histogramPanel_->EnableAnalysis();
    exportButtons_->EnableAnalysis();
    controllers_->desktop->EnableAnalysis();
    // Read before show(), which would make it false. The columns are fitted only when the 3D panel
    // goes from hidden to shown, so loading another file with it open leaves the widths the user
    // has set.
    const bool opening = Panel3->isHidden();
    Panel3->show();
    if (opening) FitColumns(Panel3->sizeHint().width());
}

void TForm1::ShowPanel(QDockWidget* panel) {
    // A floating panel is a window of its own and takes no font from this one: give it the
    // window's, so that its controls keep the sizes they were laid out for.
    panel->setFont(font());
    // Only a floating panel without a place is moved; a docked one is left to the window's layout.
    if (panel->isFloating() && !placedPanels_.contains(panel)) {
        panel->adjustSize();
        const QRect w = frameGeometry();
        const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
        const int width = panel->frameGeometry().width();
        // Tries the right of the window first, then the left, then the screen's right edge. With
        // the window spanning 187 to 1213 and a panel 400 wide, x is 1221, and the panel fits if
        // the screen ends at 1919. If it ends at 1365, the left side gives -221, off the screen,
        // so x becomes 965 and the panel overlaps the window.
        int x = w.right() + 8;
        if (screen.isValid() && x + width > screen.right()) {
            x = w.left() - width - 8;
            if (x < screen.left()) x = std::max(screen.left(), screen.right() - width);
        }
        panel->move(x, w.top());
    }
    // Also marks a panel that was docked at its first showing, so it isn't moved if it is floated
    // and opened again later.
    placedPanels_.insert(panel);
    panel->show();
}

QString TForm1::LayoutPath() const {
    return context_->ConfigPath(QStringLiteral("Pathscope.ini"));
}

void TForm1::RestoreLayout() {
    const QSettings stored(LayoutPath(), QSettings::IniFormat);
    // Without a stored geometry the default place stays and no panel is marked as placed, so
    // ShowPanel positions each floating one at its first opening.
    if (!stored.contains(QStringLiteral("geometry"))) return;
    // The window's size comes back before the docks, whose stored sizes are fitted into it.
    // restoreState finds each dock by its object name, so a renamed dock loses its stored place.
    restoreGeometry(stored.value(QStringLiteral("geometry")).toByteArray());
    restoreState(stored.value(QStringLiteral("panels")).toByteArray());
    // The panels come back to their places, but only when asked for, as at every start.
    for (QDockWidget* d : findChildren<QDockWidget*>()) {
        // Marks every dock, even one never opened before, so ShowPanel won't move it away from the
        // restored place.
        placedPanels_.insert(d);
        d->hide();
    }
}

void TForm1::SaveLayout() const {
    // Only these two keys are written. The figure dialog keeps its folder and file type in the
    // same file, and they survive the save.
    QSettings stored(LayoutPath(), QSettings::IniFormat);
    stored.setValue(QStringLiteral("geometry"), saveGeometry());
    stored.setValue(QStringLiteral("panels"), saveState());
    stored.sync();
}

} // namespace pathscope::app
