#include "model/HaloRadiusTable.h"

#include "model/PseudoIsothermalHalo.h"

#include "platform/VectorUnit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// dm/dx = x^2 / (1 + x^2).
double massShapeSlope(double x) {
    const double x2 = x * x;
    return x2 / (1.0 + x2);
}

// The x in [lo, hi] with m(x) = target, starting from guess: Newton steps, with a bisection wherever a
// step would leave the bracket, which shrinks with every evaluation. m is increasing and convex, so the
// steps converge from any start within a handful of evaluations.
double solveMassShape(double target, double lo, double hi, double guess) {
    double x = std::clamp(guess, lo, hi);
    for (int step = 0; step < 200; ++step) {
        const double excess = haloMassShape(x) - target;
        if (excess == 0.0)
            return x;
        (excess > 0.0 ? hi : lo) = x;
        double next = x - excess / massShapeSlope(x);
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (std::fabs(next - x) <= 4e-16 * x || next == lo || next == hi)
            return next;
        x = next;
    }
    return x;
}
} // namespace

double haloMassShape(double x) {
    return x * haloShape(x);
}

void HaloRadiusTable::tabulate(double edgeX) {
    if (!(edgeX > 0.0) || !std::isfinite(edgeX))
        throw std::invalid_argument(
            "the halo's edge must lie at a positive, finite multiple of its core radius");
    edgeX_ = edgeX;
    edgeMass_ = haloMassShape(edgeX);
    nodes_.resize(Intervals + 1);
    const double width = 1.0 / Intervals;
    nodes_[0] = {0.0, 0.0}; // the slope is infinite there; the first intervals are solved exactly
    for (int k = 1; k < Intervals; ++k) {
        const double target = k * width * edgeMass_;
        const Node& previous = nodes_[k - 1];
        // Near the centre m(x) is x^3 / 3; farther out the previous node and its slope guess well.
        const double guess = k == 1 ? std::cbrt(3.0 * target) : previous.x + previous.slope;
        const double x = solveMassShape(target, previous.x, edgeX, guess);
        nodes_[k] = {x, width * edgeMass_ / massShapeSlope(x)};
    }
    nodes_[Intervals] = {edgeX, width * edgeMass_ / massShapeSlope(edgeX)};
}

double HaloRadiusTable::solveExactly(double u) const {
    const double t = u * Intervals;
    const int k = std::clamp(static_cast<int>(t), 0, Intervals - 1);
    const double target = u * edgeMass_;
    return solveMassShape(target, nodes_[k].x, nodes_[k + 1].x, std::cbrt(3.0 * target));
}

namespace {
// The Hermite cubic through the two nodes around each u; entries below firstInterpolated get the left
// node and are solved exactly afterwards. Written without branches so that it vectorises.
GALAXY_INLINE_LOOP_BODY void interpolateBlockBody(const double* __restrict nodes, const double* __restrict u,
                                                  int count, double* __restrict x) {
    for (int i = 0; i < count; ++i) {
        const double t = u[i] * HaloRadiusTable::Intervals;
        const int k = std::min(static_cast<int>(t), HaloRadiusTable::Intervals - 1);
        const double f = t - k;
        const double x0 = nodes[2 * k], m0 = nodes[2 * k + 1];
        const double x1 = nodes[2 * k + 2], m1 = nodes[2 * k + 3];
        const double f2 = f * f, f3 = f2 * f;
        const double h00 = 2.0 * f3 - 3.0 * f2 + 1.0, h10 = f3 - 2.0 * f2 + f;
        const double h01 = 3.0 * f2 - 2.0 * f3, h11 = f3 - f2;
        x[i] = h00 * x0 + h10 * m0 + h01 * x1 + h11 * m1;
    }
}
#ifdef GALAXY_X86_VECTOR_UNITS
GALAXY_TARGET_AVX512 void interpolateBlockAvx512(const double* __restrict nodes, const double* __restrict u,
                                                 int count, double* __restrict x) {
    interpolateBlockBody(nodes, u, count, x);
}
GALAXY_TARGET_AVX2 void interpolateBlockAvx2(const double* __restrict nodes, const double* __restrict u,
                                             int count, double* __restrict x) {
    interpolateBlockBody(nodes, u, count, x);
}
#endif
void interpolateBlock(const double* __restrict nodes, const double* __restrict u, int count,
                      double* __restrict x) {
#ifdef GALAXY_X86_VECTOR_UNITS
    switch (activeVectorUnit()) {
    case VectorUnit::Avx512:
        return interpolateBlockAvx512(nodes, u, count, x);
    case VectorUnit::Avx2:
        return interpolateBlockAvx2(nodes, u, count, x);
    case VectorUnit::Scalar:
        break;
    }
#endif
    interpolateBlockBody(nodes, u, count, x);
}
} // namespace

void HaloRadiusTable::radii(const double* u, int count, double* x) const {
    static_assert(sizeof(Node) == 2 * sizeof(double));
    interpolateBlock(reinterpret_cast<const double*>(nodes_.data()), u, count, x);
    const double firstInterpolatedU = static_cast<double>(FirstInterpolated) / Intervals;
    for (int i = 0; i < count; ++i)
        if (u[i] < firstInterpolatedU)
            x[i] = solveExactly(u[i]);
}
