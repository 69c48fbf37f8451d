/*
 * Computes the weighted residuals of a galaxy fit, whose squares add up to chi^2, and their
 * derivatives. spaceFor lays out every parameter in one list: the galaxy's four, then the halo's,
 * then a0 or the model disk's where used; Residuals reads its parameter vectors by those indices.
 * The constructor stores the curve and decides which priors are active. evaluate writes residuals
 * and Jacobian row by row, while chiSquared sums the same terms without derivatives, so a change
 * to the model or a prior has to be made in both.
 */
#include "analysis/GalaxyResiduals.h"

#include "analysis/ModelDisk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace galaxy_fit {

Residuals::Residuals(const GalaxyFitRequest& request, const Space& space)
    : halo_(*request.Halo), mond_(request.Mond), haloCount_(space.HaloCount), a0Index_(space.A0Index),
      diskIndex_(space.DiskIndex) {
    const ObservedCurve& curve = *request.Curve;
    for (std::size_t k = 0; k < curve.Points.size(); ++k) {
        const ObservedPoint& p = curve.Points[k];
        speed_.push_back(p.Speed);
        error_.push_back(p.Error);
        VisibleComponents c;
        if (curve.HasVisibleMatter)
            c = curve.Components.at(k);
        // The squares keep their sign: a gas speed of -5 km/s becomes -25 and lowers the total.
        points_.push_back({p.RadiusKpc, c.Gas * std::fabs(c.Gas), c.Disk * std::fabs(c.Disk),
                           c.Bulge * std::fabs(c.Bulge)});
        hasBulge_ = hasBulge_ || c.Bulge != 0.0;
        // Reciprocals stored for chiSquared, which then needs no division per point.
        perError_.push_back(1.0 / p.Error);
        speedPerError_.push_back(p.Speed / p.Error);
    }
    distance0_ = space.Distance0;
    inclination0_ = space.Inclination0;
    if (request.Galaxy) {
        distanceError_ = request.Galaxy->DistanceErrorMpc;
        inclinationError_ = request.Galaxy->InclinationErrorDeg;
    }
    if (request.CosmologicalPriors) {
        const auto halo = request.Halo->parameters();
        // cosmologicalResiduals reads V200 and C200 as the first two halo parameters, so their
        // order matters as well as their presence.
        if (halo.size() < 2 || halo[0].Key != "v200_kms" || halo[1].Key != "c200")
            throw std::invalid_argument("the simulations' priors are priors on an NFW halo's V200 and C200");
        cosmology_ = true;
        // The bulge's share of the light: its share of the squared speed at the outermost radius.
        double bulgeShare = 0.0;
        // Negative squares count as zero. A disk of 9000 and a bulge of 1000 at the last point
        // give a share of 0.1; with neither present it stays 0.
        if (!points_.empty()) {
            const GalaxyModelPoint& last = points_.back();
            const double disk = std::max(last.Disk, 0.0), bulge = std::max(last.Bulge, 0.0);
            if (disk + bulge > 0.0)
                bulgeShare = bulge / (disk + bulge);
        }
        if (request.Galaxy && request.Galaxy->Luminosity > 0.0)
            light_ = cosmology::splitLuminosity(*request.Galaxy, bulgeShare);
        // The stellar-mass residual needs light, so without it only the concentration residual
        // counts. This number must agree with the list cosmologicalResiduals returns, as evaluate
        // writes one row for each entry.
        cosmologyCount_ = light_.Disk + light_.Bulge > 0.0 ? 2 : 1;
    }
    if (request.WithPriors) {
        // A held parameter gets no prior, since its residual would be a constant. Distance and
        // inclination also need a positive error because their residuals divide by it.
        auto freeKey = [&](int index) {
            return std::find(space.Free.begin(), space.Free.end(), index) != space.Free.end();
        };
        priorOn_[DiskMassToLightRatio] = freeKey(DiskMassToLightRatio);
        priorOn_[BulgeMassToLightRatio] = freeKey(BulgeMassToLightRatio) && hasBulge_;
        priorOn_[DistanceMpc] = freeKey(DistanceMpc) && distanceError_ > 0.0;
        priorOn_[InclinationDeg] = freeKey(InclinationDeg) && inclinationError_ > 0.0;
    }
}

