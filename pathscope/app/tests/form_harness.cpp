/*
 * Drives a real TForm1 from tests with no person at the screen. Start() replaces the window's
 * dialogs and message boxes with callbacks that read answers from the harness and record what was
 * shown there, so a test queues answers first, acts through simulated clicks and keys, then checks
 * the records. Every harness works in a temporary folder of its own, while the settings and mask
 * files lie in the shared configuration folder and outlast it until CleanConfig().
 */
#include "form_harness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace pathscope::app::testing {

QString ConfigDir() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString SettingsFile() {
    return QDir(ConfigDir()).filePath(QStringLiteral("Posledni.TXT"));
}

// Test mode of QStandardPaths must be on before this runs: without it ConfigDir() is the user's
// real configuration folder, and this deletes it whole.
void CleanConfig() {
    QDir(ConfigDir()).removeRecursively();
}

void WriteSettings(const QByteArray& content) {
    QDir().mkpath(ConfigDir());
    QFile f(SettingsFile());
    // On failure QVERIFY records it and returns from this helper only; the calling test runs on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray ReadSettingsFile() {
    QFile f(SettingsFile());
    // A missing file and an empty one give the same result.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString MaskFile() {
    return QDir(ConfigDir()).filePath(QStringLiteral("Masky.bit"));
}

QByteArray EmptyMaskFile() {
    return QByteArray(360448, '\0');
}

void WriteMaskFile(const QByteArray& content) {
    QDir().mkpath(ConfigDir());
    QFile f(MaskFile());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray ReadMaskFile() {
    QFile f(MaskFile());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

FormHarness::FormHarness(bool withLanguageTable) : previousDir_(QDir::currentPath()) {
    // The window reads "Jazyk.xls" from the working folder first.
    QDir::setCurrent(dir_.path());
    if (withLanguageTable)
        QFile::copy(QStringLiteral(LAB_SOURCE_DIR "/pathscope/app/Jazyk.xls"), languageFile());
}

FormHarness::~FormHarness() {
    // The window goes first, while the working folder it started in still exists. The folder is
    // left next because dir_ deletes it after this body, and some systems refuse to remove a
    // current folder.
    form_.reset();
    QDir::setCurrent(previousDir_);
}

QString FormHarness::languageFile() const {
    return QDir(dir_.path()).filePath(QStringLiteral("Jazyk.xls"));
}

TForm1& FormHarness::Start(char decimalSep) {
    // Each window starts with the layout of a first start unless the test keeps the last one.
    if (!keepLayout) QFile::remove(QDir(ConfigDir()).filePath(QStringLiteral("Pathscope.ini")));
    TForm1Options o;
    o.decimalSep = decimalSep;
    // A start without settings speaks Czech here, whatever the test machine's locale.
    o.firstStartLanguage = 0;
    // The callbacks hold `this`, so the harness must outlive the window and stay at one address.
    o.chooseFile = [this](const QString&) {
        ++dialogCalls;
        return dialogAnswers.isEmpty() ? QString() : dialogAnswers.takeFirst();
    };
    o.showMessage = [this](const QString& text) { messages << text; };
    o.showInformation = [this](const QString& title, const QString& text) {
        informationTitles << title;
        information << text;
    };
    o.ask = [this](const QString& question) {
        questions << question;
        return answerYes;
    };
    o.runFigureDialog = [this](SaveFigureDialog& dialog) {
        ++figureDialogCalls;
        return figureDialog && figureDialog(dialog);
    };
    form_ = std::make_unique<TForm1>(std::move(o));
    // Sets the constructor's messages apart, so that a test can compare `messages` with an empty
    // list for what came later.
    startupMessages = messages;
    messages.clear();
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) qWarning("the window was not exposed");
    return *form_;
}

void FormHarness::Close() {
    form_->close();
}

QString FormHarness::WriteFile(const QString& name, const QByteArray& content) {
    const QString path = QDir(dir_.path()).filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
    return path;
}

void FormHarness::ClickLoad(const QString& path, bool append) {
    // Queued before the click, which runs the handler at once. Answers still waiting from earlier
    // are taken first.
    dialogAnswers << path;
    QPushButton* b = Control<QPushButton>(*form_, append ? "Button5" : "Button1");
    QTest::mouseClick(b, Qt::LeftButton);
}

namespace {

// index, trajectory, frame, x and y in pixels, x again, m0
QByteArray Trajectories(std::initializer_list<int> numbers, int points) {
    QByteArray text = "index\ttrajectory\tframe\tx\ty\tx\tm0\r\n";
    int index = 1;
    for (int t : numbers) {
        for (int k = 0; k < points; ++k, ++index) {
            // For numbers 1, 2, 5 and six points, the second point of trajectory 5 (k = 1) is row
            // 14: frame 6, x 51, y 22, m0 500.
            const int frame = t + k;
            const int x = 10 * t + k;
            const int y = 20 + 2 * k;
            text += QByteArray::number(index) + '\t' + QByteArray::number(t) + '\t' +
                    QByteArray::number(frame) + '\t' + QByteArray::number(x) + '\t' + QByteArray::number(y) +
                    '\t' + QByteArray::number(x) + '\t' + QByteArray::number(100 * t) + "\r\n";
        }
    }
    return text;
}

} // namespace

QByteArray ThreeTrajectories() {
    return Trajectories({1, 2, 5}, 6);
}
QByteArray TwoTrajectories() {
    return Trajectories({1, 2}, 5);
}

// `w` binds to the window Start() returns, so `h` must stay declared before it.
LoadedWindow::LoadedWindow(const LoadSteps& steps) : w(h.Start()) {
    if (steps.english) ClickItem(Control<RadioGroup>(w, "RadioGroup1"), 2);
    if (!steps.scale.isEmpty()) TypeInto(Control<QLineEdit>(w, "Edit1"), steps.scale);
    source = h.WriteFile(steps.fileName, steps.content);
    h.ClickLoad(source);
}

void ClickItem(RadioGroup* group, int index) {
    QRadioButton* b = group->Button(index);
    // The default click position is the widget's centre, which in a wide button can lie beyond the
    // indicator and its text, where a click does nothing.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

void MoveMouse(QWidget* widget, QPoint pos) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void PressEnter(QWidget* edit) {
    QTest::keyClick(edit, Qt::Key_Return);
}

void TypeInto(QWidget* edit, const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(edit);
    // Real key events follow the clearing, so the edit reacts as to a user. Enter is not pressed;
    // PressEnter() does that.
    e->clear();
    QTest::keyClicks(e, text);
}

} // namespace pathscope::app::testing
