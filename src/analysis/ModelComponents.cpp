/*
 * Splits a rotation curve into its parts for plotting, from the request's data and a list of
 * parameter values. Set-up turns the values into a distance ratio, a deprojection factor and a
 * galaxy model; the loop then evaluates that model at each data point and appends one entry to
 * every output list, so all lists share one index. Sums are made in signed squared speeds, and
 * roots are taken only on output.
 */
#include "analysis/ModelComponents.h"

#include "analysis/ModelDisk.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace {

// Keeps the direction of the pull: -144 gives -12, where a plain root would give NaN.
double signedRoot(double squared) {
    return squared >= 0.0 ? std::sqrt(squared) : -std::sqrt(-squared);
}

double valueOf(const std::vector<FittedParameter>& parameters, std::string_view key, double fallback) {
    for (const FittedParameter& p : parameters)
        if (p.Key == key)
            return p.Value;
    return fallback;
}

} // namespace

ModelComponents modelComponents(const GalaxyFitRequest& request,
                                const std::vector<FittedParameter>& parameters) {
    ModelComponents out;
    if (!request.Curve || !request.Halo)
        return out;
    const ObservedCurve& curve = *request.Curve;
    // An unknown curve distance becomes 1 Mpc, so that the ratio below has a divisor other than
    // zero.
    const double distance0 =
        request.Galaxy ? request.Galaxy->DistanceMpc : (curve.DistanceMpc > 0 ? curve.DistanceMpc : 1.0);
    const double inclination0 = request.Galaxy ? request.Galaxy->InclinationDeg : 90.0;
    const FitPriors priors;
    const double ydisk = valueOf(parameters, "ydisk", priors.DiskMassToLight);
    const double ybul = valueOf(parameters, "ybul", priors.BulgeMassToLight);
    // At fixed angles, mass grows as the distance squared and radius as the distance, so V^2 =
    // GM/r grows in proportion: 12 Mpc against 10 gives 1.2.
    const double ratio = valueOf(parameters, "distance_mpc", distance0) / distance0;
    const double toRadians = std::numbers::pi / 180.0;
    // The line of sight shows v sin i, so a new inclination rescales the speeds: from 60 to 45
    // degrees the factor is 0.866 / 0.707 = 1.22.
    const double deprojection = std::sin(inclination0 * toRadians) /
                                std::sin(valueOf(parameters, "inclination_deg", inclination0) * toRadians);
    // The values must follow the order of parameters(), since profiles read them by position.
    std::vector<double> haloP;
    for (const ProfileParameter& p : request.Halo->parameters())
        haloP.push_back(valueOf(parameters, p.Key, p.Start));
    // Declared outside the condition because curveModel keeps a pointer to it throughout the loop.
    std::optional<ModelDisk> modelDisk;
    if (request.WithModelDisk && !curve.HasVisibleMatter) {
        const auto start =
            modelDiskParametersAtSliders(DiskSliders::ScaleLengthStart, DiskSliders::DensityStart);
        modelDisk.emplace(valueOf(parameters, ModelDiskKeys::ScaleLength, start[0].Start),
                          valueOf(parameters, ModelDiskKeys::Density, start[1].Start));
    }
    const GalaxyModel curveModel{request.Halo, haloP, request.Mond, valueOf(parameters, "a0_ms2", MondA0),
                                 ydisk,        ybul,  ratio,        modelDisk ? &*modelDisk : nullptr};

    for (std::size_t k = 0; k < curve.Points.size(); ++k) {
        const ObservedPoint& p = curve.Points[k];
        VisibleComponents c;
        if (curve.HasVisibleMatter && k < curve.Components.size())
            c = curve.Components[k];
        // Signed squares: a gas speed of -10 enters as -100. Without visible-matter columns all
        // three are 0.
        const GalaxyModelPoint point{p.RadiusKpc, c.Gas * std::fabs(c.Gas), c.Disk * std::fabs(c.Disk),
                                     c.Bulge * std::fabs(c.Bulge)};
        // The fit's own sum, so that the plotted total is the fit's model.
        const GalaxyModelTerms t = galaxyModelTerms(curveModel, point);
        // The model disk's scale length is already in kpc, so its term takes no distance ratio.
        const double visible = t.VisibleAtD0 * ratio + t.WindowDisk.Value; // before the gravity law
        const double total = t.total();
        const double model = std::sqrt(std::max(total, 0.0));
        out.RadiusKpc.push_back(t.RadiusKpc);
        out.Speed.push_back(p.Speed * deprojection);
        out.Error.push_back(p.Error * deprojection);
        out.Gas.push_back(signedRoot(point.Gas * ratio));
        out.Disk.push_back(signedRoot(modelDisk ? t.WindowDisk.Value : ydisk * point.Disk * ratio));
        out.Bulge.push_back(signedRoot(ybul * point.Bulge * ratio));
        out.Visible.push_back(signedRoot(visible));
        // Taken from the unclamped total, so a negative sum still splits correctly although Total
        // shows 0.
        out.Halo.push_back(signedRoot(total - visible));
        out.Total.push_back(model);
        // A point without an error gets 0 in place of a division by zero.
        out.ResidualSigma.push_back(out.Error.back() > 0.0 ? (out.Speed.back() - model) / out.Error.back()
                                                           : 0.0);
    }
    return out;
}
