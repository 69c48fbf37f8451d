/*
 * Turns data points into the deviations that a least-squares fit minimises. The constructor checks
 * the data and settles which sliders are free; after that nothing in the object changes, and every
 * evaluation depends only on the parameter array it is given. Each evaluation has sumAt build one
 * RotationCurveSum, takes v^2 from it for the points, and clamps negative values to 0 before the
 * root. Slider positions become a parameter vector through parametersOf and come back through
 * slidersAt.
 */
#include "analysis/FitObjective.h"

#include <algorithm>
#include <cmath>

namespace {
// The derivative of sqrt(v^2) grows without bound as v goes to 0; below this speed (km/s) it is taken
// at this speed, which only ever happens for a model with next to no mass.
constexpr double SmallestSpeedForSlope = 1e-3;

// Infinity would pass the comparison alone, hence the separate finite test; NaN fails both. An
// empty vector passes, which lets data without errors through.
bool allFiniteAtLeastZero(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v) && v >= 0.0; });
}
} // namespace

FitObjective::FitObjective(const FitData& data, bool fitDisk, bool fitHalo, const FitSliders& fixed,
                           bool haloFixed)
    : speed_(data.Speed), haloFree_(fitHalo), haloOn_(fitHalo || haloFixed), fixed_(fixed) {
    const std::vector<double>& radius = data.RadiusKpc;
    const std::vector<double>& visible = data.VisibleSpeedSquared;
    const std::size_t n = radius.size();
    // Errors and V_bar^2 may be missing altogether, but not in part: the loops below index every
    // vector that is present by the number of radii.
    const bool consistent = speed_.size() == n && (data.Error.empty() || data.Error.size() == n) &&
                            (visible.empty() || visible.size() == n);
    // V_bar^2 only has to be finite, since a negative value is legitimate there.
    if (!consistent || !allFiniteAtLeastZero(radius) || !allFiniteAtLeastZero(speed_) ||
        !allFiniteAtLeastZero(data.Error) ||
        !std::all_of(visible.begin(), visible.end(), [](double v) { return std::isfinite(v); }))
        throw FitError({"FitError", QT_TRANSLATE_NOOP("FitError", "Die Messdaten sind unvollständig oder "
                                                                  "ungültig; es wurde nichts angepasst.")});
    useVisible_ = !visible.empty();
    // Data that bring their own V_bar^2 leave no model disk to vary, so fitDisk is then ignored
    // without an error and parameterCount() is smaller by two.
    diskFree_ = fitDisk && !useVisible_;
    points_.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        points_.push_back({radius[i], useVisible_ ? visible[i] : 0.0});
    // free_ leads from a place in the parameter vector to the matching slope in PerStep. With only
    // the halo free, free_[0] is HaloDensity and free_[1] HaloCore. The same order is built into
    // the bounds, slidersAt, parametersOf and sumAt, so a change here must be made in all of them.
    int k = 0;
    if (diskFree_) {
        free_[k++] = FitParameter::ScaleLength5;
        free_[k++] = FitParameter::Density6;
    }
    if (haloFree_) {
        free_[k++] = FitParameter::HaloDensity;
        free_[k++] = FitParameter::HaloCore;
    }
    // Errors that are all 0 count as none: sigma stays 1 and the residuals are plain differences
    // in km/s.
    weighted_ = std::any_of(data.Error.begin(), data.Error.end(), [](double e) { return e > 0.0; });
    sigma_.assign(n, 1.0);
    if (weighted_) {
        // Here 0 means that no positive error has been found yet. Errors of 0, 4 and 2 give sigmas
        // of 2, 4 and 2, and zeroErrors_ becomes 1.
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
    // Each call takes the next parameter, so the calls below must follow the vector's order. A
    // vector that is too short makes at() throw. Halves round away from zero: 34.5 becomes 35.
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

// The positions are passed on without clamping. A Density6 below 0, which the slider permits,
// therefore lies under the lower bound of 0.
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

// What a parameter vector fixes for every point, worked out once per evaluation, not per point.
RotationCurveSum FitObjective::sumAt(const double* parameters) const {
    // A null pointer marks a part that is not free and takes its positions from fixed_. The halo's
    // pair starts at index 2 behind the disk's, or at 0 when the disk is not free.
    const double* disk = diskFree_ ? parameters : nullptr;
    const double* halo = haloFree_ ? parameters + (diskFree_ ? 2 : 0) : nullptr;
    return RotationCurveSum::atPositions(
        !useVisible_, disk ? disk[0] : fixed_.ScaleLength5, disk ? disk[1] : fixed_.Density6, haloOn_,
        halo ? halo[0] : fixed_.HaloDensity, halo ? halo[1] : fixed_.HaloCore);
}

double FitObjective::speedSquared(const RotationCurveSum& sum, int point) const {
    return sum.terms(points_[static_cast<std::size_t>(point)]).total();
}

double FitObjective::modelSpeed(int point, const double* parameters) const {
    return std::sqrt(std::max(0.0, speedSquared(sumAt(parameters), point)));
}

void FitObjective::residuals(const double* parameters, double* out) const {
    const RotationCurveSum sum = sumAt(parameters);
    for (int i = 0; i < pointCount(); ++i) {
        const double v = std::sqrt(std::max(0.0, speedSquared(sum, i)));
        out[i] = (v - speed_[std::size_t(i)]) / sigma_[std::size_t(i)];
    }
}

void FitObjective::residualsAndJacobian(const double* parameters, double* out, double* jacobian) const {
    const int m = parameterCount();
    const RotationCurveSum sum = sumAt(parameters);
    // Slopes are requested for the free parts only, and free_ names no others, so the loop below
    // reads no slope that was not asked for.
    const WantedSlopes slopes{diskFree_, haloFree_};
    for (int i = 0; i < pointCount(); ++i) {
        const CurveTerms t = sum.terms(points_[std::size_t(i)], slopes);
        const double speedSquared = t.total();
        const double sigma = sigma_[std::size_t(i)];
        const double v = std::sqrt(std::max(0.0, speedSquared));
        out[i] = (v - speed_[std::size_t(i)]) / sigma;
        // Where the sum is negative the speed stays 0 for small changes: no slope.
        const double scale =
            speedSquared > 0.0 ? 1.0 / (2.0 * std::max(v, SmallestSpeedForSlope) * sigma) : 0.0;
        // The chain rule turns the slope of v^2 into that of the residual by dividing by 2 v
        // sigma. At v = 100 and sigma = 5, a PerStep of 50 gives 50 / 1000 = 0.05 per slider step.
        for (int j = 0; j < m; ++j)
            jacobian[i * m + j] = t.PerStep[static_cast<std::size_t>(free_[std::size_t(j)])] * scale;
    }
}

double FitObjective::sumOfSquares(const double* parameters) const {
    const RotationCurveSum sum = sumAt(parameters);
    double total = 0.0;
    for (int i = 0; i < pointCount(); ++i) {
        const double v = std::sqrt(std::max(0.0, speedSquared(sum, i)));
        const double r = (v - speed_[std::size_t(i)]) / sigma_[std::size_t(i)];
        total += r * r;
    }
    return total;
}

double FitObjective::rootMeanSquareDeviation(const double* parameters) const {
    // Without points the mean below would be 0 / 0.
    if (pointCount() == 0)
        return 0.0;
    const RotationCurveSum sum = sumAt(parameters);
    double total = 0.0;
    for (int i = 0; i < pointCount(); ++i) {
        const double d = std::sqrt(std::max(0.0, speedSquared(sum, i))) - speed_[std::size_t(i)];
        total += d * d;
    }
    return std::sqrt(total / pointCount());
}
