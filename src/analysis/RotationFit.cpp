#include "analysis/RotationFit.h"

#include "model/Units.h"

#include "platform/NumericsModule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Where the solver may start: a coarse grid over the slider ranges, from whose best points it runs.
// The grid depends on nothing but the set of free sliders, so one press on the same data always lands
// on the same positions wherever the sliders stood.
struct StartValues {
    std::vector<double> ScaleLength5, Density6, HaloDensity, HaloCore;
};
// The halo density runs on a logarithmic scale (0.003, 0.03, 0.3, 3 solar masses per pc^3 here), its
// core radius from 0.5 to 15 kpc.
const StartValues Starts{
    {60.0, 180.0, 360.0}, {30.0, 120.0, 400.0}, {50.0, 150.0, 250.0, 350.0}, {5.0, 15.0, 40.0, 150.0}};
// The solver runs from this many of the best grid points; on every curve tried, all of them ended at
// the same optimum, the second one is insurance against a valley that parts.
constexpr std::size_t SolverStarts = 2;

// Stop once a step moves no slider by more than this fraction of its scale below.
constexpr double StepTolerance = 1e-5;
constexpr int MaxIterations = 200;

struct Bounds {
    std::vector<double> Lower, Upper;
};

const char* const FailedFit =
    QT_TRANSLATE_NOOP("FitError", "Die Anpassung ist fehlgeschlagen; die Schieber bleiben, wo sie sind.");

std::vector<double> minimiseFrom(const FitObjective& objective, const std::vector<double>& start,
                                 const Bounds& bounds) {
    const int n = objective.pointCount(), m = objective.parameterCount();
    std::vector<double> jacobian(std::size_t(n) * m);
    numerics::LeastSquaresProblem problem;
    problem.Parameters = m;
    problem.Residuals = n;
    problem.Start = start;
    problem.Lower = bounds.Lower;
    problem.Upper = bounds.Upper;
    // Every slider runs over some hundred steps at most: one scale for all of them.
    problem.Scale.assign(std::size_t(m), 100.0);
    problem.StepTolerance = StepTolerance;
    problem.MaxIterations = MaxIterations;
    problem.Values = [&](const double* x, double* f) { objective.residuals(x, f); };
    problem.ValuesAndJacobian = [&](const double* x, double* f, double* const* rows) {
        objective.residualsAndJacobian(x, f, jacobian.data());
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j)
                rows[i][j] = jacobian[std::size_t(i * m + j)];
    };
    const numerics::LeastSquaresResult result = numerics::alglib().MinimiseLeastSquares(problem);
    if (result.TerminationType < 0)
        throw solverFailure(("termination type " + std::to_string(result.TerminationType)).c_str());
    return result.X;
}

} // namespace

FitError solverFailure(const char* solverDetail) {
    std::fprintf(stderr, "fit: the solver failed: %s\n", solverDetail);
    std::fflush(stderr);
    return FitError({"FitError", FailedFit});
}

namespace {

std::vector<std::vector<double>> startingPoints(const FitObjective& objective) {
    std::vector<std::vector<double>> points{{}};
    const auto spread = [&](const std::vector<double>& values) {
        std::vector<std::vector<double>> next;
        for (const std::vector<double>& point : points)
            for (double value : values) {
                next.push_back(point);
                next.back().push_back(value);
            }
        points = std::move(next);
    };
    if (objective.diskFree()) {
        spread(Starts.ScaleLength5);
        spread(Starts.Density6);
    }
    if (objective.haloFree()) {
        spread(Starts.HaloDensity);
        spread(Starts.HaloCore);
    }
    return points;
}

// Keeps the best candidate seen; on a tie the one offered first, so the choice is reproducible.
class BestCandidate {
public:
    explicit BestCandidate(const FitObjective& objective) : objective_(objective) {}
    void offer(const std::vector<double>& candidate) {
        const double sum = objective_.sumOfSquares(candidate.data());
        if (parameters_.empty() || sum < sum_) {
            parameters_ = candidate;
            sum_ = sum;
        }
    }
    const std::vector<double>& parameters() const { return parameters_; }

private:
    const FitObjective& objective_;
    std::vector<double> parameters_;
    double sum_ = 0.0;
};

// Every combination of the step below and the step above each listed parameter, within the bounds.
void offerNeighbouringSteps(BestCandidate& best, const std::vector<double>& around,
                            const std::vector<std::size_t>& which, const Bounds& bounds) {
    std::vector<double> point = around;
    for (unsigned mask = 0; mask < (1u << which.size()); ++mask) {
        for (std::size_t k = 0; k < which.size(); ++k) {
            const std::size_t j = which[k];
            const double step = (mask >> k) & 1u ? std::ceil(around[j]) : std::floor(around[j]);
            point[j] = std::clamp(step, bounds.Lower[j], bounds.Upper[j]);
        }
        best.offer(point);
    }
}

// Slider steps near the continuous optimum. Each part of the model has a shape slider (the disk's
// scale length, the halo's core radius) and an amplitude slider (its density), and along the valleys of
// the fit they move together: one step of a small core radius is worth some twenty steps of density.
// Rounding all of them at once can leave that valley, so besides all 2^k neighbouring steps of the
// optimum, the sliders are also set one at a time, shapes first: each to the better of its two
// neighbouring steps, with the sliders not yet set fitted afresh for either.
std::vector<double> bestNeighbouringSteps(const FitObjective& objective, const std::vector<double>& optimum,
                                          const Bounds& bounds) {
    std::vector<std::size_t> all(optimum.size()), order;
    std::iota(all.begin(), all.end(), std::size_t{0});
    // The parameter order: ScrollBar5 (shape), ScrollBar6, then halo density, halo core (shape).
    const std::size_t halo = objective.diskFree() ? 2 : 0;
    if (objective.diskFree())
        order.push_back(0);
    if (objective.haloFree())
        order.push_back(halo + 1);
    if (objective.diskFree())
        order.push_back(1);
    if (objective.haloFree())
        order.push_back(halo);

    BestCandidate best(objective);
    offerNeighbouringSteps(best, optimum, all, bounds);

    std::vector<double> current = optimum;
    Bounds fixed = bounds; // the steps set so far, frozen
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t j = order[k];
        const double below = std::clamp(std::floor(current[j]), bounds.Lower[j], bounds.Upper[j]);
        const double above = std::clamp(std::ceil(current[j]), bounds.Lower[j], bounds.Upper[j]);
        BestCandidate branch(objective);
        const auto tryStep = [&](double step) {
            Bounds withStep = fixed;
            withStep.Lower[j] = withStep.Upper[j] = step;
            std::vector<double> start = current;
            start[j] = step;
            const bool othersFree = k + 1 < order.size();
            branch.offer(othersFree ? minimiseFrom(objective, start, withStep) : start);
        };
        tryStep(below);
        if (above != below)
            tryStep(above);
        current = branch.parameters();
        fixed.Lower[j] = fixed.Upper[j] = current[j];
    }
    best.offer(current);
    return best.parameters();
}

