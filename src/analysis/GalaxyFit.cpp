#include "analysis/GalaxyFit.h"
#include "analysis/GalaxyResiduals.h"

#include "analysis/ModelDisk.h"

#include "platform/NumericsModule.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <system_error>
#include <thread>

using namespace galaxy_fit;

namespace {

struct Problem {
    const Residuals* Model;
    const Space* Parameters;
    std::vector<double> All; // scratch: every parameter at the current x
    std::vector<double> Jacobian;

    void setAll(const double* x) {
        All = Parameters->Values;
        for (std::size_t f = 0; f < Parameters->Free.size(); ++f) {
            const int index = Parameters->Free[f];
            All[index] = fromX(Parameters->Ranges[index], x[f]);
        }
    }
};

void residualsOnly(Problem& problem, const double* x, double* fi) {
    problem.setAll(x);
    problem.Model->evaluate(problem.All, fi, nullptr);
}

void residualsAndJacobian(Problem& problem, const double* x, double* fi, double* const* jac) {
    problem.setAll(x);
    const std::size_t n = problem.All.size();
    problem.Jacobian.resize(problem.Model->count() * n);
    problem.Model->evaluate(problem.All, fi, problem.Jacobian.data());
    const Space& space = *problem.Parameters;
    for (int row = 0; row < problem.Model->count(); ++row)
        for (std::size_t f = 0; f < space.Free.size(); ++f) {
            const int index = space.Free[f];
            const double derivative = problem.Jacobian[row * n + index];
            // d/d(log10 p) = p ln 10 d/dp.
            jac[row][f] =
                space.Ranges[index].Log ? derivative * problem.All[index] * std::numbers::ln10 : derivative;
        }
}

double sumOfSquares(const std::vector<double>& values, int from, int to) {
    double sum = 0.0;
    for (int k = from; k < to; ++k)
        sum += values[k] * values[k];
    return sum;
}

// One Levenberg-Marquardt run within the ranges from the start x; returns the end x and its chi^2.
std::pair<std::vector<double>, double> minimise(Problem& problem, std::vector<double> start) {
    const Space& space = *problem.Parameters;
    numerics::LeastSquaresProblem solver;
    solver.Parameters = static_cast<int>(space.Free.size());
    solver.Residuals = problem.Model->count();
    solver.Start = std::move(start);
    for (int index : space.Free) {
        const Range& range = space.Ranges[index];
        solver.Lower.push_back(toX(range, range.Lower));
        solver.Upper.push_back(toX(range, range.Upper));
    }
    solver.StepTolerance = 1e-10;
    solver.MaxIterations = 400;
    solver.Values = [&](const double* x, double* fi) { residualsOnly(problem, x, fi); };
    solver.ValuesAndJacobian = [&](const double* x, double* fi, double* const* jac) {
        residualsAndJacobian(problem, x, fi, jac);
    };
    std::vector<double> end = numerics::alglib().MinimiseLeastSquares(solver).X;
    problem.setAll(end.data());
    std::vector<double> residuals(problem.Model->count());
    problem.Model->evaluate(problem.All, residuals.data(), nullptr);
    return {end, sumOfSquares(residuals, 0, problem.Model->count())};
}

// Where the fit starts: the free parameters' starting values; for a halo of two or more parameters
// two more starts along the valley where a denser, smaller halo gives the same curve; and starts spread
// over the decades of the halo's second parameter (the core radius or the concentration), since a
// curve can allow two halos, a small dense core and a wide one, with the disk making up the difference.
std::vector<std::vector<double>> startsFor(const Space& space) {
    std::vector<double> base;
    for (int index : space.Free)
        base.push_back(toX(space.Ranges[index], space.Values[index]));
    std::vector<std::vector<double>> starts{base};
    for (double shift : {1.0, -1.0}) {
        std::vector<double> moved = base;
        bool changed = false;
        for (std::size_t f = 0; f < space.Free.size(); ++f) {
            const int index = space.Free[f];
            if (index == GalaxyParameterCount && space.Ranges[index].Log) {
                moved[f] += shift; // density or V200 a decade up or down
                changed = true;
            } else if (index == GalaxyParameterCount + 1 && space.Ranges[index].Log) {
                moved[f] -= 0.5 * shift;
            }
        }
        for (std::size_t f = 0; f < space.Free.size(); ++f) {
            const Range& range = space.Ranges[space.Free[f]];
            moved[f] = std::clamp(moved[f], toX(range, range.Lower), toX(range, range.Upper));
        }
        if (changed)
            starts.push_back(moved);
    }
    const auto second = std::find(space.Free.begin(), space.Free.end(), GalaxyParameterCount + 1);
    if (second != space.Free.end() && space.Ranges[*second].Log) {
        const Range& range = space.Ranges[*second];
        const double low = toX(range, range.Lower), high = toX(range, range.Upper);
        constexpr int Spread = 5;
        for (int k = 0; k < Spread; ++k) {
            std::vector<double> moved = base;
            moved[second - space.Free.begin()] = low + (k + 0.5) / Spread * (high - low);
            starts.push_back(moved);
        }
    }
    return starts;
}

} // namespace