// out receives the data points first, then the active priors. The Jacobian is stored row by row
// with one column for every parameter, held ones included. Both jacobian and modelSpeed may be
// null.
void Residuals::evaluate(const std::vector<double>& p, double* out, double* jacobian,
                         double* modelSpeed) const {
    const std::size_t n = p.size();
    const double ratio = p[DistanceMpc] / distance0_;
    const double sinI = std::sin(p[InclinationDeg] * DegreesToRadians);
    const double cosI = std::cos(p[InclinationDeg] * DegreesToRadians);
    const double sinI0 = std::sin(inclination0_ * DegreesToRadians);
    const std::span<const double> haloP(p.data() + GalaxyParameterCount, haloCount_);
    std::vector<double> haloGradient(haloP.size());
    // An empty span tells galaxyModelTerms to leave out the halo's derivatives.
    const std::span<double> gradient = jacobian ? std::span<double>(haloGradient) : std::span<double>();
    // Declared outside modelAt because the model returned there points to it.
    std::optional<ModelDisk> modelDisk;
    const GalaxyModel curveModel = modelAt(p, modelDisk);
    for (int k = 0; k < pointCount(); ++k) {
        const GalaxyModelPoint& point = points_[k];
        const GalaxyModelTerms t = galaxyModelTerms(curveModel, point, gradient);
        const MondTransform& law = t.Visible;
        const double total = t.total();
        // Negative components can pull the sum below zero; the speed is then taken as 0.
        const double v = std::sqrt(std::max(total, 0.0));
        // (v - V_obs s) / (err s) with s = sin(i0) / sin(i).
        const double perSpeed = sinI / (error_[k] * sinI0);
        // The inclination acts on the model term alone, so the data term stays fixed. With v =
        // 100, V_obs = 110, an error of 5 and i0 = 60 degrees, the residual is -2 at i = 60 and
        // about 1.09 at i = 90.
        out[k] = v * perSpeed - speed_[k] / error_[k];
        if (modelSpeed)
            modelSpeed[k] = v;
        if (!jacobian)
            continue;
        double* row = jacobian + k * n;
        std::fill(row, row + n, 0.0);
        // The derivative of the residual by the squared speed, which the rows below multiply by
        // the squared speed's own derivatives. It is zero where the total is clamped, which also
        // avoids dividing by v = 0.
        const double perSquare = total > 0.0 ? perSpeed / (2.0 * v) : 0.0;
        row[DiskMassToLightRatio] = perSquare * law.PerVisible * point.Disk * ratio;
        row[BulgeMassToLightRatio] = perSquare * law.PerVisible * point.Bulge * ratio;
        // The distance enters twice: it scales the components' squared speeds directly, and it
        // moves the radius, with dr/dD = RadiusKpc / D0, at which the model disk, the gravity law
        // and the halo are taken.
        row[DistanceMpc] = perSquare *
                           (law.PerVisible * (t.VisibleAtD0 + t.WindowDisk.PerRadius * point.RadiusKpc) +
                            (law.PerRadius + haloSlope(t.RadiusKpc, haloP)) * point.RadiusKpc) /
                           distance0_;
        if (a0Index_ >= 0)
            row[a0Index_] = perSquare * law.PerA0;
        if (diskIndex_ >= 0) {
            row[diskIndex_] = perSquare * law.PerVisible * t.WindowDisk.PerScaleLength;
            row[diskIndex_ + 1] = perSquare * law.PerVisible * t.WindowDisk.PerDensity;
        }
        // The derivative of v sin(i) / (err sin(i0)), converted from per radian to per degree.
        row[InclinationDeg] = v * cosI / (error_[k] * sinI0) * DegreesToRadians;
        for (std::size_t h = 0; h < haloP.size(); ++h)
            row[GalaxyParameterCount + h] = perSquare * haloGradient[h];
    }
    int row = pointCount();
    // Appends one residual that depends on a single parameter. The shared row counter advances
    // with each call, so the calls' order sets the order of the rows.
    auto prior = [&](int index, double residual, double derivative) {
        out[row] = residual;
        if (jacobian) {
            std::fill(jacobian + row * n, jacobian + (row + 1) * n, 0.0);
            jacobian[row * n + index] = derivative;
        }
        ++row;
    };
    const FitPriors priors;
    // Converts dex to natural logarithms: 0.1 dex is 0.2303, so a disk ratio of 1.0 against the
    // centre 0.5 gives ln 2 / 0.2303 = 3.01.
    const double dex = priors.Dex * std::numbers::ln10;
    if (priorOn_[DiskMassToLightRatio])
        prior(DiskMassToLightRatio, std::log(p[0] / priors.DiskMassToLight) / dex, 1.0 / (p[0] * dex));
    if (priorOn_[BulgeMassToLightRatio])
        prior(BulgeMassToLightRatio, std::log(p[1] / priors.BulgeMassToLight) / dex, 1.0 / (p[1] * dex));
    if (priorOn_[DistanceMpc])
        prior(DistanceMpc, (p[2] - distance0_) / distanceError_, 1.0 / distanceError_);
    if (priorOn_[InclinationDeg])
        prior(InclinationDeg, (p[3] - inclination0_) / inclinationError_, 1.0 / inclinationError_);
    // The simulations' priors on the halo: each residual depends on several parameters.
    for (const cosmology::Residual& r : cosmologicalResiduals(p)) {
        out[row] = r.Value;
        if (jacobian) {
            double* line = jacobian + row * n;
            std::fill(line, line + n, 0.0);
            line[DiskMassToLightRatio] = r.Derivatives[0];
            line[BulgeMassToLightRatio] = r.Derivatives[1];
            // This derivative is by D/D0, the form in which the residual receives the distance, so
            // dividing by D0 makes it one per Mpc.
            line[DistanceMpc] = r.Derivatives[2] / distance0_;
            line[GalaxyParameterCount] = r.Derivatives[3];
            line[GalaxyParameterCount + 1] = r.Derivatives[4];
        }
        ++row;
    }
}

