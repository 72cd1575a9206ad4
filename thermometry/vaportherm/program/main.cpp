// Vaportherm: ITS-90 temperatures from helium-4 vapour pressures.
#include "cmdline/program_info.h"
#include "thermometry/vaportherm/window/vaportherm_form.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const lab::WindowedProgram kVaportherm{
    "Vaportherm", "ITS-90 temperatures from helium-4 vapour pressures, in Torr or pascals.", {}, {}};

} // namespace

int main(int argc, char* argv[]) {
    // Asked before the window exists, so that they need no display.
    if (const auto answer =
            lab::HelpOrVersion(kVaportherm, std::vector<std::string>(argv + 1, argv + argc))) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vaportherm"));
    QApplication::setApplicationVersion(QString::fromUtf8(lab::SuiteVersion()));
    // The installed menu entry, so that the desktop pairs the window with its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lowtemplab.vaportherm"));
    vaportherm::TForm1 form;
    form.show();
    return QApplication::exec();
}
