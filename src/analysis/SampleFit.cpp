/*
 * Fits one model to galaxies of the SPARC catalogue and writes the outcomes as CSV. fitSample and
 * fitSampleGalaxy check the options first, then hand each galaxy to fitOneGalaxy, which picks the
 * free keys, runs the fit, adds a cored halo's own parameters, samples the posterior if asked, and
 * turns an exception from that work into the row's status. The column list is shared: it orders
 * the free keys as well as the table. The random stream follows the galaxy's catalogue index, so a
 * galaxy fitted alone draws on the same stream as in the whole sample.
 */
#include "analysis/SampleFit.h"

#include "analysis/CsvNumber.h"
#include "analysis/SparcCatalogue.h"

#include "platform/Random.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

// One point with a nonzero bulge speed is enough; a curve without points counts as having no
// bulge.
bool hasBulge(const SparcEntry& entry) {
    return std::any_of(entry.Curve.Components.begin(), entry.Curve.Components.end(),
                       [](const VisibleComponents& c) { return c.Bulge != 0.0; });
}

// With the published priors every halo is given by V200 and C200 within the published ranges.
const HaloProfile& haloFor(const SampleFitOptions& options) {
    // A model without a published counterpart falls through to the caller's own halo, even with
    // priors. options.Halo is dereferenced on both paths, so checkFreeKeys must have refused a
    // null one before.
    if (options.WithPriors)
        if (const HaloProfile* published = publishedHaloProfile(options.Halo->key()))
            return *published;
    return *options.Halo;
}

// A cored halo fitted in V200 and C200 also reports its own density and radius, with their errors
// carried through the covariance of the two.
void addCoreParameters(GalaxyFitResult& result, const HaloProfile& halo) {
    const auto v200 = std::find_if(result.Parameters.begin(), result.Parameters.end(),
                                   [](const FittedParameter& p) { return p.Key == "v200_kms"; });
    // C200 is taken by position, as the parameter right after V200, so the fit has to report the
    // two side by side in that order.
    if (v200 == result.Parameters.end() || v200 + 1 == result.Parameters.end())
        return;
    const std::array<double, 2> at{v200->Value, (v200 + 1)->Value};
    // An empty answer means that the halo has no core to report, and the result stays as the fit
    // left it.
    const auto core = coreOfVirialHalo(halo.key(), at);
    if (core.empty())
        return;
    const std::array<double, 2> errors{v200->Error, (v200 + 1)->Error};
    const double correlation = result.correlation("v200_kms", "c200");
    for (std::size_t k = 0; k < core.size(); ++k) {
        // d(derived)/d(V200, C200) by central differences, each step a millionth of the value.
        std::array<double, 2> slope{};
        // For V200 = 100 the step h is 0.0001: the core is evaluated at 100.0001 and 99.9999 with
        // C200 unchanged, and the difference is divided by 0.0002.
        for (int j = 0; j < 2; ++j) {
            std::array<double, 2> up = at, down = at;
            const double h = 1e-6 * at[j];
            up[j] += h;
            down[j] -= h;
            slope[j] =
                (coreOfVirialHalo(halo.key(), up)[k].second - coreOfVirialHalo(halo.key(), down)[k].second) /
                (2.0 * h);
        }
        // Slopes 2 and -1 with errors 3 and 4 and correlation 0.5 give 36 + 16 - 24 = 28, an error
        // of about 5.3. Without the cross term it would be 52, or about 7.2.
        const double variance = slope[0] * slope[0] * errors[0] * errors[0] +
                                slope[1] * slope[1] * errors[1] * errors[1] +
                                2.0 * slope[0] * slope[1] * errors[0] * errors[1] * correlation;
        // With a correlation near 1 or -1 the terms can cancel, and rounding may leave a tiny
        // negative variance; the clamp keeps the square root from giving NaN.
        FittedParameter derived{std::string(core[k].first), core[k].second,
                                std::sqrt(std::max(variance, 0.0)), false, false};
        derived.Derived = v200->Free || (v200 + 1)->Free;
        result.Parameters.push_back(derived);
    }
}