// Empty without the simulations' priors. Otherwise the concentration residual comes first, and the
// stellar-mass one follows only if it yields a value.
std::vector<cosmology::Residual> Residuals::cosmologicalResiduals(std::span<const double> p) const {
    std::vector<cosmology::Residual> residuals;
    if (!cosmology_)
        return residuals;
    const double v200 = p[GalaxyParameterCount], c200 = p[GalaxyParameterCount + 1];
    residuals.push_back(cosmology::concentrationResidual(v200, c200));
    if (const auto stars = cosmology::stellarMassResidual(p[DiskMassToLightRatio], p[BulgeMassToLightRatio],
                                                          p[DistanceMpc] / distance0_, v200, light_))
        residuals.push_back(*stars);
    return residuals;
}

// Here the inclination scales the observed speed instead of the model, so the result is in km/s
// and not divided by the error. A model of 100 against 110 observed, with i0 = 60 and i = 90
// degrees, leaves 100 - 95.3 = 4.7.
double Residuals::unweightedDeviation(int k, double model, const std::vector<double>& p) const {
    const double s =
        std::sin(inclination0_ * DegreesToRadians) / std::sin(p[InclinationDeg] * DegreesToRadians);
    return model - speed_[k] * s;
}

// The result only refers to its inputs: the halo parameters are a view into p, and the disk
// pointer leads into the caller's modelDisk. Both must outlive it.
GalaxyModel Residuals::modelAt(std::span<const double> p, std::optional<ModelDisk>& modelDisk) const {
    if (diskIndex_ >= 0)
        modelDisk.emplace(p[diskIndex_], p[diskIndex_ + 1]);
    return {&halo_,
            p.subspan(GalaxyParameterCount, haloCount_),
            mond_,
            a0Index_ >= 0 ? p[a0Index_] : MondA0,
            p[DiskMassToLightRatio],
            p[BulgeMassToLightRatio],
            p[DistanceMpc] / distance0_,
            modelDisk ? &*modelDisk : nullptr};
}

