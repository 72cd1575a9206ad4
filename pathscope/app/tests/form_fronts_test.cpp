// One scenario through both fronts: the window's clicks and pathscope-batch's options on the
// same file give the same histogram table, so neither front composes the steps its own way.

#include "form_harness.h"

#include "pathscope/batch/batch_options.h"
#include "pathscope/batch/batch_run.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTest>

#include <cstdio>

using namespace pathscope;
using namespace pathscope::app;
using namespace pathscope::app::testing;

namespace {

QStringList ClipboardLines() {
    return QGuiApplication::clipboard()->text().chopped(2).split(QStringLiteral("\r\n"));
}

// What pathscope-batch writes for `words` and the file, as lines.
QStringList BatchLines(QStringList words, const QString& file) {
    std::vector<std::string> args;
    for (const QString& w : words << file)
        args.push_back(w.toStdString());
    const batch::ParseResult parsed = batch::ParseBatchArguments(args);
    if (!parsed.options) qFatal("bad options: %s", parsed.error.c_str());
    std::FILE* out = std::tmpfile();
    std::string error;
    if (batch::RunBatch(*parsed.options, out, error) != batch::kExitOk) qFatal("batch failed: %s", error.c_str());
    std::rewind(out);
    QByteArray text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;)
        text.append(buf, static_cast<qsizetype>(n));
    std::fclose(out);
    return QString::fromUtf8(text).chopped(2).split(QStringLiteral("\r\n"));
}

// The quantity's name heads the first column in the language of each front: the rest must agree.
QStringList WithoutQuantityName(QStringList lines) {
    if (!lines.isEmpty()) lines[0] = lines[0].section(QLatin1Char('\t'), 1);
    return lines;
}

void Click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

} // namespace

class FrontsTest : public QObject {
    Q_OBJECT
  private slots:
    void oneScenarioGivesOneHistogramTable_data();
    void oneScenarioGivesOneHistogramTable();
};

void FrontsTest::oneScenarioGivesOneHistogramTable_data() {
    QTest::addColumn<QString>("steps"); // window: scale, trajectories, smoothed, radii
    QTest::addColumn<int>("item");      // RadioGroup2's item: column item + 5
    QTest::addColumn<QStringList>("options");
    const auto words = [](const char* line) {
        return QString::fromLatin1("--min-length 5 ").append(QLatin1String(line)).split(QLatin1Char(' '));
    };
    QTest::newRow("points at a scale") << QStringLiteral("scale") << 2 << words("--scale 2 --histogram 7 20");
    QTest::newRow("trajectories") << QStringLiteral("trajectories") << 4 << words("--trajectories --histogram 9 20");
    QTest::newRow("smoothed radii") << QStringLiteral("smoothed radii") << 10
                                    << words("--smooth 3 1 --radii 1.5E-6 145.65 200 --histogram 15 20");
}

void FrontsTest::oneScenarioGivesOneHistogramTable() {
    QFETCH(QString, steps);
    QFETCH(int, item);
    QFETCH(QStringList, options);
    LoadedWindow f({.content = ThreeTrajectories(), .fileName = QStringLiteral("t.txt"), .english = true,
                    .scale = steps.contains(QLatin1String("scale")) ? QStringLiteral("2") : QString()});
    if (steps.contains(QLatin1String("trajectories"))) Click(Control<QCheckBox>(f.w, "CheckBox1"));
    if (steps.contains(QLatin1String("smoothed"))) {
        QTest::mouseClick(Control<QPushButton>(f.w, "Button7"), Qt::LeftButton);
        Click(Control<QRadioButton>(f.w, "RadioGroup5_item1"));
        TypeInto(Control<QLineEdit>(f.w, "Edit23"), QStringLiteral("3"));
        TypeInto(Control<QLineEdit>(f.w, "Edit24"), QStringLiteral("1"));
        QTest::mouseClick(Control<QPushButton>(f.w, "Button6"), Qt::LeftButton);
    }
    if (steps.contains(QLatin1String("radii"))) QTest::mouseClick(Control<QPushButton>(f.w, "Button9"), Qt::LeftButton);
    if (steps.contains(QLatin1String("smoothed"))) Click(Control<QCheckBox>(f.w, "CheckBox7"));
    ClickItem(Control<RadioGroup>(f.w, "RadioGroup2"), item);
    QTest::mouseClick(Control<QPushButton>(f.w, "Button2"), Qt::LeftButton);
    QCOMPARE(f.h.messages, QStringList());

    const QStringList window = ClipboardLines(), batch = BatchLines(options, f.source);
    QCOMPARE(window.size(), 1 + 20); // the header and a line for each bin
    QCOMPARE(WithoutQuantityName(window), WithoutQuantityName(batch));
    // Where both name the column alike (the radii), the whole table agrees.
    if (steps.contains(QLatin1String("radii"))) QCOMPARE(window, batch);
}

QTEST_MAIN(FrontsTest)
#include "form_fronts_test.moc"
