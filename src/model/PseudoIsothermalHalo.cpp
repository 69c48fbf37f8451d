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

namespace {
// 4 pi G rho_h r_c^2 in (m/s)^2, the square of the speed far out.
double haloAsymptote(const HaloParameters& halo) {
    const double coreMetres = halo.CoreRadius * units::Kiloparsec;
    return units::FourPiG * kilogramsPerCubicMetre(halo.CentralDensity) * coreMetres * coreMetres;
}

// 2 g(x) - x g'(x) for the halo shape g(x) = 1 - arctan(x)/x: v^2 = A r_c^2 g(r / r_c) changes with r_c
// by A r_c (2 g - x g'). The two terms cancel to order x^4 near the centre, where the series takes over.
double haloCoreSlopeFactor(double x) {
    if (std::fabs(x) < 1e-2) {
        const double x2 = x * x;
        return x2 * x2 * (2.0 / 5.0 - x2 * 4.0 / 7.0);
    }
    const double atanX = std::atan(x);
    const double g = 1.0 - atanX / x;
    const double xSlope = (atanX - x / (1.0 + x * x)) / x;
    return 2.0 * g - xSlope;
}
} // namespace

double haloSpeedSquared(double radiusKpc, const HaloParameters& halo) {
    return HaloCurve(halo).speedSquared(radiusKpc);
}

HaloCurve::HaloCurve(const HaloParameters& halo)
    : coreRadius_(halo.CoreRadius), asymptote_(haloAsymptote(halo)) {}

double HaloCurve::speedSquared(double radiusKpc) const {
    return asymptote_ * haloShape(radiusKpc / coreRadius_) / units::KmPerSSquared;
}

HaloSpeedSquared HaloCurve::speedSquaredWithSlopes(double radiusKpc) const {
    const double x = radiusKpc / coreRadius_;
    const double value = asymptote_ * haloShape(x) / units::KmPerSSquared;
    return {value, value, asymptote_ / units::KmPerSSquared / coreRadius_ * haloCoreSlopeFactor(x)};
}

double haloEnclosedMass(double radiusKpc, const HaloParameters& halo) {
    const double x = radiusKpc / halo.CoreRadius;
    const double coreParsecs = halo.CoreRadius * units::ParsecsPerKpc;
    // x - atan x = x * haloShape(x), which keeps the small-radius end accurate too.
    return 4.0 * std::numbers::pi * halo.CentralDensity * coreParsecs * coreParsecs * coreParsecs * x *
           haloShape(x);
}
