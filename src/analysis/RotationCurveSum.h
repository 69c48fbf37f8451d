#pragma once

#include "analysis/ExponentialDisk.h"
#include "analysis/RotationModel.h"
#include "model/PseudoIsothermalHalo.h"

#include <array>
#include <optional>

// The fit panel's model rotation curve as one sum, v^2 = v_vis^2 + v_h^2: the visible part is the model
// disk or a galaxy's observed V_bar, the halo the pseudo-isothermal sphere when it is on. The fit
// panel's curves, the automatic fit and the benchmarks evaluate the model here and nowhere else.
// Radii in kpc, squared speeds in (km/s)^2, slopes per step of each slider.

// Where the sum is evaluated: a radius, and a galaxy's V_bar^2 there when that is the visible part
// (the observed visible matter is known only where it was measured).
struct CurvePoint {
    double RadiusKpc = 0.0;
    double ObservedVisibleSquared = 0.0; // (km/s)^2; not read with the model disk
};

// The sum's parts at one point, and the slope of v^2 per step of each slider (indexed by FitParameter)
// where it was asked for; a part that is not in the sum is 0 and has no slope.
struct CurveTerms {
    double Visible = 0.0; // negative where gas pulls outward, or for a negative disk density
    double Halo = 0.0;
    std::array<double, FitParameterCount> PerStep{};
    double total() const { return Visible + Halo; }
};

// Which slopes an evaluation works out: a fit needs those of its free sliders only.
struct WantedSlopes {
    bool Disk = false, Halo = false;
};

// The parts as the fit diagram draws them: (m/s)^2 with a 64-bit significand.
struct DrawnTerms {
    long double Visible = 0.0L, Halo = 0.0L;
};

class RotationCurveSum {
public:
    // The model disk as the visible part, or (nullopt) the observed V_bar of each point; the halo, or
    // none. The halo's slopes are per step of the fit's halo sliders, whatever its parameters.
    RotationCurveSum(const std::optional<ExponentialDisk>& disk, const std::optional<HaloParameters>& halo);

    // The sum the fit panel's sliders set, positions also between steps: the model disk only when
    // modelDisk, the halo only when haloOn.
    static RotationCurveSum atPositions(bool modelDisk, double scaleLength5, double density6, bool haloOn,
                                        double haloDensity, double haloCore);
    // The sum the fit panel shows for these settings.
    static RotationCurveSum of(const FitCurveSettings& settings);

    bool hasModelDisk() const { return disk_.has_value(); }
    bool hasHalo() const { return halo_.has_value(); }

    CurveTerms terms(const CurvePoint& point, WantedSlopes slopes = {}) const;

    // The parts at a radius given in metres (the diagram's) and in kpc (the point's): with the model disk
    // its part is the theory curve's own sample at that radius, so that the sum without a halo is that
    // curve pixel for pixel; the observed visible matter and the halo are their (km/s)^2 in (m/s)^2.
    DrawnTerms drawnTerms(double radiusMetres, const CurvePoint& point) const;

private:
    std::optional<ExponentialDisk> disk_;
    std::optional<HaloCurve> halo_;
};

// The fit calls terms() once per point and evaluation, some hundred thousand times a fit: it is defined
// here so that the fit's loops inline it. Out of line, 2000 evaluations of 500 points took 2.6 % more
// instructions with derivatives and 6 % more without (callgrind).
constexpr std::size_t fitParameterSlot(FitParameter parameter) {
    return static_cast<std::size_t>(parameter);
}

inline CurveTerms RotationCurveSum::terms(const CurvePoint& point, WantedSlopes slopes) const {
    CurveTerms t;
    const double r = point.RadiusKpc;
    if (disk_) {
        const DiskSpeedSquared disk = disk_->speedSquaredWithSlopes(r);
        t.Visible = disk.Value;
        if (slopes.Disk) {
            t.PerStep[fitParameterSlot(FitParameter::ScaleLength5)] = disk.PerScaleLengthStep;
            t.PerStep[fitParameterSlot(FitParameter::Density6)] = disk.PerDensityStep;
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
            t.PerStep[fitParameterSlot(FitParameter::HaloDensity)] = perStep.PerDensityStep;
            t.PerStep[fitParameterSlot(FitParameter::HaloCore)] = perStep.PerCoreStep;
        }
    }
    return t;
}
