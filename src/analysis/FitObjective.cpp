#include "analysis/FitObjective.h"

#include "model/Units.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The derivative of sqrt(v^2) grows without bound as v goes to 0; below this speed (km/s) it is taken
// at this speed, which only ever happens for a model with next to no mass.
constexpr double SmallestSpeedForSlope = 1e-3;

bool allFiniteAtLeastZero(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v) && v >= 0.0; });
}
} // namespace

struct FitObjective::Terms {
    double speedSquared = 0.0; // (km/s)^2 before clamping at 0
    double slope[4] = {};      // d speedSquared / d parameter
};

FitObjective::FitObjective(const FitData& data, bool fitDisk, bool fitHalo, const FitSliders& fixed,
                           bool haloFixed)
    : radius_(data.RadiusKpc), speed_(data.Speed), visible_(data.VisibleSpeedSquared), haloFree_(fitHalo),
      haloOn_(fitHalo || haloFixed), fixed_(fixed) {
    const std::size_t n = radius_.size();
    const bool consistent = speed_.size() == n && (data.Error.empty() || data.Error.size() == n) &&
                            (visible_.empty() || visible_.size() == n);
    if (!consistent || !allFiniteAtLeastZero(radius_) || !allFiniteAtLeastZero(speed_) ||
        !allFiniteAtLeastZero(data.Error) ||
        !std::all_of(visible_.begin(), visible_.end(), [](double v) { return std::isfinite(v); }))
        throw FitError({"FitError", QT_TRANSLATE_NOOP("FitError", "Die Messdaten sind unvollständig oder "
                                                                  "ungültig; es wurde nichts angepasst.")});
    useVisible_ = !visible_.empty();
    diskFree_ = fitDisk && !useVisible_;
    weighted_ = std::any_of(data.Error.begin(), data.Error.end(), [](double e) { return e > 0.0; });
    sigma_.assign(n, 1.0);
    if (weighted_) {
        double smallest = 0.0;
        for (double e : data.Error)
            if (e > 0.0 && (smallest == 0.0 || e < smallest))
                smallest = e;
        for (std::size_t i = 0; i < n; ++i) {
            sigma_[i] = data.Error[i] > 0.0 ? data.Error[i] : smallest;
            zeroErrors_ += data.Error[i] > 0.0 ? 0 : 1;
        }
    }
}

std::vector<double> FitObjective::lowerBounds() const {
    std::vector<double> bounds;
    if (diskFree_) {
        bounds.push_back(double(DiskSliders::ScaleLengthMin));
        bounds.push_back(0.0);
    }
    if (haloFree_) {
        bounds.push_back(double(FitHaloSliders::DensityMin));
        bounds.push_back(double(FitHaloSliders::CoreRadiusMin));
    }
    return bounds;
}

std::vector<double> FitObjective::upperBounds() const {
    std::vector<double> bounds;
    if (diskFree_) {
        bounds.push_back(double(DiskSliders::ScaleLengthMax));
        bounds.push_back(double(DiskSliders::DensityMax));
    }
    if (haloFree_) {
        bounds.push_back(double(FitHaloSliders::DensityMax));
        bounds.push_back(double(FitHaloSliders::CoreRadiusMax));
    }
    return bounds;
}

FitSliders FitObjective::slidersAt(const std::vector<double>& parameters) const {
    FitSliders sliders = fixed_;
    std::size_t k = 0;
    const auto next = [&] { return static_cast<int>(std::lround(parameters.at(k++))); };
    if (diskFree_) {
        sliders.ScaleLength5 = next();
        sliders.Density6 = next();
    }
    if (haloFree_) {
        sliders.HaloDensity = next();
        sliders.HaloCore = next();
    }
    return sliders;
}

std::vector<double> FitObjective::parametersOf(const FitSliders& sliders) const {
    std::vector<double> parameters;
    if (diskFree_) {
        parameters.push_back(double(sliders.ScaleLength5));
        parameters.push_back(double(sliders.Density6));
    }
    if (haloFree_) {
        parameters.push_back(double(sliders.HaloDensity));
        parameters.push_back(double(sliders.HaloCore));
    }
    return parameters;
}

// What a parameter vector fixes for every point: worked out once per evaluation, not per point.
struct FitObjective::Model {
    ExponentialDisk Disk{DiskSliders::ScaleLengthStart, 0.0}; // no mass unless the model disk is used
    HaloCurve Halo{{0.0, 1.0}};
    int HaloIndex = 0; // where the halo's parameters start
};

