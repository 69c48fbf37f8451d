/*
 * Computes the boost nu that turns the visible matter's squared speed into the MOND one, and its
 * slopes for a fit. Both speed functions form y through mondArgument and share one guard, so value
 * and derivatives describe the same curve.
 */
#include "analysis/MondLaw.h"

#include "model/Units.h"

#include <cmath>

std::optional<Interpolation> interpolationByKey(std::string_view key) {
    if (key == "rar")
        return Interpolation::Rar;
    if (key == "simple")
        return Interpolation::Simple;
    if (key == "standard")
        return Interpolation::Standard;
    return std::nullopt;
}

double mondNu(double y, Interpolation f) {
    switch (f) {
    case Interpolation::Rar:
        // expm1 keeps the digits that 1 - exp(-sqrt y) would lose to cancellation at small y. At y
        // = 1 the result is 1.58.
        return 1.0 / -std::expm1(-std::sqrt(y));
    case Interpolation::Simple:
        return 0.5 + std::sqrt(0.25 + 1.0 / y);
    case Interpolation::Standard:
        return std::sqrt(0.5 + std::sqrt(0.25 + 1.0 / (y * y)));
    }
    return 1.0;
}

double mondNuSlope(double y, Interpolation f) {
    switch (f) {
    case Interpolation::Rar: {
        const double root = std::sqrt(y);
        const double below = -std::expm1(-root); // 1 - e^-sqrt(y)
        return -std::exp(-root) / (2.0 * root * below * below);
    }
    case Interpolation::Simple:
        return -1.0 / (2.0 * y * y * std::sqrt(0.25 + 1.0 / y));
    case Interpolation::Standard:
        // From differentiating nu^2 = 1/2 + sqrt(1/4 + 1/y^2), hence the division by 2 nu.
        return -1.0 / (2.0 * mondNu(y, f) * y * y * y * std::sqrt(0.25 + 1.0 / (y * y)));
    }
    return 0.0;
}

namespace {
// g_N / a0 with g_N = V_bar^2 / r: the argument of nu.
double mondArgument(double visibleSpeedSquared, double radiusKpc, double a0) {
    return visibleSpeedSquared / (radiusKpc * a0 * units::observed::AccelerationToKmsSquaredPerKpc);
}
} // namespace

double mondSpeedSquared(double visibleSpeedSquared, double radiusKpc, double a0, Interpolation f) {
    // Keeps y above zero for the roots and divisions in nu; mondTransform needs the same test.
    if (visibleSpeedSquared <= 0.0 || radiusKpc <= 0.0)
        return visibleSpeedSquared;
    return mondNu(mondArgument(visibleSpeedSquared, radiusKpc, a0), f) * visibleSpeedSquared;
}

MondTransform mondTransform(double visibleSpeedSquared, double radiusKpc, double a0, Interpolation f) {
    if (visibleSpeedSquared <= 0.0 || radiusKpc <= 0.0)
        return {visibleSpeedSquared, 1.0, 0.0, 0.0};
    const double y = mondArgument(visibleSpeedSquared, radiusKpc, a0);
    // The slope by V_bar^2 is nu + y nu', as y is proportional to V_bar^2. For Simple at y = 2:
    // 1.366 - 0.289 = 1.077.
    const double nu = mondNu(y, f), slope = mondNuSlope(y, f);
    // y falls as 1/r and as 1/a0: d(nu V^2)/dr = V^2 nu'(y) (-y / r), the same for a0.
    return {visibleSpeedSquared * nu, nu + y * slope, -visibleSpeedSquared * y * slope / radiusKpc,
            -visibleSpeedSquared * y * slope / a0};
}
