#include "reference/SliderSpeeds.h"

#include "analysis/RotationModel.h"
#include "model/PseudoIsothermalHalo.h"
#include "model/Units.h"

namespace {
constexpr double KmPerS2 = units::MetersPerKilometer * units::MetersPerKilometer;
} // namespace

double diskSpeedSquared(double radiusKpc, double scrollBar5Position, double scrollBar6Position) {
    const double scaleLengthKpc = diskScaleLengthKpc(scrollBar5Position);
    const double y = radiusKpc / (2.0 * scaleLengthKpc);
    const double scaleLengthMetres = scaleLengthKpc * units::Kiloparsec;
    return units::FourPiG * diskSurfaceDensity(scrollBar6Position) * scaleLengthMetres * diskFactor(y).Value /
           KmPerS2;
}

double haloSpeedSquaredAt(double radiusKpc, double densityPosition, double coreRadiusPosition) {
    return haloSpeedSquared(radiusKpc, haloParametersAt(densityPosition, coreRadiusPosition));
}