FitObjective::Model FitObjective::modelAt(const double* parameters) const {
    Model model;
    int k = 0;
    if (!useVisible_) {
        const double scaleLength5 = diskFree_ ? parameters[0] : fixed_.ScaleLength5;
        const double density6 = diskFree_ ? parameters[1] : fixed_.Density6;
        model.Disk = ExponentialDisk(scaleLength5, density6);
        if (diskFree_)
            k = 2;
    }
    if (haloOn_) {
        model.HaloIndex = k;
        model.Halo = HaloCurve(haloFree_ ? haloParametersAt(parameters[k], parameters[k + 1])
                                         : haloParametersAt(fixed_.HaloDensity, fixed_.HaloCore));
    }
    return model;
}

FitObjective::Terms FitObjective::terms(const Model& model, int point, bool withDerivatives) const {
    Terms t;
    const double r = radius_[static_cast<std::size_t>(point)];
    if (useVisible_) {
        t.speedSquared = visible_[static_cast<std::size_t>(point)];
    } else {
        const DiskSpeedSquared disk = model.Disk.speedSquaredWithSlopes(r);
        t.speedSquared = disk.Value;
        if (diskFree_ && withDerivatives) {
            t.slope[0] = disk.PerScaleLengthStep;
            t.slope[1] = disk.PerDensityStep;
        }
    }
    if (haloOn_) {
        if (!(haloFree_ && withDerivatives)) {
            t.speedSquared += model.Halo.speedSquared(r);
        } else {
            const HaloSpeedSquared halo = model.Halo.speedSquaredWithSlopes(r);
            t.speedSquared += halo.Value;
            // The density grows by a factor of ten every DensityStepsPerDecade steps, the core radius by
            // CoreRadiusPerStep a step.
            const int k = model.HaloIndex;
            t.slope[k] = halo.PerLogDensity * std::numbers::ln10 / FitHaloSliders::DensityStepsPerDecade;
            t.slope[k + 1] = halo.PerCoreRadius * FitHaloSliders::CoreRadiusPerStep;
        }
    }
    return t;
}

double FitObjective::modelSpeed(int point, const double* parameters) const {
    return std::sqrt(std::max(0.0, terms(modelAt(parameters), point, false).speedSquared));
}

void FitObjective::residuals(const double* parameters, double* out) const {
    const Model model = modelAt(parameters);
    for (int i = 0; i < pointCount(); ++i) {
        const double v = std::sqrt(std::max(0.0, terms(model, i, false).speedSquared));
        out[i] = (v - speed_[std::size_t(i)]) / sigma_[std::size_t(i)];
    }
}

void FitObjective::residualsAndJacobian(const double* parameters, double* out, double* jacobian) const {
    const int m = parameterCount();
    const Model model = modelAt(parameters);
    for (int i = 0; i < pointCount(); ++i) {
        const Terms t = terms(model, i, true);
        const double sigma = sigma_[std::size_t(i)];
        const double v = std::sqrt(std::max(0.0, t.speedSquared));
        out[i] = (v - speed_[std::size_t(i)]) / sigma;
        // Where the sum is negative the speed stays 0 for small changes: no slope.
        const double scale =
            t.speedSquared > 0.0 ? 1.0 / (2.0 * std::max(v, SmallestSpeedForSlope) * sigma) : 0.0;
        for (int j = 0; j < m; ++j)
            jacobian[i * m + j] = t.slope[j] * scale;
    }
}

double FitObjective::sumOfSquares(const double* parameters) const {
    const Model model = modelAt(parameters);
    double sum = 0.0;
    for (int i = 0; i < pointCount(); ++i) {
        const double v = std::sqrt(std::max(0.0, terms(model, i, false).speedSquared));
        const double r = (v - speed_[std::size_t(i)]) / sigma_[std::size_t(i)];
        sum += r * r;
    }
    return sum;
}

double FitObjective::rootMeanSquareDeviation(const double* parameters) const {
    if (pointCount() == 0)
        return 0.0;
    const Model model = modelAt(parameters);
    double sum = 0.0;
    for (int i = 0; i < pointCount(); ++i) {
        const double d =
            std::sqrt(std::max(0.0, terms(model, i, false).speedSquared)) - speed_[std::size_t(i)];
        sum += d * d;
    }
    return std::sqrt(sum / pointCount());
}