std::vector<std::string> freeKeysFor(const SampleFitOptions& options, const SparcEntry& entry) {
    std::vector<std::string> keys;
    // A list that is set replaces the defaults entirely, even when it is empty.
    if (options.Free) {
        keys = *options.Free;
    } else {
        if (options.WithPriors)
            keys = {"ydisk", "ybul", "distance_mpc", "inclination_deg"};
        for (const ProfileParameter& p : haloFor(options).parameters())
            keys.emplace_back(p.Key);
        // MOND has no halo to fit: without priors its one free part is the disk's mass-to-light ratio.
        if (options.Mond && !options.WithPriors)
            keys.emplace_back("ydisk");
    }
    // This also drops a bulge ratio the caller named, so one list of free keys can serve a sample
    // in which only some galaxies have a bulge.
    if (!hasBulge(entry))
        keys.erase(std::remove(keys.begin(), keys.end(), "ybul"), keys.end());
    // In the table's column order, whatever order they were named in.
    const std::vector<std::string>& columns = sampleParameterColumns();
    // A key's rank is its position in the column list. Sorting also brings repeated keys together,
    // which the call to unique below needs: c200, ydisk, c200 becomes ydisk, c200, c200 and then
    // ydisk, c200.
    std::sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
        return std::find(columns.begin(), columns.end(), a) < std::find(columns.begin(), columns.end(), b);
    });
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// The posterior's percentiles, with a cored halo's own density and radius taken sample by sample.
SampledGalaxy summarise(const PosteriorResult& posterior, const HaloProfile& halo) {
    SampledGalaxy summary;
    for (const PosteriorParameter& p : posterior.Parameters)
        summary.Parameters.push_back({p.Key, p.P16, p.Median, p.P84});
    summary.Acceptance = posterior.Acceptance;
    summary.AutocorrelationSteps = posterior.AutocorrelationSteps;
    summary.ChainLongEnough = posterior.ChainLongEnough;
    summary.Steps = posterior.Chain.Steps;
    summary.BurnIn = posterior.BurnIn;
    // The core needs both values of every sample, so it is derived only where V200 and C200 were
    // both sampled and stand next to each other. If either was held, v200 stays -1 and the summary
    // ends with the sampled parameters.
    int v200 = -1;
    for (std::size_t k = 0; k + 1 < posterior.Parameters.size(); ++k)
        if (posterior.Parameters[k].Key == "v200_kms" && posterior.Parameters[k + 1].Key == "c200")
            v200 = int(k);
    // The values 100 and 10 only probe whether this halo has a core at all; the numbers that come
    // back are not used.
    if (v200 < 0 || coreOfVirialHalo(halo.key(), std::array<double, 2>{100.0, 10.0}).empty())
        return summary;
    const SampledChain& chain = posterior.Chain;
    std::array<std::vector<double>, 2> core;
    std::array<std::string, 2> keys;
    // The core depends on V200 and C200 jointly, so its percentiles cannot be had from theirs;
    // each sample is converted first. With 1000 steps, a burn-in of 200 and 50 walkers, each core
    // parameter gets 800 * 50 = 40000 values.
    for (int step = posterior.BurnIn; step < chain.Steps; ++step)
        for (int w = 0; w < chain.Walkers; ++w) {
            const std::array<double, 2> at{posterior.value(step, w, v200),
                                           posterior.value(step, w, v200 + 1)};
            const auto values = coreOfVirialHalo(halo.key(), at);
            for (std::size_t j = 0; j < 2; ++j) {
                core[j].push_back(values[j].second);
                keys[j] = std::string(values[j].first);
            }
        }
    for (std::size_t j = 0; j < 2; ++j) {
        // percentileOfSorted expects ascending values, and the chain delivers them in step order.
        std::sort(core[j].begin(), core[j].end());
        summary.Parameters.push_back({keys[j], percentileOfSorted(core[j], 16.0),
                                      percentileOfSorted(core[j], 50.0), percentileOfSorted(core[j], 84.0)});
    }
    return summary;
}

