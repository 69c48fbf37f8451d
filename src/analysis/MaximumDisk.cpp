/*
 * Finds the heaviest disk the measured speeds permit and fits the remaining parameters around it.
 * Each point sets a ceiling, its speed plus its error, and the smallest limit over the curve wins.
 * Since squared speeds add and scale linearly with mass, a limit is a plain quotient. The fit then
 * receives that limit as a held value, clamped to the range of the parameter, through its own copy
 * of the request.
 */
#include "analysis/MaximumDisk.h"

#include "analysis/ModelDisk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

std::optional<double> maximumDiskRatio(const ObservedCurve& curve, double bulgeRatio) {
    if (!curve.HasVisibleMatter || curve.Components.size() != curve.Points.size())
        return std::nullopt;
    double largest = std::numeric_limits<double>::infinity();
    bool anyDisk = false;
    for (std::size_t k = 0; k < curve.Points.size(); ++k) {
        const ObservedPoint& p = curve.Points[k];
        const VisibleComponents& c = curve.Components[k];
        // The signed square keeps the direction of the pull: a component of -20 counts as -400 and
        // lowers the sum.
        const double disk = c.Disk * std::fabs(c.Disk);
        const double ceiling = p.Speed + p.Error;
        // The ratio multiplies the bulge's squared speed, not the speed itself.
        const double rest = c.Gas * std::fabs(c.Gas) + bulgeRatio * c.Bulge * std::fabs(c.Bulge);
        // Only a disk that pulls inward can push the visible matter over the data.
        if (disk > 0.0) {
            anyDisk = true;
            // With speed 95, error 5, gas 30, disk 70 and no bulge, the limit is (10000 - 900) /
            // 4900 = 1.86.
            largest = std::min(largest, (ceiling * ceiling - rest) / disk);
        } else if (rest > ceiling * ceiling) {
            // Gas and bulge already exceed the ceiling where the disk adds no inward pull. Later
            // minima cannot raise the limit again, so the result ends at 0.
            largest = 0.0;
        }
    }
    if (!anyDisk)
        return std::nullopt;
    // The quotient is negative where gas and bulge alone exceed the ceiling at a point with a
    // disk; that too becomes 0.
    return std::max(largest, 0.0);
}

std::optional<double> maximumModelDiskDensity(const ObservedCurve& curve, double scaleLengthKpc) {
    if (!curve.HasErrors || curve.Points.empty())
        return std::nullopt;
    // The disk's v^2 is proportional to Sigma0: its shape at Sigma0 = 1 gives the ceiling of each point.
    const ModelDisk unit(scaleLengthKpc, 1.0);
    double largest = std::numeric_limits<double>::infinity();
    for (const ObservedPoint& p : curve.Points) {
        const double shape = unit.speedSquared(p.RadiusKpc);
        const double ceiling = p.Speed + p.Error;
        if (shape > 0.0)
            largest = std::min(largest, ceiling * ceiling / shape);
    }
    // Still infinite when the disk pulls inward at no point, so there is no limit to report.
    return std::isfinite(largest) ? std::optional<double>(largest) : std::nullopt;
}

GalaxyFitResult fitMaximumDisk(GalaxyFitRequest request) {
    if (!request.Curve)
        throw std::invalid_argument("a fit needs a curve");
    if (request.WithModelDisk) {
        double scale =
            modelDiskParametersAtSliders(DiskSliders::ScaleLengthStart, DiskSliders::DensityStart)[0].Start;
        // A held scale length replaces the slider's start value, and must be read before the model
        // disk's keys are erased below.
        for (const auto& [key, value] : request.Held)
            if (key == ModelDiskKeys::ScaleLength)
                scale = value;
        const std::optional<double> density = maximumModelDiskDensity(*request.Curve, scale);
        if (!density)
            throw std::invalid_argument("the maximum disk needs a curve with errors");
        const ProfileParameter range = modelDiskParameters(scale, *density)[1];
        // Both keys leave both lists first, so that neither is free and held at once, or held
        // twice.
        std::erase_if(request.Free, [](const std::string& key) { return isModelDiskKey(key); });
        std::erase_if(request.Held, [](const auto& entry) { return isModelDiskKey(entry.first); });
        request.Held.emplace_back(std::string(ModelDiskKeys::ScaleLength), scale);
        request.Held.emplace_back(std::string(ModelDiskKeys::Density),
                                  std::clamp(*density, range.Lower, range.Upper));
        return fitGalaxy(request);
    }
    // The bulge counts at its held ratio, or at the prior's value when none is held, even if the
    // fit leaves it free.
    double bulge = FitPriors{}.BulgeMassToLight;
    for (const auto& [key, value] : request.Held)
        if (key == "ybul")
            bulge = value;
    const std::optional<double> ratio = maximumDiskRatio(*request.Curve, bulge);
    if (!ratio)
        throw std::invalid_argument("the maximum disk needs a curve with a disk");
    // The fit's range for the ratio is 0.01 to 10.
    const double held = std::clamp(*ratio, 0.01, 10.0);
    // As with the model disk, the old entries go before the new held value is added.
    std::erase_if(request.Free, [](const std::string& key) { return key == "ydisk"; });
    std::erase_if(request.Held, [](const auto& entry) { return entry.first == "ydisk"; });
    request.Held.emplace_back("ydisk", held);
    return fitGalaxy(request);
}
