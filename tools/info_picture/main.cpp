// Renders the info panel's picture: info_picture OUTPUT.jpg (run with QT_QPA_PLATFORM=offscreen).
#include "InfoPage.h"

#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "jpeg");
    // Light text on a dark page shows ringing at lower qualities.
    writer.setQuality(93);
    writer.setOptimizedWrite(true);
    if (!writer.write(renderInfoPage())) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
