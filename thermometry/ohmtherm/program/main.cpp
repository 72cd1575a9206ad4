#include "thermometry/ohmtherm/window/ohmtherm_form.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ohmtherm"));
    ohmtherm::TForm1 form;
    form.show();
    return QApplication::exec();
}
