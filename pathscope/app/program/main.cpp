// Pathscope: analysis of tracer-particle trajectories filmed in liquid helium.
#include "pathscope/app/form1.h"

#include <QApplication>

#include <cfenv>

int main(int argc, char** argv) {
    // Every floating-point exception stays masked, so that a division by zero or an invalid
    // operation gives an infinity or NaN that flows on into the texts and drawings. This is
    // the default of the process; no library may have unmasked one before the window exists.
    std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pathscope"));
    pathscope::app::TForm1 window;
    window.show();
    return app.exec();
}
