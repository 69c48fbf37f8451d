/*
 * Pairs the parameters of a galaxy fit with their published values and marks each pair as inside
 * or outside the published error. The model name selects both the table and the parameter keys,
 * and the resulting checks feed the overall verdict of allWithinPublished.
 */
#include "analysis/PublishedComparison.h"

#include <algorithm>
#include <cmath>

std::optional<PublishedFitTable> publishedTableFor(std::string_view model) {
    if (model == "iso")
        return PublishedFitTable::Isothermal;
    if (model == "nfw")
        return PublishedFitTable::Nfw;
    if (model == "mond")
        return PublishedFitTable::Rar;
    return std::nullopt;
}

std::vector<PublishedCheck> compareWithPublished(const GalaxyFitResult& fit, std::string_view model,
                                                 const PublishedFit& published) {
    struct Compared {
        std::string_view Key;
        std::optional<PublishedValue> Published;
        bool Logarithm;
    };
    std::vector<Compared> compared;
    if (model == "iso")
        compared = {{"rho0_msun_pc3", published.LogDensity, true}, {"rc_kpc", published.RadiusKpc, false}};
    else if (model == "nfw")
        compared = {{"v200_kms", published.V200, false}, {"c200", published.C200, false}};
    else if (model == "mond")
        compared = {{"ydisk", published.DiskRatio, false},
                    {"distance_mpc", published.DistanceMpc, false},
                    {"inclination_deg", published.InclinationDeg, false}};
    std::vector<PublishedCheck> checks;
    for (const Compared& c : compared) {
        const auto found = std::find_if(fit.Parameters.begin(), fit.Parameters.end(),
                                        [&](const FittedParameter& p) { return p.Key == c.Key; });
        // Rows of the Rar table leave the halo values empty, so an iso or nfw comparison against
        // such a row gives no checks rather than an error.
        if (found == fit.Parameters.end() || !c.Published)
            continue;
        // A fitted density of 0.01 becomes -2 here, in line with the table's logarithm.
        const double ours = c.Logarithm ? std::log10(found->Value) : found->Value;
        checks.push_back({std::string(c.Key), ours, *c.Published, c.Published->contains(ours)});
    }
    return checks;
}

bool allWithinPublished(const std::vector<PublishedCheck>& checks) {
    // all_of is true for an empty list, so without this test a model with no table would count as
    // agreeing.
    return !checks.empty() &&
           std::all_of(checks.begin(), checks.end(), [](const PublishedCheck& c) { return c.Within; });
}
