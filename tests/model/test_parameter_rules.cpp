#include "model/ParameterRules.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct RuleCase {
    int position;
    const char* shownWithPoint;
    const char* shownWithComma;
};

TEST(ParameterRules, DensityRuleShowsTheCentralDensity) {
    const RuleCase cases[] = {
        {0, "0.00E+00", "0,00E+00"},   {1, "8.92E-22", "8,92E-22"},   {117, "1.04E-19", "1,04E-19"},
        {143, "1.28E-19", "1,28E-19"}, {180, "1.61E-19", "1,61E-19"},
    };
    auto state = std::make_unique<ModelState>();
    for (const RuleCase& c : cases) {
        applyDensityRule(*state, c.position, '.');
        EXPECT_EQ(state->Texts.Edit2, c.shownWithPoint) << c.position;
        applyDensityRule(*state, c.position, ',');
        EXPECT_EQ(state->Texts.Edit2, c.shownWithComma) << c.position;
    }
}

TEST(ParameterRules, ScaleLengthRuleShowsTheScaleLength) {
    const RuleCase cases[] = {{100, "1.00", "1,00"}, {268, "2.68", "2,68"}, {900, "9.00", "9,00"}};
    auto state = std::make_unique<ModelState>();
    for (const RuleCase& c : cases) {
        applyScaleLengthRule(*state, c.position, '.');
        EXPECT_EQ(state->Texts.Edit3, c.shownWithPoint) << c.position;
        applyScaleLengthRule(*state, c.position, ',');
        EXPECT_EQ(state->Texts.Edit3, c.shownWithComma) << c.position;
    }
}

// Every slider position must give the double nearest to position / 100: the factor and the length
// enter every cell's chance, so a last-bit slip changes the galaxies built there.
TEST(ParameterRules, ParametersAreTheNearestDoublesOverTheSliderRanges) {
    auto state = std::make_unique<ModelState>();
    for (int position = 0; position <= 180; ++position) {
        applyDensityRule(*state, position, '.');
        ASSERT_EQ(state->DensityFactor, position / 100.0) << position;
    }
    for (int position = 100; position <= 900; ++position) {
        applyScaleLengthRule(*state, position, '.');
        ASSERT_EQ(state->ScaleLength, position / 100.0) << position;
    }
}

TEST(ParameterRules, RulesLeaveTheGalaxyAlone) {
    auto state = std::make_unique<ModelState>();
    state->StarCount = 21300;
    state->Texts.Edit1 = "21300";
    state->Texts.Edit6 = "32.0";
    applyDensityRule(*state, 50, '.');
    applyScaleLengthRule(*state, 500, '.');
    EXPECT_EQ(state->StarCount, 21300);
    EXPECT_EQ(state->Texts.Edit1, "21300");
    EXPECT_EQ(state->Texts.Edit6, "32.0");
}

} // namespace
