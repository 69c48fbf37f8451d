#pragma once

// The numerical libraries (ALGLIB's special functions and solvers, FFTW's transforms) sit in a module of the
// program's own, libgalaxy_numerics.so, opened when a fit, a theory curve or the disk in motion first needs
// them: loading and relocating those libraries at start-up cost the program a tenth of its start.
//
// The module hands out tables of functions. Types cross the boundary as plain C++ (the module is built by
// the same compiler from the same headers); ALGLIB's own exceptions stay inside it and arrive as
// NumericsError.

#include <functional>
#include <stdexcept>
#include <vector>

namespace numerics {

// A solver's failure, with the library's own (English) words for standard error.
struct NumericsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Levenberg-Marquardt on residuals f(x) with their Jacobian J(i, j) = d f_i / d x_j.
struct LeastSquaresProblem {
    int Parameters = 0;
    int Residuals = 0;
    std::vector<double> Start;
    std::vector<double> Lower, Upper; // both empty: no bounds
    std::vector<double> Scale;        // empty: none
    double StepTolerance = 0.0;
    int MaxIterations = 0;
    std::function<void(const double* x, double* f)> Values;
    // Rows[i][j] receives d f_i / d x_j.
    std::function<void(const double* x, double* f, double* const* rows)> ValuesAndJacobian;
};

struct LeastSquaresResult {
    std::vector<double> X;
    int TerminationType = 0; // negative: the solver failed
};

// Version of the tables below; the module and the program must agree.
inline constexpr int ModuleVersion = 2;

struct AlglibFunctions {
    int Version;
    double (*BesselI0)(double);
    double (*BesselI1)(double);
    double (*BesselK0)(double);
    double (*BesselK1)(double);
    double (*IncompleteGamma)(double a, double x);
    double (*LogGamma)(double x, double& sign);
    LeastSquaresResult (*MinimiseLeastSquares)(const LeastSquaresProblem& problem);
    // Inverts the symmetric positive-definite k x k matrix (row-major) in place; false if it is not.
    bool (*InvertPositiveDefinite)(std::vector<double>& matrix, int k);
};

// The module's tables, loaded on first use; throws ModuleError (platform/LoadedModule.h) if the module
// cannot be opened.
const AlglibFunctions& alglib();

inline double besselI0(double x) {
    return alglib().BesselI0(x);
}
inline double besselI1(double x) {
    return alglib().BesselI1(x);
}
inline double besselK0(double x) {
    return alglib().BesselK0(x);
}
inline double besselK1(double x) {
    return alglib().BesselK1(x);
}

} // namespace numerics
