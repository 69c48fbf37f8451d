#include "analysis/MeasurementExport.h"
#include "analysis/MeasuredAccelerations.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MeasurementExport : public testing::Test {
protected:
    // One state for all tests: making one touches the whole star grid.
    static inline std::unique_ptr<ModelState> state;
    static void SetUpTestSuite() { state = std::make_unique<ModelState>(); }
    static void TearDownTestSuite() { state.reset(); }
    void SetUp() override {
        state->Measurements[0] = {3.08577e20, 100.0};     // 10 kpc
        state->Measurements[1] = {1.2345678e19, 77.4449}; // 0.400 kpc
        state->Measurements[2] = {9.0e30, 1.0};           // left in the store after it was cleared
        state->MeasureCount = 2;
    }
};

TEST_F(MeasurementExport, WritesOneRowPerStoredMeasurementWithEitherSeparator) {
    EXPECT_EQ(measurementsCsv(*state, '.'), "Nr.,Radius (m),Radius (kpc),Geschwindigkeit (km/s)\r\n"
                                            "1,3.08577E+20,10.000,100.00\r\n"
                                            "2,1.23457E+19,0.400,77.44\r\n");
    EXPECT_EQ(measurementsCsv(*state, ','), "Nr.;Radius (m);Radius (kpc);Geschwindigkeit (km/s)\r\n"
                                            "1;3,08577E+20;10,000;100,00\r\n"
                                            "2;1,23457E+19;0,400;77,44\r\n");
}

// F = v^2 / r on the 1 kg probe: 1e10 m^2/s^2 over 3.08577e20 m is 3.24068e-11 N.
TEST_F(MeasurementExport, DerivesTheForceOnTheProbeWhenAsked) {
    const std::string csv = measurementsCsv(*state, ',', true);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "Nr.;Radius (m);Radius (kpc);Kraft (N);Geschwindigkeit (km/s)");
    EXPECT_NE(csv.find("\r\n1;3,08577E+20;10,000;3,24068E-11;100,00\r\n"), std::string::npos) << csv;
}

// The heads go through the interface's translation, each on its own; the rows stay as they are.
TEST_F(MeasurementExport, NamesTheColumnsInTheLanguageHandedIn) {
    // Appended, not added: GCC 12 warns falsely (-Wrestrict) on a chain of string additions.
    const auto marked = [](const char* source) { return std::string("<").append(source).append(">"); };
    const std::string csv = measurementsCsv(*state, '.', true, measurementCsvHeads(marked));
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "<Nr.>,<Radius (m)>,<Radius (kpc)>,<Kraft (N)>,<Geschwindigkeit (km/s)>");
    const std::string german = measurementsCsv(*state, '.', true);
    EXPECT_EQ(csv.substr(csv.find("\r\n")), german.substr(german.find("\r\n")));
}

// The probe's accelerations, as points of the relation, in the order of storage.
TEST_F(MeasurementExport, HandsOnTheAccelerationsAsPointsOfTheRelation) {
    state->Measurements[0].Observed = 3.24068e-11;
    state->Measurements[0].Baryonic = 1.5e-11;
    state->Measurements[1].Observed = 1.6e-10;
    state->Measurements[1].Baryonic = 1.6e-10;
    const std::vector<AccelerationPoint> points = measuredAccelerations(*state);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].RadiusKpc, 10.0);
    EXPECT_EQ(points[0].Observed, 3.24068e-11);
    EXPECT_EQ(points[0].Baryonic, 1.5e-11);
    EXPECT_NEAR(points[1].RadiusKpc, 0.4001, 1e-4);
    EXPECT_EQ(points[1].Observed, 1.6e-10);
    EXPECT_EQ(points[1].Baryonic, 1.6e-10);
    state->MeasureCount = 0;
    EXPECT_TRUE(measuredAccelerations(*state).empty());
}

TEST_F(MeasurementExport, NoMeasurementsGiveTheHeaderAlone) {
    state->MeasureCount = 0;
    EXPECT_EQ(measurementsCsv(*state, '.'), "Nr.,Radius (m),Radius (kpc),Geschwindigkeit (km/s)\r\n");
}

} // namespace
