// The numerics module, libgalaxy_numerics.so: ALGLIB and FFTW behind the tables of
// platform/NumericsModule.h and platform/FftwFunctions.h. Only the two entry points are exported.

#include "platform/FftwFunctions.h"
#include "platform/NumericsModule.h"

#include <linalg.h>
#include <optimization.h>
#include <specialfunctions.h>

#include <mutex>
#include <string>

namespace numerics {
namespace {

alglib::real_1d_array toAlglib(const std::vector<double>& values) {
    alglib::real_1d_array array;
    array.setcontent(static_cast<alglib::ae_int_t>(values.size()), values.data());
    return array;
}

// ALGLIB hands back the context pointer given to minlmoptimize; through it the problem writes its
// residuals straight into ALGLIB's own array f.
void valuesCallback(const alglib::real_1d_array& x, alglib::real_1d_array& f, void* context) {
    static_cast<const LeastSquaresProblem*>(context)->Values(x.getcontent(), f.getcontent());
}

void jacobianCallback(const alglib::real_1d_array& x, alglib::real_1d_array& f, alglib::real_2d_array& jac,
                      void* context) {
    // The Jacobian is passed as ALGLIB's table of row pointers, not as one dense block: its rows
    // may be padded, so an entry is reached by row first, then column.
    static_cast<const LeastSquaresProblem*>(context)->ValuesAndJacobian(x.getcontent(), f.getcontent(),
                                                                        jac.c_ptr()->ptr.pp_double);
}

// Runs ALGLIB's Levenberg-Marquardt solver to its end and copies out the point reached. An empty
// Lower or Scale leaves that setting at ALGLIB's default.
LeastSquaresResult minimiseLeastSquares(const LeastSquaresProblem& problem) {
    try {
        alglib::minlmstate state;
        alglib::minlmcreatevj(problem.Parameters, problem.Residuals, toAlglib(problem.Start), state);
        // Only Lower is tested, so a problem with lower bounds must bring Upper as well, one entry
        // per parameter.
        if (!problem.Lower.empty())
            alglib::minlmsetbc(state, toAlglib(problem.Lower), toAlglib(problem.Upper));
        if (!problem.Scale.empty())
            alglib::minlmsetscale(state, toAlglib(problem.Scale));
        alglib::minlmsetcond(state, problem.StepTolerance, problem.MaxIterations);
        // ALGLIB wants a plain void pointer; the callbacks cast it back to const before they use
        // it.
        alglib::minlmoptimize(state, valuesCallback, jacobianCallback, nullptr,
                              const_cast<LeastSquaresProblem*>(&problem));
        alglib::real_1d_array x;
        alglib::minlmreport report;
        alglib::minlmresults(state, x, report);
        LeastSquaresResult result;
        result.X.assign(x.getcontent(), x.getcontent() + problem.Parameters);
        // A solver that stops without success says so here with a negative code and doesn't throw,
        // so the caller has to look at it.
        result.TerminationType = static_cast<int>(report.terminationtype);
        return result;
    } catch (const alglib::ap_error& error) {
        throw NumericsError(error.msg);
    }
}

// Inverts the row-major k by k matrix in place. The work is done on a copy, so when the result is
// false or ALGLIB reports an error, the matrix keeps its old values. With k = 3, row 1 and column
// 2 of the inverse fill elements 5 and 7.
bool invertPositiveDefinite(std::vector<double>& matrix, int k) {
    try {
        alglib::real_2d_array a;
        a.setlength(k, k);
        for (int row = 0; row < k; ++row)
            for (int column = 0; column < k; ++column)
                a[row][column] = matrix[std::size_t(row * k + column)];
        alglib::ae_int_t info = 0;
        alglib::matinvreport report;
        // The argument true makes ALGLIB read the upper triangle only, so a lower triangle that
        // differs goes unnoticed.
        alglib::spdmatrixinverse(a, k, true, info, report);
        if (info <= 0)
            return false;
        // The inverse is written to the upper triangle; the lower one mirrors it.
        for (int row = 0; row < k; ++row)
            for (int column = row; column < k; ++column)
                matrix[std::size_t(row * k + column)] = matrix[std::size_t(column * k + row)] =
                    a[row][column];
        return true;
    } catch (const alglib::ap_error& error) {
        throw NumericsError(error.msg);
    }
}

// ALGLIB's functions take a trailing parameter block with a default; the tables hold plain functions.
double besselI0(double x) {
    return alglib::besseli0(x);
}
double besselI1(double x) {
    return alglib::besseli1(x);
}
double besselK0(double x) {
    return alglib::besselk0(x);
}
double besselK1(double x) {
    return alglib::besselk1(x);
}
double incompleteGamma(double a, double x) {
    return alglib::incompletegamma(a, x);
}
double logGamma(double x, double& sign) {
    return alglib::lngamma(x, sign);
}

const AlglibFunctions Alglib{
    ModuleVersion,
    besselI0,
    besselI1,
    besselK0,
    besselK1,
    incompleteGamma,
    logGamma,
    minimiseLeastSquares,
    invertPositiveDefinite,
};

// FFTW's planner keeps global state: every plan made or destroyed through the table takes this lock.
std::mutex plannerMutex;

// For n0 = 4 and n1 = 6 the output holds 4 * (6 / 2 + 1) = 16 complex numbers; the rest follows by
// symmetry. Planning may overwrite both arrays unless flags hold FFTW_ESTIMATE, so data goes in
// afterwards.
fftw_plan planRealToComplex2d(int n0, int n1, double* in, fftw_complex* out, unsigned flags) {
    const std::lock_guard lock(plannerMutex);
    return fftw_plan_dft_r2c_2d(n0, n1, in, out, flags);
}
// Running this plan overwrites its complex input, and a transform there and back multiplies the
// values by n0 * n1.
fftw_plan planComplexToReal2d(int n0, int n1, fftw_complex* in, double* out, unsigned flags) {
    const std::lock_guard lock(plannerMutex);
    return fftw_plan_dft_c2r_2d(n0, n1, in, out, flags);
}
fftw_plan planRealToComplex1d(int n, double* in, fftw_complex* out, unsigned flags) {
    const std::lock_guard lock(plannerMutex);
    return fftw_plan_dft_r2c_1d(n, in, out, flags);
}
fftw_plan planComplexToReal1d(int n, fftw_complex* in, double* out, unsigned flags) {
    const std::lock_guard lock(plannerMutex);
    return fftw_plan_dft_c2r_1d(n, in, out, flags);
}
void destroyPlan(fftw_plan plan) {
    const std::lock_guard lock(plannerMutex);
    fftw_destroy_plan(plan);
}

// The execute functions go in without the lock, because FFTW lets plans run in several threads at
// once.
const FftwFunctions Fftw{
    ModuleVersion, fftw_malloc,          fftw_free,   planRealToComplex2d, planComplexToReal2d,
    fftw_execute,  fftw_execute_dft_r2c, destroyPlan, planRealToComplex1d, planComplexToReal1d,
};

} // namespace
} // namespace numerics

// C linkage keeps the name unmangled for a lookup by name; the table is static, so the pointer
// holds while the module stays loaded.
extern "C" __attribute__((visibility("default"))) const numerics::AlglibFunctions* galaxyAlglibFunctions() {
    return &numerics::Alglib;
}

extern "C" __attribute__((visibility("default"))) const numerics::FftwFunctions* galaxyFftwFunctions() {
    return &numerics::Fftw;
}
