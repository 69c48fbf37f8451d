#pragma once

#include "analysis/ExponentialDisk.h"
#include "analysis/HaloProfile.h"

#include <array>
#include <string_view>

// The main window's model disk as the visible matter of a galaxy fit, for a curve of the user's own that
// brings no mass components: the exponential disk of the fit panel's two disk sliders, with its scale
// length a_D in kpc and its central surface density Sigma0 in kg/m^2 as parameters of the fit. It is the
// very disk of the fit panel (built through the sliders' positions), so a lab fit and the panel's theory
// curve agree for the same values.
namespace ModelDiskKeys {
inline constexpr std::string_view ScaleLength = "disk_scale_kpc";
inline constexpr std::string_view Density = "disk_sigma_kgm2";
} // namespace ModelDiskKeys
bool isModelDiskKey(std::string_view key);

// The two parameters with the ranges a fit explores, starting at the values given (clamped into the
// ranges): a_D from 0.3 to 30 kpc, Sigma0 from 0.01 to 10 kg/m^2 (the sliders reach 1.32 to 6.82 kpc and
// up to 6 kg/m^2; Freeman's disks lie near 0.3 kg/m^2, bright ones a few kg/m^2, faint ones below 0.1).
std::array<ProfileParameter, 2> modelDiskParameters(double scaleLengthKpc, double surfaceDensity);
// The same, starting where the fit panel's disk sliders stand.
std::array<ProfileParameter, 2> modelDiskParametersAtSliders(double scrollBar5Position,
                                                             double scrollBar6Position);

// v^2 in (km/s)^2 with its derivatives per kpc of scale length, per kg/m^2 and per kpc of radius.
struct ModelDiskSpeedSquared {
    double Value = 0.0;
    double PerScaleLength = 0.0;
    double PerDensity = 0.0;
    double PerRadius = 0.0;
};

class ModelDisk {
public:
    ModelDisk(double scaleLengthKpc, double surfaceDensity);

    double scaleLengthKpc() const { return scaleLengthKpc_; }
    double surfaceDensity() const { return surfaceDensity_; }

    // Exact to double rounding; negative for a negative density.
    double speedSquared(double radiusKpc) const;
    // From the fit panel's table of the disk's shape (about 1e-8 of the value), as its fit takes it.
    ModelDiskSpeedSquared speedSquaredWithSlopes(double radiusKpc) const;

private:
    double scaleLengthKpc_, surfaceDensity_;
    ExponentialDisk disk_;
};
