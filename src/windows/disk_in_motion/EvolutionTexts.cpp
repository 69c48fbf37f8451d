/*
 * Builds the number texts of the disk in motion. Each passes its values through decimal, which
 * formats them with the locale that numbers picks from the installed translation, so one
 * translated string sets the separator for all.
 */
#include "windows/disk_in_motion/EvolutionTexts.h"

#include <QCoreApplication>

// The texts keep the window's context, where their translations have always been.

QLocale EvolutionTexts::numbers() {
    //: the decimal separator of the numbers in the disk in motion
    const bool comma = QCoreApplication::translate("EvolutionWindow", ",") == QLatin1String(",");
    // Without a translation, translate returns its source text, so the comma and with it the
    // German locale are the default.
    QLocale locale =
        comma ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString EvolutionTexts::decimal(double value, int decimals) {
    return numbers().toString(value, 'f', decimals);
}

QString EvolutionTexts::time(double timeMyr, double rotations) {
    // One arg call with both strings fills %1 and %2 in a single pass, so inserted text is not
    // searched for places.
    return QCoreApplication::translate("EvolutionWindow",
                                       "t = %1 Mio. Jahre, %2 Umläufe bei zwei Skalenlängen")
        .arg(decimal(timeMyr, 0), decimal(rotations, 2));
}

QString EvolutionTexts::toomre(double q) {
    return QCoreApplication::translate("EvolutionWindow", "Toomre-Q: %1").arg(decimal(q, 1));
}

QString EvolutionTexts::halo(const HaloParameters& halo) {
    return QCoreApplication::translate("EvolutionWindow", "Dichte %1 M☉/pc³, Kernradius %2 kpc")
        .arg(decimal(halo.CentralDensity, 3), decimal(halo.CoreRadius, 1));
}

QString EvolutionTexts::measuredAfter(double rotations) {
    return QCoreApplication::translate("EvolutionWindow", "nach %1 Umläufen").arg(decimal(rotations, 1));
}
