#include "reference/ExponentialDiskFactor.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {
using Real = long double;
constexpr Real Epsilon = std::numeric_limits<Real>::epsilon();
constexpr int MaxTerms = 1000;

struct BesselPair {
    Real order0, order1;
};

// Power series of I0 and I1: every term is positive, so they are accurate at any y.
BesselPair besselI(Real y) {
    const Real t = y * y / 4;
    Real term0 = 1, term1 = 1;
    Real sum0 = 1, sum1 = 1;
    for (int k = 1; k < MaxTerms; ++k) {
        term0 *= t / (Real(k) * k);
        term1 *= t / (Real(k) * (k + 1));
        sum0 += term0;
        sum1 += term1;
        if (term0 < Epsilon * sum0 && term1 < Epsilon * sum1)
            break;
    }
    return {sum0, y / 2 * sum1};
}

// Series of K0 and K1 for small y, written with harmonic numbers H_k:
//   K0 = -(ln(y/2) + gamma) I0 + sum H_k t^k / (k!)^2,
//   K1 = 1/y + (ln(y/2) + gamma) I1 - y/4 sum (H_k + H_(k+1)) t^k / (k! (k+1)!),   t = y^2 / 4.
// The logarithm term cancels against the sum as y grows; up to y = 2 that costs about one digit.
BesselPair besselKSeries(Real y, const BesselPair& i) {
    const Real t = y * y / 4;
    const Real logTerm = std::log(y / 2) + std::numbers::egamma_v<Real>;
    Real power0 = 1, power1 = 1; // t^k / (k!)^2 and t^k / (k! (k+1)!)
    Real harmonic = 0;           // H_k
    Real sum0 = 0, sum1 = 1;     // sum1 starts with its k = 0 term, H_0 + H_1 = 1
    for (int k = 1; k < MaxTerms; ++k) {
        harmonic += Real(1) / k;
        power0 *= t / (Real(k) * k);
        power1 *= t / (Real(k) * (k + 1));
        const Real term0 = harmonic * power0;
        const Real term1 = (2 * harmonic + Real(1) / (k + 1)) * power1;
        sum0 += term0;
        sum1 += term1;
        if (term0 < Epsilon * sum0 && term1 < Epsilon * sum1)
            break;
    }
    return {-logTerm * i.order0 + sum0, 1 / y + logTerm * i.order1 - y / 4 * sum1};
}

// Steed's continued fraction for K0 and K1 (Temme's normalisation), which converges quickly for y >= 2.
BesselPair besselKContinuedFraction(Real y) {
    Real b = 2 * (1 + y);
    Real d = 1 / b;
    Real h = d, delta = d;
    Real q1 = 0, q2 = 1;
    const Real a1 = 0.25L;
    Real q = a1, c = a1, a = -a1;
    Real s = 1 + q * delta;
    for (int i = 1; i < MaxTerms; ++i) {
        a -= 2 * i;
        c = -a * c / (i + 1);
        const Real qNext = (q1 - b * q2) / a;
        q1 = q2;
        q2 = qNext;
        q += c * qNext;
        b += 2;
        d = 1 / (b + a * d);
        delta = (b * d - 1) * delta;
        h += delta;
        const Real sStep = q * delta;
        s += sStep;
        if (std::fabs(sStep) < Epsilon * std::fabs(s))
            break;
    }
    h *= a1;
    const Real k0 = std::sqrt(std::numbers::pi_v<Real> / (2 * y)) * std::exp(-y) / s;
    return {k0, k0 * (y + 0.5L - h) / y};
}
} // namespace

double exponentialDiskCurveFactor(double y) {
    const Real x = y;
    const BesselPair i = besselI(x);
    const BesselPair k = x < 2 ? besselKSeries(x, i) : besselKContinuedFraction(x);
    return static_cast<double>(x * x * (i.order0 * k.order0 - i.order1 * k.order1));
}
