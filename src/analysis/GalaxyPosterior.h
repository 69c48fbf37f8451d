#pragma once

#include "analysis/GalaxyFit.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace galaxy_fit {
struct Space;
class Residuals;
} // namespace galaxy_fit

// The posterior of a galaxy fit, for the ensemble sampler: the likelihood exp(-chi^2/2) of the fit (the
// data's chi^2 and the priors of Li et al. as in fitGalaxy) times flat priors within each parameter's
// range.
//
// The sampler moves in coordinates: the decimal logarithm of a parameter that spans decades (V200, C200,
// rho0, the mass-to-light ratios ...), the parameter itself otherwise. A prior flat in the parameter is
// then not flat in its logarithm: the density in log p carries the factor p (ln p is added), except for
// the mass-to-light ratios under the priors, whose log-normal prior is already a Gaussian in log p.
class GalaxyPosterior {
public:
    // Throws std::invalid_argument like fitGalaxy, or when no parameter is free.
    explicit GalaxyPosterior(const GalaxyFitRequest& request);
    ~GalaxyPosterior();
    GalaxyPosterior(GalaxyPosterior&&) noexcept;

    int dimensions() const { return static_cast<int>(keys_.size()); }
    // The free parameters in the fit's order (the galaxy's four, the halo's, a0, the model disk's).
    const std::vector<std::string>& keys() const { return keys_; }
    bool logarithmic(int k) const;
    double coordinateOf(int k, double value) const;
    double valueOf(int k, double coordinate) const;
    // The range of each coordinate.
    double lowerCoordinate(int k) const;
    double upperCoordinate(int k) const;

    // ln posterior up to a constant; -infinity outside the ranges.
    double logDensity(std::span<const double> coordinates) const;
    // The same, the straightforward way: every residual written out by the fit's own evaluation (fresh
    // buffers each call, each point's weights worked out anew), for the tests and the benchmark.
    double logDensityThroughResiduals(std::span<const double> coordinates) const;

private:
    // Every parameter's value at the coordinates into all (held ones as they are); false outside a range.
    bool fill(std::span<const double> coordinates, std::span<double> all, double& logJacobian) const;

    std::unique_ptr<galaxy_fit::Space> space_;
    std::unique_ptr<galaxy_fit::Residuals> residuals_;
    std::vector<std::string> keys_;
    std::vector<bool> addsLogValue_; // a log coordinate under a prior flat in the parameter
};
