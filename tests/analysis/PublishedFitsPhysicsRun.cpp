#include "analysis/HaloProfile.h"
#include "analysis/PublishedComparison.h"
#include "analysis/SampleFit.h"
#include "analysis/SparcCatalogue.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

// How many galaxies of the sample a model's best fits with the published priors put within the
// published 1 sigma on every compared parameter; the misses are printed with their status.
int galaxiesWithinPublished(const std::string& model) {
    SampleFitOptions options;
    options.WithPriors = true;
    if (model == "mond") {
        options.Halo = &noHaloProfile();
        options.Mond = Interpolation::Rar;
    } else {
        options.Halo = haloProfileByKey(model);
    }
    const std::vector<SampleFitRow> rows = fitSample(options);
    int within = 0;
    for (const SampleFitRow& row : rows) {
        const PublishedFit* published = publishedFit(*publishedTableFor(model), row.Galaxy);
        if (!published || !row.Result) {
            std::cout << model << ' ' << row.Galaxy << ": " << row.Status << '\n';
            continue;
        }
        const std::vector<PublishedCheck> checks = compareWithPublished(*row.Result, model, *published);
        if (allWithinPublished(checks)) {
            ++within;
            continue;
        }
        std::cout << model << ' ' << row.Galaxy << " (" << row.Status << "):";
        for (const PublishedCheck& c : checks)
            std::cout << ' ' << c.Key << ' ' << c.Ours << " vs " << c.Published.Value << "±"
                      << c.Published.Error << (c.Within ? "" : " (out)");
        std::cout << '\n';
    }
    std::cout << model << ": " << within << " of " << rows.size() << " within the published 1 sigma\n";
    return within;
}

// The best fits with the published likelihood, priors and bounds put 170 (iso), 171 (NFW) and 163 (MOND,
// against Li et al. 2018) of the 175 galaxies within the published 1 sigma. The misses are galaxies whose
// posterior is wide or skewed, so that its median lies away from the best fit (started at the published
// values, the fit returns to its own minimum), a parameter at its bound (C200 at 1000, V200 at 500), and
// published rows that the data do not follow under this likelihood. A least-squares fit from a single
// start lands one NFW galaxy more: it stops in UGC 2916's local minimum (chi^2 423, where the published
// values lie) instead of its global one (chi^2 160, C200 at its bound).
TEST(PublishedFitsPhysicsRun, BestFitsLandWithinThePublishedSigmaAcrossTheSample) {
    EXPECT_GE(galaxiesWithinPublished("iso"), 170);
    EXPECT_GE(galaxiesWithinPublished("nfw"), 171);
    EXPECT_GE(galaxiesWithinPublished("mond"), 163);
}

} // namespace
