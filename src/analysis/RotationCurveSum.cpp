/*
 * Builds the sum from slider positions or panel settings and evaluates it for drawing. Both
 * factories end in the one constructor, where an empty optional leaves that part out.
 */
#include "analysis/RotationCurveSum.h"

#include "model/Units.h"

RotationCurveSum::RotationCurveSum(const std::optional<ExponentialDisk>& disk,
                                   const std::optional<HaloParameters>& halo)
    : disk_(disk) {
    if (halo)
        halo_.emplace(*halo);
}

RotationCurveSum RotationCurveSum::atPositions(bool modelDisk, double scaleLength5, double density6,
                                               bool haloOn, double haloDensity, double haloCore) {
    std::optional<ExponentialDisk> disk;
    if (modelDisk)
        disk.emplace(scaleLength5, density6);
    std::optional<HaloParameters> halo;
    if (haloOn)
        halo = haloParametersAt(haloDensity, haloCore);
    return RotationCurveSum(disk, halo);
}

RotationCurveSum RotationCurveSum::of(const FitCurveSettings& settings) {
    const FitSliders& s = settings.Sliders;
    // With an observed V_bar the disk positions are still passed but go unused, as no disk is
    // built.
    return atPositions(!usesObservedVisibleMatter(settings), s.ScaleLength5, s.Density6, settings.HaloOn,
                       s.HaloDensity, s.HaloCore);
}

DrawnTerms RotationCurveSum::drawnTerms(double radiusMetres, const CurvePoint& point) const {
    DrawnTerms t;
    // Only the disk's own sample takes metres and needs no conversion here. Widening the observed
    // value before multiplying keeps the product from being rounded to double.
    t.Visible = disk_ ? disk_->drawnSpeedSquared(radiusMetres)
                      : static_cast<long double>(point.ObservedVisibleSquared) * units::KmPerSSquared;
    if (halo_)
        t.Halo = static_cast<long double>(halo_->speedSquared(point.RadiusKpc)) * units::KmPerSSquared;
    return t;
}
