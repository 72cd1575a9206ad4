#include "thermometry/vaportherm/window/vaportherm_form.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vaportherm"));
    vaportherm::TForm1 form;
    form.show();
    return QApplication::exec();
}
