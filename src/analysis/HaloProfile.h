#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

// The dark halos the galaxy lab fits to observed rotation curves. Each gives its squared circular speed
// v^2(r) in (km/s)^2 at a radius in kpc, and its derivatives with respect to its parameters for the
// fit's Jacobian. Radii are in kpc, speeds in km/s, densities in solar masses per cubic parsec, with the
// IAU constants of units::observed.
//
// A new halo is one file defining a HaloProfile and one line in the list of haloProfiles().

struct ProfileParameter {
    std::string_view Key; // its column in the tables the program writes, e.g. "rho0_msun_pc3"
    double Lower;         // the range a fit explores
    double Upper;
    double Start;  // where a fit starts
    bool LogScale; // spans decades: explored and shown on a logarithmic scale
};

class HaloProfile {
public:
    virtual ~HaloProfile() = default;
    // The model's short name in the headless mode: "iso", "nfw", "burkert", "einasto", "none".
    virtual std::string_view key() const = 0;
    virtual std::span<const ProfileParameter> parameters() const = 0;
    // v^2 at r >= 0 for one value per parameters() entry, each within its range.
    virtual double speedSquared(double radiusKpc, std::span<const double> p) const = 0;
    // v^2, with d(v^2)/dp_k written to gradient (one entry per parameter). Central differences in the
    // parameters unless a halo knows its derivatives in closed form.
    virtual double speedSquaredWithGradient(double radiusKpc, std::span<const double> p,
                                            std::span<double> gradient) const;
    // v^2 at every radius, for one set of parameters: the posterior's sampler asks this of a whole curve
    // hundreds of thousands of times, so a halo can work out what its parameters alone fix once per call.
    // out has one entry per radius.
    virtual void speedSquaredAt(std::span<const double> radiiKpc, std::span<const double> p,
                                std::span<double> out) const;
};

const HaloProfile& noHaloProfile();
const HaloProfile& isothermalProfile();
const HaloProfile& nfwProfile();
const HaloProfile& burkertProfile();
const HaloProfile& einastoProfile();

// Every halo the lab offers, in the order it lists them.
std::span<const HaloProfile* const> haloProfiles();
// The halo with that key, or nullptr.
const HaloProfile* haloProfileByKey(std::string_view key);

// The halos as Li, Lelli, McGaugh & Schombert (2020, ApJS 247, 31) fit them: every one given by V200
// (10-500 km/s) and C200 (1-1000) with flat priors in both, the cored ones (iso, burkert) too, whose
// density and radius then follow from the two. nullptr for a key without halo.
const HaloProfile* publishedHaloProfile(std::string_view key);
// For a cored halo of publishedHaloProfile, its own two parameters (density in solar masses per cubic
// parsec, radius in kpc) by their keys in the halo's usual form; empty for the others.
std::vector<std::pair<std::string_view, double>> coreOfVirialHalo(std::string_view key,
                                                                  std::span<const double> p);
