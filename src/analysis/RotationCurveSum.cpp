#include "analysis/RotationCurveSum.h"

#include "model/Units.h"

namespace {
constexpr std::size_t slot(FitParameter parameter) {
    return static_cast<std::size_t>(parameter);
}
} // namespace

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
    return atPositions(!usesObservedVisibleMatter(settings), s.ScaleLength5, s.Density6, settings.HaloOn,
                       s.HaloDensity, s.HaloCore);
}

CurveTerms RotationCurveSum::terms(const CurvePoint& point, WantedSlopes slopes) const {
    CurveTerms t;
    const double r = point.RadiusKpc;
    if (disk_) {
        const DiskSpeedSquared disk = disk_->speedSquaredWithSlopes(r);
        t.Visible = disk.Value;
        if (slopes.Disk) {
            t.PerStep[slot(FitParameter::ScaleLength5)] = disk.PerScaleLengthStep;
            t.PerStep[slot(FitParameter::Density6)] = disk.PerDensityStep;
        }
    } else {
        t.Visible = point.ObservedVisibleSquared;
    }
    if (halo_) {
        if (!slopes.Halo) {
            t.Halo = halo_->speedSquared(r);
        } else {
            const HaloSpeedSquared halo = halo_->speedSquaredWithSlopes(r);
            const HaloSlopesPerStep perStep = haloSlopesPerStep(halo);
            t.Halo = halo.Value;
            t.PerStep[slot(FitParameter::HaloDensity)] = perStep.PerDensityStep;
            t.PerStep[slot(FitParameter::HaloCore)] = perStep.PerCoreStep;
        }
    }
    return t;
}

DrawnTerms RotationCurveSum::drawnTerms(double radiusMetres, const CurvePoint& point) const {
    DrawnTerms t;
    t.Visible = disk_ ? disk_->drawnSpeedSquared(radiusMetres)
                      : static_cast<long double>(point.ObservedVisibleSquared) * units::KmPerSSquared;
    if (halo_)
        t.Halo = static_cast<long double>(halo_->speedSquared(point.RadiusKpc)) * units::KmPerSSquared;
    return t;
}
