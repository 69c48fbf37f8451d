#include "analysis/ModelDisk.h"

#include "model/Units.h"

#include <algorithm>

namespace {
constexpr ProfileParameter ScaleLengthRange{ModelDiskKeys::ScaleLength, 0.3, 30.0, 0.0, true};
constexpr ProfileParameter DensityRange{ModelDiskKeys::Density, 0.01, 10.0, 0.0, true};

// One step of ScrollBar5 is 2200 / 200 pc of scale length, one of ScrollBar6 1/100 kg/m^2.
constexpr double KpcPerScaleLengthStep =
    static_cast<double>(DiskSliders::ScaleLengthUnitParsecs / DiskSliders::ScaleLengthPositionsPerUnit) /
    units::ParsecsPerKpc;
constexpr double DensityStepsPerKgPerM2 = static_cast<double>(DiskSliders::DensityPositionsPerKgPerM2);

ProfileParameter startingAt(ProfileParameter range, double value) {
    range.Start = std::clamp(value, range.Lower, range.Upper);
    return range;
}
} // namespace

bool isModelDiskKey(std::string_view key) {
    return key == ModelDiskKeys::ScaleLength || key == ModelDiskKeys::Density;
}

std::array<ProfileParameter, 2> modelDiskParameters(double scaleLengthKpc, double surfaceDensity) {
    return {startingAt(ScaleLengthRange, scaleLengthKpc), startingAt(DensityRange, surfaceDensity)};
}

std::array<ProfileParameter, 2> modelDiskParametersAtSliders(double scrollBar5Position,
                                                             double scrollBar6Position) {
    return modelDiskParameters(diskScaleLengthKpc(scrollBar5Position),
                               diskSurfaceDensity(scrollBar6Position));
}

ModelDisk::ModelDisk(double scaleLengthKpc, double surfaceDensity)
    : scaleLengthKpc_(scaleLengthKpc), surfaceDensity_(surfaceDensity),
      disk_(diskScaleLengthPosition(scaleLengthKpc), diskDensityPosition(surfaceDensity)) {}

double ModelDisk::speedSquared(double radiusKpc) const {
    return disk_.speedSquared(radiusKpc);
}

ModelDiskSpeedSquared ModelDisk::speedSquaredWithSlopes(double radiusKpc) const {
    const DiskSpeedSquared steps = disk_.speedSquaredWithSlopes(radiusKpc);
    ModelDiskSpeedSquared out{steps.Value, steps.PerScaleLengthStep / KpcPerScaleLengthStep,
                              steps.PerDensityStep * DensityStepsPerKgPerM2, 0.0};
    // The disk looks the same at every size: v^2(s r; s a_D) = s v^2(r; a_D) (the mass grows as a_D^2, the
    // pull falls as 1/r). Hence r dv^2/dr + a_D dv^2/da_D = v^2, which gives the radial slope the distance
    // needs from the scale-length slope already at hand.
    if (radiusKpc > 0.0)
        out.PerRadius = (out.Value - scaleLengthKpc_ * out.PerScaleLength) / radiusKpc;
    return out;
}
