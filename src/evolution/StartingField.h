#pragma once

#include "evolution/HaloField.h"
#include "evolution/MeshGravity.h"

#include <vector>

namespace evolution {

// The starting field's radial profile: the inward pull of the mesh (from the stars of its last solve) plus
// the halo, averaged over a ring of directions at radii one cell apart. The stars' circular speeds, their
// epicycle frequencies and the length of a rotation are all read from it.
class StartingField {
public:
    StartingField(const MeshGravity& mesh, const HaloField& halo);

    // The inward pull per unit mass at a radius in grid units (linear between the rings, proportional to
    // the radius inside the first, the last ring's value beyond the last).
    double pull(double radius) const;
    double circularSpeedSquared(double radius) const { return radius * pull(radius); }
    // kappa^2 = 3 g / R + dg/dR, held between Omega^2 and 4 Omega^2 so a noisy slope cannot make it absurd.
    double epicycleFrequencySquared(double radius) const;
    // The largest angular speed of a circular orbit anywhere in the field (near the centre).
    double largestAngularSpeed() const;
    double ringSpacing() const { return spacing_; }
    double outermostRing() const { return (double(pull_.size()) - 0.5) * spacing_; }

private:
    double spacing_;
    std::vector<double> pull_; // at (k + 1/2) * spacing_
};

} // namespace evolution