GalaxyModelTerms galaxyModelTerms(const GalaxyModel& model, const GalaxyModelPoint& point,
                                  std::span<double> haloGradient) {
    GalaxyModelTerms t;
    t.VisibleAtD0 = point.Gas + model.DiskRatio * point.Disk + model.BulgeRatio * point.Bulge;
    t.RadiusKpc = point.RadiusKpc * model.DistanceRatio;
    // The model disk is a model in kpc like the halo: it moves with the distance through r, not with the
    // factor D/D0 of the data's components. Both the residuals and their derivatives take it from the
    // same table, so that they belong to one function.
    if (model.WindowDisk)
        t.WindowDisk = model.WindowDisk->speedSquaredWithSlopes(t.RadiusKpc);
    t.Halo = haloGradient.empty()
                 ? model.Halo->speedSquared(t.RadiusKpc, model.HaloParameters)
                 : model.Halo->speedSquaredWithGradient(t.RadiusKpc, model.HaloParameters, haloGradient);
    // A gravity law other than Newton's transforms the visible matter's pull; it is no term of the sum.
    const double visible = t.VisibleAtD0 * model.DistanceRatio + t.WindowDisk.Value;
    t.Visible = model.Mond ? mondTransform(visible, t.RadiusKpc, model.A0, *model.Mond)
                           : MondTransform{visible, 1.0, 0.0, 0.0};
    return t;
}

std::string_view galaxyParameterKey(int index) {
    return GalaxyKeys.at(index);
}

double GalaxyFitResult::ReducedChiSquared() const {
    const int dof = DegreesOfFreedom();
    return dof > 0 ? (ChiSquaredData + ChiSquaredPrior) / dof : std::numeric_limits<double>::quiet_NaN();
}

double GalaxyFitResult::correlation(std::string_view keyA, std::string_view keyB) const {
    int a = -1, b = -1, free = 0, k = 0;
    for (const FittedParameter& p : Parameters)
        if (p.Free) {
            if (p.Key == keyA)
                a = free;
            if (p.Key == keyB)
                b = free;
            ++free;
        }
    k = free;
    if (a < 0 || b < 0 || Covariance.size() != std::size_t(k) * k)
        return 0.0;
    const double va = Covariance[std::size_t(a * k + a)], vb = Covariance[std::size_t(b * k + b)];
    return va > 0.0 && vb > 0.0 ? Covariance[std::size_t(a * k + b)] / std::sqrt(va * vb) : 0.0;
}

double GalaxyFitResult::Bic() const {
    return ChiSquaredData + ChiSquaredPrior + FreeCount * std::log(static_cast<double>(PointCount));
}

