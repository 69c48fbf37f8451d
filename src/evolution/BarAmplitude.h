#pragma once

#include <span>

namespace evolution {

// The bar amplitude A2 = |sum exp(2 i phi_j)| / N over the N stars within `radius` of the stars' centre of
// mass, phi_j each star's angle about that centre: 0 for a round disk, towards 1 for a thin bar. 0 when no
// star lies within the radius.
double barAmplitude(std::span<const double> x, std::span<const double> y, double radius);

} // namespace evolution
