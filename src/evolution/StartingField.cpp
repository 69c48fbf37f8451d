/*
 * Samples the mesh and the halo once, in the constructor, as mean inward pulls on rings; the other
 * methods read only that table. The mesh must have been solved before, and later solves do not
 * change the profile.
 */
#include "evolution/StartingField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace evolution {

namespace {
// Directions per ring: enough that the few hundred stars nearest a ring point cancel their scatter.
constexpr int RingDirections = 64;
} // namespace

StartingField::StartingField(const MeshGravity& mesh, const HaloField& halo) : spacing_(mesh.cellSize()) {
    // Stopping at 0.9 of the half width keeps the rings off the mesh's border.
    const int rings = int(0.9 * mesh.halfWidth() / spacing_);
    pull_.resize(std::size_t(std::max(rings, 3)));
    for (std::size_t k = 0; k < pull_.size(); ++k) {
        const double r = (double(k) + 0.5) * spacing_;
        double inward = 0.0;
        for (int d = 0; d < RingDirections; ++d) {
            const double angle = 2.0 * std::numbers::pi * (d + 0.5) / RingDirections;
            const double ux = std::cos(angle), uy = std::sin(angle);
            double ax = 0.0, ay = 0.0;
            mesh.fieldAt(r * ux, r * uy, ax, ay);
            halo.addAcceleration(r * ux, r * uy, ax, ay);
            inward -= ax * ux + ay * uy;
        }
        pull_[k] = inward / RingDirections;
    }
}

double StartingField::pull(double radius) const {
    const double u = radius / spacing_ - 0.5;
    if (u <= 0.0)
        return pull_[0] * std::max(radius, 0.0) / (0.5 * spacing_);
    const auto k = std::size_t(u);
    if (k + 1 >= pull_.size())
        return pull_.back();
    // At 3 spacings u is 2.5, halfway between ring 2 (at 2.5) and ring 3 (at 3.5).
    const double w = u - double(k);
    return (1.0 - w) * pull_[k] + w * pull_[k + 1];
}

double StartingField::epicycleFrequencySquared(double radius) const {
    const double r = std::max(radius, spacing_);
    const double h = 2.0 * spacing_;
    const double g = pull(r);
    // Divides by the interval actually used: at r = spacing_ the lower end is cut to 0 and the
    // span is 3 spacings, not 4.
    const double slope = (pull(r + h) - pull(std::max(r - h, 0.0))) / (r + h - std::max(r - h, 0.0));
    const double omega2 = g / r;
    // The bounds are the pull of a central point (slope -2 Omega^2) and solid rotation (slope
    // Omega^2).
    return std::clamp(3.0 * omega2 + slope, omega2, 4.0 * omega2);
}

double StartingField::largestAngularSpeed() const {
    double largest = 0.0;
    for (std::size_t k = 0; k < pull_.size(); ++k)
        largest = std::max(largest, pull_[k] / ((double(k) + 0.5) * spacing_));
    return std::sqrt(largest);
}

} // namespace evolution
