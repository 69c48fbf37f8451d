#pragma once

#include "analysis/GalaxyFit.h"
#include "analysis/PublishedFits.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One of a fit's parameters beside its published value.
struct PublishedCheck {
    std::string Key;   // the fit's key, e.g. "rc_kpc"
    double Ours = 0.0; // in the published value's terms: the density as its decimal logarithm
    PublishedValue Published;
    bool Within = false; // within the published 1 sigma
};

// The table a model is compared with: iso and nfw with Li et al. (2020), mond with Li et al. (2018); none
// for the others.
std::optional<PublishedFitTable> publishedTableFor(std::string_view model);

// The parameters compared for a model: the halo's (iso: rho0 and r_c; nfw: V200 and C200) or, for MOND,
// the disk's mass-to-light ratio, the distance and the inclination. A parameter missing from the fit is
// left out; so is every one for a model without a published table.
std::vector<PublishedCheck> compareWithPublished(const GalaxyFitResult& fit, std::string_view model,
                                                 const PublishedFit& published);

// Every compared parameter within 1 sigma (false when nothing was compared).
bool allWithinPublished(const std::vector<PublishedCheck>& checks);
