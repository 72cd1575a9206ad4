#pragma once
// What the program (or a test) tells TForm1 at its making: the decimal separator, the first
// language, the folders, and the dialogs and message boxes it shows, each of which a test can
// answer in its place.

#include "pathscope/views/ui/save_figure_dialog.h"

#include <QString>

#include <functional>

namespace pathscope::app {

struct TForm1Options {
    // Decimal separator of number conversion, ',' or '.'; 0 takes the system's.
    char decimalSep = 0;
    // The language of a start without a settings file (0 Czech, 1 Italian, 2 English); -1 takes
    // the system's (Czech or Italian where the system speaks it, else English).
    int firstStartLanguage = -1;
    // Folder of the settings file; empty: the user's configuration folder of the program
    // (QStandardPaths::AppConfigLocation), created when missing.
    QString configDir;
    // Folder the open-file dialog starts in; empty: the "data" folder beside the program when
    // there is one, else the current working directory.
    QString openDialogDir;
    // The open-file dialog: given the folder to start in, returns the chosen file or an empty
    // text when the user cancels. Empty: the toolkit's dialog, showing the track tables
    // (*.txt, *.TXT) or every file.
    std::function<QString(const QString& startDir)> chooseFile;
    // Shows a message to the user and waits for it to be read. Empty: a message box.
    std::function<void(const QString& text)> showMessage;
    // Shows a box of information (the help, About) titled `title` and waits for it to be read.
    // Empty: a message box.
    std::function<void(const QString& title, const QString& text)> showInformation;
    // Asks the user a question and waits for the answer: true for yes. Empty: a message box
    // with Yes and No.
    std::function<bool(const QString& question)> ask;
    // Shows the Save figure dialog and waits for its answer: whether it was accepted (its
    // Choice() then holds the file). Empty: the dialog shown over the window.
    std::function<bool(SaveFigureDialog& dialog)> runFigureDialog;
};

} // namespace pathscope::app
