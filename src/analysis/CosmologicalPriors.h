#pragma once

#include "analysis/SparcTable.h"

#include <array>
#include <optional>

// The priors of cosmological simulations on an NFW halo (Li et al. 2020's "ΛCDM priors"), each a Gaussian
// in a decimal logarithm, given here as a residual with its derivatives:
//   - the concentration-mass relation of Dutton & Macciò (2014, MNRAS 441, 3359; NFW, 200 times critical,
//     z = 0): log10 C200 = 0.905 - 0.101 log10(M200 / (10^12 h^-1 M☉)), scatter 0.11 dex;
//   - the stellar-to-halo-mass relation from abundance matching of Moster, Naab & White (2013, MNRAS 428,
//     3121; z = 0): M*/M200 = 2 N [(M200/M1)^-β + (M200/M1)^γ]^-1 with log10 M1 = 11.590, N = 0.0351,
//     β = 1.376, γ = 0.608, scatter 0.15 dex in M*.
// The relations are converted to the fits' H0 = 73 km/s/Mpc (h = 0.73): M200 in h^-1 M☉ is M200 h, and
// Moster's masses, found for h = 0.704, scale as 1/h (M1, and N as a ratio of a stellar mass, which scales
// as 1/h², to a halo mass). M200 = V200³ / (10 G H0).
//
// The stellar mass is M* = Υ_disk L_disk + Υ_bul L_bul, with the luminosity at 3.6 µm of the SPARC table
// scaled with the distance as (D/D0)². The table gives the total luminosity; the bulge's share is taken
// from the mass models as the bulge's share of the squared speed at the outermost radius (for ratios of
// 1, the share of the mass inside that radius).
namespace cosmology {

inline constexpr double HubbleLittleH = 0.73;
inline constexpr double ConcentrationScatterDex = 0.11, StellarMassScatterDex = 0.15;

double haloMass(double v200);                // M☉, from V200 in km/s
double concentrationOfMass(double haloMass); // the relation's C200
double stellarMassOfHalo(double haloMass);   // the relation's M*, M☉

struct Luminosities {
    double Disk = 0.0, Bulge = 0.0; // 10^9 L☉ at the table's distance
};
// The disk's and bulge's luminosities of a galaxy with its mass-model components (see above).
Luminosities splitLuminosity(const SparcGalaxy& row, double bulgeShare);

// Residuals and their derivatives with respect to (Υ_disk, Υ_bul, D, V200, C200).
struct Residual {
    double Value = 0.0;
    std::array<double, 5> Derivatives{};
};
// (log10 C200 - relation) / 0.11.
Residual concentrationResidual(double v200, double c200);
// (log10 M* - log10 relation) / 0.15; nullopt without a luminosity.
std::optional<Residual> stellarMassResidual(double diskRatio, double bulgeRatio, double distanceRatio,
                                            double v200, const Luminosities& light);

} // namespace cosmology
