// Ohmtherm: temperatures from the resistance readings of calibrated thermometers.
#include "cmdline/program_info.h"
#include "thermometry/ohmtherm/window/ohmtherm_form.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const lab::WindowedProgram kOhmtherm{
    "Ohmtherm",
    "Temperatures from the resistance readings of calibrated thermometers.",
    {},
    "The chosen resistor is kept in Rezistor.int in the folder the program is started from.\n"};

} // namespace

int main(int argc, char* argv[]) {
    // Asked before the window exists, so that they need no display.
    if (const auto answer = lab::HelpOrVersion(kOhmtherm, std::vector<std::string>(argv + 1, argv + argc))) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ohmtherm"));
    QApplication::setApplicationVersion(QString::fromUtf8(lab::SuiteVersion()));
    // The installed menu entry, so that the desktop pairs the window with its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lowtemplab.ohmtherm"));
    ohmtherm::TForm1 form;
    form.show();
    return QApplication::exec();
}
