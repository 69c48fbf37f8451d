#include "ui/Language.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TForm1 form;
    form.setLanguage(storedLanguage());
    form.showMaximized();
    return app.exec();
}
