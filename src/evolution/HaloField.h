#pragma once

#include "model/PseudoIsothermalHalo.h"

namespace evolution {

// The dark halo as a fixed external field in the disk's plane: the analytic pseudo-isothermal sphere of the
// halo sliders, centred on the origin, in simulation units. It never moves and never responds to the disk,
// so it can take up none of the disk's angular momentum (a halo of particles would).
class HaloField {
public:
    HaloField() = default; // no halo: no pull, zero potential
    explicit HaloField(const HaloParameters& halo);

    bool present() const { return strength_ > 0.0; }
    // Adds the halo's pull at (x, y) to (ax, ay).
    void addAcceleration(double x, double y, double& ax, double& ay) const;
    // The potential per unit mass, zero at the centre: 4 pi G rho_h r_c^2 (atan(x)/x + ln(1 + x^2)/2 - 1).
    double potential(double x, double y) const;
    // The squared circular speed at a radius (grid units).
    double circularSpeedSquared(double radius) const;

private:
    double strength_ = 0.0;   // 4 pi G rho_h r_c^2
    double coreRadius_ = 1.0; // grid units
};

} // namespace evolution
