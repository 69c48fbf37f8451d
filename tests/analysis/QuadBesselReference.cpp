#include "QuadBesselReference.h"

#include <cmath>
#include <string_view>

namespace {
using Quad = __float128;

// Decimal constants to full binary128 precision (strict C++ has no binary128 literal).
Quad parseDecimal(std::string_view digits) {
    Quad value = 0, scale = 1;
    bool fraction = false;
    for (char ch : digits) {
        if (ch == '.') {
            fraction = true;
            continue;
        }
        value = value * 10 + (ch - '0');
        if (fraction)
            scale *= 10;
    }
    return value / scale;
}

const Quad Ln2 = parseDecimal("0.693147180559945309417232121458176568075500134360255254");
const Quad EulerGamma = parseDecimal("0.577215664901532860606512090082402431042159335939923598");
const Quad Sqrt2 = parseDecimal("1.414213562373095048801688724209698078569671875376948073");
const Quad Tiny = parseDecimal("0.0000000000000000000000000000000000000001"); // 1e-40

Quad quadLog(Quad x) {
    int exponent = 0;
    while (x > Sqrt2) {
        x /= 2;
        ++exponent;
    }
    while (x < Sqrt2 / 2) {
        x *= 2;
        --exponent;
    }
    // ln x = 2 atanh(s), s = (x - 1) / (x + 1), |s| < 0.172
    const Quad s = (x - 1) / (x + 1), s2 = s * s;
    Quad power = s, sum = 0;
    for (int k = 1; k < 200; k += 2) {
        const Quad term = power / k;
        sum += term;
        if ((term < 0 ? -term : term) < Tiny)
            break;
        power *= s2;
    }
    return exponent * Ln2 + 2 * sum;
}
} // namespace

QuadBessel quadPrecisionBessel(double yDouble) {
    const Quad y = yDouble, t = y * y / 4;
    const Quad logTerm = quadLog(y / 2) + EulerGamma;
    // a_k = t^k / (k!)^2, b_k = t^k / (k! (k+1)!), H_k the harmonic numbers
    Quad a = 1, b = 1, harmonic = 0;
    Quad sumI0 = 1, sumI1 = 1, sumK0 = 0, sumK1 = 1;
    for (int k = 1; k < 500; ++k) {
        a *= t / (Quad(k) * k);
        b *= t / (Quad(k) * (k + 1));
        harmonic += Quad(1) / k;
        sumI0 += a;
        sumI1 += b;
        sumK0 += harmonic * a;
        sumK1 += (2 * harmonic + Quad(1) / (k + 1)) * b;
        if (harmonic * a < Tiny * sumI0 && harmonic * b < Tiny * sumI1)
            break;
    }
    const Quad i0 = sumI0, i1 = y / 2 * sumI1;
    // K0 = -(ln(y/2) + gamma) I0 + sum H_k a_k;  K1 = 1/y + (ln(y/2) + gamma) I1 - y/4 sum (H_k + H_(k+1))
    // b_k
    const Quad k0 = -logTerm * i0 + sumK0;
    const Quad k1 = 1 / y + logTerm * i1 - y / 4 * sumK1;
    return {i0, i1, k0, k1};
}

double quadPrecisionDiskCurveFactor(double yDouble) {
    const Quad y = yDouble;
    const QuadBessel f = quadPrecisionBessel(yDouble);
    return double(y * y * (f.i0 * f.k0 - f.i1 * f.k1));
}
