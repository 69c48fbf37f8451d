#pragma once

// FFTW's functions as the numerics module hands them out (platform/NumericsModule.h), so the program links
// no FFTW of its own and loads it only when the disk in motion or a chain's autocorrelation first needs it.
//
// FFTW's planner is not thread-safe; the module's planning and destroying functions take one lock that
// every caller shares, so a window's worker thread may plan while another plans. Executing a plan needs
// no lock.

#include <fftw3.h>

namespace numerics {

struct FftwFunctions {
    int Version;
    decltype(&::fftw_malloc) Malloc;
    decltype(&::fftw_free) Free;
    decltype(&::fftw_plan_dft_r2c_2d) PlanRealToComplex2d;
    decltype(&::fftw_plan_dft_c2r_2d) PlanComplexToReal2d;
    decltype(&::fftw_execute) Execute;
    decltype(&::fftw_execute_dft_r2c) ExecuteRealToComplex;
    decltype(&::fftw_destroy_plan) DestroyPlan;
    decltype(&::fftw_plan_dft_r2c_1d) PlanRealToComplex1d;
    decltype(&::fftw_plan_dft_c2r_1d) PlanComplexToReal1d;
};

const FftwFunctions& fftw();

} // namespace numerics
