#include "pathscope/batch/figure/offscreen_figures.h"

#include "pathscope/views/ui/figure_writer.h"

#include <QGuiApplication>

#include <cstdio>

namespace pathscope::batch {

OffscreenFigures::OffscreenFigures() = default;
OffscreenFigures::~OffscreenFigures() = default;

namespace {

// The toolkit's own notes (a missing runtime folder, font fallbacks) are no concern of a script
// reading the batch's error output; its failures reach the batch as exceptions.
void OnlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

void OffscreenFigures::StartQt() {
    if (app_ || QCoreApplication::instance()) return;
    qInstallMessageHandler(OnlyCriticalMessages);
    // Whatever display the environment names: the figure is drawn into memory.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

void OffscreenFigures::operator()(const FigureJob& job) {
    StartQt();
    SaveFigure(QString::fromStdString(job.path), DrawingOf(job.content, '.'), job.format, job.size);
}

} // namespace pathscope::batch
