/*
 * Builds the menu bar once, with blank titles, and leaves the words to ShowTexts(), which has to
 * run before the menus can be read and again when the language changes. Actions made by
 * AddAction() pass through the event guard and do nothing while work is busy. The list of recent
 * files lives in the layout's settings file: LoadController's FileRead leads to Remember(), which
 * rewrites the list and has the submenu rebuilt from it, and an item of that submenu loads its
 * file through the same LoadController.
 */
#include "pathscope/app/controllers/desktop_controller.h"

#include "cmdline/program_info.h"
#include "pathscope/app/controllers/load_controller.h"
#include "pathscope/texts/desktop_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace pathscope::app {
namespace {

namespace row = texts::lang_row;

// The recent files stand beside the window's layout.
const QString kLayoutFile = QStringLiteral("Pathscope.ini");
const QString kRecentFilesKey = QStringLiteral("recentFiles");
const QString kCopyright = QStringLiteral("Copyright (c) 2026 The Pathscope developers");

// Row `r` in `language` as written, or its English text where the table has none.
QString TextIn(const WindowTexts& texts, int r, int language) {
    // An empty row counts as missing, so a blank translation also falls back to English.
    const std::string text = texts.RowAsWritten(r, language);
    if (!text.empty()) return QString::fromStdString(text);
    for (const texts::FigureText& t : texts::kDesktopTexts)
        if (t.row == r) return QString::fromUtf8(t.english.data(), static_cast<qsizetype>(t.english.size()));
    // A row that neither table has gives an empty text: the label is blank and nothing fails.
    return {};
}

} // namespace

QString OpenFileFilter(const WindowTexts& texts, int language) {
    // Qt splits the types at ";;" and takes the patterns from the parentheses. Both spellings of
    // the suffix are listed because file names may be matched by case.
    return TextIn(texts, row::TrackTablesFilter, language) + QStringLiteral(" (*.txt *.TXT);;") +
           TextIn(texts, row::AllFilesFilter, language) + QStringLiteral(" (*)");
}

DesktopController::DesktopController(WindowContext& context, QMainWindow* window, LoadController& load,
                                     std::function<void(const QString&, const QString&)> showInformation)
    : QObject(window), c_(context), window_(window), load_(load),
      showInformation_(std::move(showInformation)) {
    QMenuBar* bar = window_->menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    fileMenu_ = bar->addMenu(QString());
    fileMenu_->setObjectName(QStringLiteral("MenuFile"));
    loadAction_ =
        AddAction(fileMenu_, "ActionLoad", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { load_.Load(); });
    appendAction_ = AddAction(fileMenu_, "ActionAppend", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
                              [this] { load_.Append(); });
    recentMenu_ = fileMenu_->addMenu(QString());
    recentMenu_->setObjectName(QStringLiteral("MenuRecentFiles"));
    fileMenu_->addSeparator();
    // The histogram's own "Save figure…", as its context menu offers it.
    saveFigureAction_ =
        AddAction(fileMenu_, "ActionSaveHistogramFigure", QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
            // Looked up by name at the moment of choosing, so the action may be made after this
            // menu. It is the one FigureController names for the histogram; under another name
            // this item would do nothing.
            if (auto* save = window_->findChild<QAction*>(QStringLiteral("Image1SaveFigure")))
                save->trigger();
        });
    fileMenu_->addSeparator();
    // A close as the window's own: the settings, masks and layout are saved.
    quitAction_ =
        AddAction(fileMenu_, "ActionQuit", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { window_->close(); });
    helpMenu_ = bar->addMenu(QString());
    helpMenu_->setObjectName(QStringLiteral("MenuHelp"));
    helpAction_ = AddAction(helpMenu_, "ActionHelp", QKeySequence(Qt::Key_F1),
                            [this] { showInformation_(Text(row::HelpTitle), HelpText()); });
    aboutAction_ = AddAction(helpMenu_, "ActionAbout", QKeySequence(),
                             [this] { showInformation_(Text(row::AboutTitle), AboutText()); });
    // Before the first file there is nothing to append to and no figure to save.
    appendAction_->setEnabled(false);
    saveFigureAction_->setEnabled(false);
    connect(&load_, &LoadController::FileRead, this, &DesktopController::Remember);
}

// Makes one menu item with a name that stays the same in every language. The text is left empty
// for ShowTexts(), and `act` is copied into the slot, so a caller can pass a temporary.
QAction* DesktopController::AddAction(QMenu* menu, const char* name, const QKeySequence& keys,
                                      const std::function<void()>& act) {
    // Parented on the window, so that the keys, like every other input, wait while a
    // computation runs.
    auto* action = new QAction(window_);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The test is made when the action fires: one chosen during a computation is dropped, not
    // queued, and that goes for Ctrl+Q too.
    connect(action, &QAction::triggered, this, c_.guard.Slot([this, act] {
        if (!c_.work.Busy()) act();
    }));
    menu->addAction(action);
    return action;
}