GalaxyFitResult fitGalaxy(const GalaxyFitRequest& request) {
    if (!request.Curve || !request.Halo)
        throw std::invalid_argument("a fit needs a curve and a halo model");
    const ObservedCurve& curve = *request.Curve;
    for (const ObservedPoint& p : curve.Points)
        if (!(p.Error > 0.0) || !std::isfinite(p.Speed) || !(p.RadiusKpc >= 0.0))
            throw std::invalid_argument("every point needs a radius, a speed and a positive error");
    const Space space = spaceFor(request);
    const Residuals residuals(request, space);
    // Priors count as measurements of their parameters: a short curve can still be fitted with them.
    if (residuals.pointCount() == 0 || residuals.count() < static_cast<int>(space.Free.size()))
        throw std::invalid_argument("fewer points than free parameters");

    Problem problem{&residuals, &space, {}, {}};
    std::vector<double> bestX;
    double bestChi2 = std::numeric_limits<double>::infinity();
    if (space.Free.empty()) {
        bestChi2 = 0.0;
    } else {
        for (const std::vector<double>& start : startsFor(space)) {
            auto [x, chi2] = minimise(problem, start);
            if (chi2 < bestChi2) {
                bestChi2 = chi2;
                bestX = std::move(x);
            }
        }
    }

    std::vector<double> all = space.Values;
    for (std::size_t f = 0; f < space.Free.size(); ++f)
        all[space.Free[f]] = fromX(space.Ranges[space.Free[f]], bestX[f]);
    const std::size_t n = all.size();
    std::vector<double> values(residuals.count()), jacobian(residuals.count() * n);
    GalaxyFitResult result;
    result.ModelSpeed.resize(residuals.pointCount());
    residuals.evaluate(all, values.data(), jacobian.data(), result.ModelSpeed.data());
    result.PointCount = residuals.pointCount();
    result.FreeCount = static_cast<int>(space.Free.size());
    result.ChiSquaredData = sumOfSquares(values, 0, residuals.pointCount());
    result.ChiSquaredPrior = sumOfSquares(values, residuals.pointCount(), residuals.count());
    double squares = 0.0;
    for (int k = 0; k < residuals.pointCount(); ++k) {
        const double d = residuals.unweightedDeviation(k, result.ModelSpeed[k], all);
        squares += d * d;
    }
    result.RmsKmPerS = std::sqrt(squares / residuals.pointCount());

    // Covariance (J^T J)^-1 in the parameters themselves, J the Jacobian of every residual (data and
    // priors) with respect to the free parameters at the best fit.
    const int k = static_cast<int>(space.Free.size());
    std::vector<double> errors(space.Free.size(), std::numeric_limits<double>::quiet_NaN());
    if (k > 0) {
        std::vector<double> normal(std::size_t(k) * k);
        for (int a = 0; a < k; ++a)
            for (int b = 0; b < k; ++b) {
                double sum = 0.0;
                for (int row = 0; row < residuals.count(); ++row)
                    sum += jacobian[row * n + space.Free[a]] * jacobian[row * n + space.Free[b]];
                normal[std::size_t(a * k + b)] = sum;
            }
        if (numerics::alglib().InvertPositiveDefinite(normal, k)) {
            for (int a = 0; a < k; ++a)
                errors[a] = std::sqrt(normal[std::size_t(a * k + a)]);
            result.Covariance = std::move(normal);
        }
    }
    for (std::size_t index = 0; index < n; ++index) {
        FittedParameter parameter{space.Keys[index], all[index], 0.0, false, false};
        const auto f = std::find(space.Free.begin(), space.Free.end(), static_cast<int>(index));
        if (f != space.Free.end()) {
            const Range& range = space.Ranges[index];
            parameter.Free = true;
            parameter.Error = errors[f - space.Free.begin()];
            const double x = toX(range, all[index]);
            const double width = toX(range, range.Upper) - toX(range, range.Lower);
            parameter.AtBound =
                x <= toX(range, range.Lower) + 1e-6 * width || x >= toX(range, range.Upper) - 1e-6 * width;
        }
        result.Parameters.push_back(parameter);
    }
    return result;
}

namespace {

std::vector<double> gridOf(const Range& range, double low, double high, int count) {
    low = std::clamp(low, range.Lower, range.Upper);
    high = std::clamp(high, range.Lower, range.Upper);
    std::vector<double> grid(count);
    for (int i = 0; i < count; ++i) {
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.5;
        grid[i] = fromX(range, toX(range, low) + t * (toX(range, high) - toX(range, low)));
    }
    return grid;
}

} // namespace

