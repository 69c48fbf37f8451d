#include "reference/ExponentialDiskFactor.h"

#include "QuadBesselReference.h"
#include "platform/NumericsModule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The arguments the curve can meet: y runs from about 0.0059 to 16.97.
std::vector<double> argumentGrid() {
    std::vector<double> ys;
    const double lo = 0.005, hi = 17.0;
    const int steps = 240;
    for (int k = 0; k <= steps; ++k)
        ys.push_back(lo * std::pow(hi / lo, double(k) / steps));
    for (double y : {1.0, 1.075, 1.999999, 2.0, 2.000001, 16.97})
        ys.push_back(y);
    return ys;
}

double relativeDifference(double value, double reference) {
    return std::fabs(value - reference) / std::fabs(reference);
}

// The reference itself must be right before it can judge. The Wronskian I0 K1 + I1 K0 = 1/y ties the
// series together; at y = 17 the K series lose 14 of their 34 digits, so 1e-18 is what it can hold,
// still ample to judge 1e-14 after the bracket magnifies errors 578-fold. The Wronskian cannot see a
// multiple of I added to K (a wrong log or Euler constant), so the four functions are also held
// against libstdc++'s.
TEST(QuadBesselReference, SatisfiesTheWronskianAndMatchesLibstdcxx) {
    for (double y : argumentGrid()) {
        const QuadBessel f = quadPrecisionBessel(y);
        const __float128 wronskian = (f.i0 * f.k1 + f.i1 * f.k0) * __float128(y);
        EXPECT_LT(std::fabs(double(wronskian - 1)), 1e-18) << "y = " << y;
        EXPECT_LT(relativeDifference(double(f.i0), std::cyl_bessel_i(0.0, y)), 1e-14) << "I0, y = " << y;
        EXPECT_LT(relativeDifference(double(f.i1), std::cyl_bessel_i(1.0, y)), 1e-14) << "I1, y = " << y;
        EXPECT_LT(relativeDifference(double(f.k0), std::cyl_bessel_k(0.0, y)), 1e-14) << "K0, y = " << y;
        EXPECT_LT(relativeDifference(double(f.k1), std::cyl_bessel_k(1.0, y)), 1e-14) << "K1, y = " << y;
    }
}

TEST(ExponentialDiskFactor, MatchesTheQuadPrecisionSeries) {
    // Promised: 1e-12. The 64-bit significand gives about 1e-16, so a slip back to double arithmetic
    // (about 1e-13 at large y) fails here as well.
    constexpr double Tolerance = 1e-14;
    for (double y : argumentGrid()) {
        const double reference = quadPrecisionDiskCurveFactor(y);
        EXPECT_LT(relativeDifference(exponentialDiskCurveFactor(y), reference), Tolerance)
            << "y = " << y << ": " << exponentialDiskCurveFactor(y) << " vs " << reference;
    }
}

// An independent check of ALGLIB's bracket against libstdc++'s own Bessel functions. Each library
// is good to a few units in 1e-16 per function; the difference of products magnifies that by up to
// 2 y^2 (578 at y = 17), hence the tolerance.
TEST(AlglibBracket, AgreesWithLibstdcxxBesselFunctions) {
    constexpr double Tolerance = 2e-12;
    for (double y :
         {0.005, 0.0059, 0.01, 0.05, 0.1, 0.3, 0.5, 1.0, 1.075, 1.5, 2.0, 3.0, 5.0, 8.0, 12.0, 16.97, 17.0}) {
        const double alglib =
            numerics::besselK0(y) * numerics::besselI0(y) - numerics::besselK1(y) * numerics::besselI1(y);
        const double standard = std::cyl_bessel_k(0.0, y) * std::cyl_bessel_i(0.0, y) -
                                std::cyl_bessel_k(1.0, y) * std::cyl_bessel_i(1.0, y);
        EXPECT_LT(relativeDifference(alglib, standard), Tolerance)
            << "y = " << y << ": ALGLIB " << alglib << ", libstdc++ " << standard;
        EXPECT_LT(relativeDifference(y * y * alglib, quadPrecisionDiskCurveFactor(y)), Tolerance)
            << "y = " << y;
    }
}

// Freeman (1970): the rotation curve of an exponential disk peaks at R = 2.15 a_D, y = 1.0750, with
// v_max^2 = 4 pi G Sigma0 a_D * 0.19352, i.e. v_max = 0.43991 sqrt(4 pi G Sigma0 a_D).
TEST(ExponentialDiskFactor, PeaksWhereThePublishedMaximumLies) {
    // golden-section search for the maximum of the factor
    double lo = 0.5, hi = 2.0;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int step = 0; step < 100; ++step) {
        const double a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
        if (exponentialDiskCurveFactor(a) < exponentialDiskCurveFactor(b))
            lo = a;
        else
            hi = b;
    }
    const double peak = (lo + hi) / 2;
    const double peakShape = std::sqrt(exponentialDiskCurveFactor(peak));
    EXPECT_NEAR(peak, 1.0750, 5e-5) << "maximiser y = " << peak;
    EXPECT_NEAR(peakShape, 0.43991, 5e-6) << "sqrt of the maximum = " << peakShape;
}

} // namespace
