/*
 * Converts slider positions to model parameters on each call and evaluates the disk's or the
 * halo's squared speed at one radius.
 */
#include "reference/SliderSpeeds.h"

#include "analysis/ExponentialDisk.h"
#include "analysis/RotationModel.h"
#include "model/PseudoIsothermalHalo.h"

double diskSpeedSquared(double radiusKpc, double scrollBar5Position, double scrollBar6Position) {
    return ExponentialDisk(scrollBar5Position, scrollBar6Position).speedSquared(radiusKpc);
}

double haloSpeedSquaredAt(double radiusKpc, double densityPosition, double coreRadiusPosition) {
    return haloSpeedSquared(radiusKpc, haloParametersAt(densityPosition, coreRadiusPosition));
}