// The name and the free keys are set before the try block, so a failed row still says which galaxy
// it was and what was to be fitted.
SampleFitRow fitOneGalaxy(const SampleFitOptions& options, const SparcEntry& entry, std::uint64_t stream) {
    SampleFitRow row;
    row.Galaxy = entry.Galaxy.Name;
    row.Free = freeKeysFor(options, entry);
    try {
        const HaloProfile& halo = haloFor(options);
        GalaxyFitRequest request{&entry.Curve,       entry.Galaxy, &halo,       row.Free,
                                 options.WithPriors, {},           options.Mond};
        request.CosmologicalPriors = options.CosmologicalPriors;
        row.Result = fitGalaxy(request);
        // This has to come before the rows are written or the status is built, since both read the
        // parameter list of the result.
        addCoreParameters(*row.Result, halo);
        if (options.Posterior) {
            // The settings are copied because options is shared by the threads of fitSample; only
            // the copy gets this galaxy's seed.
            PosteriorSettings settings = *options.Posterior;
            settings.Seed = Random::streamSeed(settings.Seed, stream);
            const std::optional<PosteriorResult> posterior = samplePosterior(
                {&entry.Curve, entry.Galaxy, &halo, row.Free, options.WithPriors, {}, options.Mond},
                settings);
            if (posterior)
                row.Posterior = summarise(*posterior, halo);
        }
        // The keys are joined with semicolons, so the status remains a single CSV field, for
        // example at_bound:ydisk;c200.
        std::string bounds;
        for (const FittedParameter& p : row.Result->Parameters)
            if (p.AtBound)
                bounds += (bounds.empty() ? "" : ";") + p.Key;
        row.Status = bounds.empty() ? "ok" : "at_bound:" + bounds;
    } catch (const std::exception& error) {
        // An exception from the posterior sampling lands here too, after the fit has been stored;
        // the reset makes a failed row carry no fit values.
        row.Result.reset();
        std::string reason = error.what();
        // Commas in the message would shift the columns that follow: "no fit, stopped" is stored
        // as "failed:no fit; stopped".
        std::replace(reason.begin(), reason.end(), ',', ';');
        row.Status = "failed:" + reason;
    }
    return row;
}

} // namespace

SampleFitRow fitSampleGalaxy(const SampleFitOptions& options, const SparcEntry& entry) {
    checkFreeKeys(options);
    const std::vector<SparcEntry>& sample = sparcCatalogue();
    // The galaxy is looked up by name to find its stream number. A name outside the catalogue
    // yields the catalogue's size, a stream that no row of fitSample uses.
    const auto index = std::find_if(sample.begin(), sample.end(),
                                    [&](const SparcEntry& e) { return e.Galaxy.Name == entry.Galaxy.Name; });
    return fitOneGalaxy(options, entry, std::uint64_t(index - sample.begin()));
}

// A parameter whose key is missing here is not written to the table, and such a key sorts behind
// all others in freeKeysFor. v200_kms must stay directly before c200, because the core parameters
// are derived from neighbouring entries.
const std::vector<std::string>& sampleParameterColumns() {
    // One order for every model, so tables of different models line up column for column.
    static const std::vector<std::string> columns{
        "ydisk",    "ybul", "distance_mpc", "inclination_deg", "rho0_msun_pc3", "rc_kpc",
        "v200_kms", "c200", "rs_kpc",       "rhos_msun_pc3",   "alpha",         "a0_ms2"};
    return columns;
}

// Run before any fit, so that a wrong key stops the whole call with one exception; inside
// fitOneGalaxy it could only mark rows as failed.
void checkFreeKeys(const SampleFitOptions& options) {
    if (!options.Halo)
        throw std::invalid_argument("no model");
    if (!options.Free)
        return;
    std::set<std::string, std::less<>> known;
    for (int k = 0; k < GalaxyParameterCount; ++k)
        known.emplace(galaxyParameterKey(k));
    // haloFor is asked here as well, so the keys are checked against the halo that will really be
    // fitted, which with priors may be the published one.
    for (const ProfileParameter& p : haloFor(options).parameters())
        known.emplace(p.Key);
    if (options.Mond)
        known.emplace("a0_ms2");
    for (const std::string& key : *options.Free)
        if (!known.contains(key))
            throw std::invalid_argument("the model " +
                                        std::string(options.Mond ? "mond" : options.Halo->key()) +
                                        " has no parameter '" + key + "'");
}

