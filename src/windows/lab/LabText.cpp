/*
 * Turns numbers, table codes and the keys of models and parameters into display text. The
 * functions keep no state and build on one another: galaxyInWords joins the code words and
 * decimal, and parameterLabel joins symbol and unit. Unknown codes become a word for "unknown",
 * while unknown model and parameter keys come back unchanged, so a new key stays visible until it
 * gets a name here.
 */
#include "windows/lab/LabText.h"

#include <cmath>

QString LabText::decimal(double value, int decimals) {
    // QString::number ignores the locale and writes a point without grouping, so replacing the
    // point is all that is needed: 13.84 with one decimal becomes "13,8".
    QString text = QString::number(value, 'f', decimals);
    //: the decimal separator of numbers in the galaxy lab
    return text.replace('.', tr(","));
}

QString LabText::significant(double value) {
    // 123456 becomes "1,23e+05". Zero is kept out, as it would otherwise count as very small.
    if (value != 0.0 && (std::fabs(value) < 1e-3 || std::fabs(value) >= 1e5))
        return QString::number(value, 'e', 2).replace('.', tr(","));
    // The decimals follow from the power of ten: 0.0123 has floor(log10) = -2 and gets 4, 13.8 has
    // 1 and gets 1. From 1000 up the result is held at 0, so 12345 keeps all its digits. Zero is
    // handled apart because its logarithm is not finite.
    const int digits = value == 0.0 ? 2 : std::max(0, 2 - int(std::floor(std::log10(std::fabs(value)))));
    return decimal(value, digits);
}

QString LabText::hubbleType(int code) {
    static const char* const names[] = {"S0",  "Sa", "Sab", "Sb", "Sbc", "Sc",
                                        "Scd", "Sd", "Sdm", "Sm", "Im",  "BCD"};
    // The browser's type filter offers the same twelve codes; a new name needs both places
    // changed.
    return code >= 0 && code < 12 ? QString::fromLatin1(names[code]) : tr("unbekannt");
}

QString LabText::distanceMethod(int code) {
    switch (code) {
    case 1:
        return tr("Hubble-Fluss");
    case 2:
        return tr("Spitze des Roten-Riesen-Asts");
    case 3:
        return tr("Cepheiden");
    case 4:
        return tr("Ursa-Major-Haufen");
    case 5:
        return tr("Supernovae");
    default:
        return tr("unbekannt");
    }
}

QString LabText::quality(int code) {
    switch (code) {
    case 1:
        return tr("hoch");
    case 2:
        return tr("mittel");
    case 3:
        return tr("niedrig");
    default:
        return tr("unbekannt");
    }
}

QString LabText::galaxyInWords(const SparcGalaxy& row) {
    // The arguments go in by one call, so the numbered places are filled in a single pass and a
    // translation may reorder them.
    return tr("%1, %2 ± %3 Mpc (%4), i = %5° ± %6°, Qualität %7")
        .arg(hubbleType(row.HubbleType), decimal(row.DistanceMpc, 1), decimal(row.DistanceErrorMpc, 1),
             distanceMethod(row.DistanceMethod), decimal(row.InclinationDeg, 0),
             decimal(row.InclinationErrorDeg, 0), quality(row.Quality));
}

QString LabText::modelName(std::string_view key) {
    if (key == "iso")
        return tr("Pseudo-isotherm");
    if (key == "nfw")
        return tr("NFW");
    if (key == "nfw-lcdm")
        return tr("NFW mit ΛCDM-Vorgaben");
    if (key == "burkert")
        return tr("Burkert");
    if (key == "einasto")
        return tr("Einasto");
    if (key == "none")
        return tr("Kein Halo");
    if (key == "mond")
        return tr("MOND");
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

QString LabText::parameterSymbol(std::string_view key) {
    if (key == "ydisk")
        return tr("Υ_Scheibe");
    if (key == "ybul")
        return tr("Υ_Bulge");
    if (key == "distance_mpc")
        return tr("D");
    if (key == "inclination_deg")
        return tr("i");
    if (key == "rho0_msun_pc3")
        return tr("ρ₀");
    if (key == "rc_kpc")
        return tr("r_c");
    if (key == "v200_kms")
        return tr("V₂₀₀");
    if (key == "c200")
        return tr("C₂₀₀");
    if (key == "rs_kpc")
        return tr("r_s");
    if (key == "rhos_msun_pc3")
        return tr("ρ_s");
    if (key == "alpha")
        return tr("α");
    if (key == "a0_ms2")
        return tr("a₀");
    if (key == "disk_scale_kpc")
        return tr("a_D");
    if (key == "disk_sigma_kgm2")
        return tr("Σ₀");
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

QString LabText::parameterUnit(std::string_view key) {
    if (key == "distance_mpc")
        return "Mpc";
    if (key == "inclination_deg")
        return "°";
    if (key == "rho0_msun_pc3" || key == "rhos_msun_pc3")
        return "M☉/pc³";
    if (key == "rc_kpc" || key == "rs_kpc" || key == "disk_scale_kpc")
        return "kpc";
    if (key == "disk_sigma_kgm2")
        return "kg/m²";
    if (key == "v200_kms")
        return "km/s";
    if (key == "a0_ms2")
        return "m/s²";
    // Mass-to-light ratios, c200 and alpha end here, as do unknown keys; parameterLabel then
    // leaves out the brackets.
    return QString();
}

QString LabText::parameterLabel(std::string_view key) {
    const QString unit = parameterUnit(key);
    // "v200_kms" gives "V₂₀₀ [km/s]", while "alpha" gives just "α".
    return unit.isEmpty() ? parameterSymbol(key) : parameterSymbol(key) + " [" + unit + "]";
}
