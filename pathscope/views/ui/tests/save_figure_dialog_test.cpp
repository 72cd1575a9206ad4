// The "Save figure" dialog driven through its controls: the sizes of each unit, the type, the
// file chooser and the remembered folder.
#include "pathscope/views/ui/save_figure_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace pathscope {

// Each test builds its own dialog, so sizes, folder and type chosen in one do not reach another.
// The controls are found by object name, which makes those names part of what the tests depend on.
class SaveFigureDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void eachUnitKeepsItsSize();
    void theChosenFileGetsTheTypesSuffix_data();
    void theChosenFileGetsTheTypesSuffix();
    void aCancelledFileChoiceKeepsTheDialogOpen();
    void aPictureThatIsAnImageOffersPngAlone();
};

namespace {

SaveFigureTexts Texts() {
    return {QStringLiteral("Save figure"), QStringLiteral("File type"), QStringLiteral("Width"),
            QStringLiteral("Height"),      QStringLiteral("pixels"),    QStringLiteral("mm"),
            QStringLiteral("Save…"),       QStringLiteral("Cancel")};
}

// PNG counts in pixels, the other two in millimetres; with this list the dialog opens on PNG.
const std::vector<FigureFormat> kAll = {FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf};

// Looks a child up by type and object name. A missing control ends the run with its name, where a
// null pointer would crash later without saying which one. The dialog keeps ownership of the
// result.
template <class W> W* Control(QWidget& dialog, const char* name) {
    W* w = dialog.findChild<W*>(QString::fromLatin1(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

// The text must match an item exactly, case included: findText() gives -1 otherwise, and that
// index leaves the box with no current item.
void Choose(QComboBox* box, const char* item) {
    box->setCurrentIndex(box->findText(QString::fromLatin1(item)));
}

void Type(QDoubleSpinBox* box, const QString& text) {
    // Selecting everything first makes the typed keys replace the old number instead of being
    // inserted into it.
    box->selectAll();
    QTest::keyClicks(box, text);
    // Turns the typed text into the value at once, without Enter or a change of focus, so that
    // value() can be read straight afterwards.
    box->interpretText();
}

} // namespace

void SaveFigureDialogTest::eachUnitKeepsItsSize() {
    SaveFigureDialog d(Texts(), QSize(293, 289), kAll);
    auto* type = Control<QComboBox>(d, "FigureType");
    auto* width = Control<QDoubleSpinBox>(d, "FigureWidth");
    auto* height = Control<QDoubleSpinBox>(d, "FigureHeight");
    auto* unit = Control<QLabel>(d, "FigureUnit");
    QCOMPARE(type->currentText(), QStringLiteral("PNG"));
    // 4 x 293 = 1172 wide and 4 x 289 = 1156 high.
    QCOMPARE(width->value(), 1172.0); // four times the picture on screen
    QCOMPARE(height->value(), 1156.0);
    QCOMPARE(unit->text(), QStringLiteral("pixels"));

    Type(width, QStringLiteral("800"));
    // The millimetre size is a separate pair starting at 120 x 90; the 800 typed in pixels is not
    // converted into it.
    Choose(type, "PDF");
    QCOMPARE(width->value(), 120.0);
    QCOMPARE(height->value(), 90.0);
    QCOMPARE(unit->text(), QStringLiteral("mm"));
    Type(height, QStringLiteral("60"));
    Choose(type, "SVG"); // both vector types share the millimetres
    QCOMPARE(height->value(), 60.0);
    // Back in pixels, the typed 800 returns and the height is still 1156: neither the millimetre
    // edits nor the new width changed it.
    Choose(type, "PNG");
    QCOMPARE(width->value(), 800.0);
    QCOMPARE(height->value(), 1156.0);
}

void SaveFigureDialogTest::theChosenFileGetsTheTypesSuffix_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("path");
    // The format travels as an int, so the enum needs no meta type of its own in the data table.
    QTest::addColumn<int>("format");
    QTest::newRow("svg named without suffix") << "SVG"
                                              << "/tmp/figs/a"
                                              << "/tmp/figs/a.svg" << int(FigureFormat::Svg);
    // The suffix is recognised whatever its case, and the path keeps the spelling the user gave.
    QTest::newRow("pdf named with its suffix") << "PDF"
                                               << "/tmp/figs/b.PDF"
                                               << "/tmp/figs/b.PDF" << int(FigureFormat::Pdf);
    // A suffix of another type counts as part of the name: ".png" is added after ".svg" and does
    // not replace it.
    QTest::newRow("png named with another suffix") << "PNG"
                                                   << "/tmp/figs/c.svg"
                                                   << "/tmp/figs/c.svg.png" << int(FigureFormat::Png);
}

void SaveFigureDialogTest::theChosenFileGetsTheTypesSuffix() {
    QFETCH(QString, type);
    QFETCH(QString, answer);
    QFETCH(QString, path);
    QFETCH(int, format);
    SaveFigureDialog d(Texts(), QSize(256, 256), kAll);
    d.SetFolder(QStringLiteral("/home/lab/figures"));
    d.SetBaseName(QStringLiteral("histogram"));
    QString proposed, filter;
    // Stands in for the file dialog: it records what was proposed and returns the row's answer. It
    // has to be set before the click on Save that calls it; the captured locals outlive that
    // click.
    d.SetFileChooser([&](const QString& p, const QString& f) {
        proposed = p;
        filter = f;
        return answer;
    });
    Choose(Control<QComboBox>(d, "FigureType"), type.toLatin1().constData());
    QTest::mouseClick(Control<QPushButton>(d, "FigureSave"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The proposal is folder, base name and the type in lower case, such as
    // /home/lab/figures/histogram.svg.
    QCOMPARE(proposed, QStringLiteral("/home/lab/figures/histogram.") + type.toLower());
    QVERIFY2(filter.contains(QStringLiteral("*.") + type.toLower()), qPrintable(filter));
    QVERIFY(d.Choice());
    QCOMPARE(d.Choice()->path, path);
    QCOMPARE(int(d.Choice()->format), format);
    // PNG gives 4 x 256 = 1024 pixels; the vector types give the starting 120 mm.
    const double expectedWidth = format == int(FigureFormat::Png) ? 1024 : 120;
    QCOMPARE(d.Choice()->size.width, expectedWidth);
    QCOMPARE(d.Folder(), QStringLiteral("/tmp/figs")); // the next figure starts here
}

void SaveFigureDialogTest::aCancelledFileChoiceKeepsTheDialogOpen() {
    SaveFigureDialog d(Texts(), QSize(256, 256), kAll);
    d.SetFolder(QStringLiteral("/home/lab"));
    // An empty path is the chooser's way of saying that the user cancelled.
    d.SetFileChooser([](const QString&, const QString&) { return QString(); });
    // Without show() the dialog would be hidden from the start and the isVisible() check below
    // could not pass.
    d.show();
    QTest::mouseClick(Control<QPushButton>(d, "FigureSave"), Qt::LeftButton);
    QVERIFY(d.isVisible());
    QVERIFY(!d.Choice());
    QCOMPARE(d.Folder(), QStringLiteral("/home/lab"));
    QTest::mouseClick(Control<QPushButton>(d, "FigureCancel"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

void SaveFigureDialogTest::aPictureThatIsAnImageOffersPngAlone() {
    SaveFigureDialog d(Texts(), QSize(400, 300), {FigureFormat::Png});
    auto* type = Control<QComboBox>(d, "FigureType");
    QCOMPARE(type->count(), 1);
    d.SetFormat(FigureFormat::Svg); // not offered: stays PNG
    QCOMPARE(d.Format(), FigureFormat::Png);
    // 4 x 400 = 1600, so the refused format left the pixel size in place too.
    QCOMPARE(Control<QDoubleSpinBox>(d, "FigureWidth")->value(), 1600.0);
}

} // namespace pathscope

QTEST_MAIN(pathscope::SaveFigureDialogTest)
#include "save_figure_dialog_test.moc"
