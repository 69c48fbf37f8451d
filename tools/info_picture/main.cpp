// Renders the info panel's picture: info_picture [TRANSLATION.qm] OUTPUT.jpg (run with
// QT_QPA_PLATFORM=offscreen). Without a translation the page is German, its source language.
#include "InfoPage.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s [TRANSLATION.qm] OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    QTranslator translator;
    if (argc == 3) {
        if (!translator.load(QString::fromLocal8Bit(argv[1]))) {
            std::fprintf(stderr, "cannot load the translation %s\n", argv[1]);
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
    }
    const char* output = argv[argc - 1];
    QImageWriter writer(QString::fromLocal8Bit(output), "jpeg");
    // Light text on a dark page shows ringing at lower qualities.
    writer.setQuality(93);
    writer.setOptimizedWrite(true);
    if (!writer.write(renderInfoPage())) {
        std::fprintf(stderr, "cannot write %s: %s\n", output, qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
