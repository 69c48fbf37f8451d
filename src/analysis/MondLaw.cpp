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
        return -1.0 / (2.0 * mondNu(y, f) * y * y * y * std::sqrt(0.25 + 1.0 / (y * y)));
    }
    return 0.0;
}

double mondSpeedSquared(double visibleSpeedSquared, double radiusKpc, double a0, Interpolation f) {
    if (visibleSpeedSquared <= 0.0 || radiusKpc <= 0.0)
        return visibleSpeedSquared;
    const double y = visibleSpeedSquared / (radiusKpc * a0 * units::observed::AccelerationToKmsSquaredPerKpc);
    return mondNu(y, f) * visibleSpeedSquared;
}
