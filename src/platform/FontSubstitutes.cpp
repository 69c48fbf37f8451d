#include "platform/FontSubstitutes.h"

#include <QFontDatabase>

namespace {
bool liberationSansInstalled() {
    // Asked once: every text drawn on a canvas comes through here, and fonts are not installed while we run.
    static const bool installed = QFontDatabase::hasFamily("Liberation Sans");
    return installed;
}
} // namespace

QString substituteFontFamily(const std::string& family) {
    // Liberation Sans has the metrics of Arial, the closest relative of the old sans-serif UI fonts;
    // DejaVu Sans carries the Greek letters that "Symbol" was used for.
    if (family == "Symbol")
        return "DejaVu Sans";
    if (family == "MS Sans Serif" || family == "Arial")
        return liberationSansInstalled() ? "Liberation Sans" : "DejaVu Sans";
    return QString::fromStdString(family);
}

QFont toQFont(const FontSpec& design) {
    QFont font(substituteFontFamily(design.family));
    font.setPixelSize(design.pixelSize);
    font.setBold(design.bold);
    return font;
}
