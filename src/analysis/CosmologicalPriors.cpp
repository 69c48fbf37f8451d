/*
 * Turns halo parameters into penalty terms for a fit, in units of each relation's scatter. Both
 * residuals go through haloMass, so their V200 derivatives carry its cube as a factor of 3 / V200.
 * The derivative slots keep one fixed order, and slots that a residual leaves untouched stay zero.
 */
#include "analysis/CosmologicalPriors.h"

#include "model/Units.h"

#include <cmath>
#include <numbers>

namespace cosmology {

namespace {

// Moster et al. (2013) for h = 0.704, converted to h = 0.73.
constexpr double MosterLittleH = 0.704;
// With both conversions M1 comes to about 3.75e11; it sets where the two power laws below cross.
const double MosterM1 = std::pow(10.0, 11.590) * MosterLittleH / HubbleLittleH;
constexpr double MosterN = 0.0351 * MosterLittleH / HubbleLittleH;
constexpr double MosterBeta = 1.376, MosterGamma = 0.608;
constexpr double DuttonA = 0.905, DuttonB = -0.101;

} // namespace

double haloMass(double v200) {
    return v200 * v200 * v200 /
           (10.0 * units::observed::GravitationalConstant * units::observed::HubbleConstant);
}

double concentrationOfMass(double mass) {
    return std::pow(10.0, DuttonA + DuttonB * std::log10(mass * HubbleLittleH / 1e12));
}

double stellarMassOfHalo(double mass) {
    const double x = mass / MosterM1;
    return mass * 2.0 * MosterN / (std::pow(x, -MosterBeta) + std::pow(x, MosterGamma));
}

Luminosities splitLuminosity(const SparcGalaxy& row, double bulgeShare) {
    return {row.Luminosity * (1.0 - bulgeShare), row.Luminosity * bulgeShare};
}

Residual concentrationResidual(double v200, double c200) {
    Residual r;
    const double mass = haloMass(v200);
    // At a mass where mass * h is 1e12 the relation gives 10^0.905, about 8.04, so c200 = 10
    // yields 0.095 / 0.11, about 0.86.
    r.Value = (std::log10(c200) - std::log10(concentrationOfMass(mass))) / ConcentrationScatterDex;
    // d log10 M / dV = 3 / (V ln 10).
    r.Derivatives[3] = -DuttonB * 3.0 / (v200 * std::numbers::ln10) / ConcentrationScatterDex;
    r.Derivatives[4] = 1.0 / (c200 * std::numbers::ln10) / ConcentrationScatterDex;
    return r;
}

std::optional<Residual> stellarMassResidual(double diskRatio, double bulgeRatio, double distanceRatio,
                                            double v200, const Luminosities& light) {
    const double light1 = diskRatio * light.Disk + bulgeRatio * light.Bulge;
    // Written as a negation so that NaN is turned away too; the logarithm and the divisions by
    // light1 need a positive value.
    if (!(light1 > 0.0))
        return std::nullopt;
    const double stars = light1 * 1e9 * distanceRatio * distanceRatio;
    const double mass = haloMass(v200);
    Residual r;
    r.Value = (std::log10(stars) - std::log10(stellarMassOfHalo(mass))) / StellarMassScatterDex;
    const double perLn = 1.0 / (std::numbers::ln10 * StellarMassScatterDex);
    r.Derivatives[0] = light.Disk / light1 * perLn;
    r.Derivatives[1] = light.Bulge / light1 * perLn;
    r.Derivatives[2] = 2.0 / distanceRatio * perLn; // per unit of D/D0
    // The relation's logarithmic slope d ln M* / d ln M200.
    const double x = mass / MosterM1;
    const double down = std::pow(x, -MosterBeta), up = std::pow(x, MosterGamma);
    // At x = 1 both powers are 1 and the slope is 1 + (1.376 - 0.608) / 2 = 1.384; it tends to
    // 2.376 for light halos and 0.392 for heavy ones.
    const double slope = 1.0 + (MosterBeta * down - MosterGamma * up) / (down + up);
    r.Derivatives[3] = -slope * 3.0 / v200 * perLn;
    return r;
}

} // namespace cosmology
