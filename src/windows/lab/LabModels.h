#pragma once

#include "analysis/GalaxyFit.h"

#include <span>
#include <string>
#include <vector>

// The models the lab offers: the halos in their list, then MOND.
struct LabModel {
    std::string Key; // "iso", "nfw", "nfw-lcdm", "burkert", "einasto", "none", "mond"
    const HaloProfile* Halo = nullptr;
    std::optional<Interpolation> Mond;
    bool Cosmological = false; // nfw-lcdm: NFW with the simulations' priors (GalaxyFitRequest)
};

std::vector<LabModel> labModels();

// Every parameter of a model with the range a fit explores: the galaxy's four (the distance within a
// factor five of the table's), the model disk's where it is the visible matter, then the halo's, or a0
// for MOND.
std::vector<ProfileParameter> labParameters(const LabModel& model, double tableDistanceMpc,
                                            double tableInclinationDeg,
                                            std::span<const ProfileParameter> modelDisk = {});

// The free keys the published fits use: the disk ratio, the bulge ratio where there is a bulge, distance and
// inclination where the table gives them, and the halo's parameters (MOND's a0 held).
std::vector<std::string> publishedFreeKeys(const LabModel& model, bool hasBulge, bool hasRow,
                                           bool hasVisibleMatter);
