// Pathscope: analysis of tracer-particle trajectories filmed in liquid helium.
#include "cmdline/program_info.h"
#include "pathscope/app/close_on_signals.h"
#include "pathscope/app/form1.h"
#include "pathscope/texts/data_paths.h"

#include <QApplication>

#include <cfenv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const lab::WindowedProgram kPathscope{
    "Pathscope",
    "Analysis of tracer-particle trajectories filmed in liquid helium.",
    {{"--language-table", "print the path of the language table the window reads, and exit"}},
    "The language table Jazyk.xls is read from the working folder, else from beside\n"
    "the program, else from ../share/pathscope/ relative to the program's folder;\n"
    "without one the program speaks from the table it was built with.\n"
    "The settings (Posledni.TXT) are kept in the user's configuration folder\n"
    "(~/.config/Pathscope/).\n"};

// Where the window will read its captions from: a table on disk, else the one built in.
void PrintLanguageTable() {
    namespace fs = std::filesystem;
    const fs::path table = pathscope::texts::FindLanguageTable(pathscope::texts::ProgramFolder());
    std::error_code ec;
    if (!fs::is_regular_file(table, ec)) {
        std::puts(
            "built in (no Jazyk.xls in the working folder, beside the program or in ../share/pathscope/)");
        return;
    }
    const fs::path absolute = fs::absolute(table, ec);
    std::printf("%s\n", (ec ? table : absolute).c_str());
}

} // namespace

int main(int argc, char** argv) {
    // Asked before the window exists, so that they need no display.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const std::optional<std::string> answer = lab::HelpOrVersion(kPathscope, args)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    if (lab::HasOption(args, "--language-table")) {
        PrintLanguageTable();
        return 0;
    }

    // Every floating-point exception stays masked, so that a division by zero or an invalid
    // operation gives an infinity or NaN that flows on into the texts and drawings. This is
    // the default of the process; no library may have unmasked one before the window exists.
    std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pathscope"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(lab::SuiteVersion()));
    // The installed menu entry, so that the desktop pairs the window with its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lowtemplab.pathscope"));
    // Before the window, whose start may write the first file (see close_on_signals.h).
    pathscope::app::CloseOnSignals closer;
    pathscope::app::TForm1 window;
    QObject::connect(&closer, &pathscope::app::CloseOnSignals::Received, &window,
                     &pathscope::app::TForm1::EndOnSignal);
    closer.Deliver();
    window.show();
    return app.exec();
}