double Residuals::chiSquared(std::span<const double> p) const {
    const double ratio = p[DistanceMpc] / distance0_;
    // Equal for all points, so it is worked out once; evaluate has the same factor inside its
    // perSpeed.
    const double perSpeed =
        std::sin(p[InclinationDeg] * DegreesToRadians) / std::sin(inclination0_ * DegreesToRadians);
    std::optional<ModelDisk> modelDisk;
    const GalaxyModel curveModel = modelAt(p, modelDisk);
    double sum = 0.0;
    const std::size_t n = points_.size();
    constexpr std::size_t Room = 256;
    // The shortcut holds only where the squared speeds simply add: no MOND and no model disk. The
    // limit of 256 points comes from the fixed buffers; longer curves take the general path below.
    if (!mond_ && !modelDisk && n <= Room) {
        // Newton's sum of the components and the halo, the halo's curve in one call.
        std::array<double, Room> radius, halo;
        for (std::size_t k = 0; k < n; ++k)
            radius[k] = points_[k].RadiusKpc * ratio;
        halo_.speedSquaredAt({radius.data(), n}, curveModel.HaloParameters, {halo.data(), n});
        const double disk = p[DiskMassToLightRatio], bulge = p[BulgeMassToLightRatio];
        for (std::size_t k = 0; k < n; ++k) {
            const GalaxyModelPoint& point = points_[k];
            // D/D0 multiplies the components but not the halo, which already was taken at the
            // scaled radius. With a ratio of 1.1, gas 100, disk 1000 at 0.5, no bulge and a halo
            // of 2000, the total is 660 + 2000 = 2660, or 51.6 km/s.
            const double total = (point.Gas + disk * point.Disk + bulge * point.Bulge) * ratio + halo[k];
            const double r = std::sqrt(std::max(total, 0.0)) * perSpeed * perError_[k] - speedPerError_[k];
            sum += r * r;
        }
    } else {
        for (std::size_t k = 0; k < n; ++k) {
            const double total = galaxyModelTerms(curveModel, points_[k]).total();
            const double r = std::sqrt(std::max(total, 0.0)) * perSpeed * perError_[k] - speedPerError_[k];
            sum += r * r;
        }
    }
    // The same prior residuals as in evaluate, under the same conditions, squared straight into
    // the sum.
    const FitPriors priors;
    const double dex = priors.Dex * std::numbers::ln10;
    auto add = [&](double r) { sum += r * r; };
    if (priorOn_[DiskMassToLightRatio])
        add(std::log(p[0] / priors.DiskMassToLight) / dex);
    if (priorOn_[BulgeMassToLightRatio])
        add(std::log(p[1] / priors.BulgeMassToLight) / dex);
    if (priorOn_[DistanceMpc])
        add((p[2] - distance0_) / distanceError_);
    if (priorOn_[InclinationDeg])
        add((p[3] - inclination0_) / inclinationError_);
    for (const cosmology::Residual& r : cosmologicalResiduals(p))
        add(r.Value);
    return sum;
}

// A central difference for the distance derivative. The step is 1e-5 of the radius, but at least
// 1e-8 kpc; near r = 0 the lower point stops at 0, so the divisor is the width really used.
// Without halo parameters, as under MOND, the slope is 0.
double Residuals::haloSlope(double r, std::span<const double> haloP) const {
    if (haloP.empty())
        return 0.0;
    const double h = 1e-5 * std::max(r, 1e-3);
    return (halo_.speedSquared(r + h, haloP) - halo_.speedSquared(std::max(r - h, 0.0), haloP)) /
           (r + h - std::max(r - h, 0.0));
}

