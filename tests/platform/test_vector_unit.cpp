/*
 * Checks which vector unit is in force and how ForcedVectorUnit overrides it. An override lasts as
 * long as its object, so the tests open inner scopes and look at the active unit inside and after
 * them. Overrides nest, each giving back the one before.
 */
#include "platform/VectorUnit.h"
#include "reference/VectorUnits.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(VectorUnit, TheWidestIsInForceUnlessForcedAndAForcedUnitIsRestored) {
    const std::vector<VectorUnit> units = availableVectorUnits();
    // front() and back() below are undefined on an empty vector, so the test has to stop here.
    ASSERT_FALSE(units.empty());
    EXPECT_EQ(units.front(), VectorUnit::Scalar) << "every machine runs the scalar code";
    EXPECT_EQ(units.back(), widestVectorUnit());
    EXPECT_EQ(activeVectorUnit(), widestVectorUnit());
    {
        const ForcedVectorUnit scalar(VectorUnit::Scalar);
        EXPECT_EQ(activeVectorUnit(), VectorUnit::Scalar);
        {
            const ForcedVectorUnit widest(widestVectorUnit());
            EXPECT_EQ(activeVectorUnit(), widestVectorUnit());
        }
        EXPECT_EQ(activeVectorUnit(), VectorUnit::Scalar) << "the inner override restores the outer one";
    }
    EXPECT_EQ(activeVectorUnit(), widestVectorUnit());
}

// Each unit can be forced exactly when the processor runs it; a refused one leaves the choice alone.
TEST(VectorUnit, ForcesEveryUnitTheProcessorRunsAndRefusesTheOthers) {
    for (const VectorUnit unit : {VectorUnit::Scalar, VectorUnit::Avx2, VectorUnit::Avx512}) {
        SCOPED_TRACE(vectorUnitName(unit));
        if (vectorUnitAvailable(unit)) {
            const ForcedVectorUnit forced(unit);
            EXPECT_EQ(activeVectorUnit(), unit);
        } else {
            // The braces matter: with parentheses the statement would declare a variable named
            // unit instead of constructing from it.
            EXPECT_THROW(ForcedVectorUnit{unit}, std::invalid_argument);
        }
        EXPECT_EQ(activeVectorUnit(), widestVectorUnit());
    }
#ifndef GALAXY_X86_VECTOR_UNITS
    EXPECT_EQ(widestVectorUnit(), VectorUnit::Scalar) << "a build without x86 intrinsics runs scalar code";
#endif
}

} // namespace