// Reads the language in force at the time of the call. The help and About boxes build their texts
// on opening, so they need no step in ShowTexts().
QString DesktopController::Text(int r) const {
    return TextIn(c_.texts, r, c_.texts.Language());
}

void DesktopController::ShowTexts(int language) {
    const auto text = [&](int r) { return TextIn(c_.texts, r, language); };
    fileMenu_->setTitle(text(row::MenuFile));
    // The load and append items say what Button1 and Button5 say.
    loadAction_->setText(c_.texts.HasLanguageTable() ? text(row::LoadFile) : QStringLiteral("Load file"));
    appendAction_->setText(c_.texts.HasLanguageTable() ? text(row::AppendFile)
                                                       : QStringLiteral("Append file"));
    recentMenu_->setTitle(text(row::MenuRecentFiles));
    saveFigureAction_->setText(text(row::MenuSaveHistogramFigure));
    quitAction_->setText(text(row::MenuQuit));
    helpMenu_->setTitle(text(row::MenuHelp));
    helpAction_->setText(text(row::HelpTitle));
    aboutAction_->setText(text(row::AboutTitle));
    if (auto* logCount = window_->findChild<QCheckBox*>(QStringLiteral("CheckBoxLogCount")))
        logCount->setText(text(row::LogCount));
    // Tooltips have no English fallback: an empty row leaves the control without one. A control
    // that is not found is passed over.
    for (const texts::ControlTip& t : texts::kDesktopToolTips)
        if (auto* w = window_->findChild<QWidget*>(
                QString::fromLatin1(t.control.data(), static_cast<qsizetype>(t.control.size()))))
            w->setToolTip(QString::fromStdString(c_.texts.RowAsWritten(t.row, language)));
}

// Nothing here turns these actions off again, so calling it for later files does no harm.
void DesktopController::EnableAnalysis() {
    appendAction_->setEnabled(true);
    saveFigureAction_->setEnabled(true);
}

QStringList DesktopController::RecentFiles() const {
    const QSettings stored(c_.ConfigPath(kLayoutFile), QSettings::IniFormat);
    // A missing key gives an empty list, and a single entry that comes back as a plain string
    // still becomes a list of one.
    return stored.value(kRecentFilesKey).toStringList();
}

// With A B C D E kept, reading C gives C A B D E, and reading F gives F A B C D. Paths are
// compared as text, so two spellings of one file are two entries.
void DesktopController::Remember(const QString& path) {
    QStringList files = RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    // A loop, so that a stored list longer than the limit is cut down as well.
    while (files.size() > kRecentFiles)
        files.removeLast();
    QSettings stored(c_.ConfigPath(kLayoutFile), QSettings::IniFormat);
    stored.setValue(kRecentFilesKey, files);
    // Puts the list on disk now instead of whenever QSettings gets to it.
    stored.sync();
    ShowRecentFiles();
}

void DesktopController::ShowRecentFiles() {
    // An item may be the one being chosen now: it goes once its signal is over.
    for (QAction* a : recentMenu_->actions()) {
        // actions() returned a list of its own, so taking items out does not disturb the loop. The
        // item leaves the menu at once, though the object lives on a little.
        recentMenu_->removeAction(a);
        a->deleteLater();
    }
    const QStringList files = RecentFiles();
    recentMenu_->setEnabled(!files.isEmpty());
    for (int k = 0; k < files.size(); ++k) {
        const QString path = files[k];
        // The number is the item's key with the menu open; an '&' of the name shows as itself.
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The first file "a&b.txt" becomes "&1 a&&b.txt" and shows as "1 a&b.txt". The name is
        // filled in last, so a "%1" inside it is not taken for a place marker.
        auto* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(name));
        action->setObjectName(QStringLiteral("RecentFile%1").arg(k + 1));
        // The item shows the bare name; the full path tells apart files of the same name in
        // different folders.
        action->setToolTip(path);
        action->setStatusTip(path);
        connect(action, &QAction::triggered, this, c_.guard.Slot([this, path] {
            if (!c_.work.Busy()) load_.LoadFile(path);
        }));
    }
}

QString DesktopController::HelpText() const {
    QStringList paragraphs;
    for (int r : {row::HelpPanels, row::HelpMouse, row::Help3DView, row::HelpKeys})
        paragraphs << Text(r);
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString DesktopController::AboutText() const {
    // A string_view need not end in a null character, so its length goes along in the conversion
    // below.
    const std::string_view version = lab::SuiteVersion();
    // The version is put into its own row before the texts are joined, so a percent sign in the
    // other paragraphs is left alone.
    return QStringLiteral("Pathscope\n") +
           Text(row::AboutVersion)
               .arg(QString::fromLatin1(version.data(), static_cast<qsizetype>(version.size()))) +
           QStringLiteral("\n\n") + Text(row::AboutDescription) + QStringLiteral("\n\n") +
           Text(row::AboutLicence) + QLatin1Char('\n') + kCopyright;
}

} // namespace pathscope::app
