#pragma once

#include "analysis/GalaxyFit.h"
#include "analysis/PosteriorSample.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Fits one halo model to every galaxy of the SPARC sample and writes the table teachers and the tests
// read: one row per galaxy in the order of the mass-model files.

struct SampleFitOptions {
    const HaloProfile* Halo = nullptr;
    bool WithPriors = false;
    // The free parameters by key. Unset: with priors, what the published fits free (the disk ratio, the
    // bulge ratio where the galaxy has a bulge, distance, inclination and the halo); without priors, the
    // halo alone (the ratios held at 0.5 and 0.7), for MOND the disk ratio. A bulge ratio is never free
    // for a galaxy without bulge.
    std::optional<std::vector<std::string>> Free;
    // MOND instead of a halo (Halo is then noHaloProfile()), with a0 held at MondA0 unless freed.
    std::optional<Interpolation> Mond;
    // Sample each galaxy's posterior after its fit; each galaxy draws on a stream of its own of the seed,
    // so a table does not depend on the threads.
    std::optional<PosteriorSettings> Posterior;
    // The simulations' priors on the halo (NFW only; GalaxyFitRequest::CosmologicalPriors).
    bool CosmologicalPriors = false;
};

// One parameter's posterior: its percentiles (a cored halo's density and radius too, taken sample by
// sample from V200 and C200).
struct SampledParameter {
    std::string Key;
    double P16 = 0.0, Median = 0.0, P84 = 0.0;
};

struct SampledGalaxy {
    std::vector<SampledParameter> Parameters;
    double Acceptance = 0.0;
    double AutocorrelationSteps = 0.0; // NaN if unknown
    bool ChainLongEnough = false;
    int Steps = 0, BurnIn = 0;
};

struct SampleFitRow {
    std::string Galaxy;
    std::vector<std::string> Free; // the keys that were free for this galaxy
    std::optional<GalaxyFitResult> Result;
    std::optional<SampledGalaxy> Posterior;
    std::string Status; // "ok", "at_bound:KEY[;KEY]", or "failed:REASON"
};

// Every column key of the table, for every model: the galaxy's four, then each halo's, then a0_ms2.
const std::vector<std::string>& sampleParameterColumns();

// Throws std::invalid_argument for a free key that the model does not have.
void checkFreeKeys(const SampleFitOptions& options);

// One galaxy's row of the table.
struct SparcEntry;
SampleFitRow fitSampleGalaxy(const SampleFitOptions& options, const SparcEntry& entry);

// Fits the whole sample on up to two threads; progress(done, total) is called from the calling thread's
// side after each galaxy (it may be called from a worker: keep it thread-safe). The rows do not depend
// on the number of threads.
std::vector<SampleFitRow> fitSample(const SampleFitOptions& options,
                                    const std::function<void(int, int)>& progress = {});

// The table as CSV with '.' as decimal point: a comment line crediting the SPARC paper, the header, one
// row per galaxy; a held parameter has its value and an empty error, a parameter the model lacks is empty.
// Rows with a posterior give each free parameter's median and half its 16th-84th percentile range in
// place of the best fit and its error, and after the status NAME_p16,NAME_p84 for every parameter column
// and acceptance,autocorr_steps,chain_ok.
void writeSampleFitCsv(std::ostream& out, std::string_view model, const std::vector<SampleFitRow>& rows,
                       bool posteriorColumns = false);

// The credit every table and picture of SPARC data carries.
inline constexpr std::string_view SparcCredit =
    "Data: SPARC, Lelli, McGaugh & Schombert 2016, AJ 152, 157 (CC BY 4.0)";