// The moves of the step search: every free slider one step either way, and every pair of free sliders
// one step each, in all four combinations (a pair follows a valley where the shape and the amplitude
// of one part, or the two parts, trade against each other).
std::vector<std::vector<int>> stepMoves(std::size_t count) {
    std::vector<std::vector<int>> moves;
    for (std::size_t j = 0; j < count; ++j)
        for (int d : {-1, 1}) {
            moves.emplace_back(count, 0);
            moves.back()[j] = d;
        }
    for (std::size_t j = 0; j < count; ++j)
        for (std::size_t k = j + 1; k < count; ++k)
            for (int dj : {-1, 1})
                for (int dk : {-1, 1}) {
                    moves.emplace_back(count, 0);
                    moves.back()[j] = dj;
                    moves.back()[k] = dk;
                }
    return moves;
}

// Starting from the rounding of the optimum the search rarely takes more than two or three rounds of
// at most 32 evaluations; the cap only guards against a pathological landscape.
constexpr int MaxStepRounds = 20;

// Takes, round by round, the move that lowers chi^2 most, until none lowers it: then no step of one
// free slider and no step of two together is better than the result.
std::vector<double> descendOnSteps(const FitObjective& objective, std::vector<double> at,
                                   const Bounds& bounds) {
    const std::vector<std::vector<int>> moves = stepMoves(at.size());
    double sum = objective.sumOfSquares(at.data());
    std::vector<double> candidate(at.size()), best;
    for (int round = 0; round < MaxStepRounds; ++round) {
        best.clear();
        double bestSum = sum;
        for (const std::vector<int>& move : moves) {
            bool inside = true;
            for (std::size_t j = 0; j < at.size(); ++j) {
                candidate[j] = at[j] + move[j];
                inside = inside && candidate[j] >= bounds.Lower[j] && candidate[j] <= bounds.Upper[j];
            }
            if (!inside)
                continue;
            const double candidateSum = objective.sumOfSquares(candidate.data());
            if (candidateSum < bestSum) {
                bestSum = candidateSum;
                best = candidate;
            }
        }
        if (best.empty())
            break;
        at = best;
        sum = bestSum;
    }
    return at;
}

// The continuous optimum from the best few grid points, then the best slider steps around it.
std::vector<double> fitOnSteps(const FitObjective& objective) {
    const Bounds bounds{objective.lowerBounds(), objective.upperBounds()};
    BestCandidate optimum(objective);
    std::vector<std::vector<double>> starts = startingPoints(objective);
    std::vector<double> sums;
    for (const std::vector<double>& start : starts)
        sums.push_back(objective.sumOfSquares(start.data()));
    std::vector<std::size_t> order(starts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sums[a] < sums[b]; });
    for (std::size_t k = 0; k < std::min(SolverStarts, order.size()); ++k)
        optimum.offer(minimiseFrom(objective, starts[order[k]], bounds));
    return descendOnSteps(objective, bestNeighbouringSteps(objective, optimum.parameters(), bounds), bounds);
}

