#include "analysis/GalaxyPosterior.h"
#include "analysis/HaloProfile.h"
#include "analysis/PosteriorSample.h"
#include "analysis/SparcCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const SparcEntry& posteriorGalaxy(const std::string& name) {
    for (const SparcEntry& e : sparcCatalogue())
        if (e.Galaxy.Name == name)
            return e;
    throw std::invalid_argument("no galaxy " + name);
}

GalaxyFitRequest publishedRequest(const SparcEntry& entry, const std::string& model) {
    GalaxyFitRequest request{&entry.Curve, entry.Galaxy, nullptr, {"ydisk", "distance_mpc", "inclination_deg"},
                             true,         {},           std::nullopt};
    if (model == "mond") {
        request.Halo = &noHaloProfile();
        request.Mond = Interpolation::Rar;
    } else {
        request.Halo = publishedHaloProfile(model);
        for (const ProfileParameter& p : request.Halo->parameters())
            request.Free.emplace_back(p.Key);
    }
    for (const VisibleComponents& c : entry.Curve.Components)
        if (c.Bulge != 0.0) {
            request.Free.emplace_back("ybul");
            break;
        }
    return request;
}

TEST(ScratchPosterior, Ngc3198) {
    const SparcEntry& e = posteriorGalaxy("NGC3198");
    PosteriorSettings settings;
    auto r = samplePosterior(publishedRequest(e, "nfw"), settings);
    ASSERT_TRUE(r);
    std::cout << "steps " << r->Chain.Steps << " burn " << r->BurnIn << " tau " << r->AutocorrelationSteps
              << " acc " << r->Acceptance << " ok " << r->ChainLongEnough << '\n';
    for (auto& p : r->Parameters)
        std::cout << p.Key << ' ' << p.P16 << ' ' << p.Median << ' ' << p.P84 << " best " << p.BestFit << '\n';
}

} // namespace
