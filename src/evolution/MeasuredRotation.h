#pragma once

#include "evolution/HaloField.h"

#include <span>

namespace evolution {

// The circular speed in km/s at a radius (grid units) that a probe would measure on the stars and the halo:
// each star pulls as a point mass and stars within the probe's 444 pc are left out, as in the model's
// measurement. Averaged over `directions` directions around the centre, so a bar does not decide which
// side of it is measured; 0 where the pull points outward.
double measuredCircularSpeed(std::span<const double> x, std::span<const double> y, const HaloField& halo,
                             double radius, int directions = 8);

} // namespace evolution
