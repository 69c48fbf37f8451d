#include "model/GenerateDarkHalo.h"
#include "model/GenerateGalaxy.h"
#include "model/ParameterRules.h"
#include "model/PseudoIsothermalHalo.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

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

// A mass of `count` model stars (1.5 million suns each) in billions of suns, to the tenth, halves up.
std::string billionSunsText(std::int64_t count, char separator) {
    const std::int64_t tenths = (count * 15 + 500) / 1000;
    return std::to_string(tenths / 10) + separator + std::to_string(tenths % 10);
}

// The separator is a display setting of the window: every number text the model writes takes the one it
// is handed, and nothing the model builds depends on it.
TEST(ModelTexts, TakeTheSeparatorTheyAreHandedAndLeaveTheGalaxyAlone) {
    struct SeparatorCase {
        char separator;
        const char* edit2;
        const char* edit3;
    };
    const SeparatorCase cases[] = {{'.', "1.04E-19", "2.68"}, {',', "1,04E-19", "2,68"}};
    std::int32_t firstStarCount = -1;
    std::int64_t firstParticleCount = -1;
    for (const SeparatorCase& c : cases) {
        auto state = std::make_unique<ModelState>();
        state->Halo.Enabled = true;
        state->Halo.DensityPosition = HaloSliders::DensityStart;
        state->Halo.CoreRadiusPosition = HaloSliders::CoreRadiusStart;
        applyDensityRule(*state, 117, c.separator);
        applyScaleLengthRule(*state, 268, c.separator);
        Random random(7);
        GenerateGalaxy(*state, random, c.separator);
        generateDarkHalo(*state, random, c.separator);

        EXPECT_EQ(state->Texts.Edit2, c.edit2);
        EXPECT_EQ(state->Texts.Edit3, c.edit3);
        ASSERT_GT(state->StarCount, 0);
        EXPECT_EQ(state->Texts.Edit1, std::to_string(state->StarCount));
        EXPECT_EQ(state->Texts.Edit6, billionSunsText(state->StarCount, c.separator));
        ASSERT_GT(state->Halo.Particles.Count, 0);
        EXPECT_EQ(state->Halo.MassText, billionSunsText(state->Halo.Particles.Count, c.separator));
        if (firstStarCount < 0) {
            firstStarCount = state->StarCount;
            firstParticleCount = state->Halo.Particles.Count;
        }
        EXPECT_EQ(state->StarCount, firstStarCount) << c.separator;
        EXPECT_EQ(state->Halo.Particles.Count, firstParticleCount) << c.separator;

        // Switched off, the halo shows its empty mass in the same style.
        state->Halo.Enabled = false;
        generateDarkHalo(*state, random, c.separator);
        EXPECT_EQ(state->Halo.MassText, std::string("0") + c.separator + "0");
    }
}

} // namespace