// Keys, Values and Ranges run in parallel, and a parameter's position in them is its index
// everywhere else. The order of the additions below therefore fixes the layout.
Space spaceFor(const GalaxyFitRequest& request) {
    Space space;
    const ObservedCurve& curve = *request.Curve;
    const double distance =
        request.Galaxy ? request.Galaxy->DistanceMpc : (curve.DistanceMpc > 0 ? curve.DistanceMpc : 1.0);
    // Without a table row the curve counts as edge-on, which makes sin(i0) equal to 1.
    const double inclination = request.Galaxy ? request.Galaxy->InclinationDeg : 90.0;
    const FitPriors priors;
    for (int k = 0; k < GalaxyParameterCount; ++k)
        space.Keys.emplace_back(GalaxyKeys[k]);
    space.Values = {priors.DiskMassToLight, priors.BulgeMassToLight, distance, inclination};
    space.Distance0 = distance;
    space.Inclination0 = inclination;
    // The lower limit of 5 degrees keeps sin(i) away from zero, by which unweightedDeviation
    // divides. A reference distance of 10 Mpc may move between 2 and 50.
    space.Ranges = {
        {0.01, 10.0, true}, {0.01, 10.0, true}, {distance / 5.0, distance * 5.0, false}, {5.0, 90.0, false}};
    auto add = [&](const ProfileParameter& p) {
        space.Keys.emplace_back(p.Key);
        space.Values.push_back(p.Start);
        space.Ranges.push_back({p.Lower, p.Upper, p.LogScale});
    };
    for (const ProfileParameter& p : request.Halo->parameters())
        add(p);
    space.HaloCount = static_cast<int>(request.Halo->parameters().size());
    if (request.Mond) {
        // MOND requires an empty halo list, so a0 directly follows the galaxy's four, at index 4.
        if (!request.Halo->parameters().empty())
            throw std::invalid_argument("MOND replaces the halo: no halo model beside it");
        space.A0Index = static_cast<int>(space.Keys.size());
        add({"a0_ms2", 1e-11, 1e-9, MondA0, true});
    }
    if (request.WithModelDisk) {
        if (curve.HasVisibleMatter)
            throw std::invalid_argument(
                "the model disk stands in for missing mass components, and this curve "
                "has its own");
        // Only the first index is kept; the residuals read the scale length there and the density
        // right after it, so the two must be added in that order.
        space.DiskIndex = static_cast<int>(space.Keys.size());
        for (const ProfileParameter& p :
             modelDiskParametersAtSliders(DiskSliders::ScaleLengthStart, DiskSliders::DensityStart))
            add(p);
    }
    auto indexOf = [&](const std::string& key) {
        const auto found = std::find(space.Keys.begin(), space.Keys.end(), key);
        if (found == space.Keys.end())
            throw std::invalid_argument(
                "unknown parameter '" + key + "' for the model " +
                (request.Mond ? std::string("mond") : std::string(request.Halo->key())));
        return static_cast<int>(found - space.Keys.begin());
    };
    for (const auto& [key, value] : request.Held) {
        const int index = indexOf(key);
        // Written as a negation so that NaN is refused too.
        if (!(value >= space.Ranges[index].Lower && value <= space.Ranges[index].Upper))
            throw std::invalid_argument("the value of '" + key + "' lies outside its range");
        space.Values[index] = value;
    }
    for (const std::string& key : request.Free) {
        const int index = indexOf(key);
        // A key listed twice is taken once, which keeps the number of free parameters right.
        if (std::find(space.Free.begin(), space.Free.end(), index) == space.Free.end())
            space.Free.push_back(index);
    }
    // Free parameters follow the layout above, not the order of the request; the posterior's
    // coordinates rely on this order.
    std::sort(space.Free.begin(), space.Free.end());
    const bool inclinationFree =
        std::find(space.Free.begin(), space.Free.end(), static_cast<int>(InclinationDeg)) != space.Free.end();
    if (inclinationFree && !request.Galaxy)
        throw std::invalid_argument("the inclination can be free only for a galaxy of the table");
    return space;
}

// Inverse of fromX. A logarithmic range needs a positive value: 0.01 becomes -2 and 10 becomes 1.
double toX(const Range& range, double value) {
    return range.Log ? std::log10(value) : value;
}
double fromX(const Range& range, double x) {
    return range.Log ? std::pow(10.0, x) : x;
}

} // namespace galaxy_fit
