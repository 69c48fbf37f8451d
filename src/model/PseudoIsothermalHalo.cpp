#include "model/PseudoIsothermalHalo.h"

#include "model/Units.h"

#include <cmath>
#include <numbers>

HaloParameters HaloSliders::parameters(int densityPosition, int coreRadiusPosition) {
    return {densityPosition * DensityPerStep, coreRadiusPosition * CoreRadiusPerStep};
}

double kilogramsPerCubicMetre(double solarMassesPerCubicParsec) {
    const double parsec = units::Parsec;
    return solarMassesPerCubicParsec * static_cast<double>(units::SolarMassLong) / (parsec * parsec * parsec);
}

double haloShape(double x) {
    // Below 1e-2 the series 1 - atan(x)/x = x^2/3 - x^4/5 + x^6/7 - ... is exact to double precision
    // with three terms, where the plain difference would lose about 2 log10(1/x) digits.
    if (std::fabs(x) < 1e-2) {
        const double x2 = x * x;
        return x2 * (1.0 / 3.0 - x2 * (1.0 / 5.0 - x2 / 7.0));
    }
    return 1.0 - std::atan(x) / x;
}

double haloSpeedSquared(double radiusKpc, const HaloParameters& halo) {
    const double coreMetres = halo.CoreRadius * units::Kiloparsec;
    const double asymptote =
        units::FourPiG * kilogramsPerCubicMetre(halo.CentralDensity) * coreMetres * coreMetres; // (m/s)^2
    return asymptote * haloShape(radiusKpc / halo.CoreRadius) / units::KmPerSSquared;
}

double haloEnclosedMass(double radiusKpc, const HaloParameters& halo) {
    const double x = radiusKpc / halo.CoreRadius;
    const double coreParsecs = halo.CoreRadius * units::ParsecsPerKpc;
    // x - atan x = x * haloShape(x), which keeps the small-radius end accurate too.
    return 4.0 * std::numbers::pi * halo.CentralDensity * coreParsecs * coreParsecs * coreParsecs * x *
           haloShape(x);
}