std::optional<ChiSquaredLandscape> chiSquaredLandscape(const LandscapeRequest& request,
                                                       const std::function<bool(int, int)>& progress) {
    if (request.CountX < 1 || request.CountY < 1)
        throw std::invalid_argument("a map needs at least one point each way");
    const GalaxyFitResult best = fitGalaxy(request.Fit);
    const Space space = spaceFor(request.Fit);
    const Residuals residuals(request.Fit, space);
    auto freeIndex = [&](const std::string& key) {
        for (int index : space.Free)
            if (space.Keys[index] == key)
                return index;
        throw std::invalid_argument("'" + key + "' is not a free parameter of the fit");
    };
    const int ix = freeIndex(request.KeyX), iy = freeIndex(request.KeyY);
    if (ix == iy)
        throw std::invalid_argument("a map needs two different parameters");

    ChiSquaredLandscape map;
    map.Profiled = request.Profiled;
    map.X = gridOf(space.Ranges[ix], request.LowX, request.HighX, request.CountX);
    map.Y = gridOf(space.Ranges[iy], request.LowY, request.HighY, request.CountY);
    map.BestX = best.Parameters[ix].Value;
    map.BestY = best.Parameters[iy].Value;
    map.BestChiSquared = best.ChiSquaredData + best.ChiSquaredPrior;
    map.DeltaChiSquared.assign(static_cast<std::size_t>(request.CountX) * request.CountY, 0.0);

    // The others: held at the best fit for a slice, fitted from the neighbouring point's values for a
    // profile (the rows run back and forth, so each start is a neighbour).
    Space inner = space;
    for (std::size_t k = 0; k < best.Parameters.size(); ++k)
        inner.Values[k] = best.Parameters[k].Value;
    inner.Free.erase(
        std::remove_if(inner.Free.begin(), inner.Free.end(), [&](int i) { return i == ix || i == iy; }),
        inner.Free.end());
    const bool refit = request.Profiled && !inner.Free.empty();
    std::vector<double> start;
    for (int index : inner.Free)
        start.push_back(toX(inner.Ranges[index], inner.Values[index]));

    // Two threads each map half of the rows, each from the best fit outwards; every point's value
    // depends only on its own start, so the map does not depend on the timing.
    std::atomic<int> rowsDone{0};
    std::atomic<bool> stopped{false};
    std::mutex reporting;
    auto mapRows = [&](int firstRow, int endRow) {
        Space own = inner;
        Problem problem{&residuals, &own, {}, {}};
        std::vector<double> from = start, values(residuals.count());
        for (int row = firstRow; row < endRow && !stopped; ++row) {
            for (int step = 0; step < request.CountX; ++step) {
                const int column = (row - firstRow) % 2 == 0 ? step : request.CountX - 1 - step;
                own.Values[ix] = map.X[column];
                own.Values[iy] = map.Y[row];
                double chi2 = 0.0;
                if (refit) {
                    auto [x, found] = minimise(problem, from);
                    from = std::move(x);
                    chi2 = found;
                } else {
                    residuals.evaluate(own.Values, values.data(), nullptr);
                    chi2 = sumOfSquares(values, 0, residuals.count());
                }
                map.DeltaChiSquared[static_cast<std::size_t>(row) * request.CountX + column] =
                    chi2 - map.BestChiSquared;
            }
            const int done = ++rowsDone;
            if (progress) {
                const std::lock_guard lock(reporting);
                if (!stopped && !progress(done, request.CountY))
                    stopped = true;
            }
        }
    };
    const int half = request.CountY / 2;
    std::thread upper;
    if (half > 0) {
        try {
            upper = std::thread(mapRows, half, request.CountY);
        } catch (const std::system_error&) {
            // no second thread to be had: this one maps every row
        }
    }
    mapRows(0, upper.joinable() ? half : request.CountY);
    if (upper.joinable())
        upper.join();
    if (stopped)
        return std::nullopt;
    return map;
}