// With the disk and the halo both free the valley of the fit can part: a heavy disk with a wide halo and
// a light disk with a compact one may both be minima, and the solver can settle in the worse. The fits
// with one part held are tried as well (the halo over an empty disk and over the disk at its start
// positions, the disk inside the halo at its start positions), and the search continues from the best
// of all, so the result is never worse than any of them.
std::vector<double> fitBothParts(const FitObjective& objective, const FitData& data) {
    const Bounds bounds{objective.lowerBounds(), objective.upperBounds()};
    BestCandidate best(objective);
    best.offer(fitOnSteps(objective));
    FitSliders noDisk;
    noDisk.Density6 = 0;
    struct Held {
        bool Disk, Halo;
        FitSliders Fixed;
    };
    for (const Held& held :
         {Held{false, true, FitSliders{}}, Held{false, true, noDisk}, Held{true, false, FitSliders{}}}) {
        const FitObjective part(data, held.Disk, held.Halo, held.Fixed, true);
        if (part.pointCount() >= part.parameterCount())
            best.offer(objective.parametersOf(part.slidersAt(fitOnSteps(part))));
    }
    return descendOnSteps(objective, best.parameters(), bounds);
}

std::vector<FitParameter> parametersAtBound(const FitObjective& objective, const std::vector<double>& steps) {
    std::vector<FitParameter> names;
    if (objective.diskFree())
        names.insert(names.end(), {FitParameter::ScaleLength5, FitParameter::Density6});
    if (objective.haloFree())
        names.insert(names.end(), {FitParameter::HaloDensity, FitParameter::HaloCore});
    const std::vector<double> lower = objective.lowerBounds(), upper = objective.upperBounds();
    std::vector<FitParameter> atBound;
    for (std::size_t j = 0; j < steps.size(); ++j) {
        const bool emptyDisk = names[j] == FitParameter::Density6 && steps[j] == lower[j];
        if ((steps[j] == lower[j] || steps[j] == upper[j]) && !emptyDisk)
            atBound.push_back(names[j]);
    }
    return atBound;
}

} // namespace

FitResult fitRotationCurve(const FitRequest& request) {
    const FitObjective objective(request.Data, request.FitDisk, request.FitHalo, request.Start,
                                 request.HaloOn);
    const int m = objective.parameterCount();
    const int n = objective.pointCount();
    if (m == 0 && !request.Data.VisibleSpeedSquared.empty() && !objective.haloOn())
        throw FitError(
            {"FitError", QT_TRANSLATE_NOOP("FitError", "Es gibt nichts anzupassen: Die sichtbare "
                                                       "Materie ist durch die Messdaten festgelegt, "
                                                       "und der Halo ist ausgeschaltet.")});
    if (m == 0)
        throw FitError({"FitError", QT_TRANSLATE_NOOP("FitError", "Es gibt nichts anzupassen: Kein Schieber "
                                                                  "ist zur Anpassung freigegeben.")});
    // One point or several: a sentence of its own each, as a translation may need.
    if (n < m)
        throw FitError(
            {"FitError",
             n == 1 ? QT_TRANSLATE_NOOP("FitError", "Zu wenige Messpunkte für die Anpassung: %1 Punkt, "
                                                    "aber %2 freie Parameter.")
                    : QT_TRANSLATE_NOOP("FitError", "Zu wenige Messpunkte für die Anpassung: %1 "
                                                    "Punkte, aber %2 freie Parameter."),
             {(long long)n, (long long)m}});

    std::vector<double> steps;
    try {
        steps = objective.diskFree() && objective.haloFree() ? fitBothParts(objective, request.Data)
                                                             : fitOnSteps(objective);
    } catch (const numerics::NumericsError& error) {
        throw solverFailure(error.what());
    }

    FitResult result;
    result.Sliders = objective.slidersAt(steps);
    result.RmsKmPerS = objective.rootMeanSquareDeviation(steps.data());
    result.PointCount = n;
    result.FreeParameters = m;
    result.AtBound = parametersAtBound(objective, steps);
    result.PointsWithZeroError = objective.pointsWithZeroError();
    if (objective.weighted() && n > m)
        result.ChiSquaredPerDegreeOfFreedom = objective.sumOfSquares(steps.data()) / (n - m);
    return result;
}

FitData fitDataFromCurve(const ObservedCurve& curve) {
    FitData data;
    for (const ObservedPoint& point : curve.Points) {
        data.RadiusKpc.push_back(point.RadiusKpc);
        data.Speed.push_back(point.Speed);
        if (curve.HasErrors)
            data.Error.push_back(point.Error);
        if (curve.HasVisibleMatter)
            data.VisibleSpeedSquared.push_back(point.VisibleSpeedSquared);
    }
    return data;
}

FitData fitDataFromMeasurements(const ModelState& state) {
    FitData data;
    const int count = std::clamp(state.MeasureCount, 0, MeasurementCapacity);
    for (int k = 0; k < count; ++k) {
        data.RadiusKpc.push_back(
            static_cast<double>(state.Measurements[std::size_t(k)].Radius / units::KiloparsecLong));
        data.Speed.push_back(state.Measurements[std::size_t(k)].Speed);
    }
    return data;
}
