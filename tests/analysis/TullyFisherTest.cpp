#include "analysis/TullyFisher.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TullyFisher, BaryonicMassFromLightAndGas) {
    const std::vector<TullyFisherPoint> points = tullyFisherPoints(sparcCatalogue());
    // NGC 3198: L[3.6] = 38.279e9, M_HI = 10.869e9, V_flat = 150.1 +- 3.9 km/s.
    const TullyFisherPoint* n3198 = nullptr;
    for (const TullyFisherPoint& p : points) {
        EXPECT_GT(p.FlatSpeed, 0.0) << p.Galaxy;
        if (p.Galaxy == "NGC3198")
            n3198 = &p;
    }
    ASSERT_NE(n3198, nullptr);
    EXPECT_NEAR(n3198->BaryonicMass, (0.5 * 38.279 + 1.33 * 10.869) * 1e9, 1e3);
    EXPECT_EQ(n3198->FlatSpeed, 150.1);
    EXPECT_EQ(n3198->FlatSpeedError, 3.9);
    // DDO 161 (V_flat 66.3) is in; CamB (no flat part) is not.
    int ddo161 = 0, camB = 0;
    for (const TullyFisherPoint& p : points) {
        ddo161 += p.Galaxy == "DDO161";
        camB += p.Galaxy == "CamB";
    }
    EXPECT_EQ(ddo161, 1);
    EXPECT_EQ(camB, 0);
}

TEST(TullyFisher, FitRecoversALineAndMeasuresScatter) {
    std::vector<TullyFisherPoint> line;
    for (double v : {40.0, 80.0, 150.0, 300.0})
        line.push_back({"", v, 1.0, std::pow(10.0, 2.0) * std::pow(v, 4.0)});
    TullyFisherFit fit = fitTullyFisher(line);
    EXPECT_NEAR(fit.Slope, 4.0, 1e-12);
    EXPECT_NEAR(fit.Intercept, 2.0, 1e-10);
    EXPECT_NEAR(fit.ScatterDex, 0.0, 1e-12);
    // Alternate points 0.1 dex above and below: the line stays, the scatter is 0.1 dex.
    line.clear();
    for (double v : {40.0, 60.0, 80.0, 150.0, 200.0, 300.0})
        line.push_back({"", v, 1.0, std::pow(10.0, 2.0 + (line.size() % 2 ? 0.1 : -0.1)) * std::pow(v, 4.0)});
    fit = fitTullyFisher(line);
    EXPECT_NEAR(fit.ScatterDex, 0.1, 0.01);
    EXPECT_NEAR(fit.Slope, 4.0, 0.2);
    // The sample's relation is steep, about M ~ V^3 to V^4.
    const TullyFisherFit sample = fitTullyFisher(tullyFisherPoints(sparcCatalogue()));
    EXPECT_GT(sample.Slope, 3.0);
    EXPECT_LT(sample.Slope, 4.5);
}

} // namespace