std::vector<SampleFitRow> fitSample(const SampleFitOptions& options,
                                    const std::function<void(int, int)>& progress) {
    checkFreeKeys(options);
    const std::vector<SparcEntry>& sample = sparcCatalogue();
    const int total = static_cast<int>(sample.size());
    // The rows are allocated in full before the threads start. Each index is written by one thread
    // only and the vector does not grow, so the writes need no lock.
    std::vector<SampleFitRow> rows(sample.size());
    std::atomic<int> next{0}, done{0};
    std::mutex reporting;
    auto work = [&] {
        // The atomic increment hands every index out once. A thread that finishes early simply
        // takes the next galaxy, so slow fits do not hold up the other thread.
        for (int i = next++; i < total; i = next++) {
            rows[i] = fitOneGalaxy(options, sample[i], std::uint64_t(i));
            const int finished = ++done;
            if (progress) {
                // The lock keeps two progress calls from overlapping. The count is taken before
                // it, so a higher count may be reported ahead of a lower one.
                const std::lock_guard lock(reporting);
                progress(finished, total);
            }
        }
    };
    // Each galaxy's fit depends on its data alone, so the rows are the same whichever thread fits them.
    std::thread helper;
    try {
        helper = std::thread(work);
    } catch (const std::system_error&) {
        // no second thread to be had: the calling thread fits them all
    }
    // The calling thread does its share too, and finishes the whole sample if no helper could be
    // started.
    work();
    // The helper writes into rows and reads locals of this function by reference, so it must have
    // ended before the return.
    if (helper.joinable())
        helper.join();
    return rows;
}

// With 12 parameter columns a row has 7 + 24 + 1 = 32 fields, and 24 + 3 more with the posterior
// columns. Every branch below must write its full number of commas, or later fields slide under
// the wrong header.
void writeSampleFitCsv(std::ostream& out, std::string_view model, const std::vector<SampleFitRow>& rows,
                       bool posteriorColumns) {
    out << "# " << SparcCredit << "\n";
    out << "galaxy,model,free_parameters,chi2,dof,chi2_red,rms_kms";
    for (const std::string& key : sampleParameterColumns())
        out << ',' << key << ',' << key << "_err";
    out << ",status";
    if (posteriorColumns) {
        for (const std::string& key : sampleParameterColumns())
            out << ',' << key << "_p16," << key << "_p84";
        out << ",acceptance,autocorr_steps,chain_ok";
    }
    out << '\n';
    for (const SampleFitRow& row : rows) {
        std::string freeList;
        for (const std::string& key : row.Free)
            freeList += (freeList.empty() ? "" : ";") + key;
        out << row.Galaxy << ',' << model << ',' << freeList;
        if (row.Result) {
            const GalaxyFitResult& r = *row.Result;
            // The chi2 column is the sum of the data's part and the priors' part.
            out << ',' << csvNumber(r.ChiSquaredData + r.ChiSquaredPrior) << ',' << r.DegreesOfFreedom()
                << ',' << csvNumber(r.ReducedChiSquared()) << ',' << csvNumber(r.RmsKmPerS);
        } else {
            // Four empty fields stand in for chi2, dof, chi2_red and rms_kms.
            out << ",,,,";
        }
        // The pointer leads into the row itself; null means that there is no posterior or that
        // this parameter was not sampled.
        auto sampled = [&](const std::string& key) -> const SampledParameter* {
            if (row.Posterior)
                for (const SampledParameter& p : row.Posterior->Parameters)
                    if (p.Key == key)
                        return &p;
            return nullptr;
        };
        for (const std::string& key : sampleParameterColumns()) {
            const FittedParameter* found = nullptr;
            if (row.Result)
                for (const FittedParameter& p : row.Result->Parameters)
                    if (p.Key == key)
                        found = &p;
            // The posterior takes precedence whether or not its extra columns are requested.
            // Percentiles of 90 and 110 give an error of 10.
            if (const SampledParameter* s = sampled(key))
                out << ',' << csvNumber(s->Median) << ',' << csvNumber(0.5 * (s->P84 - s->P16));
            else
                out << ',' << (found ? csvNumber(found->Value) : "") << ','
                    << (found && (found->Free || found->Derived) ? csvNumber(found->Error) : "");
        }
        out << ',' << row.Status;
        if (posteriorColumns) {
            for (const std::string& key : sampleParameterColumns()) {
                const SampledParameter* s = sampled(key);
                out << ',' << (s ? csvNumber(s->P16) : "") << ',' << (s ? csvNumber(s->P84) : "");
            }
            if (row.Posterior)
                out << ',' << csvNumber(row.Posterior->Acceptance) << ','
                    << csvNumber(row.Posterior->AutocorrelationSteps) << ','
                    << (row.Posterior->ChainLongEnough ? 1 : 0);
            else
                out << ",,,";
        }
        out << '\n';
    }
}
