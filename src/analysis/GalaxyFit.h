#pragma once

#include "analysis/HaloProfile.h"
#include "analysis/ModelDisk.h"
#include "analysis/MondLaw.h"
#include "analysis/ObservedCurve.h"
#include "analysis/SparcTable.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A fit of a halo to one observed galaxy, as the SPARC halo papers make it: the observed speed is the
// quadrature sum of gas, Upsilon_disk times the disk, Upsilon_bul times the bulge, and the halo; the
// stellar mass-to-light ratios, the distance and the inclination can be free, as nuisance parameters
// with priors, beside the halo's own parameters.
//
// The data scale as the SPARC papers describe: with the distance D instead of D0, radii scale as D/D0
// and the squared speeds of gas, disk and bulge as D/D0; with the inclination i instead of i0, the
// observed speeds and their errors scale as sin(i0)/sin(i).

// The four parameters every galaxy has, before the halo's own: their keys in the tables written.
enum GalaxyParameter { DiskMassToLightRatio = 0, BulgeMassToLightRatio, DistanceMpc, InclinationDeg };
inline constexpr int GalaxyParameterCount = 4;

// The priors of Li, Lelli, McGaugh & Schombert (2020, ApJS 247, 31): log-normal mass-to-light ratios
// around 0.5 (disk) and 0.7 (bulge) with 0.1 dex, Gaussian distance and inclination with the table's
// errors. Each enters the fit as one extra residual; the halo's parameters have flat priors within
// their ranges.
struct FitPriors {
    double DiskMassToLight = 0.5, BulgeMassToLight = 0.7, Dex = 0.1;
};

// The lab's model at one point of a galaxy, as one sum: the visible matter
//   V_bar^2 = (gas + Upsilon_disk disk + Upsilon_bul bulge) D/D0 (+ the model disk at r D/D0)
// from the point's signed squared speeds (V |V| at the distance D0 the data were reduced with), the
// gravity law applied to it (MOND; Newton leaves it as it is), and the halo at the radius r D/D0. The fit
// and the parts the lab shows (ModelComponents) take the model from here. (km/s)^2 and kpc.
struct GalaxyModelPoint {
    double RadiusKpc = 0.0;                    // at D0
    double Gas = 0.0, Disk = 0.0, Bulge = 0.0; // V |V| in (km/s)^2 at D0, disk and bulge for a ratio of 1
};

// What a set of parameter values fixes for every point.
struct GalaxyModel {
    const HaloProfile* Halo = nullptr;
    std::span<const double> HaloParameters;
    std::optional<Interpolation> Mond; // none: Newton
    double A0 = MondA0;                // m/s^2, with MOND
    double DiskRatio = 0.5, BulgeRatio = 0.7;
    double DistanceRatio = 1.0;            // D / D0
    const ModelDisk* WindowDisk = nullptr; // the main window's model disk, where it is the visible matter
};

struct GalaxyModelTerms {
    double RadiusKpc = 0.0;   // at D
    double VisibleAtD0 = 0.0; // gas + Upsilon_disk disk + Upsilon_bul bulge, before the distance scales it
    ModelDiskSpeedSquared WindowDisk; // the model disk's part at r; 0 without it
    MondTransform Visible; // V_bar^2 at D (components and model disk) after the gravity law, with its slopes
    double Halo = 0.0;
    double total() const { return Visible.SpeedSquared + Halo; }
};

// The sum at one point; with a non-empty haloGradient (one entry per halo parameter) the halo's
// derivatives are written there.
GalaxyModelTerms galaxyModelTerms(const GalaxyModel& model, const GalaxyModelPoint& point,
                                  std::span<double> haloGradient = {});

