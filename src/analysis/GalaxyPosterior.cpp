/*
 * Evaluates the logarithm of a galaxy fit's posterior at a vector of sampler coordinates. The
 * constructor checks the curve, lays out all parameters in a Space and builds the Residuals on
 * that layout. Both density methods then start from the Space's values, let fill() overwrite the
 * free ones and collect the Jacobian term, and differ only in how they sum chi^2.
 */
#include "analysis/GalaxyPosterior.h"

#include "analysis/GalaxyResiduals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

using namespace galaxy_fit;

GalaxyPosterior::GalaxyPosterior(const GalaxyFitRequest& request) {
    if (!request.Curve || !request.Halo)
        throw std::invalid_argument("a posterior needs a curve and a halo model");
    // Checked before Residuals is built, since that divides by each error. The negated comparisons
    // also reject NaN.
    for (const ObservedPoint& p : request.Curve->Points)
        if (!(p.Error > 0.0) || !std::isfinite(p.Speed) || !(p.RadiusKpc >= 0.0))
            throw std::invalid_argument("every point needs a radius, a speed and a positive error");
    // The Space has to exist first: Residuals takes its parameter indices and the table's
    // reference values from it.
    space_ = std::make_unique<Space>(spaceFor(request));
    residuals_ = std::make_unique<Residuals>(request, *space_);
    if (space_->Free.empty())
        throw std::invalid_argument("a posterior needs a free parameter");
    for (int index : space_->Free) {
        keys_.push_back(space_->Keys[std::size_t(index)]);
        // A mass-to-light ratio gets the ln p term too when its prior is off, as for the bulge
        // ratio of a curve without a bulge.
        const bool ratio = index == DiskMassToLightRatio || index == BulgeMassToLightRatio;
        addsLogValue_.push_back(space_->Ranges[std::size_t(index)].Log &&
                                !(ratio && residuals_->priorOn(index)));
    }
}

// Defaulted here because the header only declares Space and Residuals, and unique_ptr needs the
// complete types to delete them.
GalaxyPosterior::~GalaxyPosterior() = default;
GalaxyPosterior::GalaxyPosterior(GalaxyPosterior&&) noexcept = default;

// k counts the free parameters only; Free[k] turns it into the index in the Space's full list.
bool GalaxyPosterior::logarithmic(int k) const {
    return space_->Ranges[std::size_t(space_->Free[std::size_t(k)])].Log;
}

double GalaxyPosterior::coordinateOf(int k, double value) const {
    return toX(space_->Ranges[std::size_t(space_->Free[std::size_t(k)])], value);
}

double GalaxyPosterior::valueOf(int k, double coordinate) const {
    return fromX(space_->Ranges[std::size_t(space_->Free[std::size_t(k)])], coordinate);
}

double GalaxyPosterior::lowerCoordinate(int k) const {
    const Range& range = space_->Ranges[std::size_t(space_->Free[std::size_t(k)])];
    return toX(range, range.Lower);
}

double GalaxyPosterior::upperCoordinate(int k) const {
    const Range& range = space_->Ranges[std::size_t(space_->Free[std::size_t(k)])];
    return toX(range, range.Upper);
}

// The caller must have put the held values into all beforehand. On false, all may be partly
// overwritten and must not be used.
bool GalaxyPosterior::fill(std::span<const double> coordinates, std::span<double> all,
                           double& logJacobian) const {
    logJacobian = 0.0;
    for (std::size_t f = 0; f < space_->Free.size(); ++f) {
        const std::size_t index = std::size_t(space_->Free[f]);
        const Range& range = space_->Ranges[index];
        const double x = coordinates[f];
        // Outside the range, and NaN, is outside the prior's support.
        if (!(x >= toX(range, range.Lower) && x <= toX(range, range.Upper)))
            return false;
        all[index] = fromX(range, x);
        // From dp = p ln 10 dx, with the constant ln 10 dropped: x = 2 gives p = 100 and adds
        // 4.605.
        if (addsLogValue_[f])
            logJacobian += std::log(all[index]);
    }
    return true;
}

double GalaxyPosterior::logDensity(std::span<const double> coordinates) const {
    // Up to 16 parameters are copied onto the stack, which spares an allocation per density call.
    constexpr std::size_t Room = 16;
    std::array<double, Room> stack{};
    std::vector<double> heap;
    std::span<double> all;
    if (space_->Values.size() <= Room) {
        std::copy(space_->Values.begin(), space_->Values.end(), stack.begin());
        all = std::span<double>(stack.data(), space_->Values.size());
    } else {
        heap = space_->Values;
        all = heap;
    }
    double logJacobian = 0.0;
    if (!fill(coordinates, all, logJacobian))
        return -std::numeric_limits<double>::infinity();
    return -0.5 * residuals_->chiSquared(all) + logJacobian;
}

double GalaxyPosterior::logDensityThroughResiduals(std::span<const double> coordinates) const {
    std::vector<double> all = space_->Values;
    double logJacobian = 0.0;
    if (!fill(coordinates, all, logJacobian))
        return -std::numeric_limits<double>::infinity();
    const Residuals fresh(*residuals_);
    // One entry per data point, followed by one per active prior.
    std::vector<double> values(std::size_t(fresh.count()));
    fresh.evaluate(all, values.data(), nullptr);
    double sum = 0.0;
    for (double r : values)
        sum += r * r;
    return -0.5 * sum + logJacobian;
}
