#pragma once

// How many steps of an ensemble chain it takes to forget where it was: the integrated autocorrelation time
// tau, estimated as emcee.autocorr.integrated_time does (Foreman-Mackey's recipe after Goodman & Weare
// 2010 and Sokal 1997). A chain of N steps and W walkers holds about N W / tau independent samples, and
// its estimate of tau can itself be trusted only once N is many times tau.

#include "analysis/EnsembleSampler.h"

#include <vector>

struct AutocorrelationTimes {
    std::vector<double> Tau;  // per parameter, in steps; NaN where a parameter never moved
    std::vector<int> Windows; // per parameter, the lag M at which the sum stopped
    int Steps = 0;            // the steps after the discarded ones, which the estimate used
    double Tolerance = 0.0;
    // Steps >= Tolerance * tau for every parameter: emcee's rule for a chain long enough to trust tau.
    bool LongEnough = false;
};

// Per parameter: the normalised autocorrelation function of each walker's series (by FFT, zero-padded to
// twice the next power of two), averaged over the walkers; tau(M) = 2 sum_{t<=M} rho(t) - 1; and Sokal's
// automatic window, the smallest M with M >= windowFactor * tau(M) (the last lag if none). The first
// `discard` steps (the burn-in) are left out.
//
// Throws std::invalid_argument if no step is left after the discard or the factors are not positive.
AutocorrelationTimes integratedAutocorrelationTime(const SampledChain& chain, int discard = 0,
                                                   double windowFactor = 5.0, double tolerance = 50.0);
