/*
 * Checks that modules are opened at run time by file name, and that the numerics module hands out
 * working ALGLIB and FFTW functions. A missing file or symbol must raise a ModuleError whose text
 * names it. The numerics test then calls through the tables and compares Bessel values, a least
 * squares fit, a matrix inverse and a Fourier transform with results known beforehand.
 */
#include "platform/FftwFunctions.h"
#include "platform/LoadedModule.h"
#include "platform/NumericsModule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(LoadedModule, NamesTheFileAndTheSymbolItCannotFind) {
    try {
        LoadedModule missing("libgalaxy_no_such_module.so");
        // FAIL returns from the whole test, so nothing after it runs when the missing module
        // opens.
        FAIL() << "a module that does not exist was opened";
    } catch (const ModuleError& error) {
        EXPECT_NE(std::string(error.what()).find("libgalaxy_no_such_module.so"), std::string::npos)
            << error.what();
    }
    const LoadedModule numerics("libgalaxy_numerics.so");
    EXPECT_NE(numerics.symbol("galaxyAlglibFunctions"), nullptr);
    try {
        numerics.symbol("noSuchEntry");
        FAIL() << "a symbol the module lacks was found";
    } catch (const ModuleError& error) {
        EXPECT_NE(std::string(error.what()).find("noSuchEntry"), std::string::npos) << error.what();
    }
}

// The module's tables reach the real libraries: values known to many digits, and a transform round trip.
TEST(NumericsModule, HandsOutAlglibAndFftw) {
    // I0(1) and K1(2) to 17 digits; libstdc++'s independent std::cyl_bessel_i/k give the same within
    // 2e-16, hence the tolerance of 1e-15.
    EXPECT_NEAR(numerics::besselI0(1.0), 1.2660658777520082, 1e-15);
    EXPECT_NEAR(numerics::besselK1(2.0), 0.13986588181652243, 1e-15);
    // Starts at 0, which is no valid sign, so the check for 1 proves that the call wrote it.
    // Gamma(5) is 4! = 24, hence log(24).
    double sign = 0.0;
    EXPECT_NEAR(numerics::alglib().LogGamma(5.0, sign), std::log(24.0), 1e-14);
    EXPECT_EQ(sign, 1.0);

    // 2 x 2 least squares with a known answer: f = (x0 - 3, x1 + 1, x0 + x1 - 2).
    numerics::LeastSquaresProblem line;
    line.Parameters = 2;
    line.Residuals = 3;
    line.Start = {0.0, 0.0};
    line.StepTolerance = 1e-12;
    line.MaxIterations = 100;
    // At x = (3, -1) all three residuals are zero (3 - 1 - 2 = 0), so the fit has an exact answer.
    line.Values = [](const double* x, double* f) {
        f[0] = x[0] - 3.0;
        f[1] = x[1] + 1.0;
        f[2] = x[0] + x[1] - 2.0;
    };
    // Row i holds the derivatives of residual i by x0 and x1. The lambda refers to line itself, so
    // line must outlive its use.
    line.ValuesAndJacobian = [&](const double* x, double* f, double* const* rows) {
        line.Values(x, f);
        rows[0][0] = 1.0, rows[0][1] = 0.0;
        rows[1][0] = 0.0, rows[1][1] = 1.0;
        rows[2][0] = 1.0, rows[2][1] = 1.0;
    };
    const numerics::LeastSquaresResult result = numerics::alglib().MinimiseLeastSquares(line);
    ASSERT_GT(result.TerminationType, 0);
    EXPECT_NEAR(result.X[0], 3.0, 1e-9);
    EXPECT_NEAR(result.X[1], -1.0, 1e-9);

    std::vector<double> matrix{4.0, 2.0, 2.0, 3.0}; // inverse: (3 -2; -2 4) / 8
    ASSERT_TRUE(numerics::alglib().InvertPositiveDefinite(matrix, 2));
    EXPECT_NEAR(matrix[0], 0.375, 1e-15);
    EXPECT_NEAR(matrix[1], -0.25, 1e-15);
    EXPECT_NEAR(matrix[2], -0.25, 1e-15);
    EXPECT_NEAR(matrix[3], 0.5, 1e-15);
    // The determinant is 1 - 4 = -3, so the matrix is symmetric but not positive definite.
    std::vector<double> notPositive{1.0, 2.0, 2.0, 1.0};
    EXPECT_FALSE(numerics::alglib().InvertPositiveDefinite(notPositive, 2));

    const numerics::FftwFunctions& fftw = numerics::fftw();
    constexpr int N = 4;
    auto* real = static_cast<double*>(fftw.Malloc(sizeof(double) * N * N));
    // The spectrum of real input is symmetric, so FFTW stores only N / 2 + 1 = 3 of the 4 columns.
    auto* spectrum = static_cast<fftw_complex*>(fftw.Malloc(sizeof(fftw_complex) * N * (N / 2 + 1)));
    fftw_plan forward = fftw.PlanRealToComplex2d(N, N, real, spectrum, FFTW_ESTIMATE);
    fftw_plan inverse = fftw.PlanComplexToReal2d(N, N, spectrum, real, FFTW_ESTIMATE);
    // Filled after planning, because FFTW may overwrite the arrays while it plans with flags other
    // than FFTW_ESTIMATE.
    for (int k = 0; k < N * N; ++k)
        real[k] = k * 0.5;
    fftw.Execute(forward);
    // For N = 4 this is 0.5 * 15 * 16 / 2 = 60. It is read before the inverse, which may destroy
    // its input.
    EXPECT_NEAR(spectrum[0][0], 0.5 * (N * N - 1) * N * N / 2.0, 1e-12); // the sum of all values
    fftw.Execute(inverse);                                               // unnormalised: N * N times
    for (int k = 0; k < N * N; ++k)
        EXPECT_NEAR(real[k] / (N * N), k * 0.5, 1e-12);
    fftw.DestroyPlan(forward);
    fftw.DestroyPlan(inverse);
    fftw.Free(real);
    fftw.Free(spectrum);
}
