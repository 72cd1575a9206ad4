#pragma once
// A TForm1 for tests: its open-file dialog answers from a queue, its message boxes are
// collected, its settings live in the test-mode configuration folder, and it starts in a
// working folder of its own with or without the shipped language table.

#include "pathscope/app/form1.h"
#include "pathscope/masks/ui/mask_editor_panel.h"
#include "pathscope/post/ui/smoothing_panel.h"
#include "pathscope/select/ui/filter_panel.h"
#include "pathscope/view3d/ui/view3d_panel.h"
#include "pathscope/views/ui/correlation_panel.h"
#include "pathscope/widgets/image_box.h"
#include "pathscope/widgets/radio_group.h"

#include <QByteArray>
#include <QCheckBox>
#include <QDockWidget>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

#include <memory>

namespace pathscope::app::testing {

using pathscope::ImageBox;
using pathscope::RadioGroup;

// The folder the window keeps its settings in, in test mode.
QString ConfigDir();
QString SettingsFile();
// Empties the configuration folder (removes it).
void CleanConfig();
void WriteSettings(const QByteArray& content);
QByteArray ReadSettingsFile();
// The mask file beside the settings file.
QString MaskFile();
// A mask file of the sixteen masks as start-up makes them: 360,448 zero bytes.
QByteArray EmptyMaskFile();
void WriteMaskFile(const QByteArray& content);
QByteArray ReadMaskFile();

class FormHarness {
  public:
    explicit FormHarness(bool withLanguageTable = true);
    ~FormHarness();

    // Makes the window; its start-up runs now.
    TForm1& Start(char decimalSep = '.');
    TForm1& Form() { return *form_; }
    void Close();

    // A file in the harness's temporary folder; returns its path.
    QString WriteFile(const QString& name, const QByteArray& content);
    // The next answers of the open-file dialog; an empty text is a cancel.
    QStringList dialogAnswers;
    // Messages of start-up, and of everything after it.
    QStringList startupMessages;
    QStringList messages;
    // The boxes of information shown (help, About): their titles and texts.
    QStringList informationTitles;
    QStringList information;
    // The questions asked (a close during a computation) and the answer given to each.
    QStringList questions;
    bool answerYes = true;
    int dialogCalls = 0;
    // Answers the Save figure dialog through its controls and says whether it was accepted;
    // unset, the dialog is cancelled.
    std::function<bool(SaveFigureDialog& dialog)> figureDialog;
    int figureDialogCalls = 0;
    // Start() with the window's and panels' places of the last window closed.
    bool keepLayout = false;

    // Loads `path` through Button1 (or Button5 with `append`).
    void ClickLoad(const QString& path, bool append = false);

    QString languageFile() const;

  private:
    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<TForm1> form_;
};

// Three trajectories, numbered 1, 2 and 5, of six points each: trajectory 5 is the largest.
QByteArray ThreeTrajectories();
// Two trajectories numbered 1 and 2, of five points each.
QByteArray TwoTrajectories();

// How a LoadedWindow comes to its file.
struct LoadSteps {
    QByteArray content = ThreeTrajectories();
    QString fileName = QStringLiteral("t.txt");
    // RadioGroup1 on English before the load; false keeps the language the window started in.
    bool english = true;
    // Typed into Edit1 before the load when not empty.
    QString scale;
};

// A started window with a file loaded through Button1 from the harness's folder.
struct LoadedWindow {
    explicit LoadedWindow(const LoadSteps& steps = {});
    const TrackSession& S() const { return w.Session(); }

    FormHarness h;
    TForm1& w;
    QString source; // the path of the loaded file
};

// A click on item `index` of a radio group, on its round indicator.
void ClickItem(RadioGroup* group, int index);
// The mouse moved over `widget` to `pos` with no button held.
void MoveMouse(QWidget* widget, QPoint pos);
// The enter key in an edit.
void PressEnter(QWidget* edit);
void TypeInto(QWidget* edit, const QString& text);

// The control named `name` among the window's children (its panels included); fails the test
// when there is none.
template <class W> W* Control(QWidget& window, const char* name) {
    W* w = window.findChild<W*>(QString::fromLatin1(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

// The same, as a plain widget (for lists of controls of several kinds).
inline QWidget* Widget(QWidget& window, const char* name) {
    return Control<QWidget>(window, name);
}

} // namespace pathscope::app::testing
