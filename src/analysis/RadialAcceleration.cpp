/*
 * Builds the observed and baryonic acceleration at each usable radius of the SPARC sample and fits
 * g_dagger, the one free scale of the relation between them. sparcAccelerationPoints filters and
 * converts the data; fitRelation takes such points and hands residuals with analytic derivatives
 * to the least-squares solver. The fit works in log10 g_dagger and converts the result back at the
 * end.
 */
#include "analysis/RadialAcceleration.h"

#include "analysis/ObservedCurve.h"

#include "model/Units.h"

#include "platform/NumericsModule.h"

#include <cmath>
#include <numbers>
#include <set>

namespace {

constexpr double RatioDex = 0.1; // each mass-to-light ratio's uncertainty
constexpr double MinimumInclinationDeg = 30.0;
constexpr double LargestRelativeSpeedError = 0.1;

// (km/s)^2 / kpc in m/s^2.
constexpr double PerKpcToMetresPerSecondSquared = 1.0 / units::observed::AccelerationToKmsSquaredPerKpc;

struct LogFit {
    const std::vector<AccelerationPoint>* Points;
};

// Residuals log10 g_obs - log10 relation(g_bar) for x = log10 g_dagger, and their derivative.
void relationResiduals(const LogFit& context, const double* x, double* fi, double* const* jac) {
    const auto& points = *context.Points;
    const double gDagger = std::pow(10.0, x[0]);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double root = std::sqrt(points[k].Baryonic / gDagger);
        // expm1 keeps the digits that 1 - e^-root would lose when root is small, at the lowest
        // accelerations.
        const double below = -std::expm1(-root);
        fi[k] = std::log10(points[k].Observed) - std::log10(points[k].Baryonic / below);
        // d/d(log10 g_dagger) of log10(1 - e^-root): e^-root / below * d(root)/d(log10 g_dagger) / ln 10,
        // with d(root)/d(log10 g_dagger) = -root ln 10 / 2.
        jac[k][0] = -(std::exp(-root) / below) * root / 2.0;
    }
}

} // namespace

std::vector<AccelerationPoint> sparcAccelerationPoints(const std::vector<SparcEntry>& sample) {
    std::vector<AccelerationPoint> points;
    for (const SparcEntry& entry : sample) {
        const SparcGalaxy& g = entry.Galaxy;
        if (g.Quality > 2 || g.InclinationDeg < MinimumInclinationDeg)
            continue;
        const double inclination = g.InclinationDeg * std::numbers::pi / 180.0;
        const double inclinationError = g.InclinationErrorDeg * std::numbers::pi / 180.0;
        // The speed goes as 1 / sin i, so an inclination error enters V² as 2 di / tan i. Both
        // terms are shared by a galaxy's points: 60 ± 3 degrees and a 10 % distance error give
        // 0.0037 + 0.01, about 12 % of g_obs.
        const double geometry = std::pow(2.0 * inclinationError / std::tan(inclination), 2) +
                                std::pow(g.DistanceErrorMpc / g.DistanceMpc, 2);
        for (std::size_t k = 0; k < entry.Curve.Points.size(); ++k) {
            const ObservedPoint& p = entry.Curve.Points[k];
            // Points and Components share the index, so the curve must hold one component entry
            // per point.
            const VisibleComponents& c = entry.Curve.Components[k];
            if (p.RadiusKpc <= 0.0 || p.Speed <= 0.0 || p.Error >= LargestRelativeSpeedError * p.Speed)
                continue;
            const double visible = visibleSpeedSquared(c.Gas, c.Disk, c.Bulge);
            if (visible <= 0.0)
                continue;
            const double perRadius = PerKpcToMetresPerSecondSquared / p.RadiusKpc;
            AccelerationPoint a;
            a.Galaxy = g.Name;
            a.RadiusKpc = p.RadiusKpc;
            a.Observed = p.Speed * p.Speed * perRadius;
            a.ObservedError = a.Observed * std::sqrt(std::pow(2.0 * p.Error / p.Speed, 2) + geometry);
            a.Baryonic = visible * perRadius;
            const double ratioError = RatioDex * std::numbers::ln10; // relative error of each ratio
            // The stars' share of V_bar², which their mass-to-light ratios scale.
            const double disk = DiskMassToLight * c.Disk * std::fabs(c.Disk);
            const double bulge = BulgeMassToLight * c.Bulge * std::fabs(c.Bulge);
            // The two ratios are taken as independent, so their shares add in quadrature; the gas
            // has no such ratio and adds no error. 0.1 dex is 0.1 ln 10, a relative error of 23 %.
            a.BaryonicError = std::hypot(disk, bulge) * ratioError * perRadius;
            points.push_back(a);
        }
    }
    return points;
}

double relationObserved(double baryonic, double gDagger) {
    return baryonic / -std::expm1(-std::sqrt(baryonic / gDagger));
}

RelationFit fitRelation(const std::vector<AccelerationPoint>& points) {
    RelationFit fit;
    fit.Points = static_cast<int>(points.size());
    // The variance below divides by the number of points less one; with fewer than two the result
    // keeps its zeros apart from the count.
    if (points.size() < 2)
        return fit;
    LogFit context{&points};
    // One column of derivatives, one row pointer per point into it.
    std::vector<double> column(points.size());
    std::vector<double*> rows(points.size());
    for (std::size_t k = 0; k < points.size(); ++k)
        rows[k] = &column[k];
    numerics::LeastSquaresProblem solver;
    solver.Parameters = 1;
    solver.Residuals = static_cast<int>(points.size());
    // Searching in the logarithm keeps g_dagger positive whatever step the solver takes.
    solver.Start = {std::log10(1.2e-10)};
    solver.StepTolerance = 1e-12;
    solver.MaxIterations = 100;
    // relationResiduals writes derivatives on each call, so they need a place to go even when the
    // solver wants values alone.
    solver.Values = [&](const double* x, double* fi) { relationResiduals(context, x, fi, rows.data()); };
    solver.ValuesAndJacobian = [&](const double* x, double* fi, double* const* jac) {
        relationResiduals(context, x, fi, jac);
    };
    const std::vector<double> x = numerics::alglib().MinimiseLeastSquares(solver).X;

    std::vector<double> fi(points.size());
    // Evaluated once more so that fi and column belong to the solution, whichever point the solver
    // tried last.
    relationResiduals(context, x.data(), fi.data(), rows.data());
    double squares = 0.0, normal = 0.0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        squares += fi[k] * fi[k];
        normal += column[k] * column[k];
    }
    fit.GDagger = std::pow(10.0, x[0]);
    fit.ScatterDex = std::sqrt(squares / points.size());
    const double variance = squares / (points.size() - 1); // each point's scatter, estimated from all
    // sqrt(variance / normal) is the error of log10 g_dagger; times ln 10 it becomes relative, so
    // 0.01 dex means 2.3 % of g_dagger.
    fit.GDaggerError = fit.GDagger * std::numbers::ln10 * std::sqrt(variance / normal);
    return fit;
}