struct GalaxyFitRequest {
    const ObservedCurve* Curve = nullptr; // with errors; gas, disk and bulge speeds where it has them
    std::optional<SparcGalaxy> Galaxy;    // the table row: distance and inclination with their errors
    const HaloProfile* Halo = nullptr;
    // Free parameters by key: "ydisk", "ybul", "distance_mpc", "inclination_deg" and the halo's keys.
    std::vector<std::string> Free;
    bool WithPriors = false;
    // Values of the held parameters by key; missing ones take the priors' centres, the table's D and i,
    // and the halo's starting values.
    std::vector<std::pair<std::string, double>> Held;
    // MOND instead of a halo (Halo then is noHaloProfile()): the visible matter's pull transformed with
    // this interpolating function, and the parameter "a0_ms2" (held at MondA0 unless free).
    std::optional<Interpolation> Mond;
    // The main window's model disk as the visible matter (only for a curve without gas, disk and bulge
    // columns): its parameters "disk_scale_kpc" and "disk_sigma_kgm2" (see ModelDisk.h) follow the halo's
    // (and a0), held at the fit panel's starting sliders unless given in Held or free. The disk is a
    // model in kpc: it moves with the distance like the halo, not with the data's components.
    bool WithModelDisk = false;
    // The priors of cosmological simulations on an NFW halo (analysis/CosmologicalPriors.h): the
    // concentration-mass relation and the stellar-to-halo-mass relation, each as one more residual. Only
    // for a halo given by V200 and C200 (NFW); the second needs the table's luminosity.
    bool CosmologicalPriors = false;
};

struct FittedParameter {
    std::string Key;
    double Value = 0.0;
    double Error = 0.0; // 1 sigma from the covariance at the best fit, not scaled by chi^2/dof; 0 if held
    bool Free = false;
    bool AtBound = false; // a free parameter that ended on its range's edge
    bool Derived = false; // computed from free parameters (Error carried through their covariance)
};

struct GalaxyFitResult {
    // The galaxy's four, then the halo's (or a0_ms2 for MOND), then the model disk's two where it is used.
    std::vector<FittedParameter> Parameters;
    double ChiSquaredData = 0.0, ChiSquaredPrior = 0.0;
    int PointCount = 0, FreeCount = 0;
    int DegreesOfFreedom() const { return PointCount - FreeCount; }
    double ReducedChiSquared() const; // (data + prior chi^2) / dof; NaN without degrees of freedom
    double RmsKmPerS = 0.0;           // of data - model in km/s, at the fitted D and i
    // BIC = chi^2_min + k ln N, with k all free parameters and N the data points.
    double Bic() const;
    std::vector<double> ModelSpeed; // km/s at each point's radius
    // Covariance of the free parameters in the order of Parameters, row by row; empty where it is singular.
    std::vector<double> Covariance;
    // The correlation of two free parameters from Covariance; 0 where either is held or it is unknown.
    double correlation(std::string_view keyA, std::string_view keyB) const;
};

// Throws std::invalid_argument with an English message for an unknown or misplaced key, a curve without
// errors, or fewer points and priors than free parameters.
GalaxyFitResult fitGalaxy(const GalaxyFitRequest& request);

// The key of each of the galaxy's four parameters.
std::string_view galaxyParameterKey(int index);

// A map of chi^2 over two free parameters of a fit, to see which values the data allow and how two
// parameters trade against each other.
struct LandscapeRequest {
    GalaxyFitRequest Fit; // both keys must be free in it
    std::string KeyX, KeyY;
    double LowX = 0, HighX = 0, LowY = 0, HighY = 0; // the ranges mapped, within each parameter's range
    int CountX = 100, CountY = 100;
    // false: a slice, the other free parameters held at the best fit; true: the others fitted anew at
    // every point (profiled), so that the contours of Delta chi^2 = 2.30 and 6.18 outline the joint 68 %
    // and 95 % regions of the two.
    bool Profiled = false;
};

struct ChiSquaredLandscape {
    std::vector<double> X, Y; // the grid: evenly spaced, in the logarithm for a parameter that spans decades
    std::vector<double> DeltaChiSquared; // CountY rows of CountX, chi^2 minus the best fit's
    double BestX = 0, BestY = 0, BestChiSquared = 0;
    bool Profiled = false;
};

// Maps on two threads. progress(rowsDone, rows) after each row of the map, from either thread (one call
// at a time); returning false stops the work, and the result is then empty. Throws std::invalid_argument like
// fitGalaxy, or when a key is not free or both are one.
std::optional<ChiSquaredLandscape> chiSquaredLandscape(const LandscapeRequest& request,
                                                       const std::function<bool(int, int)>& progress = {});
