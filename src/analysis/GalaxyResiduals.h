#pragma once

#include "analysis/CosmologicalPriors.h"
#include "analysis/GalaxyFit.h"
#include "analysis/ModelDisk.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The parts of a galaxy fit that the fit, its maps and its posterior share: the parameter space of a
// request and the weighted residuals of the data and the priors. Internal to the analysis layer.
namespace galaxy_fit {

inline constexpr std::array<std::string_view, GalaxyParameterCount> GalaxyKeys{
    "ydisk", "ybul", "distance_mpc", "inclination_deg"};
inline constexpr double DegreesToRadians = std::numbers::pi / 180.0;

struct Range {
    double Lower, Upper;
    bool Log;
};

// Everything the fit varies or holds: the galaxy's four parameters, then the halo's, a0 for MOND and the
// model disk's two where they are used.
struct Space {
    std::vector<std::string> Keys;
    std::vector<double> Values; // held values, and the start of the free ones
    std::vector<Range> Ranges;
    std::vector<int> Free; // indices into Keys, in the order of Keys
    // The distance and inclination the data were reduced with: the table's, whatever a held value says.
    double Distance0 = 1.0, Inclination0 = 90.0;
    int HaloCount = 0;
    int A0Index = -1, DiskIndex = -1; // -1: not in the fit
};

// The data of one galaxy in the form the residuals need, and the residuals with their derivatives
// with respect to every parameter (free or held).
class Residuals {
public:
    Residuals(const GalaxyFitRequest& request, const Space& space);

    int pointCount() const { return static_cast<int>(points_.size()); }
    int priorCount() const {
        return static_cast<int>(std::count(priorOn_.begin(), priorOn_.end(), true)) + cosmologyCount_;
    }
    int count() const { return pointCount() + priorCount(); }
    bool hasBulge() const { return hasBulge_; }

    // Residuals (data, then priors) at all parameters p; jacobian, if not null, gets count() rows of
    // p.size() derivatives.
    void evaluate(const std::vector<double>& p, double* out, double* jacobian,
                  double* modelSpeed = nullptr) const;

    double unweightedDeviation(int k, double model, const std::vector<double>& p) const;

    // The sum of the squared residuals, data and priors, at all parameters p: what evaluate() gives,
    // summed without writing the residuals, with each point's weights worked out once beforehand. The
    // posterior's sampler asks for it some hundred thousand times per galaxy.
    double chiSquared(std::span<const double> p) const;
    bool priorOn(int index) const { return priorOn_[std::size_t(index)]; }

private:
    // What the parameters fix for every point; the model disk, where it is used, is made in modelDisk.
    GalaxyModel modelAt(std::span<const double> p, std::optional<ModelDisk>& modelDisk) const;
    // d(v_h^2)/dr by central differences: the distance moves every radius.
    double haloSlope(double r, std::span<const double> haloP) const;

    const HaloProfile& halo_;
    std::optional<Interpolation> mond_;
    std::size_t haloCount_;
    int a0Index_, diskIndex_;
    std::vector<GalaxyModelPoint> points_;
    std::vector<double> speed_, error_;
    std::vector<double> perError_, speedPerError_; // 1 / err and V_obs / err
    bool hasBulge_ = false;
    double distance0_ = 0, inclination0_ = 0, distanceError_ = 0, inclinationError_ = 0;
    std::array<bool, GalaxyParameterCount> priorOn_{};
    // The simulations' priors on an NFW halo (GalaxyFitRequest::CosmologicalPriors).
    std::vector<cosmology::Residual> cosmologicalResiduals(std::span<const double> p) const;
    bool cosmology_ = false;
    int cosmologyCount_ = 0;
    cosmology::Luminosities light_;
};

// The space of a request: throws std::invalid_argument like fitGalaxy.
Space spaceFor(const GalaxyFitRequest& request);

// The optimiser and the sampler work on x: the parameter itself, or its decimal logarithm for one that
// spans decades.
double toX(const Range& range, double value);
double fromX(const Range& range, double x);

} // namespace galaxy_fit
